#pragma once

namespace UProceduriCalcul {

// The next sheet number from the table: one more than the largest NR_ORDINE, 1 when there is none.
// Read on the shared query in a transaction rolled back at once (inside the caller's when one is open).
int UrmatorulNrOrdineFisa();

// The same from the cached sheets, refreshed once and read without further checks.
int UrmatorulNrOrdineFisaDinCache();

} // namespace UProceduriCalcul
