#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <cstdint>

namespace velorgen {

// One social inquiry for every application of a VMG or heating-aid case file that has none, a few
// days after the application, and the periodic one of every right in payment that needs one (all
// but the kindergarten supplement), inside the six months before `primaLunaDeschisa`, in the
// caller's transaction. Returns the inquiries written.
int64_t GenereazaAnchete(db::Database &database, db::Transaction &tr, const QDate &primaLunaDeschisa);

} // namespace velorgen
