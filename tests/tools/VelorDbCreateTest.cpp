// velor-db create run as the administrator runs it: a separate process, judged by its exit
// code, its stderr and what it left on the disk.
#include "platform/db/Error.h"
#include "schema/CreareBaza.h"
#include "tests/support/ServerPropriu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one run of the tool left behind. The defaults describe a run that did not end: Terminat
// false, Cod -1 and both texts empty.
struct Rulare
{
    bool Terminat = false;
    int Cod = -1;
    QString Iesire;
    QString Erori;
};

// Blocks until the tool ends, at most two minutes, and only then reads its output. Standard output
// and standard error stay apart, so a test can require a message on one and silence on the other.
Rulare velorDb(const QString &verb, const QString &cale)
{
    QProcess p;
    p.start(QStringLiteral(VELOR_DB_TOOL), {verb, cale});
    Rulare r;
    // False also when the program could not be started at all, so the callers' assertion on
    // Terminat covers a missing tool as well as a hung one.
    r.Terminat = p.waitForFinished(120000);
    if (!r.Terminat) {
        // The second wait lets the killed process go before p is destroyed; the result goes back
        // with its defaults.
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash gives no exit code of the tool's own; -1 keeps it from passing for the 1 that a
    // refusal returns.
    r.Cod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Decoded as UTF-8 because the expected messages hold letters such as ș and ț.
    r.Iesire = QString::fromUtf8(p.readAllStandardOutput());
    r.Erori = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Rulare velorDbCreate(const QString &cale)
{
    return velorDb(QStringLiteral("create"), cale);
}

} // namespace

// The server would let the tool create the file in this folder (it runs as the test's own user), so
// anything found there afterwards was made through the server.
TEST(VelorDbCreate, AServerNameIsRefusedWithNothingMadeOnTheServer)
{
    using namespace testsupport;
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A subfolder of its own that starts empty, so a single entry in it afterwards is enough to
    // fail the test.
    const QDir db(dir.filePath(QStringLiteral("DB")));
    ASSERT_TRUE(db.mkpath(QStringLiteral(".")));
    const QString cale = db.filePath(QStringLiteral("Velor.FDB"));
    const QString adresa = AdresaServer(ServerComun());
    const QString port = QString::number(PortServer(ServerComun()));

    // Three spellings of the same file on the same server: the server as configured, its address
    // without the port, and the URL form with the port written out. Each must be recognised as not
    // local.
    const QString forme[] = {
        ServerComun() + u':' + cale,
        adresa + u':' + cale,
        QStringLiteral("inet://") + adresa + u':' + port + u'/' + cale,
    };
    for (const QString &nume : forme) {
        SCOPED_TRACE(nume.toStdString());
        // The expected text comes from the schema code itself, so this checks that the tool prints
        // exactly that message and one line end, not how it is worded.
        const QString mesaj = schema::MesajCreareNumaiLocala(nume);
        const Rulare r = velorDbCreate(nume);
        ASSERT_TRUE(r.Terminat) << "velor-db create did not end";
        EXPECT_EQ(r.Cod, 1);
        EXPECT_EQ(r.Erori.toStdString(), (mesaj + u'\n').toStdString());
        EXPECT_TRUE(r.Iesire.isEmpty()) << r.Iesire.toStdString();
        // Hidden entries count too, while "." and ".." are left out because they would make even
        // an empty folder look used.
        EXPECT_TRUE(db.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << db.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();

        // the program's own start calls the same creation: it refuses before touching the server too
        try {
            // Returning normally is the failure here; the refusal must arrive as a db::Error
            // carrying the same message the tool printed.
            schema::CreeazaBazaInitialaIntreaga(nume);
            ADD_FAILURE() << "a base file was created through the server";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.Message().toStdString(), mesaj.toStdString());
        }
        EXPECT_TRUE(db.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST(VelorDbCreate, AnExistingLocalFileIsRefusedAndKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cale = dir.filePath(QStringLiteral("Velor.FDB"));
    const QByteArray continut("the clerks' database");
    {
        // The inner block closes the file, and so writes its content out, before the tool looks at
        // it.
        QFile f(cale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
    }
    const Rulare r = velorDbCreate(cale);
    ASSERT_TRUE(r.Terminat) << "velor-db create did not end";
    EXPECT_EQ(r.Cod, 1);
    EXPECT_EQ(r.Erori.toStdString(), ("Fisierul " + cale + " exista deja\n").toStdString());
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte: a file emptied or replaced by the tool would fail even though the
    // exit code and the message were right.
    EXPECT_EQ(f.readAll(), continut);
}

TEST(VelorDbCreate, AFolderThatDoesNotExistIsRefusedInRomanianWithNothingMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lipsa = dir.filePath(QStringLiteral("DB"));
    const Rulare r = velorDbCreate(lipsa + QStringLiteral("/Velor.FDB"));
    ASSERT_TRUE(r.Terminat) << "velor-db create did not end";
    EXPECT_EQ(r.Cod, 1);
    EXPECT_EQ(r.Erori.toStdString(), ("Dosarul " + QDir::toNativeSeparators(lipsa)
                                      + " nu există. Nu s-a creat nimic. Creați întâi dosarul (sau alegeți alt dosar) "
                                        "și rulați din nou comanda.\n")
                                         .toStdString());
    EXPECT_TRUE(r.Iesire.isEmpty()) << r.Iesire.toStdString();
    // The parent must still be empty, which rules out both a database and a DB folder made on the
    // way.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// the engine's own answer is English: the tool names the missing file itself and makes nothing
TEST(VelorDbCreate, AMissingLocalFileIsToldInRomanianByUpgradeAndFingerprint)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cale = dir.filePath(QStringLiteral("Velor.FDB"));
    // Both verbs run on the same path. The second meets a missing file only if the first made
    // nothing, hence the check of the folder at the end of each round.
    for (const char *verb : {"upgrade", "amprenta"}) {
        SCOPED_TRACE(verb);
        const Rulare r = velorDb(QString::fromLatin1(verb), cale);
        ASSERT_TRUE(r.Terminat) << "velor-db did not end";
        EXPECT_EQ(r.Cod, 1);
        EXPECT_EQ(r.Erori.toStdString(), ("Fișierul bazei de date " + QDir::toNativeSeparators(cale)
                                          + " nu există. Nu s-a modificat nimic. Verificați calea și rulați din nou "
                                            "comanda.\n")
                                             .toStdString());
        EXPECT_TRUE(r.Iesire.isEmpty()) << r.Iesire.toStdString();
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}
