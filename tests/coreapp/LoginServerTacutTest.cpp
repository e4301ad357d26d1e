#include "app/UDM.h"
#include "app/USplashScreen.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/UParole.h"
#include "platform/db/CallBound.h"
#include "platform/db/CallWatch.h"
#include "platform/db/Database.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "tests/support/ReleuTcp.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"
#include "tests/coreapp/FixturaLoginServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>

using testsupport::AdresaServer;
using testsupport::PortServer;
using testsupport::ReleuTcp;
using testsupport::ServerComun;
using fixturalogin::ataseaza;
using fixturalogin::kContProgram;
using fixturalogin::unPasInUrma;

// The server falls silent after its first answers, at each step of the login: the first connection,
// the second (a clerk's), the start-up writes. Each login is told within the bound that the server does
// not answer, and the same window then logs in once the server answers again.
TEST_F(LoginServer, AServerFallingSilentAtAnyStepEndsAtTheClerksBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    bazaPe(ServerComun());
    constexpr int limita = 3;
    enum class Unde { PrimaConexiune, ADouaConexiune, ScrierileDePornire };
    const struct
    {
        const char *Nume;
        bool Functionar;
        Unde Cand;
        int Raspunsuri;
    } cazuri[] = {
        {"service account, first connection after 1 answer", false, Unde::PrimaConexiune, 1},
        {"service account, first connection after 3 answers", false, Unde::PrimaConexiune, 3},
        {"service account, start-up writes", false, Unde::ScrierileDePornire, -1},
        {"clerk, first connection after 1 answer", true, Unde::PrimaConexiune, 1},
        {"clerk, second connection after 1 answer", true, Unde::ADouaConexiune, 1},
        {"clerk, second connection after 3 answers", true, Unde::ADouaConexiune, 3},
        {"clerk, start-up writes", true, Unde::ScrierileDePornire, -1},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        TSplashScreen w;
        {
            ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
            if (c.Cand == Unde::PrimaConexiune)
                releu.RaspundeDoar(c.Raspunsuri);
            else if (c.Cand == Unde::ADouaConexiune)
                releu.RaspundeDoarDeLaAtasarea(2, c.Raspunsuri);
            // the last sentence before the start-up writes' delete and commit: the server falls silent there
            QTimer paznic;
            paznic.setInterval(0);
            QObject::connect(&paznic, &QTimer::timeout, [&] {
                if (w.Label5->text() == QStringLiteral("Sterg din baza de date informatiile irelevante")) {
                    releu.CaGauraNeagra();
                    paznic.stop();
                }
            });
            if (c.Cand == Unde::ScrierileDePornire)
                paznic.start();
            const Pornire p = apasaOk(w, c.Functionar, prin(releu.Port()), limita);
            EXPECT_FALSE(p.Pornit);
            if (c.Cand == Unde::ScrierileDePornire)
                EXPECT_FALSE(paznic.isActive()) << "the start-up writes were never reached";
            EXPECT_EQ(p.Mesaj, db::MesajServerNuRaspunde(prin(releu.Port())));
            EXPECT_GE(p.Ms, limita * 1000 - 500) << "told before its bound: the silence was not what ended it";
            EXPECT_LT(p.Ms, (limita + 5) * 1000) << "the login waited past the clerk's bound";
        }
        // the relay is gone, and with it the lost connection: the same window starts the program
        ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
        const Pornire p = apasaOk(w, c.Functionar, prin(releu.Port()), 30);
        EXPECT_TRUE(p.Pornit) << p.Mesaj.toStdString();
    }
}

