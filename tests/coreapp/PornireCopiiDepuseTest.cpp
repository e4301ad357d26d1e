#include "app/USplashScreen.h"
#include "casemodel/snapshots/CoduriCopiiDepuse.h"
#include "core/util/EroareAplicatie.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/AducereLaZi.h"
#include "tests/coreapp/FixturaLoginServer.h"
#include "tests/support/ReleuTcp.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"
#include "tools/velor-gen/GeneratorOras.h"

#include <QFile>
#include <QScopeGuard>
#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

// The morning after an upgrade that brings the back-fills of filed copies (codes 086 and 088) to a town
// whose applications and inquiries have none: workstations start while the first is inside code 086, and
// a clerk logged in elsewhere keeps working.
namespace {

const QString kGuidCopiiCereri = QStringLiteral("{05393B84-33FF-418A-9864-DE32C8346085}");
const QString kGuidCopiiAnchete = QStringLiteral("{5C842658-E721-4CE1-B8BE-4DE4876DDEB6}");

// Items whose copies are not exactly one, of the kind each code walks.
const QString kCereriFaraOCopie = QStringLiteral(
    "select count(*) from cereri_dosar x1 join dosare x2 on x2.id_dosar = x1.id_dosar "
    "where (select count(*) from bk_cerere b where b.id_cerere = x1.id_cerere) <> 1");
const QString kAncheteFaraOCopie = QStringLiteral(
    "select count(*) from anchete_sociale_dosar x1 join persoane x2 on x2.id_persoana = x1.id_persoana "
    "where (select count(*) from bk_ancheta b where b.id_ancheta = x1.id_ancheta_sociala) <> 1");

thread_local int t_statiaCuCopii = 0;

class PornireCopiiDepuse : public ::testing::Test
{
protected:
    // A small generated town, its copies gone and the two codes pending again: made once, copied for each test.
    static void SetUpTestSuite()
    {
        s_oras = new QTemporaryDir;
        const QString fisier = s_oras->filePath(QStringLiteral("Oras.FDB"));
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), fisier));
        QFile::setPermissions(fisier, QFile::ReadOwner | QFile::WriteOwner);
        auto d = fixturalogin::ataseaza(fisier);
        velorgen::GenereazaOras(*d, {11, 0.002, {}, QDate(2025, 1, 15)});
        for (const char *sql : {"delete from bk_cerere", "delete from bk_ancheta"})
            testsupport::ExecCommitted(*d, QLatin1String(sql));
        testsupport::ExecCommitted(*d, "delete from rulare_initializari where guid in ('" + kGuidCopiiCereri + "', '" + kGuidCopiiAnchete + "')");
        d->Close();
    }
    static void TearDownTestSuite()
    {
        delete s_oras;
        s_oras = nullptr;
    }
    void TearDown() override { UAsistentaInput::DupaCopiaDepusa = nullptr; }

    // The town's copy for this test, by the name the workstations use (through the test run's server when
    // there is one).
    QString bazaNoua()
    {
        const QString fisier = m_dosar.filePath(QStringLiteral("Velor.FDB"));
        if (!QFile::copy(s_oras->filePath(QStringLiteral("Oras.FDB")), fisier))
            ADD_FAILURE() << "the town could not be copied";
        QFile::setPermissions(fisier, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                          | QFile::ReadOther | QFile::WriteOther);
        m_fisier = fisier;
        const QString server = testsupport::ServerComun();
        return server.isEmpty() ? fisier : server + u':' + fisier;
    }

    // One workstation's start as the login runs it: empty when it got through, else what the clerk reads.
    static QString pornire(const QString &nume, int nr)
    {
        t_statiaCuCopii = nr;
        try {
            auto baza = fixturalogin::ataseaza(nume);
            db::Transaction tr(*baza);
            db::Query q(*baza, tr), q2(*baza, tr), q3(*baza, tr);
            const schema::StareLaZi stare = schema::AduLaVersiuneaCurenta(
                tr, q, q2, q3, [](const QString &) {}, [](const QStringList &) {},
                &UAsistentaInput::CodurileGenericeCuCopiiDepuse());
            ScrieriDePornire(tr, q, QStringLiteral("9.9.%1").arg(nr), [](const QString &) {}, stare);
            baza->Close();
            return {};
        } catch (const std::exception &e) {
            return MesajEroare(e);
        }
    }

    // The first start stops after its third copy of code 086, until let go.
    void opresteInCod()
    {
        UAsistentaInput::DupaCopiaDepusa = [this](int) {
            if (t_statiaCuCopii != 1)
                return;
            std::unique_lock<std::mutex> l(m_m);
            if (++m_copii != 3)
                return;
            m_inCod = true;
            m_cv.notify_all();
            m_cv.wait_for(l, std::chrono::seconds(120), [this] { return m_lasat; });
        };
    }
    bool asteaptaInCod()
    {
        std::unique_lock<std::mutex> l(m_m);
        return m_cv.wait_for(l, std::chrono::seconds(120), [this] { return m_inCod; });
    }
    void lasa()
    {
        std::lock_guard<std::mutex> g(m_m);
        m_lasat = true;
        m_cv.notify_all();
    }

    // A clerk's change of a person and of an application, each in its own transaction: the audit rows it added.
    static int64_t scrieriAleFunctionarului(db::Database &d, int runda)
    {
        const int64_t inainte = testsupport::Scalar(d, "select count(*) from urmarire");
        testsupport::ExecCommitted(d, QStringLiteral("update persoane set telefon = '07%1', utilizator = 'ana', calculator = 'PC' "
                                                     "where id_persoana = (select min(id_persoana) from persoane)")
                                          .arg(runda));
        testsupport::ExecCommitted(d, QStringLiteral("update cereri_dosar set nr_cerere = 'R%1', utilizator = 'ana', "
                                                     "calculator = 'PC' where id_cerere = (select min(id_cerere) from cereri_dosar)")
                                          .arg(runda));
        return testsupport::Scalar(d, "select count(*) from urmarire") - inainte;
    }

    static void verificaOCopieFiecare(db::Database &d)
    {
        EXPECT_GT(testsupport::Scalar(d, "select count(*) from bk_cerere"), 3);
        EXPECT_GT(testsupport::Scalar(d, "select count(*) from bk_ancheta"), 0);
        EXPECT_EQ(testsupport::Scalar(d, kCereriFaraOCopie), 0);
        EXPECT_EQ(testsupport::Scalar(d, kAncheteFaraOCopie), 0);
        for (const QString &guid : {kGuidCopiiCereri, kGuidCopiiAnchete})
            EXPECT_EQ(testsupport::Scalar(d, "select count(*) from rulare_initializari where guid = '" + guid + "'"), 1)
                << guid.toStdString();
        EXPECT_EQ(testsupport::Scalar(d, "select count(*) from configurare where uac is null"), 1);
    }

    static bool mesajDeAltaPornire(const QString &m)
    {
        return m == schema::MesajConfigurareOcupata(true) || m == schema::MesajAltaPornireActualizeaza();
    }

    QTemporaryDir m_dosar;
    QString m_fisier;
    std::mutex m_m;
    std::condition_variable m_cv;
    int m_copii = 0;
    bool m_inCod = false, m_lasat = false;

    static QTemporaryDir *s_oras;
};

