/*
 * Gives each test a private, writable database at a chosen schema version without repeating the
 * whole upgrade. A template file for each version is built on first demand, by running registered
 * steps on a lower template or on the base file, and is kept in a folder beside the test program.
 * The fixture copies the template into a temporary folder and opens the copy. SQL and further
 * steps then change only that copy, with one committed transaction for each SQL call.
 */
#include "Pasi002_031Test.h"

#include "schema/BazaInitiala.h"
#include "schema/UActualizareMetaData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QDateTime>
#include <map>
#include <stdexcept>

namespace pasitest {

namespace {

// The registered steps numbered below `versiune`.
schema::RegistruPasi pasiPana(int versiune)
{
    schema::RegistruPasi r;
    for (const auto &[n, pas] : schema::PasiiStructurii().Toti())
        if (n < versiune)
            r.Adauga(pas);
    return r;
}

void urca(db::Database &d, int versiune)
{
    db::Transaction tr(d);
    db::Query q(d, tr);
    schema::ActualizeazaMetaData(tr, q, pasiPana(versiune), versiune);
}

// Every test runs in a process of its own: the databases built by one build of
// the tests are kept beside the test program and shared by all its processes.
QString dosarCache()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // Modification time and size name the folder, so a rebuilt test program starts with new
    // templates instead of reusing ones made by older steps.
    const QString stamp = QString::number(exe.lastModified().toMSecsSinceEpoch()) + u'_' + QString::number(exe.size());
    const QString dir = exe.absolutePath() + QStringLiteral("/pasi_cache/") + stamp;
    QDir().mkpath(dir);
    return dir;
}

const QString &sablon(int versiune)
{
    static std::map<int, QString> cache;
    auto it = cache.find(versiune);
    if (it != cache.end())
        return it->second;
    const QString path = dosarCache() + QStringLiteral("/v%1.fdb").arg(versiune);
    if (QFile::exists(path))
        return cache.emplace(versiune, path).first->second;
    // one process builds, the others wait for its file
    QLockFile lacat(dosarCache() + QStringLiteral("/build.lock"));
    // With 0 a lock never goes stale by age alone, so a long build is not interrupted by a waiting
    // process.
    lacat.setStaleLockTime(0);
    lacat.lock();
    if (QFile::exists(path))
        return cache.emplace(versiune, path).first->second;
    // built under a name of its own, then renamed: processes may race for it
    const QString tmp = path + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QFile::remove(tmp);
    // from the nearest lower version already built, else from the base file
    int de = versiune - 1;
    // With only v32 present, a request for 50 goes down from 49 to 32, and just steps 32 to 49
    // run. If nothing is found, de ends at 1 and the base file is used.
    while (de >= 2 && !QFile::exists(dosarCache() + QStringLiteral("/v%1.fdb").arg(de)))
        --de;
    if (de >= 2) {
        QFile::copy(dosarCache() + QStringLiteral("/v%1.fdb").arg(de), tmp);
        QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        schema::CreeazaBazaInitiala(tmp);
    }
    {
        db::Database d;
        d.SetDatabaseName(tmp);
        d.Params() << QStringLiteral("user_name=SYSDBA");
        d.Open();
        urca(d, versiune);
        d.Close();
    }
    // QFile::rename does not replace an existing file, so when the template is already there the
    // spare build is dropped.
    if (!QFile::rename(tmp, path))
        QFile::remove(tmp);
    return cache.emplace(versiune, path).first->second;
}

} // namespace

BazaLaVersiune::BazaLaVersiune(int versiune)
{
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    if (!QFile::copy(sablon(versiune), m_path))
        throw std::runtime_error("cannot copy the database");
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    m_db = std::make_unique<db::Database>();
    m_db->SetDatabaseName(m_path);
    m_db->Params() << QStringLiteral("user_name=SYSDBA");
    m_db->Open();
}

// An exception leaving a destructor would end the process, so a failing close is swallowed. m_db
// is declared after m_dir and so is destroyed before the folder is removed.
BazaLaVersiune::~BazaLaVersiune()
{
    try { m_db->Close(); } catch (...) {}
}

void BazaLaVersiune::Urca(int versiune)
{
    urca(*m_db, versiune);
}

void BazaLaVersiune::Exec(const QString &sql)
{
    db::Transaction tr(*m_db);
    tr.StartTransaction();
    db::Query q(*m_db, tr);
    q.SetParamCheck(false);
    q.SetSQL(sql);
    q.ExecSQL();
    tr.Commit();
}

QStringList BazaLaVersiune::Randuri(const QString &sql)
{
    db::Transaction tr(*m_db);
    tr.StartTransaction();
    db::Query q(*m_db, tr);
    q.SetParamCheck(false);
    q.SetSQL(sql);
    QStringList out;
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList row;
        for (int i = 0; i < q.FieldCount(); ++i)
            row << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
        out << row.join(u'|');
    }
    q.Close();
    tr.Commit();
    return out;
}

QStringList BazaLaVersiune::Coloana(const QString &sql)
{
    QStringList out;
    // Cuts the joined row at its first '|', so "7|Alba" gives "7"; the first column's own text
    // must not contain that character.
    for (const QString &r : Randuri(sql))
        out << r.section(u'|', 0, 0);
    return out;
}

QString BazaLaVersiune::Text(const QString &sql)
{
    const QStringList r = Coloana(sql);
    return r.isEmpty() ? QStringLiteral("<no row>") : r.first();
}

int BazaLaVersiune::Int(const QString &sql)
{
    // toInt gives 0 for text that is not a number, so "<null>" and "<no row>" both come back as 0.
    return Text(sql).toInt();
}

} // namespace pasitest
