#include "casemodel/UOperatiuniAutomate.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/db/DataModule.h"
#include "tests/coreapp/FixturaLoginServer.h"
#include "tests/support/ReleuTcp.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"
#include "tools/velor-gen/Insertie.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

using namespace UStructuriDate;
using testsupport::ServerComun;

namespace {

// One workstation's start on a server database, and another workstation beside it.
class OperatiuniAutomateServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (ServerComun().isEmpty())
            GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
        const QString fisier = dosar.filePath(QStringLiteral("Velor.FDB"));
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), fisier));
        nume = ServerComun() + u':' + fisier;
        NumeUtilizatorLogat = "ana";
        alta = fixturalogin::ataseaza(nume);
        // a child whose stored age is wrong: whether the operations ran shows in it
        {
            db::Transaction t(*alta);
            t.StartTransaction();
            const auto sql = [&](const char *text) {
                db::Query q(*alta, t);
                q.SetSQL(text);
                q.ExecSQL();
            };
            sql("update configurare set uac = '1'");   // written as the old program left them: no audit
            velorgen::Insertie p(*alta, t, "PERSOANE");
            p["ID_PERSOANA"].SetAsInteger(1);
            p["NUME"].SetAsString("POPESCU");
            p["CNP"].SetAsString("1850101123456");
            velorgen::Insertie c(*alta, t, "COPIII_SOLICITANTULUI");
            c["ID_COPIL"].SetAsInteger(21);
            c["ID_PERSOANA"].SetAsInteger(1);
            c["CNP"].SetAsString("5" + QDate::currentDate().addYears(-10).toString("yyMMdd") + "123456");
            c["VARSTA"].SetAsInteger(3);
            c["FRECVENTEAZA_SCOALA"].SetAsInteger(1);
            for (velorgen::Insertie *i : {&p, &c}) {
                for (const char *col : {"UTILIZATOR", "CALCULATOR"})
                    if (i->Are(col))
                        (*i)[col].SetAsString("TEST");
                for (const char *col : {"ID_STRADA", "ID_COD_POSTAL", "ID_LOCALITATE", "ID_LOCALITATE_SCOALA"})
                    if (i->Are(col))
                        (*i)[col].Clear();
            }
            p.Executa();
            c.Executa();
            sql("update configurare set uac = null");
            t.Commit();
        }
        dm = std::make_unique<db::DataModule>(nume, fixturalogin::kContProgram);
    }

    void TearDown() override
    {
        ElibereazaCache();
        if (GlobalTR && GlobalTR->Active())
            GlobalTR->Rollback();
        dm.reset();
        if (alta)
            alta->Close();
    }

    ListeOperatiuniAutomate liste()
    {
        TCache &c = *Cache;
        return {*c.ListaPERSOANE, *c.InfoPersoane->ListaCOPIII_SOLICITANTULUI, *c.InfoPersoane->ListaPERSOANE_IN_INTRETINERE,
                *c.InfoPersoane->ListaCOMPONENTA_PERSOANE, *c.NomenclaturaAdrese, c.Configurari->CONFIGURARE};
    }

    // The other workstation's statement, committed at once.
    void acolo(const QString &sql) { testsupport::ExecCommitted(*alta, sql); }

    QString marcaj()
    {
        return testsupport::Randuri(*alta, "select se_ruleaza_automat, se_ruleaza_automat_de_la from configurare", u'|')
            .join(u'/');
    }
    int varsta() { return static_cast<int>(testsupport::Scalar(*alta, "select varsta from copiii_solicitantului where id_copil = 21")); }

    QTemporaryDir dosar;
    QString nume;
    std::unique_ptr<db::Database> alta;
    std::unique_ptr<db::DataModule> dm;
    MesajeInregistrate mesaje;
};

} // namespace

