#include "platform/db/CallBound.h"
#include "platform/db/CallWatch.h"
#include "platform/db/Error.h"
#include "platform/db/NetworkWaits.h"
#include "tests/support/ReleuTcp.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace db;
using testsupport::ReleuTcp;
using testsupport::AdresaServer;
using testsupport::PortServer;
using testsupport::ServerComun;
using testsupport::ServerPropriu;

namespace {

const QStringList kParametriBlocat{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

// What the login reads when the server took the connection and then said nothing.
QString mesajNuRaspunde(quint16 port)
{
    return QStringLiteral("Serverul bazei de date de la adresa 127.0.0.1, portul %1, nu raspunde. Verificati ca "
                          "serverul este pornit, ca adresa IP a serverului este corecta si ca reteaua functioneaza.")
        .arg(port);
}

// A login to `nume` that must end within `maximMs` naming a server that does not answer at `port`.
void loginulNumesteServerCareNuRaspunde(const QString &nume, quint16 port, qint64 maximMs)
{
    Database d;
    d.SetDatabaseName(nume);
    d.Params() = kParametriBlocat;
    QElapsedTimer ceas;
    ceas.start();
    try {
        d.Open();
        ADD_FAILURE() << "attached to a server that does not answer";
    } catch (const ForeignPeerError &e) {
        ADD_FAILURE() << "named another program: " << e.Message().toStdString();
    } catch (const ConnectionLostError &e) {
        EXPECT_EQ(e.Message(), mesajNuRaspunde(port));
    }
    EXPECT_LT(ceas.elapsed(), maximMs);
}

// A database of one table on the server `gazda` ("127.0.0.1/PORT"); its name as seen through `port`.
struct BazaPe
{
    explicit BazaPe(const QString &gazda)
    {
        Fisier = Dosar.filePath(QStringLiteral("blocat.fdb"));
        Database creare;
        creare.SetDatabaseName(gazda + u':' + Fisier);
        creare.Params() = kParametriBlocat;
        creare.CreateDatabase();
        testsupport::ExecCommitted(creare, "create table s (a integer)");
        creare.Close();
    }

    QString Prin(quint16 port) const { return QStringLiteral("127.0.0.1/%1:%2").arg(port).arg(Fisier); }

    QTemporaryDir Dosar;
    QString Fisier;
};

// How a child workstation ended.
struct Sfarsit
{
    bool Terminat = false;
    bool Normal = false;
    int Cod = -1;
    qint64 Ms = 0;
    QString Erori;
    unsigned long Taiate = 0;   // the calls it cut, and ends it gave up, at their bound
    bool Teardown = false;   // it went through the ordinary teardown after main
};

// What the child says last: its count of cut calls, and whether its teardown ran.
void citesteSfarsit(QProcess &copil, Sfarsit &s)
{
    s.Normal = copil.exitStatus() == QProcess::NormalExit;
    s.Cod = copil.exitCode();
    s.Erori = QString::fromUtf8(copil.readAllStandardError());
    for (const QByteArray &rand : copil.readAllStandardOutput().split('\n')) {
        const QByteArray r = rand.trimmed();
        if (r.startsWith("taiate "))
            s.Taiate = r.mid(7).toULong();
        else if (r == "teardown")
            s.Teardown = true;
    }
}

// Starts the child workstation on `nume`, waits for it to be attached and reading, calls
// `blocheaza` (the server gets stuck) and lets the child end; `limitaMs` bounds each call of it. The
// child returns `cod` from main.
Sfarsit ruleazaCopil(const QString &nume, int limitaMs, const char *mod, const std::function<void()> &blocheaza,
                     int cod = 0)
{
    Sfarsit s;
    QProcess copil;
    copil.start(QStringLiteral(VELOR_STUCK_CHILD),
                {nume, QString::number(limitaMs), QString::fromLatin1(mod), QString::number(cod)});
    if (!copil.waitForStarted(10000))
        return s;
    QElapsedTimer asteptare;
    asteptare.start();
    while (!copil.canReadLine() && copil.state() == QProcess::Running && asteptare.elapsed() < 60000)
        copil.waitForReadyRead(1000);
    if (copil.readLine().trimmed() != "gata") {
        copil.kill();
        copil.waitForFinished(5000);
        s.Erori = QStringLiteral("the child did not attach: ") + QString::fromUtf8(copil.readAllStandardError());
        return s;
    }
    blocheaza();
    QElapsedTimer ceas;
    ceas.start();
    copil.write("\n");
    copil.closeWriteChannel();
    s.Terminat = copil.waitForFinished(limitaMs + 60000);
    s.Ms = ceas.elapsed();
    if (!s.Terminat) {
        copil.kill();
        copil.waitForFinished(5000);
    }
    citesteSfarsit(copil, s);
    return s;
}

void verificaSfarsit(const Sfarsit &s, int limitaMs)
{
    EXPECT_TRUE(s.Terminat) << "the workstation hung at its end: " << s.Erori.toStdString();
    EXPECT_TRUE(s.Normal) << "the workstation crashed at its end: " << s.Erori.toStdString();
    EXPECT_EQ(s.Cod, 0) << s.Erori.toStdString();
    EXPECT_LT(s.Ms, limitaMs + 8000) << "the end waited past its bound";
    EXPECT_GT(s.Taiate, 0u) << "nothing was cut: the stuck server was not reached";
}

// Keeps the other cores busy while alive.
struct Ocupat
{
    explicit Ocupat(int fire)
    {
        for (int i = 0; i < fire; ++i)
            Fire.emplace_back([this] {
                volatile unsigned long x = 0;
                while (!Gata.load(std::memory_order_relaxed))
                    x = x + 1;
            });
    }
    ~Ocupat()
    {
        Gata = true;
        for (auto &f : Fire)
            f.join();
    }
    std::atomic<bool> Gata{false};
    std::vector<std::thread> Fire;
};

} // namespace

// A workstation ends (the program closes) while its server is a black hole: idle, the detach is cut;
// with a read still open, the commit of the close is cut. Either way the process ends within the
// bound, with exit code 0, no crash and no hang; also with a bound of one second on a busy machine,
// and where the program cannot see its connections (the detach is then given up at its bound, the
// commit aborted through the client library).
TEST(StuckEnd, AWorkstationClosedBehindABlackHoleEndsAtItsBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    BazaPe baza(ServerComun());
    const struct
    {
        const char *Mod;
        int LimitaMs;
        int Ocupate;
    } cazuri[] = {{"detach", 3000, 0}, {"commit", 3000, 0}, {"detach", 1000, 6}, {"commit", 1000, 6},
                  {"detach", 1000, 6}, {"detach-unseen", 3000, 0}, {"commit-unseen", 3000, 0}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(std::string(c.Mod) + " bound " + std::to_string(c.LimitaMs));
        ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
        Ocupat ocupat(c.Ocupate);
        const Sfarsit s = ruleazaCopil(baza.Prin(releu.Port()), c.LimitaMs, c.Mod, [&] { releu.CaGauraNeagra(); });
        verificaSfarsit(s, c.LimitaMs);
    }
}

// The program ends with three connections open behind a black hole: together they wait one bound,
// not one each, also where the program cannot see its connections.
TEST(StuckEnd, SeveralConnectionsEndWithinOneBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    BazaPe baza(ServerComun());
    for (const char *mod : {"three", "three-unseen"}) {
        SCOPED_TRACE(mod);
        ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
        constexpr int limitaMs = 5000;
        const Sfarsit s = ruleazaCopil(baza.Prin(releu.Port()), limitaMs, mod, [&] { releu.CaGauraNeagra(); });
        EXPECT_TRUE(s.Terminat) << "the workstation hung at its end: " << s.Erori.toStdString();
        EXPECT_TRUE(s.Normal) << "the workstation crashed at its end: " << s.Erori.toStdString();
        EXPECT_EQ(s.Cod, 0) << s.Erori.toStdString();
        EXPECT_GE(s.Ms, limitaMs - 500) << "ended before its bound: the black hole was not reached";
        // one bound each would be three
        EXPECT_LT(s.Ms, 2 * limitaMs) << "each connection waited a bound of its own";
        EXPECT_EQ(s.Taiate, 3u) << "not every end was cut or given up at the bound";
    }
}

// The program exits while an end it gave up is still inside the client library (the server a black
// hole, the connections unseen): the process ends before its teardown, under which that end would
// wake, with the code main returned; also when the end is given up in that teardown itself. An end cut
// through the program's own descriptors, or one that came back in time, exits through the teardown.
TEST(StuckEnd, AnExitUnderAGivenUpEndSkipsTheTeardown)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    BazaPe baza(ServerComun());
    const struct
    {
        const char *Mod;
        bool Blocat;
        int Cod;
    } cazuri[] = {{"detach-unseen", true, 0}, {"detach-unseen", true, 5}, {"late-unseen", true, 4},
                  {"detach", true, 0},        {"detach-unseen", false, 0}, {"late-unseen", false, 4}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(std::string(c.Mod) + (c.Blocat ? " black hole" : " answering") + " code "
                     + std::to_string(c.Cod));
        ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
        constexpr int limitaMs = 2000;
        const Sfarsit s = ruleazaCopil(
            baza.Prin(releu.Port()), limitaMs, c.Mod,
            [&] {
                if (c.Blocat)
                    releu.CaGauraNeagra();
            },
            c.Cod);
        const bool inauntru = c.Blocat && QByteArray(c.Mod).endsWith("-unseen");
        EXPECT_TRUE(s.Terminat) << "hung: " << s.Erori.toStdString();
        EXPECT_TRUE(s.Normal) << "crashed: " << s.Erori.toStdString();
        EXPECT_EQ(s.Cod, c.Cod) << s.Erori.toStdString();
        EXPECT_EQ(s.Taiate > 0, c.Blocat) << "cut or given up: " << s.Taiate;
        EXPECT_EQ(s.Teardown, !inauntru) << (inauntru ? "the teardown ran under an end given up"
                                                      : "an ordinary exit skipped its teardown");
        EXPECT_LT(s.Ms, limitaMs + 8000);
    }
}

