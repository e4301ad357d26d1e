#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace schema {

// The database's schema and row counts as sorted lines of text, so that two databases
// compare line by line: relations, fields (type, nullability, default, order), indices,
// constraints, triggers, procedures, generators, exceptions, domains, the version and the
// rows of each table. Names the engine makes up (RDB$…, INTEG_…) are left out in favour of what they
// stand for, since a run cut off and resumed draws different ones. Runs in a read-only
// use of the transaction, which is inactive on entry and on return.
QStringList AmprentaBazei(db::Transaction &tr, db::Query &q);

} // namespace schema
