#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QMap>
#include <QString>
#include <cstdint>

namespace db { class Query; }

namespace velorgen {

// The filed copy of the latest application of the heating-aid and energy-supplement case files
// in payment, with its supplement choices and incomes, in the caller's transaction. A holder's
// later case files of a kind already in payment get none: the program never has two of a kind
// in payment for one family. Returns the copies written.
int64_t GenereazaCereriDepuse(db::Database &database, db::Transaction &tr);

// "insert into bk_cerere (every column) select …": `valori` by column (SQL expressions), `data` for
// the other dates, a neutral value of its type for every other column, which the table requires
// all; the caller adds the from clause.
QString SqlInsertBkCerere(db::Query &q, const QMap<QString, QString> &valori, const QString &data);

} // namespace velorgen
