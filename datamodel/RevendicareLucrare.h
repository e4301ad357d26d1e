#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <memory>

namespace db { class Database; }

// The runs that decide many rows and must never run twice at once on two workstations. Each is
// claimed by locking its own seeded row of SECTIUNI_ACCESE (rows changed by no one), so no
// table, trigger or audit row hears of it; the values are those rows' ids, one per run.
enum class Lucrare : int {
    DecizieDosare = 9,          // recalculation, decision lists saved, the monthly closing
    GenerareIncalzire = 15,     // the mass heating case files
    ImportPersoane = 19,        // the persons workbook
    ImportAnexa2 = 13,          // the employment agency's certificates
    ImportAdeverinte = 14,      // the other certificate imports
    NumereDosare = 20,          // case-file, application and inquiry numbers given out
};

// A run's claim: a lock on its row held by a transaction of its own on the run's attachment, taken
// without waiting, so a second workstation is told at once; the server lets it go by itself when the
// attachment dies. Held until destroyed or Elibereaza. Taken again on the same attachment while held
// (a closing that saves through the decisions' save) it nests.
class RevendicareLucrare
{
public:
    // Throws EroareDate(mesajOcupat) when another workstation holds the run.
    RevendicareLucrare(db::Database &db, Lucrare l, const QString &mesajOcupat);
    ~RevendicareLucrare();
    RevendicareLucrare(const RevendicareLucrare &) = delete;
    RevendicareLucrare &operator=(const RevendicareLucrare &) = delete;

    void Elibereaza();

    struct Stare;

private:
    std::shared_ptr<Stare> m_stare;
};

// "<ce> ruleaza chiar acum pe alt calculator. Nu s-a salvat nimic. ..."
QString MesajLucrareOcupata(const QString &ce);
