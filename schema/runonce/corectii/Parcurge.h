#pragma once

#include "platform/db/Query.h"

namespace schema::corectii {

// Runs `pas` on every row of the query, closing it also after an error.
template <typename F>
void Parcurge(db::Query &q, F pas)
{
    q.Open();
    try {
        for (; !q.Eof(); q.Next())
            pas();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
}

} // namespace schema::corectii
