#include "core/util/MesajRefuz.h"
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
#include <gtest/gtest.h>

using namespace db;
using testsupport::ReleuTcp;

namespace {

const QStringList kParametri{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

QString serverDeTest()
{
    return qEnvironmentVariable("VELOR_TEST_SERVER");
}

// "127.0.0.1/PORT" split into the address and the port
std::pair<QString, quint16> adresa(const QString &gazda)
{
    return {gazda.section(u'/', 0, 0), static_cast<quint16>(gazda.section(u'/', 1, 1).toUInt())};
}

// One save of one row in its own transaction: "" when it was made, else what the clerk reads.
QString salveaza(Database &d, int valoare)
{
    try {
        Transaction tr(d);
        RollbackGuard g(tr);
        tr.StartTransaction();
        Query q(d, tr);
        q.SetSQL(QStringLiteral("insert into s values (%1)").arg(valoare));
        q.ExecSQL();
        tr.Commit();
        return QString();
    } catch (const Error &e) {
        return e.Message();
    }
}

// A database of one table on the test server, and a workstation attached to it through a relay.
struct PrinReleu
{
    PrinReleu() : Releu(adresa(serverDeTest()).first, adresa(serverDeTest()).second)
    {
        const QString fisier = Dosar.filePath(QStringLiteral("releu.fdb"));
        Database creare;
        creare.SetDatabaseName(serverDeTest() + u':' + fisier);
        creare.Params() = kParametri;
        creare.CreateDatabase();
        testsupport::ExecCommitted(creare, "create table s (a integer)");
        creare.Close();
        Db.SetDatabaseName(QStringLiteral("%1/%2:%3").arg(adresa(serverDeTest()).first).arg(Releu.Port()).arg(fisier));
        Db.Params() = kParametri;
        Db.Open();
    }

    QTemporaryDir Dosar;
    ReleuTcp Releu;
    Database Db;
};

} // namespace

// The server's process dies in the middle of a workstation's work: the work fails at once with the
// lost-connection message, its rollback asks nothing of the dead server, the next transaction says
// the server does not answer (no restart asked), and once the server is back it attaches again, at
// the latest once a failed reattach that took a wait is no longer remembered.
TEST(ServerProcess, AKilledServerIsNamedAndTheWorkstationAttachesWhenItIsBack)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dosarServer, dosarDate;
    ASSERT_TRUE(dosarServer.isValid() && dosarDate.isValid());
    const QString pornit = testsupport::PornesteServer(dosarServer.path());
    ASSERT_FALSE(pornit.isEmpty()) << "the test's own server did not start";
    const QString gazda = pornit.section(u' ', 0, 0);
    const QString pid = pornit.section(u' ', 1, 1);
    const QString port = gazda.section(u'/', 1, 1);
    // stopped whatever the test's outcome: a server of its own left running would outlive the run
    const auto oprire = qScopeGuard([&] { testsupport::OpresteServer(dosarServer.path()); });

    Database d;
    d.SetDatabaseName(gazda + u':' + dosarDate.filePath("ucis.fdb"));
    d.Params() = kParametri;
    d.CreateDatabase();
    testsupport::ExecCommitted(d, "create table s (a integer)");
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("insert into s values (1)");
    q.ExecSQL();

    QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), pid});
    for (int i = 0; i < 100 && QFileInfo::exists(QStringLiteral("/proc/") + pid); ++i)
        QThread::msleep(50);

    QElapsedTimer ceas;
    ceas.start();
    try {
        q.ExecSQL();
        tr.Commit();
        ADD_FAILURE() << "the work went through a dead server";
    } catch (const ConnectionLostError &e) {
        EXPECT_EQ(e.Message(), MesajConexiunePierduta());
        EXPECT_EQ(MesajRefuz(QStringLiteral("Nesalvat: "), e), e.Message()) << "its text says nothing was saved";
    }
    EXPECT_NO_THROW(tr.Rollback());
    EXPECT_FALSE(tr.Active());
    try {
        tr.StartTransaction();
        ADD_FAILURE() << "a transaction started with the server down";
    } catch (const ConnectionLostError &e) {
        EXPECT_EQ(e.Message(), MesajServerIndisponibil());
        EXPECT_EQ(MesajRefuz(QStringLiteral("Nesalvat: "), e), e.Message());
    }
    EXPECT_LT(ceas.elapsed(), 30000) << "the workstation waited on a dead server";
    // a loaded machine may take a second over that refused reattach: then it is remembered, and saves
    // are refused at once for ReattachRetrySeconds
    QElapsedTimer dupaEsec;
    dupaEsec.start();

    ASSERT_FALSE(testsupport::PornesteServer(dosarServer.path(), port).isEmpty()) << "the server did not start again";
    QString mesaj = salveaza(d, 2);
    int refuzate = 0;
    while (mesaj == MesajServerIndisponibil() && dupaEsec.elapsed() < (Database::ReattachRetrySeconds + 5) * 1000) {
        ++refuzate;
        QThread::msleep(250);
        mesaj = salveaza(d, 2);
    }
    EXPECT_EQ(mesaj, QString()) << "the first save once the server is back and the failed reattach forgotten; "
                                << refuzate << " refused before it, " << dupaEsec.elapsed() << " ms after it";
    EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s"), 1) << "only the save made after the restart";
    d.Close();
}

