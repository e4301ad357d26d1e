/*
 * Gives tests a view of files on disk and keeps a database file open from a separate process. The
 * folder functions stand alone and report failure in their result: a placeholder text or false.
 * `IsqlCareTine` drives one isql process through its pipes: `Tine` starts it and waits for a
 * query's answer, and `Elibereaza`, which the destructor also calls, ends it.
 */
#include "tests/support/Fisiere.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace testsupport {

// Links to folders are listed but not followed, since the iterator is not told to. The sort is
// needed because the iterator promises no order, and two trees could not be compared without it.
QStringList ArboreFisiere(const QString &radacina)
{
    QStringList r;
    QDirIterator it(radacina, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(radacina).relativeFilePath(it.next());
    r.sort();
    return r;
}

// Hidden files are left out here, unlike in `ArboreFisiere`; a missing folder gives an empty map.
QMap<QString, QByteArray> ContinutFisiere(const QString &dosar)
{
    QMap<QString, QByteArray> r;
    for (const QString &n : QDir(dosar).entryList(QDir::Files)) {
        QFile f(dosar + u'/' + n);
        r.insert(n, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<necitit>"));
    }
    return r;
}

bool DosarDeschisTuturor(const QString &dosar)
{
    const auto toti = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    if (!QFile::setPermissions(dosar, toti))
        return false;
    // The right is set explicitly because mkdir's result depends on the process's umask. mkdir
    // fails on a subfolder already there, so a second call on the same folder gives false.
    for (const char *d : {"lock", "tmp"})
        if (!QDir(dosar).mkdir(QLatin1String(d)) || !QFile::setPermissions(QDir(dosar).filePath(QLatin1String(d)), toti))
            return false;
    return true;
}

QString IsqlCareTine::Program()
{
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    return isql.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("isql")) : isql;
}

QString IsqlCareTine::Tine(const QString &fisier, const QProcessEnvironment &env)
{
    m_isql.setProcessEnvironment(env);
    m_isql.start(Program(), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), fisier});
    if (!m_isql.waitForStarted())
        return QStringLiteral("isql did not start");
    m_isql.write("select 'deschisa' from rdb$database;\n");
    QByteArray spus;
    // The 20 seconds bound each wait for output, not the whole loop. The input stays open
    // afterwards, so isql keeps running.
    while (!spus.contains("deschisa") && m_isql.waitForReadyRead(20000))
        spus += m_isql.readAllStandardOutput();
    if (spus.contains("deschisa"))
        return QString();
    return QString::fromLocal8Bit(spus + m_isql.readAllStandardError());
}

bool IsqlCareTine::Elibereaza()
{
    if (m_isql.state() == QProcess::NotRunning)
        return true;
    m_isql.write("quit;\n");
    // The end of input makes isql leave even if it did not act on the quit.
    m_isql.closeWriteChannel();
    return m_isql.waitForFinished(20000);
}

IsqlCareTine::~IsqlCareTine()
{
    if (!Elibereaza()) {
        m_isql.kill();
        m_isql.waitForFinished(5000);
    }
}

} // namespace testsupport
