/*
 * Gives a test its own database file in a temporary folder, plus helpers that run a statement or
 * read a result in a short transaction. The constructor prepares the connection without opening
 * it; CreateEmpty or CopyTemplate then makes the file, and Attach opens further connections to the
 * same path. The helpers take a database that is already open and commit before they return.
 */
#include "TempDatabase.h"

#include <QFile>
#include <stdexcept>

namespace testsupport {

TempDatabase::TempDatabase()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    m_db = std::make_unique<db::Database>();
    m_db->SetDatabaseName(m_path);
    m_db->Params() << QStringLiteral("user_name=SYSDBA");
}

TempDatabase::~TempDatabase()
{
    // An exception leaving a destructor would end the program, so a failed close is swallowed.
    // Closing comes first because the folder, declared before the connection, is removed after it.
    try { m_db->Close(); } catch (...) {}
}

void TempDatabase::CreateEmpty()
{
    m_db->CreateDatabase();
}

void TempDatabase::CopyTemplate()
{
    const QString source = qEnvironmentVariable("VELOR_TEMPLATE_DB");
    if (source.isEmpty() || !QFile::exists(source))
        throw std::runtime_error("the template database is missing: run the tests through ctest");
    // QFile::copy does not overwrite, so this fails if the object's file already exists, for
    // example on a second call.
    if (!QFile::copy(source, m_path))
        throw std::runtime_error("cannot copy the template database");
    // The copy takes over the template's permissions; a read-only template would otherwise give a
    // database that cannot be written.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_db->Open();
}

std::unique_ptr<db::Database> TempDatabase::Attach() const
{
    // The caller owns this connection, which is separate from the one Db() returns and is not
    // closed by this object.
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(m_path);
    d->Params() << QStringLiteral("user_name=SYSDBA");
    d->Open();
    return d;
}

void ExecCommitted(db::Database &database, const QString &sql)
{
    db::Transaction tr(database);
    tr.StartTransaction();
    db::Query q(database, tr);
    q.SetSQL(sql);
    q.ExecSQL();
    tr.Commit();
}

int64_t Scalar(db::Database &database, const QString &sql)
{
    db::Transaction tr(database);
    tr.StartTransaction();
    db::Query q(database, tr);
    q.SetSQL(sql);
    q.Open();
    // A stored -1 cannot be told apart from NULL or from an empty result.
    const int64_t v = q.Eof() || q.Fields(0).IsNull() ? -1 : q.Fields(0).AsInt64();
    q.Close();
    tr.Commit();
    return v;
}

QStringList Randuri(db::Database &database, const QString &sql, QChar separator)
{
    db::Transaction tr(database);
    tr.StartTransaction();
    db::Query q(database, tr);
    q.SetSQL(sql);
    QStringList out;
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList campuri;
        // With a space as separator, the fields "A  ", NULL and 3 become "A - 3"; trimming drops
        // the padding of fixed-length columns.
        for (int i = 0; i < q.FieldCount(); ++i)
            campuri << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString().trimmed());
        out << campuri.join(separator);
    }
    tr.Commit();
    return out;
}

} // namespace testsupport