// The network drops right after the commit reached the server: the clerk is told the save may have
// been made, not that it was lost, and after reconnecting the rows are there.
TEST(ServerRelay, ACommitWhoseAnswerIsLostSaysTheSaveMayHaveBeenMade)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    PrinReleu statie;
    ReleuTcp &releu = statie.Releu;
    Database &d = statie.Db;
    Transaction tr(d);
    std::vector<bool> sfarsit;
    tr.StartTransaction();
    tr.OnEnd([&](bool c) { sfarsit.push_back(c); });
    Query q(d, tr);
    for (int i = 0; i < 10; ++i) {
        q.SetSQL(QStringLiteral("insert into s values (%1)").arg(i));
        q.ExecSQL();
    }
    releu.TaieDupaUrmatoareaCerere();
    try {
        tr.Commit();
        ADD_FAILURE() << "the commit's answer reached the workstation";
    } catch (const CommitOutcomeUnknownError &e) {
        EXPECT_EQ(e.Message(), MesajSalvareNesigura());
    }
    EXPECT_TRUE(releu.ATaiat());
    EXPECT_FALSE(tr.Active());
    EXPECT_EQ(sfarsit, (std::vector<bool>{false})) << "the lists hear that the outcome is to be read again";
    EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s"), 10) << "the server kept the save";
}

// The server is away for a minute: no save is reported as made, none asks for a restart, and the
// first save after the server is back is made.
TEST(ServerRelay, AServerAwayAMinuteNeverAsksForARestart)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    PrinReleu statie;
    ReleuTcp &releu = statie.Releu;
    Database &d = statie.Db;
    ASSERT_EQ(salveaza(d, 1), QString());

    releu.Opreste();
    QElapsedTimer ceas;
    ceas.start();
    int incercari = 0;
    while (ceas.elapsed() < 60000) {
        QElapsedTimer una;
        una.start();
        const QString mesaj = salveaza(d, 100 + incercari);
        ++incercari;
        EXPECT_TRUE(mesaj == MesajConexiunePierduta() || mesaj == MesajServerIndisponibil()) << mesaj.toStdString();
        EXPECT_LT(una.elapsed(), 20000) << "one save waited on a server that is away";
        QThread::sleep(10);
    }
    EXPECT_GE(incercari, 5);
    releu.Porneste();
    EXPECT_EQ(salveaza(d, 2), QString()) << "the first save after the server is back";
    EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s where a < 100"), 2);
    EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s where a >= 100"), 0);
}

// A result set whose attachment is made again while it is read raises at its next row: the rows
// not read are not taken for absent.
TEST(ServerRelay, AReadCutByANewAttachmentRaises)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Database d;
    d.SetDatabaseName(serverDeTest() + u':' + dir.filePath("citire.fdb"));
    d.Params() = kParametri;
    d.CreateDatabase();
    testsupport::ExecCommitted(d, "create table s (a integer)");
    testsupport::ExecCommitted(d, "execute block as declare i integer = 0; begin "
                                  "while (i < 5000) do begin insert into s values (:i); i = i + 1; end end");
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("select a from s");
    q.Open();
    ASSERT_FALSE(q.Eof());
    d.Reattach();   // as another transaction does after a lost connection
    EXPECT_THROW(q.Next(), ConnectionLostError);
    q.Close();
    EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s"), 5000);
    d.DropDatabase();
}