// A database one step behind: the login's upgrade step runs under the long jobs' bound, and only it.
TEST_F(LoginServer, TheUpgradeAloneGetsTheLongBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    bazaPe(ServerComun());
    unPasInUrma(*ataseaza(ServerComun() + u':' + fisier));
    std::vector<int> limite;
    schema::AscultaCommiturile([&](int) { limite.push_back(db::CurrentCallBoundSeconds()); });
    ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
    TSplashScreen w;
    const Pornire p = apasaOk(w, false, prin(releu.Port()), 5);
    schema::AscultaCommiturile({});
    ASSERT_TRUE(p.Pornit) << p.Mesaj.toStdString();
    ASSERT_FALSE(limite.empty()) << "no upgrade step ran";
    for (int l : limite)
        EXPECT_EQ(l, db::LongJobBoundSeconds);
    EXPECT_EQ(testsupport::Scalar(*ataseaza(ServerComun() + u':' + fisier), "select db_ver from configurare"),
              schema::VersiuneCurenta);
}

// The server refuses the program's own account: its security database cannot be read, or its SYSDBA
// password is not the program's. The login names the refusal in Romanian, for whoever keeps the
// server; a clerk's wrong password still reads as before.
TEST_F(LoginServer, AServerRefusingTheProgramsAccountIsNamedInRomanian)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    const QString neciteste = QStringLiteral("serverul nu a putut verifica utilizatorul programului (de exemplu, baza "
                                             "de date a utilizatorilor serverului nu poate fi citita). Nu s-a modificat "
                                             "nimic. Cel care administreaza serverul trebuie sa il verifice, impreuna cu "
                                             "jurnalul lui (firebird.log).");
    const QString parola = QStringLiteral("utilizatorul SYSDBA al serverului nu are parola programului. Nu s-a modificat "
                                          "nimic. Cel care administreaza serverul trebuie sa puna utilizatorului SYSDBA "
                                          "parola numita in documentatia programului (README).");
    const auto refuzul = [](const QString &gazda, const QString &cauza) {
        return QStringLiteral("Serverul bazei de date de la adresa 127.0.0.1, portul %1, a refuzat conexiunea "
                              "programului: %2")
            .arg(PortServer(gazda))
            .arg(cauza);
    };
    {
        // a security database that became unreadable while the server ran (a server whose own is
        // unreadable does not start)
        testsupport::ServerPropriu server;
        ASSERT_FALSE(server.Gazda.isEmpty());
        const QString securitate = server.Dosar.filePath(QStringLiteral("security3.fdb"));
        ASSERT_TRUE(QFile::rename(securitate, securitate + QStringLiteral(".pastrat")));
        QFile stricat(securitate);
        ASSERT_TRUE(stricat.open(QIODevice::WriteOnly));
        stricat.write(QByteArray(16384, '\x5a'));
        stricat.close();
        fisier = dosar.filePath(QStringLiteral("Velor.FDB"));
        for (bool functionar : {false, true}) {
            TSplashScreen w;
            const Pornire p = apasaOk(w, functionar, server.Gazda + u':' + fisier, 10);
            EXPECT_FALSE(p.Pornit);
            EXPECT_EQ(p.Mesaj, refuzul(server.Gazda, neciteste)) << "clerk " << functionar;
        }
    }
    {
        // a SYSDBA whose password is not the program's
        testsupport::ServerPropriu server;
        ASSERT_FALSE(server.Gazda.isEmpty());
        bazaPe(server.Gazda);
        {
            db::Database d;
            d.SetDatabaseName(server.Gazda + u':' + fisier);
            d.Params() = kContProgram;
            d.Open();
            testsupport::ExecCommitted(d, "alter user SYSDBA password 'altaparola' using plugin Srp");
            d.Close();
        }
        for (bool functionar : {false, true}) {
            TSplashScreen w;
            const Pornire p = apasaOk(w, functionar, server.Gazda + u':' + fisier, 10);
            EXPECT_FALSE(p.Pornit);
            EXPECT_EQ(p.Mesaj, refuzul(server.Gazda, parola)) << "clerk " << functionar;
        }
    }
    // the server lets the program in, the clerk's password is wrong: as before
    bazaPe(ServerComun());
    TSplashScreen w;
    CaleBazaDeDateLocala = ServerComun() + u':' + fisier;
    w.InsertUser->setText(QStringLiteral("ion"));
    w.InsertParola->setText(QStringLiteral("rau"));
    w.InsertIP->setText(QStringLiteral("127.0.0.1"));
    w.findChild<QPushButton *>(QStringLiteral("RzBitBtn1"))->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), QStringLiteral("Utilizatorul si / sau parola sunt incorecte!"));
}

