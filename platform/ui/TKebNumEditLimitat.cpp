#include "platform/ui/TKebNumEditLimitat.h"

bool TKebNumEditLimitat::AcceptText(QString &Text)
{
    if (m_cifre > 0) {
        int cifre = 0;
        for (const QChar c : Text) {
            if (c == u',')
                break;
            cifre += c.isDigit() ? 1 : 0;
        }
        if (cifre > m_cifre)
            return false;
    }
    return TKebNumEdit::AcceptText(Text);
}