// Something other than the server answers at its address: the clerk reads which address and port,
// in Romanian.
TEST(ForeignPeer, AnotherProgramAtTheServersPortIsNamed)
{
    ReleuTcp altProgram(QStringLiteral("127.0.0.1"), 9);
    altProgram.CaAltProgram();
    Database d;
    d.SetDatabaseName(QStringLiteral("127.0.0.1/%1:/tmp/nimic.fdb").arg(altProgram.Port()));
    d.Params() = kParametri;
    try {
        d.Open();
        ADD_FAILURE() << "attached to another program";
    } catch (const ConnectionLostError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La adresa 127.0.0.1, portul %1, raspunde alt program, nu serverul bazei "
                                              "de date. Verificati adresa IP si portul serverului.")
                                   .arg(altProgram.Port()));
    }
}

// The server keeps the connection and never answers (stuck, or a gateway whose far side is gone),
// in the middle of a save: the save ends at the bound with the true message (a statement cut: not
// saved; a commit cut: may have been saved), nothing is saved, and once the network forwards
// again the next save is made.
TEST(ServerRelay, ASaveIntoABlackHoleEndsAtTheBound)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    struct Caz
    {
        const char *Nume;
        bool LaSalvare;   // the hole opens before the commit, else before a statement
        const QString &Mesaj;
    };
    const Caz cazuri[] = {{"a statement", false, MesajConexiunePierduta()}, {"the commit", true, MesajSalvareNesigura()}};
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        PrinReleu statie;
        ReleuTcp &releu = statie.Releu;
        Database &d = statie.Db;
        ASSERT_EQ(salveaza(d, 1), QString());
        const unsigned long taiate = detail::CutCalls();
        QElapsedTimer ceas;
        {
            CallBoundScope limita(5);
            Transaction tr(d);
            RollbackGuard g(tr);
            tr.StartTransaction();
            Query q(d, tr);
            q.SetSQL(QStringLiteral("insert into s values (2)"));
            q.ExecSQL();
            q.SetSQL(QStringLiteral("insert into s values (3)"));
            if (c.LaSalvare)
                q.ExecSQL();
            releu.CaGauraNeagra();
            ceas.start();
            try {
                if (!c.LaSalvare)
                    q.ExecSQL();
                tr.Commit();
                ADD_FAILURE() << "the save went through a black hole";
            } catch (const ConnectionLostError &e) {
                EXPECT_EQ(e.Message(), c.Mesaj);
            }
        }
        EXPECT_GE(ceas.elapsed(), 4500) << "cut before its bound";
        EXPECT_LT(ceas.elapsed(), 9000) << "the clerk waited past the bound";
        EXPECT_EQ(detail::CutCalls(), taiate + 1);
        EXPECT_TRUE(d.Lost());
        releu.Reia();
        EXPECT_EQ(salveaza(d, 4), QString()) << "the first save once the network forwards again";
        EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s"), 2) << "only the saves made";
    }
}