// One share of the scans below, run as a child process so that the shares wait their bounds side by
// side: the logins through a relay that forwards each new connection's first K answers, then falls
// silent or resets the connection, for K from VELOR_SCAN's start by its step, until one gets through.
// One line per login on the output.
TEST_F(LoginServer, DISABLED_ScanShare)
{
    const QStringList v = qEnvironmentVariable("VELOR_SCAN").split(u',');
    ASSERT_EQ(v.size(), 5) << "VELOR_SCAN=clerk,start,step,bound_ms,silence|reset";
    const bool functionar = v[0] == u"1";
    const int pas = v[2].toInt();
    const bool reseteaza = v[4] == u"reset";
    bazaPe(ServerComun());
    for (int k = v[1].toInt(); k <= 300; k += pas) {
        TSplashScreen w;
        ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
        reseteaza ? releu.ReseteazaDupa(k) : releu.RaspundeDoar(k);
        const Pornire p = apasaOkMs(w, functionar, prin(releu.Port()), v[3].toInt());
        const bool mesajBun = p.Mesaj == db::MesajServerNuRaspunde(prin(releu.Port()));
        std::printf("SCAN %d %d %lld %d %d\n", k, p.Pornit ? 1 : 0, static_cast<long long>(p.Ms), mesajBun ? 1 : 0,
                    releu.ConexiuniDupaPrimaRetinere());
        std::fflush(stdout);
        if (p.Pornit)
            break;
    }
}

namespace {

// The scan in ten children, five shares for each account, under a bound of `limitaMs`: for every K
// until the login gets through, it is not started, the clerk reads that the server does not answer
// within one bound, and once an answer is withheld no connection of it speaks again.
void scaneaza(const char *mod, int limitaMs)
{
    constexpr int parti = 5;
    struct Copil
    {
        bool Functionar;
        std::unique_ptr<QProcess> Proces;
    };
    std::vector<Copil> copii;
    for (bool functionar : {false, true})
        for (int i = 1; i <= parti; ++i) {
            auto pr = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VELOR_SCAN"), QStringLiteral("%1,%2,%3,%4,%5")
                                                          .arg(functionar ? 1 : 0)
                                                          .arg(i)
                                                          .arg(parti)
                                                          .arg(limitaMs)
                                                          .arg(QLatin1String(mod)));
            pr->setProcessEnvironment(env);
            pr->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=LoginServer.DISABLED_ScanShare"), QStringLiteral("--gtest_also_run_disabled_tests")});
            copii.push_back({functionar, std::move(pr)});
        }
    struct Rezultat
    {
        bool Pornit;
        qint64 Ms;
        bool MesajBun;
        int Reconectari;
    };
    std::map<int, Rezultat> rezultate[2];
    for (Copil &c : copii) {
        ASSERT_TRUE(c.Proces->waitForFinished(600000)) << "a share of the scan did not end";
        const QString iesire = QString::fromUtf8(c.Proces->readAllStandardOutput());
        EXPECT_EQ(c.Proces->exitCode(), 0) << iesire.toStdString() << c.Proces->readAllStandardError().toStdString();
        for (const QString &linie : iesire.split(u'\n')) {
            const QStringList f = linie.split(u' ');
            if (f.size() == 6 && f[0] == u"SCAN")
                rezultate[c.Functionar][f[1].toInt()] = {f[2] == u"1", f[3].toLongLong(), f[4] == u"1", f[5].toInt()};
        }
    }
    for (bool functionar : {false, true}) {
        SCOPED_TRACE(functionar ? "clerk" : "service account");
        const auto &r = rezultate[functionar];
        int prin = 0;
        for (const auto &[k, x] : r)
            if (x.Pornit && (prin == 0 || k < prin))
                prin = k;
        ASSERT_GT(prin, 1) << "the login never got through, or got through without a single answer";
        for (int k = 1; k < prin; ++k) {
            SCOPED_TRACE(QStringLiteral("%1 answers a connection").arg(k).toStdString());
            ASSERT_TRUE(r.count(k)) << "not tried";
            const Rezultat &x = r.at(k);
            EXPECT_FALSE(x.Pornit);
            EXPECT_TRUE(x.MesajBun) << "not told that the server does not answer";
            EXPECT_LT(x.Ms, limitaMs + 4000) << "the login waited past one bound";
            EXPECT_EQ(x.Reconectari, 0) << "the login connected again through the failing link";
        }
        std::printf("%s, %s: through from %d answers a connection\n", mod, functionar ? "clerk" : "service account",
                    prin);
    }
}

} // namespace

