#include "app/UDM.h"
#include "app/USplashScreen.h"
#include "app/USplashSuplimentar.h"
#include "app/UStructuriDate_AIV.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "datamodel/TInregistreazaDocumentInRegistratura.h"
#include "datamodel/UGeneratorRapoarte.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/db/CallBound.h"
#include "platform/db/CallWatch.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "schema/AducereLaZi.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "tests/coreapp/FixturaLoginServer.h"
#include "tests/support/ReleuTcp.h"
#include "tests/support/ServerPropriu.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

using testsupport::ServerComun;

namespace {

// The program's whole start on a server database: the login window's OK, then the data module and the
// loader, as the program's main block runs them.
class PornireRandTinut : public LoginServer
{
protected:
    void TearDown() override
    {
        ElibereazaCache();
        DM.reset();
        ListaVersiuni.reset();
        DrepturiAcces.reset();
        SugestieSmart.reset();
        InregistreazaDocumentInRegistratura.reset();
        ConfigurariAlternativ.reset();
        ListaComandaGenerica.reset();
        LoginServer::TearDown();
    }

    Pornire porneste(bool functionar, const QString &nume, int limita)
    {
        TSplashScreen w;
        QElapsedTimer ceas;
        ceas.start();
        Pornire p = apasaOk(w, functionar, nume, limita);
        if (!p.Pornit)
            return p;
        const qsizetype inainte = mesaje.Inregistrator.Texte().size();
        {
            const db::detail::CallBoundMsScope clerk(limita * 1000);
            IPServer = w.InsertIP->text();
            IdUtilizatorLogat = w.id_utilizator_logat;
            NumeUtilizatorLogat = w.UtilizatorLogat;
            ElibereazaCache();
            DM = std::make_unique<TDM>();
            TSplashSuplimentar incarcator;
            p.Pornit = incarcator.InitializarePopulareListe();
            ElibereazaCache();
            DM.reset();
        }
        p.Ms = ceas.elapsed();
        const QStringList texte = mesaje.Inregistrator.Texte();
        p.Mesaj = texte.size() > inainte ? texte.last() : QString();
        return p;
    }
};

} // namespace

// A workstation lost with the configuration row in hand (its start or its save cut off, kept by the
// server until it notices the loss): the other workstations' whole start, the login and the loader
// with its automatic operations, still completes, a few seconds later than with nothing held, at a
// short bound and at the default one, and says nothing false.
TEST_F(PornireRandTinut, AConfigurationRowHeldCostsTheWholeStartAFewSecondsAtMost)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    bazaPe(ServerComun());
    const QString nume = ServerComun() + u':' + fisier;
    {
        // a first start as every morning: the database at this version, the operations run today
        const Pornire p = porneste(false, nume, 60);
        ASSERT_TRUE(p.Pornit) << p.Mesaj.toStdString();
    }
    auto d = fixturalogin::ataseaza(nume);
    for (int limita : {20, 60})
        for (bool functionar : {false, true}) {
            SCOPED_TRACE(QStringLiteral("bound %1 s, %2").arg(limita).arg(functionar ? "clerk" : "service account").toStdString());
            // the automatic operations are due again, as at the first start of a day
            testsupport::ExecCommitted(*d, "update configurare set ultima_rulare_automata = dateadd(-1 day to current_timestamp)");
            const Pornire liber = porneste(functionar, nume, limita);
            ASSERT_TRUE(liber.Pornit) << liber.Mesaj.toStdString();
            testsupport::ExecCommitted(*d, "update configurare set ultima_rulare_automata = dateadd(-1 day to current_timestamp)");
            const QString inainte = testsupport::Randuri(*d, "select se_ruleaza_automat, ultima_rulare_automata, "
                                                             "calculator from configurare").join(u'|');

            auto tine = fixturalogin::ataseaza(nume);
            db::Transaction t(*tine);
            t.StartTransaction();
            db::Query q(*tine, t);
            q.SetSQL(QStringLiteral("update configurare set calculator = 'pierdut'"));
            q.ExecSQL();
            const qsizetype mesajeInainte = mesaje.Inregistrator.Texte().size();
            const Pornire tinut = porneste(functionar, nume, limita);
            const QStringList spuse = mesaje.Inregistrator.Texte().mid(mesajeInainte);
            t.Rollback();
            tine->Close();

            std::printf("bound %d s, %s: %lld ms free, %lld ms held\n", limita, functionar ? "clerk" : "service account",
                        static_cast<long long>(liber.Ms), static_cast<long long>(tinut.Ms));
            EXPECT_TRUE(tinut.Pornit) << tinut.Mesaj.toStdString();
            EXPECT_TRUE(spuse.isEmpty()) << spuse.join(u'|').toStdString();
            // What the start is designed to wait on a held row: the login's wait for it, then a second in
            // the loader. A loaded machine slows the start's own work, as it slows the free start, and
            // stretches a wait a little; it never makes the row cost a whole bound.
            int asteptareMs = 0;
            {
                const db::detail::CallBoundMsScope clerk(limita * 1000);
                asteptareMs = schema::AsteptarePornireSecunde() * 1000 + 1000;
            }
            const qint64 cost = tinut.Ms - liber.Ms;
            EXPECT_GE(tinut.Ms, asteptareMs - 1000) << "the held row was not waited for";
            EXPECT_LT(cost, asteptareMs + 6000 + liber.Ms) << "a start with nothing held took " << liber.Ms << " ms";
            EXPECT_LT(cost, limita * 1000) << "the held row cost the start a whole bound";
            EXPECT_EQ(testsupport::Randuri(*d, "select se_ruleaza_automat, ultima_rulare_automata, calculator from "
                                               "configurare").join(u'|'),
                      inainte)
                << "written while the row was held";
        }
}

