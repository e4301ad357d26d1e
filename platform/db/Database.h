#pragma once

#include "NetworkWaits.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Firebird { class IAttachment; class IXpbBuilder; }

namespace db {
class Database;
namespace detail {
void MarkLost(Database *);
void MarkCut(Database *);
class WatchedCall;
class Status;
}

class Transaction;
class Query;
class Error;

// One attachment. "host:path" (or "host/port:path") reaches a server; a plain
// path opens the file with the embedded engine.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void SetDatabaseName(const QString &name) { m_name = name; }
    const QString &DatabaseName() const { return m_name; }
    // "user_name=…", "password=…", "lc_ctype=…"; the connection is always UTF8 unless told otherwise
    QStringList &Params() { return m_params; }

    void Open();
    // Commits (the default action) every transaction still active, then detaches. A commit or a
    // detach whose connection is lost, cut or reset on the way raises ConnectionLostError; the
    // attachment is gone all the same.
    void Close();
    bool Connected() const { return m_att != nullptr; }

    // New file: page size 8192, dialect 3, default character set WIN1250.
    void CreateDatabase();
    // Detaches and removes the file.
    void DropDatabase();

    // Every prepare, execute and cursor open on this attachment.
    uint64_t StatementCount() const { return m_statements; }

    // A statement of this attachment kept prepared under its text, set to run in `tr`: for texts
    // run over and over (a table's refresh, its single-row writes), where each prepare would be
    // a round trip and work for the server. One whose cursor is still open is never handed out
    // again. The object lives as long as this Database, so a caller may hold it while asking for
    // others; what goes (past MaxKept prepared, before this attachment runs DDL, with the
    // attachment) is only the server's statement of an idle one, prepared again at its next use.
    Query &KeptStatement(Transaction &tr, const QString &sql);
    // Frees the server's statements of the kept statements not in use.
    void ReleaseKeptStatements();
    // The kept statements prepared on the server now.
    size_t KeptStatementCount() const;

    Firebird::IAttachment *Handle() const { return m_att; }

    // Attaches again after the attachment was lost: every transaction of it ends as rolled back and
    // every statement is prepared again at its next use. Raises ConnectionLostError with
    // MesajServerIndisponibil while the server does not answer, Error with MesajRepornire when it
    // answers but refuses. A failure that took a wait (a server that does not answer its connect
    // check) is raised again at once, without asking the server, for ReattachRetrySeconds: the
    // transactions of one action of the clerk pay one wait.
    void Reattach();
    // Long enough for every transaction of one action (a keystroke's two list reads, a save and its
    // refresh follow each other within a second or two), short enough that a clerk who retries a
    // little later, as the message asks, finds a server that is back.
    static constexpr int ReattachRetrySeconds = 10;
    // Whether the next transaction attaches again after the attachment was lost (the default). Off,
    // every transaction after the loss raises ConnectionLostError at once: for a sequence (the login)
    // that ends at its first loss instead of meeting the same failing link again.
    void SetReattachAfterLoss(bool on) { m_reattach = on; }
    // The attachment is known to be gone: nothing is sent on it any more, and the next transaction
    // attaches anew.
    bool Lost() const { return m_lost; }
    // How many times this object attached; a reader that keeps what it read under one attachment
    // reads it all again under the next.
    uint64_t Generation() const { return m_generation; }

    // Heard once per transaction, before the first statement of it that writes (an insert, update or
    // delete, a procedure or a block; not DDL, nor a select, even one taking row locks) is sent, with
    // that transaction; what it raises stops the write, and it is heard again at the next one. A commit
    // or rollback retaining begins a new transaction. Empty (the default): nothing is asked.
    void SetWriteCheck(std::function<void(Transaction &)> check) { m_writeCheck = std::move(check); }

private:
    friend class Transaction;
    friend class Query;
    friend void detail::MarkLost(Database *);
    friend void detail::MarkCut(Database *);
    friend class detail::WatchedCall;
    void countStatement() { ++m_statements; }
    // Runs the write check for `tr` unless it ran in this transaction or runs now (a statement of
    // the check itself).
    void checkWrite(Transaction &tr);
    void markLost();
    // The server left a call of the lost attachment without an answer for as long as a connect
    // check waits: raised as a failed reattach, and remembered as one.
    [[noreturn]] void unanswered(const Error &e);
    [[noreturn]] void rememberFailedReattach(const Error &e);
    // lets go of every handle of the dead attachment without a word to the server
    void dropHandles();
    // Ends the attachment with `end` (a detach or a drop, which release the handle); the handle is let
    // go whatever the server answers. An end whose connection was cut, reset or closed before the
    // server's answer came raises ConnectionLostError, though the client library says it was done.
    void endAttachment(void (*end)(Firebird::IAttachment *, detail::Status &));
    // The server's side reset or closed a connection of this attachment: seen from the system's state
    // of it, for a call that the client library reports as done (a rollback on a reset connection).
    bool connectionEnded() const;
    // Such a connection is down already: it is shut down on our side, as a cut one, and the attachment
    // is lost without another word to the client library.
    void markEnded();
    void noteKeptUnprepared();
    void attach(bool create);
    void attachCall(detail::Status &st, Firebird::IXpbBuilder *&dpb, bool create);
    void registerTransaction(Transaction *t) { m_transactions.push_back(t); }
    void unregisterTransaction(Transaction *t);
    void registerQuery(Query *q) { m_queries.push_back(q); }
    void unregisterQuery(Query *q);

    QString m_name;
    QStringList m_params;
    Firebird::IAttachment *m_att = nullptr;
    uint64_t m_statements = 0;
    uint64_t m_generation = 0;
    bool m_reattach = true;
    bool m_lost = false;   // the attachment is gone (or a reattach failed): the next transaction attaches anew
    bool m_remote = false;   // attached to a server, whose calls are watched
    bool m_ending = false;   // a detach or a drop is under way: a failure of it ends in the client library
    AttachSockets m_sockets;   // the connections this attachment's attach opened, where known
    std::exception_ptr m_reattachFailure;   // the last failed reattach, raised again until m_retryAt
    std::chrono::steady_clock::time_point m_retryAt;
    std::function<void(Transaction &)> m_writeCheck;
    bool m_checkingWrite = false;
    std::vector<Transaction *> m_transactions;
    std::vector<Query *> m_queries;
    std::unordered_multimap<QString, std::unique_ptr<Query>> m_kept;
    size_t m_keptHandedUnprepared = 0;   // handed out unprepared since the last release: prepared by now
};

// What the clerk reads when the server of `databaseName` took the connection and then said nothing.
QString MesajServerNuRaspunde(const QString &databaseName);

} // namespace db
