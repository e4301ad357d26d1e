#include "datamodel/ui/CampuriLimitate.h"

#include <QLineEdit>

#include <algorithm>

namespace LungimiColoane {

void Limiteaza(QLineEdit *e, const QString &tabela, const QString &coloana)
{
    // a tighter bound the window set stays: a code shorter than its column
    if (const int n = Lungime(tabela, coloana); n > 0)
        e->setMaxLength(std::min(e->maxLength(), n));
}

void Limiteaza(TKebNumEditLimitat *e, const QString &tabela, const QString &coloana)
{
    if (const int n = Lungime(tabela, coloana); n > 0)
        e->SetCifre(n);
}

} // namespace LungimiColoane
