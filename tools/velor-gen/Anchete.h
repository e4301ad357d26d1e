#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <cstdint>

namespace velorgen {

// One social inquiry for every application of a VMG or heating-aid case file that has none,
// a few days after the application, in the caller's transaction. Returns the inquiries written.
int64_t GenereazaAnchete(db::Database &database, db::Transaction &tr);

} // namespace velorgen
