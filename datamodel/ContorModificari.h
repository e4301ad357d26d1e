#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <cstdint>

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

// The table's change counter: the larger of its HASH column and its last
// HASH_DELETED value, both 64-bit, read on GlobalQ_HASH.
int64_t CitesteHashTabela(const QString &tabela);

// Opens `q`, whose text is set, reads the named column of its first row and
// closes it again, also on failure; the first raises when the value does not fit 32 bits.
int CitesteIntreg(db::Query &q, const QString &camp);
int64_t CitesteIntreg64(db::Query &q, const QString &camp);

// The database's number of the transaction that `q` runs in.
int64_t IdTranzactie(db::Query &q);

// The key a generator hands out next, as the 32-bit key of a row.
int UrmatorulId(db::Query &q, const QString &generator);

// Raises when no data module has published the shared transaction and queries.
void VerificaModulDate();

} // namespace UStructuriDate
