#include "AsteptareFisier.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// How long the bulk job holds its transaction; a run on a slow machine may ask for longer.
int secundeTinere()
{
    const int s = qEnvironmentVariableIntValue("VELOR_TEST_TINERE_SECUNDE");
    return s > 0 ? s : 20;
}

} // namespace

// Four workstations save their own persons (person, sections B and C, a case file: insert,
// update, delete) at the same time, while a fifth holds a bulk job's transaction over
// 5,000 rows: no save fails, and afterwards every workstation's cache, refreshed, equals a
// fresh load of the database row for row, deletions gone.
TEST(StatiiServer, FourWorkstationsSaveWhileABulkJobHoldsItsTransaction)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    tmp.Db().Close();
    QTemporaryDir control;
    ASSERT_TRUE(control.isValid());
    const QString baza = host + u':' + tmp.Path();
    const int numar = 300;

    QProcess tine;
    tine.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tine.start(VELOR_STATIE, {"tine", baza, "--randuri", "5000", "--secunde", QString::number(secundeTinere()),
                              "--control", control.path()});
    ASSERT_TRUE(testsupport::AsteaptaFisier(control.filePath("tine"), tine, 120000)) << tine.readAllStandardOutput().toStdString();

    std::vector<std::unique_ptr<QProcess>> statii;
    for (int k = 1; k <= 4; ++k) {
        statii.push_back(std::make_unique<QProcess>());
        statii.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        statii.back()->start(VELOR_STATIE, {"lucru", baza, "--numar", QString::number(numar), "--eticheta",
                                            QString::number(k), "--control", control.path()});
    }
    for (int k = 1; k <= 4; ++k)
        ASSERT_TRUE(testsupport::AsteaptaFisier(control.filePath(QStringLiteral("gata-%1").arg(k)), *statii[k - 1], 400000)) << k;
    // the workstations started while the bulk job held its transaction; whether they also ended
    // before it depends on the machine's speed
    ::testing::Test::RecordProperty("bulk_job_outlasted_the_saves", tine.state() != QProcess::NotRunning ? 1 : 0);
    ASSERT_TRUE(tine.waitForFinished(120000));
    EXPECT_EQ(tine.exitCode(), 0);

    QFile(control.filePath("verifica")).open(QIODevice::WriteOnly);
    for (int k = 1; k <= 4; ++k) {
        QProcess &p = *statii[k - 1];
        ASSERT_TRUE(p.waitForFinished(120000)) << k;
        const QString iesire = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << k << ": " << iesire.toStdString();
        EXPECT_TRUE(iesire.contains(QStringLiteral(" esecuri 0 "))) << iesire.toStdString();
        EXPECT_TRUE(iesire.contains(QStringLiteral("diferente 0"))) << iesire.toStdString();
    }

    auto d = tmp.Attach();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(testsupport::Scalar(*d, QStringLiteral("select count(*) from persoane where nume = 'Statia %1'").arg(k)),
                  numar / 2)
            << "every second person deleted";
    EXPECT_EQ(testsupport::Scalar(*d, "select count(*) from persoane where nume = 'In masa'"), 5000);
    EXPECT_EQ(testsupport::Scalar(*d, "select count(*) from hash_in_lucru"), 0);
}
