#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace velorgen {

struct RezultatAliniere
{
    int64_t aliniate = 0;   // latest sheets that now hold what the recalculation computes
    int64_t lasate = 0;     // case files in payment left as drawn (the household changed since its last sheet)
    QString eroare;          // the calculation refused the town (a legal value missing on the day): nothing written
};

// Runs the program's recalculation of every case file at `zi` on a second attachment to the town
// (committed data only) and writes what it computed, in `tr`, onto the latest sheet of each case file
// (an ended or refused one's only when no decision was taken on it) and, for a paid or suspended one,
// onto its amount in payment and the decisions on those sheets; the paid case files that `lasaCaTrasa`
// picks, and the rights the calculation would end, keep their drawn amounts.
// The program's globals (the data module, the cache) are those of the caller again on return.
RezultatAliniere AliniazaSumeleLaRecalcul(db::Database &database, db::Transaction &tr, const QDate &zi,
                                          const std::function<bool(int idDosar)> &lasaCaTrasa);

} // namespace velorgen
