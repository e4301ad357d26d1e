#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Firebird { class IAttachment; }

namespace db {

class Transaction;
class Query;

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
    // Commits (the default action) every transaction still active, then detaches.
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
    // again. They go when the attachment ends, and before this attachment runs DDL, so that
    // neither a later attachment nor a change of the schema meets one of them in use.
    Query &KeptStatement(Transaction &tr, const QString &sql);
    // Frees the kept statements not in use.
    void ReleaseKeptStatements();
    size_t KeptStatementCount() const { return m_kept.size(); }

    Firebird::IAttachment *Handle() const { return m_att; }

private:
    friend class Transaction;
    friend class Query;
    void countStatement() { ++m_statements; }
    void attach(bool create);
    void registerTransaction(Transaction *t) { m_transactions.push_back(t); }
    void unregisterTransaction(Transaction *t);
    void registerQuery(Query *q) { m_queries.push_back(q); }
    void unregisterQuery(Query *q);

    QString m_name;
    QStringList m_params;
    Firebird::IAttachment *m_att = nullptr;
    uint64_t m_statements = 0;
    std::vector<Transaction *> m_transactions;
    std::vector<Query *> m_queries;
    std::unordered_multimap<QString, std::unique_ptr<Query>> m_kept;
};

} // namespace db