// The link falls silent after each new connection's first K answers, the server's side never closed,
// as when a cable is pulled: for every K until the login gets through, with the service account and
// with a clerk, the login is told that the server does not answer within one bound for the user
// check and the start-up together, and once an answer is withheld no connection of it speaks again.
TEST_F(LoginServer, SilenceAfterAnyNumberOfAnswersCostsOneBoundAndNoNewConnection)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    scaneaza("silence", 2000);
}

// Its own suite, so that it runs beside the silent link's scan.
class LoginServerReset : public LoginServer
{
};

// The link resets the connection in place of each new connection's K+1-th answer, as a gateway or a
// firewall dropping it: the client library takes a rollback or a detach reset so for done, yet at
// every K the login is told that the server does not answer and opens no connection after the reset.
TEST_F(LoginServerReset, AResetAfterAnyNumberOfAnswersEndsTheLoginAndOpensNoNewConnection)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    scaneaza("reset", 2000);
}

// Another attachment holds an uncommitted change of CONFIGURARE, as a workstation lost in its start-up
// writes does until the server notices: on a database started at this version the logins go on
// without the writes; where the start has something to write, the clerk reads why within the bound,
// and nothing is changed.
TEST_F(LoginServer, AConfigurationRowHeldByAnotherAttachmentIsWaitedAFewSecondsAtMost)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    bazaPe(ServerComun());
    const QString nume = ServerComun() + u':' + fisier;
    constexpr int limita = 4;
    enum class Nevoie { Nimic, VersiuneNoua, Actualizare, Cod };
    const struct
    {
        const char *Nume;
        Nevoie De;
    } cazuri[] = {
        {"started at this version", Nevoie::Nimic},
        {"a new program version", Nevoie::VersiuneNoua},
        {"an upgrade pending", Nevoie::Actualizare},
        {"a run-once code not run", Nevoie::Cod},
    };
    const QString cod = schema::CodurileGenerice().Toate().rbegin()->second.Guid;
    for (const auto &c : cazuri)
        for (bool functionar : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(c.Nume), functionar ? "clerk" : "service account").toStdString());
            {
                // a start as every morning brings the database to this version
                TSplashScreen w;
                ASSERT_TRUE(apasaOk(w, functionar, nume, 30).Pornit);
            }
            auto d = ataseaza(nume);
            if (c.De == Nevoie::VersiuneNoua)
                testsupport::ExecCommitted(*d, "update configurare set exe_ver = '0.0.1'");
            else if (c.De == Nevoie::Actualizare)
                unPasInUrma(*d);
            else if (c.De == Nevoie::Cod)
                testsupport::ExecCommitted(*d, "delete from rulare_initializari where guid = '" + cod + "'");
            const auto stare = [&] {
                return QStringLiteral("%1 %2 %3")
                    .arg(testsupport::Scalar(*d, "select db_ver from configurare"))
                    .arg(testsupport::Scalar(*d, "select count(*) from configurare where exe_ver = '0.0.1'"))
                    .arg(testsupport::Scalar(*d, "select count(*) from rulare_initializari where guid = '" + cod + "'"));
            };
            const QString inainte = stare();
            auto tine = ataseaza(nume);
            db::Transaction t(*tine);
            t.StartTransaction();
            db::Query q(*tine, t);
            q.SetSQL(QStringLiteral("update configurare set calculator = 'pierdut'"));
            q.ExecSQL();

            TSplashScreen w;
            const Pornire p = apasaOk(w, functionar, nume, limita);
            EXPECT_LT(p.Ms, limita * 1000) << "the login waited past the clerk's bound";
            if (c.De == Nevoie::Nimic) {
                EXPECT_TRUE(p.Pornit) << p.Mesaj.toStdString();
            } else {
                EXPECT_FALSE(p.Pornit);
                EXPECT_EQ(p.Mesaj, schema::MesajConfigurareOcupata(true));
            }
            t.Rollback();
            EXPECT_EQ(stare(), inainte) << "the login changed the database";
            if (c.De == Nevoie::Cod)   // the code rewrites rows of the template: it is taken as run again
                testsupport::ExecCommitted(*d, "insert into rulare_initializari (guid) values ('" + cod + "')");
            if (c.De != Nevoie::Nimic) {
                // the other workstation's start is over: the same window starts the program
                const Pornire dupa = apasaOk(w, functionar, nume, 30);
                EXPECT_TRUE(dupa.Pornit) << dupa.Mesaj.toStdString();
            }
        }
}

