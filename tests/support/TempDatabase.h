#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// A database file in a temporary folder, removed with the object.
class TempDatabase
{
public:
    TempDatabase();
    ~TempDatabase();

    const QString &Path() const { return m_path; }

    // An empty database (WIN1250, dialect 3), created through our own layer.
    void CreateEmpty();

    // A copy of the template database at the current version (built once per test run).
    void CopyTemplate();

    // A new attachment to the file: two attachments act as two workstations.
    std::unique_ptr<db::Database> Attach() const;

    // The first attachment, opened by CreateEmpty or CopyTemplate (the object exists from the start,
    // so fixtures may bind transactions and queries to it before either runs).
    db::Database &Db() { return *m_db; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<db::Database> m_db;
};

// Runs one statement in its own committed transaction.
void ExecCommitted(db::Database &database, const QString &sql);

// The first column of the first row, read in a transaction of its own; -1 for no row or NULL.
int64_t Scalar(db::Database &database, const QString &sql);

// Every row of a select, read in a transaction of its own: its fields trimmed and joined by
// `separator`, "-" for a NULL.
QStringList Randuri(db::Database &database, const QString &sql, QChar separator = u' ');

} // namespace testsupport
