// velor-db upgrade with workstations still attached: they are named, and nothing changes unless the
// administrator says to go on.
#include "platform/db/Error.h"
#include "schema/AducereLaZi.h"
#include "schema/SchemaStep.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::ExecCommitted;
using testsupport::Scalar;

namespace {

// Has no separate mark for a run that did not end: Cod stays -1, which differs from the 0, 1 and 2
// the tests expect, so their check of the code fails by itself.
struct RulareUpgrade
{
    int Cod = -1;
    QString Erori;
};

// Takes the whole argument list, so that a test can leave out the path or add an option. The tool
// gets five minutes, since a run may carry out a real upgrade.
RulareUpgrade velorDbCu(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral(VELOR_DB_TOOL), argumente);
    RulareUpgrade r;
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.Cod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Erori = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Opens an attachment from the test's own process, which the caller owns and keeps open for as
// long as the workstation should seem to be at work. The parameters are set before Open, which
// needs them to connect.
std::unique_ptr<db::Database> ataseazaPeServer(const QString &nume)
{
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(nume);
    d->Params() << QStringLiteral("user_name=SYSDBA") << QStringLiteral("password=quillfern");
    d->Open();
    return d;
}

// Transaction and query live only for this call, so each call asks afresh and leaves no
// transaction open on the attachment.
QStringList alteConexiuni(db::Database &d)
{
    db::Transaction tr(d);
    db::Query q(d, tr);
    return schema::AlteConexiuni(tr, q);
}

} // namespace

// Two attachments of one file, as two workstations: each is told of the other, never of itself nor of the
// engine's own.
TEST(AlteConexiuni, EachAttachmentNamesTheOthersOnly)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    // With a single attachment the list is empty: the one that asks is not counted.
    EXPECT_EQ(alteConexiuni(tmp.Db()), QStringList());
    auto b = tmp.Attach();
    const QStringList vazute = alteConexiuni(tmp.Db());
    ASSERT_EQ(vazute.size(), 1) << vazute.join(u'\n').toStdString();
    EXPECT_TRUE(vazute[0].contains(QStringLiteral("utilizatorul bazei de date SYSDBA"))) << vazute[0].toStdString();
    EXPECT_EQ(alteConexiuni(*b).size(), 1);
    // Once closed, the second attachment must vanish from the list the first one gets.
    b->Close();
    EXPECT_EQ(alteConexiuni(tmp.Db()), QStringList());

    // The message is built from a list made up here, with no database involved. Each entry gets a
    // line of its own, and the option for going on is named in the text.
    const QString mesaj = schema::MesajAlteConexiuni({QStringLiteral("10.0.0.5 (PC-ANA), programul Velor.exe")});
    EXPECT_TRUE(mesaj.contains(QStringLiteral("  - 10.0.0.5 (PC-ANA), programul Velor.exe\n")));
    EXPECT_TRUE(mesaj.contains(QStringLiteral("Nu s-a modificat nimic. Inchideti programul pe fiecare calculator")));
    EXPECT_TRUE(mesaj.contains(QStringLiteral("--continua")));
}

TEST(VelorDbUpgrade, TheUsageTellsHowToGoOnPastAttachedWorkstations)
{
    // Three wrong command lines: no path, --continua given to create, and an unknown option. Exit
    // code 2 sets a usage error apart from the 1 of a refused upgrade.
    for (const QStringList &gresit : {QStringList{QStringLiteral("upgrade")},
                                      QStringList{QStringLiteral("create"), QStringLiteral("x"), QStringLiteral("--continua")},
                                      QStringList{QStringLiteral("upgrade"), QStringLiteral("x"), QStringLiteral("--alta")}}) {
        const RulareUpgrade r = velorDbCu(gresit);
        EXPECT_EQ(r.Cod, 2) << gresit.join(u' ').toStdString();
        EXPECT_TRUE(r.Erori.contains(QStringLiteral("velor-db upgrade CALE --continua"))) << r.Erori.toStdString();
    }
}

// A clerk's program left open on the server's database: the upgrade names it and changes nothing; told to
// go on, it upgrades.
TEST(VelorDbUpgrade, AWorkstationStillAttachedIsNamedAndNothingChangesUnlessToldToGoOn)
{
    if (testsupport::ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dosar;
    ASSERT_TRUE(dosar.isValid());
    const QString cale = dosar.filePath(QStringLiteral("Velor.FDB"));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), cale));
    // QFile::copy carries over the permissions of the template; a read-only one would give a copy
    // that could not be upgraded.
    QFile::setPermissions(cale, QFile::ReadOwner | QFile::WriteOwner);
    const QString nume = testsupport::ServerComun() + u':' + cale;
    // Stays open through both runs of the tool, so the option alone makes the difference between
    // them.
    auto statie = ataseazaPeServer(nume);
    // one step behind, as before the last upgrade
    ExecCommitted(*statie, "delete from lucrari_rezervate");
    // Has to be committed before the tool runs, because another connection does not see
    // uncommitted changes.
    ExecCommitted(*statie, QStringLiteral("update configurare set db_ver = %1").arg(schema::VersiuneCurenta - 1));

    const RulareUpgrade oprita = velorDbCu({QStringLiteral("upgrade"), nume});
    EXPECT_EQ(oprita.Cod, 1) << oprita.Erori.toStdString();
    // The count is 1 for statie alone; the tool's own attachment is left out.
    EXPECT_TRUE(oprita.Erori.contains(QStringLiteral("Baza de date este deschisa acum si de alte conexiuni (1)")))
        << oprita.Erori.toStdString();
    EXPECT_TRUE(oprita.Erori.contains(QStringLiteral("127.0.0.1"))) << "the computer is named";
    // The attachment was opened by this test, so the program named must be the test's own
    // executable.
    EXPECT_TRUE(oprita.Erori.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        << "and its program: " << oprita.Erori.toStdString();
    // Read through the workstation's attachment, which also shows that it survived the refused
    // run.
    EXPECT_EQ(Scalar(*statie, "select db_ver from configurare"), schema::VersiuneCurenta - 1);

    const RulareUpgrade continuata = velorDbCu({QStringLiteral("upgrade"), nume, QStringLiteral("--continua")});
    EXPECT_EQ(continuata.Cod, 0) << continuata.Erori.toStdString();
    // The version rises by one, to the current one, while the workstation is still attached.
    EXPECT_EQ(Scalar(*statie, "select db_ver from configurare"), schema::VersiuneCurenta);
    statie->Close();
}
