/*
 * Counts the rows of persoane inside whatever transaction is open, or in a short one of its own.
 */
#include "NumarPersoane.h"

#include "platform/db/DataModule.h"

int64_t NumarPersoane()
{
    // Asked before StartTransaction, since afterwards Active() could not tell whose transaction it
    // is.
    const bool proprie = !GlobalTR->Active();
    db::RollbackGuard g(*GlobalTR);
    if (proprie)
        GlobalTR->StartTransaction();
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select count(*) as \"CNT\" from persoane"));
    q.Open();
    const int64_t n = q.FieldByName(QStringLiteral("CNT")).AsInt64();
    q.Close();
    if (proprie)
        GlobalTR->Rollback();
    return n;
}
