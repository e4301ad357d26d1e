#include "configuration/Utilizatori.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "tests/datamodel/BazaTest.h"
#include "tests/support/StatiiProces.h"
#include "tests/support/TempDatabase.h"

#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>

namespace {

using testsupport::kContStatii;
using testsupport::Raspuns;

constexpr int Runde = 8;

} // namespace

// One workstation of the test below, run as a process of its own: it logs in to the database it is
// given, then saves one new account per line read, named after the line, and prints the outcome.
TEST(UtilizatoriSimultani, DISABLED_Statie)
{
    const QString baza = qEnvironmentVariable("VELOR_STATIE_BAZA");
    const QString sablon = qEnvironmentVariable("VELOR_STATIE_NUME");
    ASSERT_FALSE(baza.isEmpty());
    db::DataModule dm(baza, kContStatii);
    NumeUtilizatorLogat = QStringLiteral("ana");
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    std::printf("gata\n");
    std::fflush(stdout);
    for (std::string linie; std::getline(std::cin, linie);) {
        auto u = std::make_shared<UStructuriDate::TUTILIZATORI>();
        u->InitializarePozitieNoua();
        u->NUME = QStringLiteral("Popa");
        u->NUME_UTILIZATOR = sablon.arg(QString::fromStdString(linie));
        try {
            std::printf("salvat %d\n", SalveazaUtilizator(*u, QStringLiteral("x"), {7}));
        } catch (const std::exception &e) {
            std::printf("refuzat %s\n", MesajEroare(e).simplified().toUtf8().constData());
        }
        std::fflush(stdout);
    }
    ElibereazaCache();
}

// Two workstations save one new login name (in other letters and blanks) at the same moment, round
// after round: always exactly one account, and the other save is told the name is taken.
TEST(UtilizatoriSimultani, TwoSavesOfOneNewNameAtOnceMakeOneAccount)
{
    // the workstations are processes: the embedded engine lets only one hold the file
    const testsupport::ServerStatii server;
    if (server.Gazda.isEmpty())
        GTEST_SKIP() << "no Firebird server could be started";
    testsupport::TempDatabase tmp;
    testdate::PregatesteBazaReala(tmp);
    for (const char *sql :
         {"UPDATE OR INSERT INTO SECTIUNI_ACCESE (ID_SECTIUNE, DENUMIRE, GRUPA_ACCES, UTILIZATOR, CALCULATOR) "
          "VALUES (2, 'SECTIUNEA CONFIGURARI', NULL, 'ana', 'PC') MATCHING (ID_SECTIUNE)",
          "UPDATE OR INSERT INTO SECTIUNI_ACCESE (ID_SECTIUNE, DENUMIRE, GRUPA_ACCES, UTILIZATOR, CALCULATOR) "
          "VALUES (7, 'Utilizatori', 2, 'ana', 'PC') MATCHING (ID_SECTIUNE)"})
        testsupport::ExecCommitted(tmp.Db(), QString::fromLatin1(sql));
    tmp.Db().Close();   // the server opens the file from now on
    const QString baza = server.Gazda + u':' + tmp.Path();

    QProcess statii[2];
    const QString nume[2] = {QStringLiteral("nou%1"), QStringLiteral(" NOU%1 ")};
    for (int k = 0; k < 2; ++k)
        testsupport::PornesteStatie(statii[k], QStringLiteral("UtilizatoriSimultani.DISABLED_Statie"),
                                    {{QStringLiteral("VELOR_STATIE_BAZA"), baza},
                                     {QStringLiteral("VELOR_STATIE_NUME"), nume[k]}});
    for (QProcess &p : statii)
        ASSERT_EQ(Raspuns(p), "gata");

    db::Database d;
    d.SetDatabaseName(baza);
    d.Params() = kContStatii;
    d.Open();
    for (int r = 1; r <= Runde; ++r) {
        SCOPED_TRACE(r);
        // both let go at once: each waits on its input
        const QByteArray linie = QByteArray::number(r) + '\n';
        for (QProcess &p : statii)
            p.write(linie);
        for (QProcess &p : statii)
            p.waitForBytesWritten(10000);
        const QString raspunsuri[2] = {Raspuns(statii[0]), Raspuns(statii[1])};
        const int salvate = int(raspunsuri[0].startsWith(QLatin1String("salvat ")))
            + int(raspunsuri[1].startsWith(QLatin1String("salvat ")));
        EXPECT_EQ(salvate, 1) << raspunsuri[0].toStdString() << " / " << raspunsuri[1].toStdString();
        for (const QString &raspuns : raspunsuri) {
            if (!raspuns.startsWith(QLatin1String("salvat "))) {
                EXPECT_EQ(raspuns, "refuzat Exista deja un utilizator cu acest nume de utilizator.");
            }
        }
        EXPECT_EQ(testsupport::Scalar(d, QStringLiteral("SELECT COUNT(*) FROM UTILIZATORI "
                                                        "WHERE UPPER(TRIM(NUME_UTILIZATOR)) = 'NOU%1'")
                                             .arg(r)),
                  1);
    }
    d.Close();
    for (QProcess &p : statii) {
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
    }
}
