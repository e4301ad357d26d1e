#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <vector>

namespace db {
class Database;
}

namespace UHelper_DispozitiaPrimarului_N {

class TListaDosare;

// What the database holds after a commit whose answer was lost, asked on a new attachment.
enum class TCitireInapoi { Salvata, Nesalvata, Necunoscuta };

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
// the server cannot be asked. The question waits no longer than the clerk's bound.
TCitireInapoi DispozitiiInBaza(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii);
// Whether month `cod` is in LUNI_INCHISE, as above.
TCitireInapoi LunaInBaza(db::Database &bd, int cod);

// What the clerk reads after the workbench's save lost the answer to its commit, by what the
// database was found to hold; `cale` is the decisions' print file.
QString MesajSalvareNesiguraDispozitii(TCitireInapoi r, const std::vector<TDispozitieNumerotata> &dispozitii,
                                       const QString &cale);

} // namespace UHelper_DispozitiaPrimarului_N