namespace {

std::atomic<bool> g_capatEliberat{false};
std::atomic<int> g_capeteIntoarse{0};

// Ends that stand for the client library's detach: one held until let go, one that takes about as
// long as its bound.
void capatTinut(Firebird::IAttachment *, detail::Status &)
{
    while (!g_capatEliberat)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++g_capeteIntoarse;
}

void capatLaLimita(Firebird::IAttachment *, detail::Status &)
{
    static std::atomic<int> n{0};
    std::this_thread::sleep_for(std::chrono::microseconds(500 + (n++ * 337) % 1500));
    ++g_capeteIntoarse;
}

bool asteaptaPanaLa(const std::function<bool()> &conditie)
{
    QElapsedTimer ceas;
    ceas.start();
    while (!conditie() && ceas.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return conditie();
}

} // namespace

// An end given up is counted inside the client library until its thread has left it, also when it
// comes back just as it is given up: none is left counted, so an exit after them all is ordinary.
TEST(GivenUpEnd, IsCountedInsideUntilItLeavesTheLibrary)
{
    ASSERT_EQ(detail::EndsGivenUpInside(), 0);
    g_capatEliberat = false;
    {
        detail::CallBoundMsScope scurta(50);
        EXPECT_FALSE(detail::EndWithinBound(nullptr, capatTinut));
    }
    EXPECT_EQ(detail::EndsGivenUpInside(), 1);
    g_capatEliberat = true;
    EXPECT_TRUE(asteaptaPanaLa([] { return detail::EndsGivenUpInside() == 0; }));

    constexpr int capete = 200;
    g_capeteIntoarse = 0;
    int renuntate = 0;
    for (int i = 0; i < capete; ++i) {
        detail::CallBoundMsScope scurta(1);
        renuntate += detail::EndWithinBound(nullptr, capatLaLimita) ? 0 : 1;
    }
    EXPECT_GT(renuntate, 0) << "no end was given up: the race was not run";
    ASSERT_TRUE(asteaptaPanaLa([] { return g_capeteIntoarse == capete; }));
    EXPECT_TRUE(asteaptaPanaLa([] { return detail::EndsGivenUpInside() == 0; }))
        << detail::EndsGivenUpInside() << " still counted inside";
}

namespace {

// Runs the child workstation with `argumente` to its end.
Sfarsit ruleazaPanaLaCapat(const QStringList &argumente)
{
    Sfarsit s;
    QProcess copil;
    copil.start(QStringLiteral(VELOR_STUCK_CHILD), argumente);
    s.Terminat = copil.waitForFinished(120000);
    if (!s.Terminat) {
        copil.kill();
        copil.waitForFinished(5000);
    }
    citesteSfarsit(copil, s);
    return s;
}

} // namespace

// Attachments ended just as their ends are cut, beside busy cores: the process lives through every
// one of them and ends with exit code 0.
TEST(StuckEnd, EndsCutAsTheyFinishOnABusyMachine)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    BazaPe baza(ServerComun());
    ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
    releu.IntarzieRaspunsurile(3);
    for (int i = 0; i < 3; ++i) {
        const Sfarsit s = ruleazaPanaLaCapat({baza.Prin(releu.Port()), QStringLiteral("0"), QStringLiteral("load"),
                                              QStringLiteral("6"), QStringLiteral("20")});
        EXPECT_TRUE(s.Terminat) << "hung: " << s.Erori.toStdString();
        EXPECT_TRUE(s.Normal) << "crashed: " << s.Erori.toStdString();
        EXPECT_EQ(s.Cod, 0) << s.Erori.toStdString();
        EXPECT_GT(s.Taiate, 0u) << "no end was cut: the race was not run";
    }
}

