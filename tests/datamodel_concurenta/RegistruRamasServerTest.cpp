#include "AsteptareFisier.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A workstation killed mid-save leaves its register row. Four workstations, their lists loaded,
// refresh at one instant after such a row has aged past the clean-up's wait, so that they all
// clean it at once; three rounds. None fails, and every list equals the database afterwards.
TEST(StatiiServer, FourWorkstationsCleanOneStaleRegisterRowAtOnce)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    tmp.Db().Close();
    const QString baza = host + u':' + tmp.Path();
    // through the server too: an embedded attachment would hold the file for this process alone
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(baza);
    d->Params() << QStringLiteral("user_name=SYSDBA") << QStringLiteral("password=quillfern");
    d->Open();

    for (int runda = 1; runda <= 3; ++runda) {
        QTemporaryDir control;
        ASSERT_TRUE(control.isValid());
        std::vector<std::unique_ptr<QProcess>> statii;
        for (int k = 1; k <= 4; ++k) {
            statii.push_back(std::make_unique<QProcess>());
            statii.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            statii.back()->start(VELOR_STATIE, {"lucru", baza, "--numar", "0", "--eticheta", QString::number(k),
                                                "--control", control.path(), "--start", control.path()});
        }
        for (int k = 1; k <= 4; ++k)
            ASSERT_TRUE(testsupport::AsteaptaFisier(control.filePath(QStringLiteral("pregatit-%1").arg(k)), *statii[k - 1], 120000))
                << "round " << runda << ", workstation " << k;
        testsupport::ExecCommitted(*d, QStringLiteral(
            "INSERT INTO HASH_IN_LUCRU (TRANZACTIE, HASH_START, CONEXIUNE, MOMENT) VALUES "
            "(%1, GEN_ID(G_HASH, 0), 1, DATEADD(-10 MINUTE TO CURRENT_TIMESTAMP))").arg(2000000000 + runda));
        // both signals at once: each workstation goes straight from the start to its refresh
        QFile(control.filePath("verifica")).open(QIODevice::WriteOnly);
        QFile(control.filePath("start")).open(QIODevice::WriteOnly);
        for (int k = 1; k <= 4; ++k) {
            QProcess &p = *statii[k - 1];
            ASSERT_TRUE(p.waitForFinished(120000)) << k;
            const QString iesire = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "round " << runda << ", workstation " << k;
            EXPECT_EQ(p.exitCode(), 0) << "round " << runda << ", workstation " << k << ": " << iesire.toStdString();
            EXPECT_TRUE(iesire.contains(QStringLiteral("diferente 0"))) << iesire.toStdString();
        }
        EXPECT_EQ(testsupport::Scalar(*d, "select count(*) from hash_in_lucru"), 0) << "round " << runda;
    }
}
