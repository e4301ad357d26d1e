/*
 * Narrows what the number box accepts, by its count of whole digits and by sign. A candidate text
 * passes through AcceptText before it is taken; keyPressEvent marks the ones that come from keys
 * and reports a refused minus once the key is handled.
 */
#include "platform/ui/TKebNumEditLimitat.h"

#include "core/util/ServiciuMesaje.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

QString TKebNumEditLimitat::MesajMinus()
{
    return QStringLiteral("Valoarea nu poate fi negativa: introduceti o valoare de la 0 in sus.");
}

bool TKebNumEditLimitat::AcceptText(QString &Text)
{
    if (m_faraMinus && m_dinTastatura && Text.contains(u'-')) {
        m_minusRefuzat = true;
        return false;
    }
    if (m_cifre > 0) {
        // Digits after the comma are free here: "-1234,56" counts 4, so a limit of 4 lets it
        // through to the base check.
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

void TKebNumEditLimitat::keyPressEvent(QKeyEvent *e)
{
    m_minusRefuzat = false;
    {
        QScopedValueRollback<bool> tastatura(m_dinTastatura, true);
        TKebNumEdit::keyPressEvent(e);
    }
    // told after the key is done with, so that the message box never runs inside the box's own editing
    if (m_minusRefuzat) {
        m_minusRefuzat = false;
        MessageDlg(MesajMinus(), TipMesaj::Avertisment, {ButonMesaj::Ok});
    }
}

void LimiteazaLa(QLineEdit *e, int lungime)
{
    // The current maxLength takes part, so a call can tighten the bound but not widen it: 10
    // against 20 stays 10.
    if (lungime > 0)
        e->setMaxLength(std::min(e->maxLength(), lungime));
}

void LimiteazaLa(TKebNumEditLimitat *e, int cifre)
{
    if (cifre > 0)
        e->SetCifre(cifre);
}
