#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace schema {

// Indexes on the change counters, so that a list's refresh reads the rows
// changed since its last read instead of walking the whole table. Each one is
// created in a transaction of its own; one that cannot be made now (another
// workstation holds its table) is left for the next start. Returns how many
// were created.
int AsiguraIndexuriContoare(db::Transaction &tr, db::Query &q);

} // namespace schema
