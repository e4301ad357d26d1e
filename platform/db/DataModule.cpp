/*
 * Keeps the global transaction and query pointers in step with one DataModule's life: set once its
 * connection is open, nulled before its members are destroyed.
 */
#include "DataModule.h"

db::Transaction *GlobalTR = nullptr;
db::Query *GlobalQ = nullptr, *GlobalQ1 = nullptr, *GlobalQ2 = nullptr, *GlobalQ3 = nullptr, *GlobalQ4 = nullptr,
          *GlobalQ5 = nullptr, *GlobalQ6 = nullptr, *GlobalQ7 = nullptr, *GlobalQ8 = nullptr, *GlobalQ9 = nullptr,
          *GlobalQ10 = nullptr, *GlobalQ11 = nullptr, *GlobalQ_HASH = nullptr, *GlobalQ_REZERVAT_HASH = nullptr;

namespace db {

namespace {
void publish(DataModule *m)
{
    GlobalTR = m ? &m->TR : nullptr;
    GlobalQ = m ? &m->Q : nullptr;
    GlobalQ1 = m ? &m->Q1 : nullptr;
    GlobalQ2 = m ? &m->Q2 : nullptr;
    GlobalQ3 = m ? &m->Q3 : nullptr;
    GlobalQ4 = m ? &m->Q4 : nullptr;
    GlobalQ5 = m ? &m->Q5 : nullptr;
    GlobalQ6 = m ? &m->Q6 : nullptr;
    GlobalQ7 = m ? &m->Q7 : nullptr;
    GlobalQ8 = m ? &m->Q8 : nullptr;
    GlobalQ9 = m ? &m->Q9 : nullptr;
    GlobalQ10 = m ? &m->Q10 : nullptr;
    GlobalQ11 = m ? &m->Q11 : nullptr;
    GlobalQ_HASH = m ? &m->Q_HASH : nullptr;
    GlobalQ_REZERVAT_HASH = m ? &m->Q_REZERVAT_HASH : nullptr;
}
} // namespace

DataModule::DataModule(const QString &databaseName, const QStringList &params)
{
    DB.SetDatabaseName(databaseName);
    DB.Params() = params;
    DB.Open();
    // Reached only when Open did not throw, so a failed open leaves the globals as they were.
    publish(this);
}

DataModule::~DataModule()
{
    // The globals are always set together, so GlobalTR answers for them all: if a later module has
    // published itself, its pointers stay.
    if (GlobalTR == &TR)
        publish(nullptr);
}

} // namespace db
