#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace db { class Database; }

// The runs that decide many rows and must never run twice at once on two workstations. Each is
// claimed by locking its own row of LUCRARI_REZERVATE, a table no other table refers to, no trigger
// watches and no list reads: a claim holds up no save of anything else. The values are those rows' keys.
enum class Lucrare : int {
    Conturi = 7,                // an account save, so that two saves of one new name make one account
    DecizieDosare = 9,          // recalculation, decision lists saved, the monthly closing
    GenerareIncalzire = 15,     // the mass heating case files
    ImportPersoane = 19,        // the persons workbook
    ImportAnexa2 = 13,          // the employment agency's certificates
    ImportAdeverinte = 14,      // the other certificate imports
    NumereDosare = 20,          // case-file, application, inquiry and sheet numbers (NumereDosar.h locks it
                                // inside the saving transaction; a claim on it holds every such save off)
};

// A run's claim: a lock on its row held by a transaction of its own on the run's attachment, taken
// without waiting (or, with `asteptareMs`, tried again for that long), so a second workstation is told
// at once; the server lets it go by itself when the attachment dies. Held until destroyed or Elibereaza.
// Taken again on the same attachment while held (a closing that saves through the decisions' save) it nests.
class RevendicareLucrare
{
public:
    // Throws EroareDate(mesajOcupat) when another workstation holds the run; where the server tells which
    // computer holds it, the message names that computer too.
    RevendicareLucrare(db::Database &db, Lucrare l, const QString &mesajOcupat, int asteptareMs = 0);
    ~RevendicareLucrare();
    RevendicareLucrare(const RevendicareLucrare &) = delete;
    RevendicareLucrare &operator=(const RevendicareLucrare &) = delete;
    // handed on, as from a function that takes it
    RevendicareLucrare(RevendicareLucrare &&) = default;

    void Elibereaza();

    struct Stare;

private:
    std::shared_ptr<Stare> m_stare;
};

// "<ce> ruleaza chiar acum pe alt calculator. Nu s-a salvat nimic. ..."
QString MesajLucrareOcupata(const QString &ce);

// The computer whose attachment runs the server's transaction `numar` (its name, else its address), as far
// as the server shows it to this account; empty when it does not (a local database, another user's
// attachment, a transaction ended meanwhile).
QString CalculatorulTranzactiei(db::Database &db, int64_t numar);

// `mesaj` with the computer that holds the row added, when known.
QString CuCalculatorul(const QString &mesaj, const QString &calculator);
