#include "Transaction.h"

#include "Database.h"
#include "FbApi.h"
#include "NetworkWaits.h"
#include "Query.h"

#include <algorithm>
#include <chrono>
#include <ibase.h>

namespace db {

using namespace Firebird;
using detail::Call;
using detail::CallOn;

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
    if (m_db && m_db->m_lost) {
        if (!m_db->m_reattach)
            throw NimicSalvat<ConnectionLostError>(
                MesajConexiunePierduta(), 0, 0, QStringLiteral("lost, and not attached again"));
        m_db->Reattach();
    }
    if (!m_db || !m_db->Connected())
        throw Error(QStringLiteral("Baza de date nu este deschisa"));
    if (Active())
        throw Error(QStringLiteral("Tranzactia este deja activa"));
    const auto begun = std::chrono::steady_clock::now();
    try {
        start();
    } catch (const ConnectionLostError &e) {
        // the attachment died since its last use: once attached again, the work can start; but a
        // server waited for as long as a connect check would wait has just been checked
        if (!m_db->m_reattach)
            throw;
        if (std::chrono::steady_clock::now() - begun >= std::chrono::seconds(ConnectTimeoutSeconds))
            m_db->unanswered(e);
        m_db->Reattach();
        start();
    }
}

void Transaction::start()
{
    m_lockWait = m_lockTimeout;
    const int boundMs = m_db->m_remote ? detail::CurrentCallBoundMilliseconds() : 0;
    if (boundMs > 0)
        m_lockWait = std::min(m_lockTimeout, boundMs / 2000);
    detail::Status st;
    CallOn(m_db, [&] {
        IXpbBuilder *tpb = detail::Util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        try {
            tpb->insertTag(&st, isc_tpb_write);
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
            if (m_lockWait > 0) {
                tpb->insertTag(&st, isc_tpb_wait);
                tpb->insertInt(&st, isc_tpb_lock_timeout, m_lockWait);
            } else {
                tpb->insertTag(&st, isc_tpb_nowait);
            }
            m_tra = m_db->Handle()->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
            m_number = -1;
            m_writesChecked = false;
            m_checkAgain = false;
        } catch (...) {
            tpb->dispose();
            throw;
        }
        tpb->dispose();
    });
}

void Transaction::ended(bool committed)
{
    m_writesChecked = false;
    m_checkAgain = false;
    std::vector<std::function<void(bool)>> f;
    f.swap(m_onEnd);
    for (auto &x : f) {
        try {
            x(committed);
        } catch (...) {
            // a listener's failure must not hide how the transaction ended
        }
    }
}

void Transaction::forget(bool handleGone)
{
    if (!m_tra)
        return;
    if (m_db)
        for (Query *q : m_db->m_queries)
            if (q->m_tr == this)
                q->forget();
    if (!handleGone)
        m_tra->release();
    m_tra = nullptr;
    m_number = -1;
    ended(false);
}

void Transaction::closeCursors()
{
    if (!m_db)
        return;
    for (Query *q : m_db->m_queries)
        if (q->m_tr == this)
            q->Close();
}

bool Transaction::endLost(bool commit)
{
    if (!m_db || !m_db->m_lost)
        return false;
    // nothing goes to a dead attachment: the server has undone the work, and a commit never sent
    // saved nothing
    forget();
    if (commit)
        throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta());
    return true;
}

void Transaction::endCall(bool commit, bool retaining)
{
    detail::Status st;
    try {
        CallOn(m_db, [&] {
            if (retaining)
                commit ? m_tra->commitRetaining(&st) : m_tra->rollbackRetaining(&st);
            else
                commit ? m_tra->commit(&st) : m_tra->rollback(&st);
        });
    } catch (const ConnectionLostError &e) {
        forget();
        // the commit left and its answer did not come: the server may have kept it
        if (commit)
            throw CommitOutcomeUnknownError(MesajSalvareNesigura(), e.SqlCode(), e.GdsCode(), e.Detail());
        // the server rolls back a lost attachment's work itself, but a caller that goes on must
        // know the connection went (a cut rollback waited a whole bound): it is not told "done"
        throw;
    } catch (...) {
        ended(false);
        throw;
    }
    if (!m_db)
        return;
    // The client library takes a connection shut under an end (cut at its bound) or reset under it
    // for an end done, and has let the handle go unless retaining; but the server's answer never came.
    QString how;
    if (m_db->m_lost) {
        how = QStringLiteral("was cut at its bound");
    } else if (m_db->connectionEnded()) {
        m_db->markEnded();
        how = QStringLiteral("found its connection reset or closed by the peer");
    } else {
        return;
    }
    forget(!retaining);
    if (commit)
        throw CommitOutcomeUnknownError(MesajSalvareNesigura(), 0, 0, QStringLiteral("the commit ") + how);
    throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta(), 0, 0, QStringLiteral("the rollback ") + how);
}

void Transaction::end(bool commit)
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    if (endLost(commit))
        return;
    closeCursors();
    endCall(commit, false);
    if (!m_tra)
        return;   // lost on the way and let go
    m_tra = nullptr;
    m_number = -1;
    ended(commit);
}

void Transaction::recheckBeforeCommit()
{
    // what was written before the wait is kept only under a check made after it
    if (m_checkAgain && !m_writesChecked && m_db && !m_db->m_lost)
        m_db->checkWrite(*this);
}

void Transaction::Commit()
{
    if (Active())
        recheckBeforeCommit();
    end(true);
}

void Transaction::Rollback()
{
    try {
        end(false);
    } catch (...) {
        // a failed rollback still leaves nothing we can use: the server undoes it on detach
        if (m_tra) { m_tra->release(); m_tra = nullptr; }
        m_number = -1;
        throw;
    }
}

void Transaction::CommitRetaining()
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    recheckBeforeCommit();
    if (endLost(true))
        return;
    m_number = -1;
    endCall(true, true);
    if (m_tra)
        ended(true);
}

void Transaction::RollbackRetaining()
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    if (endLost(false))
        return;
    m_number = -1;
    endCall(false, true);
    if (m_tra)
        ended(false);
}

void Transaction::CheckWrites()
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    if (m_db)
        m_db->checkWrite(*this);
}

void Transaction::CheckWritesAgain()
{
    if (!m_writesChecked)
        return;
    m_writesChecked = false;
    m_checkAgain = true;
}

int64_t Transaction::Number()
{
    if (!Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    if (m_number >= 0)
        return m_number;
    detail::Status st;
    const unsigned char items[] = {isc_info_tra_id};
    unsigned char buf[32] = {};
    CallOn(m_db, [&] { m_tra->getInfo(&st, sizeof items, items, sizeof buf, buf); });
    if (buf[0] != isc_info_tra_id)
        throw Error(QStringLiteral("Serverul nu a spus numarul tranzactiei"));
    const int len = static_cast<int>(isc_portable_integer(buf + 1, 2));
    if (len <= 0 || len > 8 || 3 + len > static_cast<int>(sizeof buf))
        throw Error(QStringLiteral("Serverul nu a spus numarul tranzactiei"));
    m_number = isc_portable_integer(buf + 3, static_cast<short>(len));
    return m_number;
}

} // namespace db
