#include "platform/ui/TKebNumEditLimitat.h"

#include <QLineEdit>

#include <algorithm>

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

void LimiteazaLa(QLineEdit *e, int lungime)
{
    if (lungime > 0)
        e->setMaxLength(std::min(e->maxLength(), lungime));
}

void LimiteazaLa(TKebNumEditLimitat *e, int cifre)
{
    if (cifre > 0)
        e->SetCifre(cifre);
}
