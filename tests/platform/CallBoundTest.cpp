#include "platform/db/CallBound.h"
#include "platform/db/CallWatch.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/NetworkWaits.h"
#include "tests/support/ReleuTcp.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#endif

using namespace db;

namespace {

const QStringList kParametriLimite{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

QString serverLimite()
{
    return qEnvironmentVariable("VELOR_TEST_SERVER");
}

// A database of one table on the test server.
struct PeServer
{
    PeServer()
    {
        Nume = serverLimite() + u':' + Dosar.filePath(QStringLiteral("limite.fdb"));
        Database creare;
        creare.SetDatabaseName(Nume);
        creare.Params() = kParametriLimite;
        creare.CreateDatabase();
        testsupport::ExecCommitted(creare, "create table s (a integer)");
        testsupport::ExecCommitted(creare, "execute block as declare i integer = 0; begin "
                                           "while (i < 2000) do begin insert into s values (:i); i = i + 1; end end");
        creare.Close();
    }

    std::unique_ptr<Database> Ataseaza() const
    {
        auto d = std::make_unique<Database>();
        d->SetDatabaseName(Nume);
        d->Params() = kParametriLimite;
        d->Open();
        return d;
    }

    QTemporaryDir Dosar;
    QString Nume;
};

} // namespace

// The bound is the settings file's when it holds a whole number of seconds from 0 up (0: none),
// else 60; reading it leaves the file as it was.
TEST(CallBound, TheSettingsFileSetsTheInteractiveBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(detail::CallBoundFromSettings(), 60) << "no settings file";
    {
        QSettings s(QStringLiteral("Vexo"), QStringLiteral("Velor"));
        EXPECT_FALSE(s.contains(QStringLiteral("LimitaAsteptareServer/Default"))) << "a read wrote the key";
    }
    const struct
    {
        const char *Text;
        int Secunde;
    } cazuri[] = {{"30", 30}, {" 120 ", 120}, {"0", 0}, {"-5", 60}, {"doua minute", 60}, {"", 60}};
    for (const auto &c : cazuri) {
        {
            QSettings s(QStringLiteral("Vexo"), QStringLiteral("Velor"));
            s.setValue(QStringLiteral("LimitaAsteptareServer/Default"), QString::fromUtf8(c.Text));
        }
        EXPECT_EQ(detail::CallBoundFromSettings(), c.Secunde) << '"' << c.Text << '"';
    }
}

// An embedded database has no server to be stuck: its calls are never cut, however short the bound.
TEST(CallBound, AnEmbeddedAttachmentIsNotWatched)
{
    testsupport::TempDatabase tmp;
    tmp.CreateEmpty();
    const unsigned long taiate = detail::CutCalls();
    detail::CallBoundMsScope limita(1);
    EXPECT_GT(testsupport::Scalar(tmp.Db(), "select count(*) from rdb$fields a, rdb$fields b"), 10000);
    EXPECT_EQ(detail::CutCalls(), taiate);
}

// Calls cut just as their answers come, on attachments let go right after: every call either
// succeeds or is told the connection was lost, none is cut once it ended (no crash, no use of a
// released handle), and the attachment works again once the bound is generous. The answers come
// through a relay that holds them a few milliseconds, around the bound: the server has answered
// before any cut, as its own process may not live through thousands of requests cut mid-work.
TEST(ServerBounds, ACutRacingTheCallsEndAndTheAttachmentsRelease)
{
    if (serverLimite().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    PeServer server;
    const QString gazda = serverLimite().section(u'/', 0, 0);
    testsupport::ReleuTcp releu(gazda, static_cast<quint16>(serverLimite().section(u'/', 1, 1).toUInt()));
    releu.IntarzieRaspunsurile(3);
    const QString prinReleu = QStringLiteral("%1/%2:%3").arg(gazda).arg(releu.Port()).arg(server.Nume.section(u':', 1));
    const auto ataseaza = [&] {
        auto d = std::make_unique<Database>();
        d->SetDatabaseName(prinReleu);
        d->Params() = kParametriLimite;
        d->Open();
        return d;
    };
    const unsigned long taiateInainte = detail::CutCalls();
    std::atomic<int> reusite{0}, pierdute{0}, altele{0};
    const auto fir = [&](unsigned samanta) {
        std::mt19937 aleator(samanta);
        QElapsedTimer ceas;
        ceas.start();
        while (ceas.elapsed() < 4000) {
            std::unique_ptr<Database> d;
            try {
                d = ataseaza();
            } catch (const Error &) {
                ++altele;
                continue;
            }
            for (int i = 0; i < 10; ++i) {
                // around the time a call takes on loopback, so that cuts meet calls' ends
                detail::CallBoundMsScope limita(2 + static_cast<int>(aleator() % 5));
                try {
                    Transaction tr(*d);
                    RollbackGuard g(tr);
                    tr.StartTransaction();
                    Query q(*d, tr);
                    q.SetSQL(QStringLiteral("select a from s where a >= %1").arg(1990 - aleator() % 10));
                    q.Open();
                    while (!q.Eof())
                        q.Next();
                    tr.Commit();
                    ++reusite;
                } catch (const ConnectionLostError &e) {
                    if (e.Message() == MesajConexiunePierduta() || e.Message() == MesajServerIndisponibil()
                        || e.Message() == MesajSalvareNesigura())
                        ++pierdute;
                    else
                        ++altele;
                } catch (const Error &) {
                    ++altele;
                }
            }
            d.reset();   // let go at once, perhaps right after a cut
        }
    };
    std::vector<std::thread> fire;
    for (unsigned i = 0; i < 4; ++i)
        fire.emplace_back(fir, 17 + i);
    for (auto &f : fire)
        f.join();
    EXPECT_GT(detail::CutCalls(), taiateInainte) << "no call was cut: the race was not run";
    EXPECT_GT(pierdute.load(), 0);
    EXPECT_EQ(altele.load(), 0) << "a call failed otherwise than as a lost connection";
    auto d = server.Ataseaza();
    detail::CallBoundMsScope limita(30000);
    EXPECT_EQ(testsupport::Scalar(*d, "select count(*) from s"), 2000);
    RecordProperty("reusite", reusite.load());
    RecordProperty("pierdute", pierdute.load());
}

#if defined(Q_OS_LINUX)

namespace {

// the user time-out of each of this process's sockets to `port`, by socket identity
std::vector<std::pair<uint64_t, unsigned>> timpiPe(int port)
{
    std::vector<std::pair<uint64_t, unsigned>> r;
    for (const QString &n : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = n.toInt();
        struct stat st {};
        sockaddr_in peer {};
        socklen_t len = sizeof peer;
        if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode) || getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &len) != 0
            || peer.sin_family != AF_INET || ntohs(peer.sin_port) != port)
            continue;
        unsigned timp = 0;
        socklen_t l = sizeof timp;
        getsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &timp, &l);
        r.emplace_back(static_cast<uint64_t>(st.st_ino), timp);
    }
    return r;
}

} // namespace

