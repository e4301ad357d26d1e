#include "app/USplashScreen.h"
#include "casemodel/snapshots/CoduriCopiiDepuse.h"
#include "core/util/EroareAplicatie.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "schema/AducereLaZi.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "tests/coreapp/FixturaLoginServer.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"

#include <QFile>
#include <QScopeGuard>
#include <barrier>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

const QString kGuidProba = QStringLiteral("{0B5E7A1C-3D2F-4E60-9A8B-7C6D5E4F3A21}");

// The program's own codes and one more, pending, whose work takes a moment (as a code rewriting a table
// does) and leaves one row for each time it ran.
schema::RegistruCoduri coduriCuUnulInAsteptare()
{
    schema::RegistruCoduri r;
    int ultimul = 0;
    for (const auto &[numar, cod] : UAsistentaInput::CodurileGenericeCuCopiiDepuse().Toate()) {
        r.Adauga(numar, cod.Guid, cod.Corp);
        ultimul = numar;
    }
    r.Adauga(ultimul + 1, kGuidProba, [](db::Query &Q, db::Query &, db::Query &, db::Transaction &) {
        Q.SetSQL(QStringLiteral("insert into proba_rulari (n) values (1)"));
        Q.ExecSQL();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    return r;
}

// Where the two workstations attach: through the test run's server when there is one (separate
// connections as two computers have), else two attachments of this process to the file.
QString numeBaza(const QString &fisier)
{
    const QString server = testsupport::ServerComun();
    return server.isEmpty() ? fisier : server + u':' + fisier;
}

// A copy of the template in `dosar` that the server's account may write; its name for the workstations.
QString bazaNoua(const QTemporaryDir &dosar)
{
    const QString fisier = dosar.filePath(QStringLiteral("Velor.FDB"));
    if (!QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), fisier))
        ADD_FAILURE() << "the template could not be copied";
    QFile::setPermissions(fisier, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                      | QFile::ReadOther | QFile::WriteOther);
    return numeBaza(fisier);
}

// The workstation a start's thread plays, for the code's listener.
thread_local int t_statia = 0;

} // namespace

// The morning after an upgrade: two workstations start together on a database whose run-once code is
// still to run, the second a few milliseconds later each round. Both get through the whole start, told
// nothing; the code runs once and is recorded once.
TEST(PornireSimultanaCod, TwoStartsWithACodePendingBothGetThroughAndTheCodeRunsOnce)
{
    QTemporaryDir dosar;
    const QString nume = bazaNoua(dosar);
    auto d = fixturalogin::ataseaza(nume);
    testsupport::ExecCommitted(*d, "create table proba_rulari (n integer)");
    const schema::RegistruCoduri coduri = coduriCuUnulInAsteptare();

    constexpr int Runde = 10;
    std::barrier start(2);
    std::mutex m;
    QStringList erori;
    auto statie = [&](int nr) {
        for (int r = 0; r < Runde; ++r) {
            const auto eroare = [&](const std::exception &e) {
                std::lock_guard<std::mutex> g(m);
                erori << QStringLiteral("runda %1, statia %2: %3").arg(r).arg(nr).arg(MesajEroare(e));
            };
            // both attached, both OK pressed; the second a few milliseconds later
            std::unique_ptr<db::Database> baza;
            try {
                baza = fixturalogin::ataseaza(nume);
            } catch (const std::exception &e) {
                eroare(e);
            }
            start.arrive_and_wait();
            if (nr == 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(2 * r));
            // a workstation slow to show its progress (a loaded computer): the other one's codes may
            // begin meanwhile
            const auto anunta = [](const QString &pas) {
                if (pas == QLatin1String("Rulez codurile generice"))
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            };
            if (baza) {
                try {
                    db::Transaction tr(*baza);
                    db::Query q(*baza, tr), q2(*baza, tr), q3(*baza, tr);
                    const schema::StareLaZi stare =
                        schema::AduLaVersiuneaCurenta(tr, q, q2, q3, anunta, [](const QStringList &) {}, &coduri);
                    ScrieriDePornire(tr, q, QStringLiteral("9.9.%1").arg(nr), [](const QString &) {}, stare);
                    baza->Close();
                } catch (const std::exception &e) {
                    eroare(e);
                }
            }
            start.arrive_and_wait();
            if (nr == 1) {
                std::lock_guard<std::mutex> g(m);
                const int64_t inregistrat =
                    testsupport::Scalar(*d, "select count(*) from rulare_initializari where guid = '" + kGuidProba + "'");
                const int64_t rulat = testsupport::Scalar(*d, "select count(*) from proba_rulari");
                if (inregistrat != 1 || rulat != 1)
                    erori << QStringLiteral("runda %1: codul inregistrat de %2 ori, rulat de %3 ori")
                                 .arg(r).arg(inregistrat).arg(rulat);
                // pending again for the next round
                testsupport::ExecCommitted(*d, "delete from rulare_initializari where guid = '" + kGuidProba + "'");
                testsupport::ExecCommitted(*d, "delete from proba_rulari");
            }
            start.arrive_and_wait();
        }
    };
    std::thread a(statie, 1), b(statie, 2);
    a.join();
    b.join();
    EXPECT_TRUE(erori.isEmpty()) << erori.join(u'\n').toStdString();
    EXPECT_EQ(testsupport::Scalar(*d, "select lacat from configurare"), 0) << "every lock sequence ran whole";
}

