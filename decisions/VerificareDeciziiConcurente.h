#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace db {
class Transaction;
}

namespace UHelper_DispozitiaPrimarului_N {

// What a save or a closing reads when another workstation holds the decisions' claim.
QString MesajDeciziiOcupate();

// What other workstations decided since a decisions list was built, when it saw decisions up to
// `ultimaVazuta`: how many of its case files `dosare` got a decision, which of its numbers `numere`
// another decision took.
struct TDeciziiIntreTimp
{
    int Dosare = 0;
    QList<int> Numere;   // ascending
    bool Goala() const { return Dosare == 0 && Numere.isEmpty(); }
};

// Read in `tr`, so that what it finds is what the save would overwrite or repeat.
TDeciziiIntreTimp DeciziiIntreTimp(db::Transaction &tr, int ultimaVazuta, const QSet<int> &dosare,
                                   const QSet<int> &numere);

// Why the list of month `codLuna` (0: not known) was not saved.
QString RefuzDeciziiIntreTimp(int codLuna, const TDeciziiIntreTimp &d);

} // namespace UHelper_DispozitiaPrimarului_N

namespace UInchidereLuna {

// Why the decisions window does not decide month `cod`, after the open month (the one after `ultima`);
// empty when it is not after it, or when no month was closed yet.
QString RefuzDispozitiiLunaUlterioara(int cod, int ultima, int anCurent);

} // namespace UInchidereLuna
