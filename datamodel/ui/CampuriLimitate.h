#pragma once

#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"

class QLineEdit;

// Boxes bounded by the columns they are stored in.
namespace LungimiColoane {

// A column not found leaves the box as it is; a tighter bound already set stays.
void Limiteaza(QLineEdit *e, const QString &tabela, const QString &coloana);
void Limiteaza(TKebNumEditLimitat *e, const QString &tabela, const QString &coloana);

template <class Row>
void Limiteaza(QLineEdit *e, QString Row::*membru)
{
    const auto &d = Row::Descriere();
    for (const UStructuriDate::Coloana &c : d.Coloane)
        if (c.Text == UStructuriDate::InBaza(membru))
            return Limiteaza(e, d.Tabela, c.Nume);
}

} // namespace LungimiColoane