// Two starts inside the pending code at once, in the order a slow link gives them: the second asks whether
// the code ran while the first holds the configuration row, and writes once the first has committed, or
// while the first still holds the row. Both get through told nothing; the code is recorded once and its
// work done once.
TEST(PornireSimultanaCod, ASecondStartAskingWhileTheFirstIsInsideTheCodeGetsThrough)
{
    const struct { const char *nume; bool scrieDupaCommit; } cazuri[] = {
        {"the second writes after the first's commit", true},
        {"the second writes while the first holds the row", false},
    };
    const schema::RegistruCoduri coduri = coduriCuUnulInAsteptare();
    const QString inregistrat = "select count(*) from rulare_initializari where guid = '" + kGuidProba + "'";
    const auto faraAscultare = qScopeGuard([] { schema::AscultaCodurile({}); });
    for (const auto &caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        QTemporaryDir dosar;
        const QString nume = bazaNoua(dosar);
        auto d = fixturalogin::ataseaza(nume);
        testsupport::ExecCommitted(*d, "create table proba_rulari (n integer)");

        std::mutex m;
        std::condition_variable cv;
        bool alDoileaLaCoduri = false, primulTineRandul = false, alDoileaAIntrebat = false;
        QStringList erori;
        const auto semnal = [&](bool &pas) {
            {
                std::lock_guard<std::mutex> g(m);
                pas = true;
            }
            cv.notify_all();
        };
        // bounded, so that a start that failed early shows as an error and not as a hung test
        const auto asteapta = [&](bool &pas, const char *ce) {
            std::unique_lock<std::mutex> l(m);
            if (!cv.wait_for(l, std::chrono::seconds(30), [&] { return pas; }))
                erori << QStringLiteral("nu s-a ajuns la: %1").arg(QLatin1String(ce));
        };
        // the first's commit, as a third workstation sees it
        const auto asteaptaCommitul = [&] {
            auto alta = fixturalogin::ataseaza(nume);
            for (int i = 0; i < 300; ++i) {
                if (testsupport::Scalar(*alta, inregistrat) == 1)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::lock_guard<std::mutex> g(m);
            erori << QStringLiteral("primul nu a inregistrat codul");
        };
        schema::AscultaCodurile([&](schema::PasCod pas, const QString &guid) {
            if (guid != kGuidProba)
                return;
            if (t_statia == 1 && pas == schema::PasCod::Intrebat) {
                asteapta(alDoileaLaCoduri, "al doilea la coduri");
            } else if (t_statia == 1 && pas == schema::PasCod::RandLuat) {
                semnal(primulTineRandul);
                asteapta(alDoileaAIntrebat, "al doilea a intrebat");
                if (!caz.scrieDupaCommit)
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the second waits on the row
            } else if (t_statia == 2 && pas == schema::PasCod::Intrebat) {
                asteapta(primulTineRandul, "primul tine randul");
                semnal(alDoileaAIntrebat);
                if (caz.scrieDupaCommit)
                    asteaptaCommitul();
            }
        });
        auto statie = [&](int nr) {
            t_statia = nr;
            try {
                auto baza = fixturalogin::ataseaza(nume);
                db::Transaction tr(*baza);
                db::Query q(*baza, tr), q2(*baza, tr), q3(*baza, tr);
                const auto anunta = [&](const QString &pas) {
                    if (nr == 2 && pas == QLatin1String("Rulez codurile generice"))
                        semnal(alDoileaLaCoduri);
                };
                const schema::StareLaZi stare =
                    schema::AduLaVersiuneaCurenta(tr, q, q2, q3, anunta, [](const QStringList &) {}, &coduri);
                ScrieriDePornire(tr, q, QStringLiteral("9.9.%1").arg(nr), [](const QString &) {}, stare);
                baza->Close();
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> g(m);
                erori << QStringLiteral("statia %1: %2").arg(nr).arg(MesajEroare(e));
            }
        };
        std::thread a(statie, 1), b(statie, 2);
        a.join();
        b.join();
        schema::AscultaCodurile({});
        EXPECT_TRUE(erori.isEmpty()) << erori.join(u'\n').toStdString();
        EXPECT_EQ(testsupport::Scalar(*d, inregistrat), 1);
        EXPECT_EQ(testsupport::Scalar(*d, "select count(*) from proba_rulari"), 1) << "the code's work done once";
        EXPECT_EQ(testsupport::Scalar(*d, "select lacat from configurare"), 0) << "every lock sequence ran whole";
        d->Close();
    }
}
