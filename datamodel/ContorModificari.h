#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace UStructuriDate {

// Starts the shared transaction when it is not active and rolls back, at the
// end of the scope, only what it started: the lists read, they never commit.
class TranzactieCitire
{
public:
    TranzactieCitire();
    ~TranzactieCitire();
    TranzactieCitire(const TranzactieCitire &) = delete;
    TranzactieCitire &operator=(const TranzactieCitire &) = delete;
    bool EraActiva() const { return !m_pornita; }

private:
    bool m_pornita = false;
};

// The statement of the connection of `q` kept prepared for `sql`, run in the transaction of `q`:
// a table's refresh and writes run the same few texts again and again.
db::Query &InstructiunePastrata(db::Query &q, const QString &sql);

// The deletions' counters of one table. With FC_HASH open on one side the engine bounds its
// walk of the index on (DEN_TABELA, FC_HASH) by the table's name as a prefix: a refresh of
// PERSOANE read every deletion of PERSOANE_B, PERSOANE_C... too, a cost that grows with every
// deletion kept. Bounded on both sides, the walk starts and ends inside the table's own keys.
inline constexpr char DeletiiTabelei[] =
    "FROM HASH_DELETED WHERE DEN_TABELA = :%1 AND FC_HASH <= 9223372036854775807";

// The table's change counter: its largest committed counter, of a row or of a
// deletion, read on GlobalQ_HASH.
int64_t CitesteHashTabela(const QString &tabela);

// What a refresh learns of a table before reading its rows: its counter and the
// transactions still open that draw counters (each with the counter before its
// first). Counters are drawn when a row is written, not when it commits: a counter
// below the table's largest may still commit later, but only from a transaction
// registered here, which is read after the counter, so that it cannot be missed.
struct StareContor
{
    int64_t Maxim = 0;
    std::map<int64_t, int64_t> InLucru;
    // The deletions' largest counter, read after the register: a deletion above what a refresh
    // has seen that is not counted here was still open at the register's read, so a later
    // refresh finds it; with none above, the refresh need not ask for deletions.
    int64_t MaximSterseDupaRegistru = 0;
    bool DeCuratat = false;   // a registration older than two minutes: maybe left by a dead workstation
};
StareContor CitesteStareContor(const QString &tabela);
// The same for several tables in one statement, one round trip: each table's counters are
// read before the register, as for one table alone.
std::vector<StareContor> CitesteStareContoare(const QStringList &tabele);

// Removes the registrations of transactions the server no longer runs. Another workstation
// removing the same ones at the same moment is no failure.
void CurataInLucru();

// Opens `q`, whose text is set, reads the named column of its first row and
// closes it again, also on failure; the first raises when the value does not fit 32 bits.
int CitesteIntreg(db::Query &q, const QString &camp);
int64_t CitesteIntreg64(db::Query &q, const QString &camp);

// The database's number of the transaction that `q` runs in; remembered as one of
// this connection's own.
int64_t IdTranzactie(db::Query &q);
// Whether the connection of `q` ran transaction `tr` and wrote through a list in it.
bool TranzactieProprie(db::Query &q, int64_t tr);

// The key a generator hands out next, as the 32-bit key of a row.
int UrmatorulId(db::Query &q, const QString &generator);

// Raises when no data module has published the shared transaction and queries.
void VerificaModulDate();

} // namespace UStructuriDate