// The upgrade's connection is cut at a step's commit: the commit reached the server and its answer
// was lost, or it never reached it and the lost connection keeps the step's work. The clerk reads
// that the server does not answer and that the next start finishes the upgrade, and it does, once
// nothing holds the database any more.
TEST_F(LoginServer, AnUpgradeCutAtItsCommitNamesTheServerAndTheNextLoginFinishesIt)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    const auto laSfarsit = qScopeGuard([] { schema::AscultaInainteDeCommit({}); });
    for (bool ajunge : {true, false}) {
        SCOPED_TRACE(ajunge ? "the commit reached the server" : "the commit never reached the server");
        bazaPe(ServerComun());
        const QString nume = ServerComun() + u':' + fisier;
        unPasInUrma(*ataseaza(nume));
        auto releu = std::make_unique<ReleuTcp>(AdresaServer(ServerComun()), PortServer(ServerComun()));
        int pas = 0;
        schema::AscultaInainteDeCommit([&](int p) {
            if (pas == 0) {
                pas = p;
                ajunge ? releu->TaieDupaUrmatoareaCerere() : releu->TaieLaUrmatoareaCerere(-1);
            }
        });
        TSplashScreen w;
        const QString prinReleu = prin(releu->Port());
        const Pornire p = apasaOk(w, false, prinReleu, 10);
        schema::AscultaInainteDeCommit({});
        ASSERT_NE(pas, 0) << "no upgrade step reached its commit";
        EXPECT_FALSE(p.Pornit);
        EXPECT_EQ(p.Mesaj, schema::MesajActualizareIntrerupta(prinReleu, pas));
        EXPECT_TRUE(p.Mesaj.contains(QStringLiteral("adresa 127.0.0.1, portul %1").arg(releu->Port())));
        if (!ajunge) {
            // the lost connection still holds the step's work: told, nothing changed
            const Pornire tinuta = apasaOk(w, false, nume, 4);
            EXPECT_FALSE(tinuta.Pornit);
            EXPECT_EQ(tinuta.Mesaj, schema::MesajConfigurareOcupata(true));
        }
        releu.reset();   // the server learns of the loss and undoes what was left
        Pornire dupa;
        QElapsedTimer ceas;
        ceas.start();
        do
            dupa = apasaOk(w, false, nume, 30);
        while (!dupa.Pornit && ceas.elapsed() < 20000);
        EXPECT_TRUE(dupa.Pornit) << dupa.Mesaj.toStdString();
        auto d = ataseaza(nume);
        EXPECT_EQ(testsupport::Scalar(*d, "select db_ver from configurare"), schema::VersiuneCurenta);
    }
}
