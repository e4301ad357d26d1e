#pragma once

#include <QList>
#include <QString>

// The per-column update audit of persons and of the application-form sections:
// one row of (table, column, label) per audited column, in the order the
// trigger tests them.
namespace schema::audit {

struct EtichetaColoana
{
    QString Tabela;
    QString Coloana;
    QString Eticheta;
    bool CuValori = false;   // label + " (din " + old + " in " + new + ")"
};

const QList<EtichetaColoana> &EticheteColoane();

// The zone the table's per-column update trigger writes.
int ZonaPeColoane(const QString &tabela);

// CREATE TRIGGER <tabela>_BU100 from the rows of that table.
QString TextTriggerPeColoane(const QString &tabela);

} // namespace schema::audit