QTemporaryDir *PornireCopiiDepuse::s_oras = nullptr;

// Two more starts while the first is inside code 086: the first is waited for, never joined, and the clerk
// working elsewhere is audited before, during and after.
TEST_F(PornireCopiiDepuse, StartsMeetingTheBackFillLeaveOneCopyOfEachItemAndTheClerksWritesAudited)
{
    const QString nume = bazaNoua();
    auto functionar = fixturalogin::ataseaza(nume);
    EXPECT_EQ(scrieriAleFunctionarului(*functionar, 1), 2) << "before";

    opresteInCod();
    const auto lasaLaSfarsit = qScopeGuard([this] { lasa(); });
    auto primul = std::async(std::launch::async, [&] { return pornire(nume, 1); });
    ASSERT_TRUE(asteaptaInCod());

    EXPECT_EQ(testsupport::Scalar(*functionar, "select count(*) from configurare where uac is null"), 1)
        << "the switch is never committed as set";
    EXPECT_EQ(scrieriAleFunctionarului(*functionar, 2), 2) << "during the code";

    // the second ends while the first is still inside; the third is under way when the first goes on
    const QString alDoilea = pornire(nume, 2);
    EXPECT_TRUE(mesajDeAltaPornire(alDoilea)) << alDoilea.toStdString();
    auto alTreilea = std::async(std::launch::async, [&] { return pornire(nume, 3); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(testsupport::Scalar(*functionar, "select count(*) from bk_cerere"), 0) << "nothing committed on the way";
    lasa();

    EXPECT_EQ(primul.get(), QString());
    const QString treilea = alTreilea.get();
    EXPECT_TRUE(treilea.isEmpty() || mesajDeAltaPornire(treilea)) << treilea.toStdString();
    EXPECT_EQ(scrieriAleFunctionarului(*functionar, 3), 2) << "after";
    verificaOCopieFiecare(*functionar);

    EXPECT_EQ(pornire(nume, 4), QString()) << "the next start has nothing left to do";
    verificaOCopieFiecare(*functionar);
}

// The first start's connection cut inside code 086, as when its computer is switched off: the trail stays on
// at once and later, and the next start does the whole code, once.
TEST_F(PornireCopiiDepuse, AStartCutOffInsideTheBackFillLeavesTheTrailOnAndTheNextStartCopiesEachOnce)
{
    const QString server = testsupport::ServerComun();
    if (server.isEmpty())
        GTEST_SKIP() << "needs the test run's server (VELOR_TEST_SERVER)";
    const QString nume = bazaNoua();
    auto functionar = fixturalogin::ataseaza(nume);
    testsupport::ReleuTcp releu(testsupport::AdresaServer(server), testsupport::PortServer(server));
    const QString prinReleu = QStringLiteral("%1/%2:%3").arg(testsupport::AdresaServer(server)).arg(releu.Port()).arg(m_fisier);

    opresteInCod();
    const auto lasaLaSfarsit = qScopeGuard([this] { lasa(); });
    auto primul = std::async(std::launch::async, [&] { return pornire(prinReleu, 1); });
    ASSERT_TRUE(asteaptaInCod());
    releu.Opreste();

    EXPECT_EQ(scrieriAleFunctionarului(*functionar, 1), 2) << "at once";
    // the server has let the cut start go: its row is free for the next start
    EXPECT_EQ(pornire(nume, 2), QString());
    verificaOCopieFiecare(*functionar);
    EXPECT_EQ(scrieriAleFunctionarului(*functionar, 2), 2) << "later";

    lasa();
    EXPECT_FALSE(primul.get().isEmpty()) << "the cut start is told that it failed";
    verificaOCopieFiecare(*functionar);
}

} // namespace
