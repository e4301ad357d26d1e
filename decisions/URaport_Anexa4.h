#pragma once

#include "reports/DateRaportSQL.h"

#include <QList>
#include <QString>

// The register of the documents that establish new payments, for VMG or for the family allowance
// (ASF): the granting sheets drawn up in the month before the chosen one, under the town hall's
// header, the delegate and the document's number.
namespace URaport_Anexa4 {

// "VMG": type 1; "ASF": types 4 and 5 (the older complementary allowance is paid as ASF).
QList<int> TipuriDosar(const QString &GeneratPentruTipulDeDosar);

struct TAlteDate
{
    QString LunaSelectata, AnulCurent, Primaria, Judet, CIF, CodPostal, OficiulPostal, NrDocument, DataDocument,
        NumePrimar, NumeSemnatura2, AziInLitere, DelegatNume, DelegatPrenume, DelegatCNP, AdresaPrimarie;
};

struct TRegistru
{
    TAlteDate AlteDate;
    TabelText Linii;   // the columns of LiniiBorderouPlatiNoi
};

// Month 1 to 12 of CONFIGURARE.AN_CURENT (today's year when it is not set); the delegate's fields stay
// empty for -1 or a delegate no longer listed.
TRegistru CitesteRegistru(int LunaCalcul, int id_delegat, const QString &NrDocument, const QString &GeneratPentruTipulDeDosar);

} // namespace URaport_Anexa4
