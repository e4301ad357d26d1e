#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Database;
class Transaction;
}

namespace UHelper_DispozitiaPrimarului_N {

class TListaDosare;

// What the database holds after a commit whose answer was lost, asked on a new attachment.
enum class TCitireInapoi { Salvata, Nesalvata, Necunoscuta };

// The server's numbers of a transaction about to commit and of its attachment: after a commit whose
// answer was lost, the read-back waits for that transaction to end before it believes what it reads.
struct TTranzactieSalvata
{
    int64_t Conexiune = 0;
    int64_t Tranzactie = 0;
    bool Stiuta() const { return Conexiune > 0 && Tranzactie > 0; }
};

// The numbers of `tr`, asked in it right before its commit; raises what the question raises (the
// commit is then never sent, so nothing of `tr` can land).
TTranzactieSalvata NumereleTranzactiei(db::Transaction &tr);

// One decision as the run numbered it: the case file, its number and its date.
struct TDispozitieNumerotata
{
    int ID_DOSAR = 0;
    int Nr = 0;
    TDateTime Data;
};

// Every decision of the lists, with the number and date the run gave it.
std::vector<TDispozitieNumerotata> DispozitiiNumerotate(const TListaDosare &Lista);

// Whether every one of `dispozitii` is in DISPOZITIA_PRIMARULUI (Salvata for none); Necunoscuta when
// the server cannot be asked. The question waits no longer than the clerk's bound. Asked at once:
// for work whose transaction is known to have ended.
TCitireInapoi DispozitiiInBaza(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii);
// As above, after the commit of `salvarea` lost its answer: asked only once the server has ended that
// transaction, which is ended here when the server has not noticed the loss; Necunoscuta when it is
// still running at the clerk's bound, or its numbers are not known.
TCitireInapoi DispozitiiInBaza(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii,
                               const TTranzactieSalvata &salvarea);
// Whether month `cod` is in LUNI_INCHISE, as the two above.
TCitireInapoi LunaInBaza(db::Database &bd, int cod);
TCitireInapoi LunaInBaza(db::Database &bd, int cod, const TTranzactieSalvata &salvarea);

// What the clerk reads after the workbench's save lost the answer to its commit, by what the
// database was found to hold; `cale` is the decisions' print file.
QString MesajSalvareNesiguraDispozitii(TCitireInapoi r, const std::vector<TDispozitieNumerotata> &dispozitii,
                                       const QString &cale);

} // namespace UHelper_DispozitiaPrimarului_N