// The bound of an end passes after the client library let the attachment go, before the end's watch
// is removed: the cut touches nothing of the library's, the process ends normally, and every end is
// told as cut.
TEST(StuckEnd, AnEndWhoseBoundPassesAfterItReturnedIsCutSafely)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    BazaPe baza(ServerComun());
    constexpr unsigned long runde = 20;
    const Sfarsit s = ruleazaPanaLaCapat({baza.Prin(PortServer(ServerComun())), QStringLiteral("0"),
                                          QStringLiteral("forced"), QString::number(runde)});
    EXPECT_TRUE(s.Terminat) << "hung: " << s.Erori.toStdString();
    EXPECT_TRUE(s.Normal) << "crashed: " << s.Erori.toStdString();
    EXPECT_EQ(s.Cod, 0) << s.Erori.toStdString();
    EXPECT_EQ(s.Taiate, runde) << "an end was not told as cut";
}

// The server's process is stopped (frozen, its port still taking connections): a workstation
// closed then ends within its bound with exit code 0, and a login names a server that does not
// answer, not another program, after the connect time-out.
TEST(StuckProcess, AStoppedServerEndsTheWorkstationAndIsNamedAsNotAnswering)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    ServerPropriu server;
    ASSERT_FALSE(server.Gazda.isEmpty());
    const auto urmeaza = qScopeGuard([&] { server.Continua(); });
    BazaPe baza(server.Gazda);
    const quint16 port = PortServer(server.Gazda);
    for (const char *mod : {"detach", "commit", "detach-unseen"}) {
        SCOPED_TRACE(mod);
        const Sfarsit s = ruleazaCopil(baza.Prin(port), 3000, mod, [&] { server.Opreste(); });
        server.Continua();
        verificaSfarsit(s, 3000);
        // an end given up is still inside the client library at the exit
        EXPECT_EQ(s.Teardown, !QByteArray(mod).endsWith("-unseen"));
    }

    server.Opreste();
    loginulNumesteServerCareNuRaspunde(baza.Prin(port), port, (ConnectTimeoutSeconds + 8) * 1000);
    server.Continua();
}

