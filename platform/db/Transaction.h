#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Firebird { class ITransaction; }

namespace db {

class Database;
class Query;

// Read committed, record version, waiting at most LockTimeout seconds for a
// row another workstation holds. Nothing starts by itself: the caller starts
// and ends it.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    // A rollback whose connection is lost on the way raises ConnectionLostError (the server undoes
    // the work itself); one on an attachment already known lost sends nothing and raises nothing.
    void Rollback();
    void RollbackRetaining();
    bool Active() const { return m_tra != nullptr; }
    // The server's number of the running transaction (its CURRENT_TRANSACTION), asked once per
    // transaction: a commit or rollback retaining goes on under a new number.
    int64_t Number();

    // Runs the database's write check (Database::SetWriteCheck) now, unless it ran in this transaction
    // already: for a caller that wants its answer before its first write.
    void CheckWrites();
    // Whether the write check ran in this transaction and let it write.
    bool WritesChecked() const { return m_writesChecked; }
    // The clerk was waited for (a question, a dialog, a preview) while this transaction ran: what the
    // check read before may have changed, so it is made again at the next write, and at the latest just
    // before the commit. Waits that follow each other cost one check; a transaction not checked yet
    // pays nothing more (its first write checks anyway).
    void CheckWritesAgain();
    // Whether a wait left the check to be made again.
    bool WritesCheckPending() const { return m_checkAgain; }

    // `f` hears once how the work done so far ends: true when it was committed, false when it was
    // rolled back or its end failed (a commit cut off by a lost connection may have been kept or
    // not). A commit or rollback retaining ends it as well.
    void OnEnd(std::function<void(bool committed)> f) { m_onEnd.push_back(std::move(f)); }

    // The longest wait for a held row. On a server, a transaction started under a call bound waits at
    // most half of it (no wait at all under 2 s): a held row is told as such, never cut as a server
    // that does not answer.
    void SetLockTimeout(int seconds) { m_lockTimeout = seconds; }
    int LockTimeout() const { return m_lockTimeout; }
    // The wait the running transaction was started with (0: none).
    int LockWaitInForce() const { return m_lockWait; }

    Database *Db() const { return m_db; }
    Firebird::ITransaction *Handle() const { return m_tra; }

private:
    friend class Database;
    friend class Query;
    void closeCursors();
    void end(bool commit);
    void recheckBeforeCommit();
    // On a lost attachment: lets the handle go (raising for a commit) and says true.
    bool endLost(bool commit);
    // Sends the end; a connection lost meanwhile lets the handle go, and the loss goes on.
    void endCall(bool commit, bool retaining);
    void start();
    void ended(bool committed);
    // The attachment is gone: the handle is let go without asking the server (`handleGone`: an end
    // that returned has released it already).
    void forget(bool handleGone = false);

    Database *m_db;
    Firebird::ITransaction *m_tra = nullptr;
    int m_lockTimeout = 30;
    int m_lockWait = 30;
    int64_t m_number = -1;
    bool m_writesChecked = false;
    bool m_checkAgain = false;
    std::vector<std::function<void(bool)>> m_onEnd;
};

// Rolls back on scope exit unless the transaction was ended.
class RollbackGuard
{
public:
    explicit RollbackGuard(Transaction &t) : m_t(t) {}
    ~RollbackGuard()
    {
        if (m_t.Active()) {
            try { m_t.Rollback(); } catch (...) {}
        }
    }
    RollbackGuard(const RollbackGuard &) = delete;
    RollbackGuard &operator=(const RollbackGuard &) = delete;

private:
    Transaction &m_t;
};

} // namespace db
