#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace schema {

// A process killed while the engine committed a CREATE TABLE leaves the new table's pages
// registered under a relation number that no table holds; the next table created takes that
// number and trips on them ("cannot create index", columns "not defined"). Each such number is
// taken by a placeholder table and dropped with it, which frees the pages. Returns how many
// placeholders it took. The transaction is inactive on entry and on return.
int ElibereazaResturiDeCreare(db::Transaction &tr, db::Query &q);

} // namespace schema
