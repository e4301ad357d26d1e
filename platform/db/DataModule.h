#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>

namespace db {

// The program's one shared connection, its transaction and its fourteen
// queries. While an instance lives, the Global… pointers below refer to it.
class DataModule
{
public:
    // Opens `databaseName` with `params` and publishes the globals.
    DataModule(const QString &databaseName, const QStringList &params);
    ~DataModule();
    DataModule(const DataModule &) = delete;
    DataModule &operator=(const DataModule &) = delete;

    Database DB;
    Transaction TR{DB};
    Query Q{DB, TR}, Q1{DB, TR}, Q2{DB, TR}, Q3{DB, TR}, Q4{DB, TR}, Q5{DB, TR}, Q6{DB, TR}, Q7{DB, TR},
        Q8{DB, TR}, Q9{DB, TR}, Q10{DB, TR}, Q11{DB, TR}, Q_HASH{DB, TR}, Q_REZERVAT_HASH{DB, TR};
};

} // namespace db

// The only route by which the rest of the program reaches the database.
extern db::Transaction *GlobalTR;
extern db::Query *GlobalQ, *GlobalQ1, *GlobalQ2, *GlobalQ3, *GlobalQ4, *GlobalQ5, *GlobalQ6, *GlobalQ7, *GlobalQ8,
    *GlobalQ9, *GlobalQ10, *GlobalQ11, *GlobalQ_HASH, *GlobalQ_REZERVAT_HASH;
