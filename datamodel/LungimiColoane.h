#pragma once

#include "datamodel/DescriereTabela.h"

#include <QString>

// How many characters a typed field may take: what the column it is stored in holds, as the database declares
// it. A box bounded so never holds what its save would refuse.
namespace LungimiColoane {

// The characters a text column holds; the digits an integer or NUMERIC column holds before its decimals (9 for a
// plain INTEGER: every such number fits); 0 when the table or column is unknown, or no database is attached.
// The first question of an attachment reads every table's lengths in one statement; the others ask nothing.
int Lungime(const QString &tabela, const QString &coloana);

// The column a row struct keeps in that member, as the struct declares it; 0 when the member is not a column.
template <class Row>
int Lungime(QString Row::*membru)
{
    const auto &d = Row::Descriere();
    for (const UStructuriDate::Coloana &c : d.Coloane)
        if (c.Text == UStructuriDate::InBaza(membru))
            return Lungime(d.Tabela, c.Nume);
    return 0;
}

} // namespace LungimiColoane
