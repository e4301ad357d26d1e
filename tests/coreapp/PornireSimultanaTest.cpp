#include "app/USplashScreen.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "schema/AducereLaZi.h"
#include "tests/support/TempDatabase.h"

#include <barrier>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

// Two workstations starting at the same moment: the upgrade check, the run-once codes
// between the configuration-lock writes, and the version, audit and purge writes, each on
// its own connection and thread. Every start must get through, ten times over.
TEST(PornireSimultana, TwoWorkstationsStartingTogetherBothGetThrough)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    tmp.Db().Close();
    constexpr int Runde = 10;
    std::barrier start(2);
    std::mutex m;
    QStringList erori;
    auto statie = [&](int nr) {
        db::Database d;
        d.SetDatabaseName(tmp.Path());
        d.Params() << QStringLiteral("user_name=SYSDBA");
        d.Open();
        db::Transaction tr(d);
        db::Query q(d, tr), q2(d, tr), q3(d, tr);
        for (int r = 0; r < Runde; ++r) {
            start.arrive_and_wait();
            try {
                schema::AduLaVersiuneaCurenta(tr, q, q2, q3, [](const QString &) {}, [](const QStringList &) {});
                ScrieriDePornire(tr, q, QStringLiteral("9.9.%1").arg(nr), [](const QString &) {});
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> g(m);
                erori << QStringLiteral("runda %1, statia %2: %3").arg(r).arg(nr).arg(MesajEroare(e));
            }
            if (tr.Active())
                tr.Rollback();
        }
        d.Close();
    };
    std::thread a(statie, 1), b(statie, 2);
    a.join();
    b.join();
    EXPECT_TRUE(erori.isEmpty()) << erori.join(u'\n').toStdString();

    auto d = tmp.Attach();
    EXPECT_EQ(testsupport::Scalar(*d, "select lacat from configurare"), 0) << "every lock sequence ran whole";
}