// A server that answers a new connection's first packets and then falls silent: the login and the
// first action after a lost attachment end at the bound with the server-does-not-answer message,
// and the attach leaves none of its connections behind.
TEST(StuckAttach, AnAttachWhoseServerFallsSilentEndsAtTheBound)
{
    if (ServerComun().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    BazaPe baza(ServerComun());
    constexpr int limita = 3;
    for (int raspunsuri : {1, 3}) {
        SCOPED_TRACE("answers " + std::to_string(raspunsuri));
        ReleuTcp releu(AdresaServer(ServerComun()), PortServer(ServerComun()));
        const QString nume = baza.Prin(releu.Port());
        {
            releu.RaspundeDoar(raspunsuri);
            Database d;
            d.SetDatabaseName(nume);
            d.Params() = kParametriBlocat;
            QElapsedTimer ceas;
            ceas.start();
            try {
                CallBoundScope scurta(limita);
                d.Open();
                ADD_FAILURE() << "attached through a server that fell silent";
            } catch (const ForeignPeerError &e) {
                ADD_FAILURE() << "named another program: " << e.Message().toStdString();
            } catch (const ConnectionLostError &e) {
                EXPECT_EQ(e.Message(), mesajNuRaspunde(releu.Port()));
            }
            EXPECT_GE(ceas.elapsed(), limita * 1000 - 500) << "cut before its bound";
            EXPECT_LT(ceas.elapsed(), (limita + 5) * 1000);
            EXPECT_FALSE(d.Connected());
            EXPECT_TRUE(SocketsToServer(nume).empty()) << "the cut attach left a connection open";
        }
        {
            releu.RaspundeDoar(-1);
            Database d;
            d.SetDatabaseName(nume);
            d.Params() = kParametriBlocat;
            d.Open();
            testsupport::ExecCommitted(d, QStringLiteral("insert into s values (%1)").arg(raspunsuri));
            releu.RaspundeDoar(raspunsuri);
            releu.Opreste();
            releu.Porneste();
            QElapsedTimer ceas;
            ceas.start();
            try {
                CallBoundScope scurta(limita);
                Transaction tr(d);
                RollbackGuard g(tr);
                tr.StartTransaction();
                ADD_FAILURE() << "a transaction started through a server that fell silent";
            } catch (const ForeignPeerError &e) {
                ADD_FAILURE() << "named another program: " << e.Message().toStdString();
            } catch (const ConnectionLostError &e) {
                EXPECT_EQ(e.Message(), MesajServerIndisponibil());
            }
            EXPECT_LT(ceas.elapsed(), (limita + 5) * 1000);
            EXPECT_TRUE(d.Lost());

            // the server answers again: once the failed reattach is no longer remembered, it attaches
            releu.RaspundeDoar(-1);
            QThread::sleep(Database::ReattachRetrySeconds);
            EXPECT_EQ(testsupport::Scalar(d, QStringLiteral("select count(*) from s where a = %1").arg(raspunsuri)), 1);
        }
    }
}

// The server takes the connection and says nothing (a black hole): the login names a server that
// does not answer, whether the call's bound or the client library's own connect time-out ends it.
TEST(StuckAttach, ABlackHoleAtLoginIsNamedAsNotAnswering)
{
    ReleuTcp releu(QStringLiteral("127.0.0.1"), 9);
    releu.CaGauraNeagra();
    const QString nume = QStringLiteral("127.0.0.1/%1:/tmp/nimic.fdb").arg(releu.Port());
    for (int limita : {3, ConnectTimeoutSeconds + 30}) {
        SCOPED_TRACE("bound " + std::to_string(limita));
        CallBoundScope scurta(limita);
        loginulNumesteServerCareNuRaspunde(nume, releu.Port(), (std::min(limita, ConnectTimeoutSeconds) + 5) * 1000);
    }
}

#if defined(Q_OS_LINUX)

namespace {

// Another program at the server's port, on a thread of its own: it greets each connection with a
// line and keeps it open, or, with no greeting, closes it at once. Plain sockets, so that it greets at once however busy the machine is.
struct AltProgram
{
    explicit AltProgram(const QByteArray &salut) : Salut(salut)
    {
        Asculta = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        if (bind(Asculta, reinterpret_cast<sockaddr *>(&a), l) != 0 || listen(Asculta, 16) != 0
            || getsockname(Asculta, reinterpret_cast<sockaddr *>(&a), &l) != 0)
            return;
        Port = ntohs(a.sin_port);
        Fir = std::thread([this] {
            std::vector<int> tinute;
            while (!Gata) {
                pollfd p {Asculta, POLLIN, 0};
                if (poll(&p, 1, 100) <= 0)
                    continue;
                const int c = accept(Asculta, nullptr, nullptr);
                if (c < 0)
                    continue;
                // ends its side at once (closing a connection with unread data would reset it instead)
                if (Salut.isEmpty())
                    shutdown(c, SHUT_WR);
                else
                    send(c, Salut.constData(), static_cast<size_t>(Salut.size()), MSG_NOSIGNAL);
                tinute.push_back(c);
            }
            for (int c : tinute)
                close(c);
        });
    }
    ~AltProgram()
    {
        Gata = true;
        if (Fir.joinable())
            Fir.join();
        close(Asculta);
    }
    QByteArray Salut;
    int Asculta = -1;
    quint16 Port = 0;
    std::atomic<bool> Gata{false};
    std::thread Fir;
};

} // namespace

// Another program at the port is still named so, however it answers: closing the connection at once,
// or greeting it, whether the client library takes the greeting for a broken connection or waits on
// it as on a stuck server.
TEST(StuckAttach, AnotherProgramIsStillNamedSo)
{
    const struct
    {
        const char *Nume;
        QByteArray Salut;
    } cazuri[] = {{"closes at once", QByteArray()},
                  {"greets", QByteArrayLiteral("220 posta.primarie.ro ESMTP gata\r\n")},
                  {"greets at length", QByteArray(200, 'x') + "\r\n"}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        AltProgram alt(c.Salut);
        ASSERT_NE(alt.Port, 0);
        Database d;
        d.SetDatabaseName(QStringLiteral("127.0.0.1/%1:/tmp/nimic.fdb").arg(alt.Port));
        d.Params() = kParametriBlocat;
        try {
            d.Open();
            ADD_FAILURE() << "attached to another program";
        } catch (const ForeignPeerError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("La adresa 127.0.0.1, portul %1, raspunde alt program, nu serverul "
                                                  "bazei de date. Verificati adresa IP si portul serverului.")
                                       .arg(alt.Port));
        } catch (const ConnectionLostError &e) {
            ADD_FAILURE() << "named otherwise: " << e.Message().toStdString() << "\n" << e.Detail().toStdString();
        }
    }
}

#endif