// The attach sets its bounds on its own connection only: another connection of the process to the
// same server keeps the system's.
TEST(ServerBounds, TheSocketBoundsGoOnlyOnTheAttachsOwnSockets)
{
    if (serverLimite().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    PeServer server;
    const auto [adresa, port] = ServerAddress(server.Nume);
    QTcpSocket alta;
    alta.connectToHost(adresa, static_cast<quint16>(port.toUInt()));
    ASSERT_TRUE(alta.waitForConnected(5000));
    const SocketIds inainte = SocketsToServer(server.Nume);
    ASSERT_EQ(inainte.size(), 1u);

    auto d = server.Ataseaza();
    int aAtasarii = 0;
    for (const auto &[id, timp] : timpiPe(port.toInt())) {
        if (id == inainte.front()) {
            EXPECT_EQ(timp, 0u) << "the bounds went on a connection the attach did not open";
        } else {
            EXPECT_EQ(timp, GiveUpSeconds * 1000u);
            ++aAtasarii;
        }
    }
    EXPECT_EQ(aAtasarii, 1);
}

#endif

// A deadline bounds the calls of one action together; a long job's bound inside it, and a pause,
// are set aside and not counted; past the deadline a call is cut at once; it ends with its scope.
TEST(CallBound, ADeadlineBoundsTheCallsTogetherAndLeavesLongJobsTheirOwn)
{
    using namespace std::chrono_literals;
    const detail::CallBoundMsScope limita(3000);
    const auto ramas = [] { return detail::CurrentCallBoundMilliseconds(); };
    {
        const CallDeadlineScope termen;
        EXPECT_NEAR(ramas(), 3000, 100);
        std::this_thread::sleep_for(400ms);
        EXPECT_NEAR(ramas(), 2600, 150) << "the time spent is counted";
        {
            const CallBoundScope lunga(LongJobBoundSeconds);
            EXPECT_EQ(CurrentCallBoundSeconds(), LongJobBoundSeconds);
            std::this_thread::sleep_for(400ms);
        }
        {
            const CallDeadlineScope::Pause pauza;
            EXPECT_EQ(ramas(), 3000);
            std::this_thread::sleep_for(400ms);
        }
        EXPECT_NEAR(ramas(), 2600, 150) << "a long job's time or a pause was counted";
        {
            const detail::CallBoundMsScope scurta(200);
            const CallDeadlineScope termenScurt;
            std::this_thread::sleep_for(300ms);
            EXPECT_EQ(ramas(), 1) << "past its deadline a call is not cut at once";
        }
        EXPECT_NEAR(ramas(), 2300, 200) << "an inner deadline outlived its scope";
    }
    EXPECT_EQ(ramas(), 3000);
}

// A rollback the server leaves without an answer is cut at its bound and told, never taken for done;
// afterwards an attachment attaches anew by itself, unless told not to: then every transaction is
// refused at once and nothing connects through the failing link again.
TEST(ServerBounds, ACutRollbackIsToldAndAnAttachmentThatMayNotReattachStaysDown)
{
    if (serverLimite().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    PeServer server;
    const QString gazda = serverLimite().section(u'/', 0, 0);
    for (bool reataseaza : {true, false}) {
        SCOPED_TRACE(reataseaza ? "attaches again" : "may not attach again");
        testsupport::ReleuTcp releu(gazda, static_cast<quint16>(serverLimite().section(u'/', 1, 1).toUInt()));
        Database d;
        d.SetDatabaseName(QStringLiteral("%1/%2:%3").arg(gazda).arg(releu.Port()).arg(server.Nume.section(u':', 1)));
        d.Params() = kParametriLimite;
        d.SetReattachAfterLoss(reataseaza);
        d.Open();
        Transaction tr(d);
        tr.StartTransaction();
        Query q(d, tr);
        q.SetSQL(QStringLiteral("select count(*) from s"));
        q.Open();
        q.Close();
        releu.CaGauraNeagra();
        QElapsedTimer ceas;
        ceas.start();
        {
            const detail::CallBoundMsScope limita(1000);
            EXPECT_THROW(tr.Rollback(), ConnectionLostError);
        }
        EXPECT_GE(ceas.elapsed(), 900);
        EXPECT_FALSE(tr.Active());
        releu.Reia();
        const int conexiuni = releu.ConexiuniPrimite();
        ceas.restart();
        if (reataseaza) {
            tr.StartTransaction();
            q.Open();
            EXPECT_EQ(q.Fields(0).AsInteger(), 2000);
            q.Close();
            tr.Rollback();
            EXPECT_GT(releu.ConexiuniPrimite(), conexiuni);
        } else {
            EXPECT_THROW(tr.StartTransaction(), ConnectionLostError);
            EXPECT_LT(ceas.elapsed(), 200) << "refused only after a wait";
            EXPECT_EQ(releu.ConexiuniPrimite(), conexiuni) << "connected again through the failing link";
        }
    }
}