// The network goes silent (nothing answers, no new connection is taken): one action of the clerk
// that starts two transactions (a keystroke's two list reads) pays one wait, and the second hears
// the same true message at once. The first action waits for the call's bound and no connect check
// after it; an action after the pause pays one connect check; a server back is found after it.
TEST(ServerRelay, ASilentNetworkCostsOneWaitPerAction)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    PrinReleu statie;
    ReleuTcp &releu = statie.Releu;
    Database &d = statie.Db;
    ASSERT_EQ(salveaza(d, 1), QString());
    releu.Tace();

    // as long as a connect check would wait, and a little more
    const int limita = ConnectTimeoutSeconds + 1;
    CallBoundScope scurta(limita);
    const auto actiune = [&] {
        std::vector<qint64> durate;
        for (int i = 0; i < 2; ++i) {
            Transaction tr(d);
            RollbackGuard g(tr);
            QElapsedTimer una;
            una.start();
            try {
                tr.StartTransaction();
                Query q(d, tr);
                q.SetSQL(QStringLiteral("select count(*) from s"));
                q.Open();
                ADD_FAILURE() << "a list was read through a silent network";
            } catch (const ConnectionLostError &e) {
                EXPECT_EQ(e.Message(), MesajServerIndisponibil()) << "read " << i;
                // the second is the failure remembered from the first, raised again with its mark
                EXPECT_EQ(MesajRefuz(QStringLiteral("Nesalvat: "), e), e.Message()) << "read " << i;
            }
            durate.push_back(una.elapsed());
        }
        return durate;
    };
    const auto prima = actiune();
    EXPECT_GE(prima[0], (limita - 1) * 1000) << "the first read was not cut at its bound";
    EXPECT_LT(prima[0], (limita + 4) * 1000) << "a connect check followed the wait";
    EXPECT_LT(prima[1], 1000) << "the second read of the same action waited again";

    QThread::sleep(Database::ReattachRetrySeconds);
    const auto aDoua = actiune();
    EXPECT_GE(aDoua[0], (ConnectTimeoutSeconds - 1) * 1000) << "the action after the pause did not check";
    EXPECT_LT(aDoua[0], (ConnectTimeoutSeconds + 4) * 1000);
    EXPECT_LT(aDoua[1], 1000) << "the second read of the same action checked again";

    releu.Reia();
    QThread::sleep(Database::ReattachRetrySeconds);
    EXPECT_EQ(salveaza(d, 2), QString()) << "the first save after the pause, the server back";
    EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s"), 2);
}

// The network resets or closes the connection in place of the server's answer to a rollback, a commit
// or a detach. The client library reports such a rollback or detach as done; the workstation is told
// that the connection was lost (a commit: that the save may have been made), and the next transaction
// attaches anew. A sound end raises nothing.
TEST(ServerReset, AnEndWhoseAnswerNeverCameIsALostConnection)
{
    if (serverDeTest().isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    enum class Sfarsit { Rollback, Commit, Detach };
    enum class Retea { Buna, Reset, Inchisa };
    const struct
    {
        const char *Nume;
        Sfarsit Ce;
        Retea Cum;
    } cazuri[] = {
        {"a sound rollback", Sfarsit::Rollback, Retea::Buna},
        {"a rollback reset", Sfarsit::Rollback, Retea::Reset},
        {"a rollback closed", Sfarsit::Rollback, Retea::Inchisa},
        {"a sound commit", Sfarsit::Commit, Retea::Buna},
        {"a commit reset", Sfarsit::Commit, Retea::Reset},
        {"a sound detach", Sfarsit::Detach, Retea::Buna},
        {"a detach reset", Sfarsit::Detach, Retea::Reset},
        {"a detach closed", Sfarsit::Detach, Retea::Inchisa},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        PrinReleu statie;
        ReleuTcp &releu = statie.Releu;
        Database &d = statie.Db;
        Transaction tr(d);
        tr.StartTransaction();
        {
            Query q(d, tr);
            q.SetSQL(QStringLiteral("insert into s values (1)"));
            q.ExecSQL();
        }
        const auto taie = [&] {
            if (c.Cum == Retea::Reset)
                releu.ReseteazaDupaUrmatoareaCerere();
            else if (c.Cum == Retea::Inchisa)
                releu.TaieDupaUrmatoareaCerere();
        };
        QString mesaj;
        try {
            if (c.Ce == Sfarsit::Detach) {
                tr.Rollback();
                taie();
                d.Close();
            } else {
                taie();
                c.Ce == Sfarsit::Commit ? tr.Commit() : tr.Rollback();
            }
        } catch (const ConnectionLostError &e) {
            mesaj = e.Message();
        }
        EXPECT_EQ(releu.ATaiat(), c.Cum != Retea::Buna);
        if (c.Cum == Retea::Buna)
            EXPECT_EQ(mesaj, QString());
        else
            EXPECT_EQ(mesaj, c.Ce == Sfarsit::Commit ? MesajSalvareNesigura() : MesajConexiunePierduta());
        EXPECT_FALSE(tr.Active());
        if (c.Ce == Sfarsit::Detach) {
            EXPECT_FALSE(d.Connected());
            d.Open();
        } else {
            EXPECT_EQ(d.Lost(), c.Cum != Retea::Buna);
        }
        EXPECT_EQ(salveaza(d, 2), QString()) << "the next transaction";
        EXPECT_EQ(testsupport::Scalar(d, "select count(*) from s where a = 1"), c.Ce == Sfarsit::Commit ? 1 : 0);
    }
}
