#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace schema {

// Runs `citeste` in a transaction of its own that writes nothing and is rolled back at the end;
// on a failure `q` is closed and the transaction rolled back before the error goes on.
template <class F>
void CitesteInTranzactieProprie(db::Transaction &tr, db::Query &q, F &&citeste)
{
    tr.StartTransaction();
    try {
        citeste();
    } catch (...) {
        q.Close();
        if (tr.Active())
            tr.Rollback();
        throw;
    }
    tr.Rollback();
}

} // namespace schema