// The other workstation's run is marked when this one reads the mark (its cache is loaded), and ends
// normally before this one claims: this start runs them again and says nothing of a run cut off.
TEST_F(OperatiuniAutomateServer, AMarkClearedByANormalEndAfterTheReadIsNotToldAsUnfinished)
{
    acolo("update configurare set se_ruleaza_automat = 'D', se_ruleaza_automat_de_la = current_timestamp, "
          "ultima_rulare_automata = null");
    GlobalTR->StartTransaction();
    CreeazaCache();
    ASSERT_EQ(Cache->Configurari->CONFIGURARE.SE_RULEAZA_AUTOMAT, "D") << "the read came after the other's mark";

    // the other run ends normally, after this workstation's read
    acolo("update configurare set se_ruleaza_automat = 'N', se_ruleaza_automat_de_la = null, "
          "ultima_rulare_automata = current_date - 1, utilizator = 'ion', calculator = 'alt'");

    RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());
    GlobalTR->Commit();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    EXPECT_EQ(varsta(), 10) << "the operations did not run";
    EXPECT_EQ(marcaj(), "N|-");
}

// A mark older than its hour is a run that never ended: taken over, and told with the time it was set.
TEST_F(OperatiuniAutomateServer, AMarkOlderThanItsHourIsToldWithItsOwnTime)
{
    acolo("update configurare set se_ruleaza_automat = 'D', "
          "se_ruleaza_automat_de_la = dateadd(-3 hour to current_timestamp), ultima_rulare_automata = null");
    GlobalTR->StartTransaction();
    CreeazaCache();
    // set again after this workstation's read, still stale: the notice names the mark the claim replaced
    acolo("update configurare set se_ruleaza_automat_de_la = dateadd(-2 hour to current_timestamp)");
    TDateTime deLa;
    {
        db::Transaction t(*alta);
        t.StartTransaction();
        db::Query q(*alta, t);
        q.SetSQL("select se_ruleaza_automat_de_la from configurare");
        q.Open();
        deLa = q.Fields(0).AsDateTime();
        q.Close();
        t.Commit();
    }

    RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());
    GlobalTR->Commit();
    const QStringList texte = mesaje.Inregistrator.Texte();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].startsWith("Operatiunile automate erau marcate ca fiind in curs de la "
                                    + deLa.ToDateTime().toString("dd.MM.yyyy HH:mm") + ","))
        << texte[0].toStdString();
    EXPECT_EQ(varsta(), 10);
    EXPECT_EQ(marcaj(), "N|-");
}

// Through a slow link, the other workstation's run ends while this one's claim is on its way: after the
// moment a read of the mark would have reached the server, before an update sent after that read
// would. Decided by such a read, the start would name a run cut off; decided by what the claim's own
// update replaced, it finds the other run still marked, or already ended, and never a run cut off.
TEST_F(OperatiuniAutomateServer, AMarkClearedWhileTheClaimIsOnItsWayIsNeverToldAsUnfinished)
{
    acolo("update configurare set se_ruleaza_automat = 'D', se_ruleaza_automat_de_la = current_timestamp, "
          "ultima_rulare_automata = null");
    testsupport::ReleuTcp releu(testsupport::AdresaServer(ServerComun()), testsupport::PortServer(ServerComun()));
    dm.reset();
    dm = std::make_unique<db::DataModule>(
        QStringLiteral("%1/%2:%3").arg(testsupport::AdresaServer(ServerComun())).arg(releu.Port()).arg(nume.section(u':', 1)),
        fixturalogin::kContProgram);
    GlobalTR->StartTransaction();
    releu.IntarzieRaspunsurile(300);
    const int inainte = releu.RaspunsuriTrimise();
    std::thread sfarsit([&] {
        // the answers a read of the mark takes (its prepare, execute and fetch) have left the server
        QElapsedTimer t;
        t.start();
        while (releu.RaspunsuriTrimise() < inainte + 3 && t.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        acolo("update configurare set se_ruleaza_automat = 'N', se_ruleaza_automat_de_la = null, "
              "ultima_rulare_automata = current_date - 1");
    });
    const RevendicareOperatiuni r =
        RevendicaOperatiuniAutomate(*GlobalQ, TDateTime::FromDateTime(QDateTime::currentDateTime()));
    sfarsit.join();
    EXPECT_NE(r, RevendicareOperatiuni::RevendicataDupaMarcajVechi) << "a run that ended normally told as cut off";
    GlobalTR->Rollback();
}