// After an upgrade every run-once code of an old database is still to run, each checked in a
// transaction of its own. On a slow link those checks together outlast the login's one bound, while
// the server answers every call: they wait under the codes' own long bound, not the login's.
TEST_F(PornireRandTinut, RunOnceCodesAfterAnUpgradeAreNotChargedToTheLoginsBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    bazaPe(ServerComun());
    fixturalogin::unPasInUrma(*fixturalogin::ataseaza(ServerComun() + u':' + fisier));
    constexpr int coduri = 120;
    schema::RegistruCoduri registru;
    for (int i = 1; i <= coduri; ++i)
        registru.Adauga(i, QStringLiteral("{00000000-0000-0000-0000-%1}").arg(i, 12, 10, QChar(u'0')), nullptr);

    testsupport::ReleuTcp releu(testsupport::AdresaServer(ServerComun()), testsupport::PortServer(ServerComun()));
    releu.IntarzieRaspunsurile(10);
    auto d = fixturalogin::ataseaza(prin(releu.Port()));
    db::Transaction tr(*d);
    db::Query q(*d, tr), q2(*d, tr), q3(*d, tr);
    QElapsedTimer ceas;
    ceas.start();
    {
        // the login's bound, counted over its whole sequence
        const db::detail::CallBoundMsScope clerk(3000);
        const db::CallDeadlineScope oLimita;
        EXPECT_NO_THROW(schema::AduLaVersiuneaCurenta(tr, q, q2, q3, [](const QString &) {}, [](const QStringList &) {},
                                                      &registru));
    }
    std::printf("%d codes through a slow link: %lld ms\n", coduri, static_cast<long long>(ceas.elapsed()));
    d->Close();
    auto direct = fixturalogin::ataseaza(ServerComun() + u':' + fisier);
    EXPECT_EQ(testsupport::Scalar(*direct, "select db_ver from configurare"), schema::VersiuneCurenta);
    EXPECT_EQ(testsupport::Scalar(*direct, "select count(*) from rulare_initializari where guid starting with "
                                           "'{00000000-0000-0000-0000-'"),
              coduri);
}

// A login that upgrades the database through a link that turns slow at the end of the upgrade step, the
// server answering its closing detach seconds late (loaded, it closes the database the upgrade has just
// changed): what the upgrade leaves to the end of the login, the start's every-start sequence and that
// detach, waits as long as the upgrade, and the program starts at the current version. Without an
// upgrade the same slow detach is still told within the login's one bound.
TEST_F(PornireRandTinut, AnUpgradeFinishedByTheLoginIsNotChargedToItsBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    // long enough for a loaded machine to reach the start-up writes without a slow link
    constexpr int limita = 6;
    // after the step, some 60 answers of up to 200 ms: the every-start sequence alone outlasts the bound
    constexpr int legaturaLentaMs = 200;
    constexpr int detasareMs = limita * 1000 + 1000;
    // the upgrade first: its attachment ends cleanly before the file is replaced
    for (const bool actualizare : {true, false}) {
        SCOPED_TRACE(actualizare ? "one step behind" : "at the current version");
        bazaPe(ServerComun());
        {
            auto d = fixturalogin::ataseaza(ServerComun() + u':' + fisier);
            testsupport::ExecCommitted(*d, "update configurare set exe_ver = '0'");
            if (actualizare)
                fixturalogin::unPasInUrma(*d);
        }
        testsupport::ReleuTcp releu(testsupport::AdresaServer(ServerComun()), testsupport::PortServer(ServerComun()));
        schema::AscultaCommiturile([&](int) { releu.IntarzieRaspunsurile(legaturaLentaMs); });
        TSplashScreen w;
        // the last sentence of the start-up writes: their commit is the login's last before its detach
        QTimer paznic;
        paznic.setInterval(0);
        QObject::connect(&paznic, &QTimer::timeout, [&] {
            if (w.Label5->text() == QStringLiteral("Sterg din baza de date informatiile irelevante")) {
                releu.TineRaspunsulDupaUrmatorulSfarsit(detasareMs);
                paznic.stop();
            }
        });
        paznic.start();
        const Pornire p = apasaOk(w, true, prin(releu.Port()), limita);
        schema::AscultaCommiturile({});
        std::printf("%s: %lld ms\n", actualizare ? "upgraded" : "current", static_cast<long long>(p.Ms));
        EXPECT_FALSE(paznic.isActive()) << "the start-up writes were never reached";
        EXPECT_TRUE(releu.ATinutRaspunsul()) << "the detach's answer was not held";
        auto direct = fixturalogin::ataseaza(ServerComun() + u':' + fisier);
        if (actualizare) {
            EXPECT_TRUE(p.Pornit) << p.Mesaj.toStdString();
            EXPECT_GE(p.Ms, detasareMs) << "the detach ended before its answer";
            EXPECT_EQ(testsupport::Scalar(*direct, "select db_ver from configurare"), schema::VersiuneCurenta);
        } else {
            EXPECT_FALSE(p.Pornit);
            EXPECT_EQ(p.Mesaj, db::MesajServerNuRaspunde(prin(releu.Port())));
            EXPECT_LT(p.Ms, detasareMs) << "a login without an upgrade waited past its bound";
        }
        // the start-up writes were committed before the detach, either way
        EXPECT_EQ(testsupport::Randuri(*direct, "select exe_ver from configurare").join(u'|'), VersiuneProgram());
    }
}
