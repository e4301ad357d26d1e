#include "Transaction.h"

#include "Database.h"
#include "FbApi.h"
#include "Query.h"

#include <ibase.h>

namespace db {

using namespace Firebird;
using detail::Call;

Transaction::Transaction(Database &db) : m_db(&db)
{
    db.registerTransaction(this);
}

Transaction::~Transaction()
{
    if (Active()) {
        try { Rollback(); } catch (...) {}
    }
    if (m_db)
        m_db->unregisterTransaction(this);
}

void Transaction::StartTransaction()
{
    if (!m_db || !m_db->Connected())
        throw Error(QStringLiteral("Baza de date nu este deschisa"));
    if (Active())
        throw Error(QStringLiteral("Tranzactia este deja activa"));
    detail::Status st;
    Call([&] {
        IXpbBuilder *tpb = detail::Util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        try {
            tpb->insertTag(&st, isc_tpb_write);
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
            tpb->insertTag(&st, isc_tpb_wait);
            tpb->insertInt(&st, isc_tpb_lock_timeout, m_lockTimeout);
            m_tra = m_db->Handle()->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        } catch (...) {
            tpb->dispose();
            throw;
        }
        tpb->dispose();
    });
}

void Transaction::closeCursors()
{
    if (!m_db)
        return;
    for (Query *q : m_db->m_queries)
        if (q->m_tr == this)
            q->Close();
}

void Transaction::end(bool commit)
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    closeCursors();
    detail::Status st;
    Call([&] {
        if (commit)
            m_tra->commit(&st);
        else
            m_tra->rollback(&st);
    });
    m_tra = nullptr;
}

void Transaction::Commit() { end(true); }

void Transaction::Rollback()
{
    try {
        end(false);
    } catch (...) {
        // a failed rollback still leaves nothing we can use: the server undoes it on detach
        if (m_tra) { m_tra->release(); m_tra = nullptr; }
        throw;
    }
}

void Transaction::CommitRetaining()
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    detail::Status st;
    Call([&] { m_tra->commitRetaining(&st); });
}

void Transaction::RollbackRetaining()
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    detail::Status st;
    Call([&] { m_tra->rollbackRetaining(&st); });
}

} // namespace db
