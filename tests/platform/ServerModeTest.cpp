#include "platform/db/CallWatch.h"
#include "platform/db/Error.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace db;

namespace {

// `d` on the database `nume` with the program's account: created, or attached when `creeaza` is false.
void peServer(Database &d, const QString &nume, bool creeaza)
{
    d.SetDatabaseName(nume);
    d.Params() << "user_name=SYSDBA" << "password=quillfern";
    creeaza ? d.CreateDatabase() : d.Open();
}

} // namespace

// scripts/test starts a private server on loopback and names it here.
TEST(ServerMode, ConnectsThroughHostAndPath)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("server.fdb");

    Database d;
    d.SetDatabaseName(host + ":" + file);
    d.Params() << "user_name=SYSDBA" << "password=quillfern";
    d.CreateDatabase();
    testsupport::ExecCommitted(d, "create table s (a varchar(10))");
    testsupport::ExecCommitted(d, "insert into s values ('unu')");
    {
        Transaction tr(d);
        tr.StartTransaction();
        Query q(d, tr);
        q.SetSQL("select a, mon$remote_protocol from s cross join mon$attachments where mon$attachment_id = current_connection");
        q.Open();
        EXPECT_EQ(q.FieldByName("A").AsString(), "unu");
        EXPECT_FALSE(q.FieldByName("MON$REMOTE_PROTOCOL").IsNull());
        tr.Commit();
    }
    d.DropDatabase();

    Database wrong;
    wrong.SetDatabaseName(host + ":" + file);
    wrong.Params() << "user_name=SYSDBA" << "password=gresit";
    EXPECT_THROW(wrong.Open(), Error);
}

// The server ends a workstation's attachment in the middle of its work (as when it restarts): the
// work fails with the Romanian message, and the next transaction attaches again and runs.
TEST(ServerMode, AKilledAttachmentIsNamedAndTheNextTransactionAttachesAgain)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString nume = host + ":" + dir.filePath("pierdut.fdb");
    Database d;
    peServer(d, nume, true);
    testsupport::ExecCommitted(d, "create table s (a integer)");
    Database ucigas;
    peServer(ucigas, nume, false);

    const uint64_t generatie = d.Generation();
    Transaction tr(d);
    Query &pastrata = d.KeptStatement(tr, QStringLiteral("select count(*) from s"));
    std::vector<bool> sfarsit;
    tr.StartTransaction();
    tr.OnEnd([&](bool c) { sfarsit.push_back(c); });
    Query q(d, tr);
    q.SetSQL("insert into s values (1)");
    q.ExecSQL();
    const int64_t id = testsupport::Scalar(d, "select current_connection from rdb$database");
    testsupport::ExecCommitted(ucigas, QStringLiteral("delete from mon$attachments where mon$attachment_id = %1").arg(id));

    try {
        q.ExecSQL();
        tr.Commit();
        FAIL() << "the work of a dead attachment went through";
    } catch (const ConnectionLostError &e) {
        EXPECT_EQ(e.Message(), MesajConexiunePierduta());
    }
    try { tr.Rollback(); } catch (const Error &) {}
    EXPECT_FALSE(tr.Active());
    EXPECT_EQ(sfarsit, (std::vector<bool>{false}));

    tr.StartTransaction();
    EXPECT_EQ(d.Generation(), generatie + 1);
    pastrata.Open();
    EXPECT_EQ(pastrata.Fields(0).AsInteger(), 0) << "the killed work was not kept";
    pastrata.Close();
    q.ExecSQL();
    tr.Commit();
    EXPECT_EQ(testsupport::Scalar(ucigas, "select count(*) from s"), 1);
    ucigas.Close();
    d.DropDatabase();
}

// A row held by another attachment under a short call bound: the wait is cut to half the bound (no
// wait at all under two seconds), so the clerk reads that the row is held, never that the server
// does not answer, and the connection stays.
TEST(ServerMode, AHeldRowIsToldWithinTheCallBoundAndTheConnectionStays)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = host + ":" + dir.filePath("held.fdb");
    Database a;
    peServer(a, name, true);
    testsupport::ExecCommitted(a, "create table s (id integer, a varchar(10))");
    testsupport::ExecCommitted(a, "insert into s values (1, 'unu')");
    Database b;
    peServer(b, name, false);
    Transaction holder(a);
    holder.StartTransaction();
    Query hq(a, holder);
    hq.SetSQL("update s set a = 'tinut'");
    hq.ExecSQL();
    for (const int boundMs : {4000, 1500}) {
        SCOPED_TRACE(boundMs);
        const detail::CallBoundMsScope bound(boundMs);
        Transaction t(b);
        t.StartTransaction();
        EXPECT_EQ(t.LockWaitInForce(), boundMs / 2000);
        Query q(b, t);
        q.SetSQL("update s set a = 'doi'");
        QElapsedTimer clock;
        clock.start();
        EXPECT_THROW(q.ExecSQL(), RowHeldError);
        EXPECT_LT(clock.elapsed(), boundMs);
        EXPECT_FALSE(b.Lost());
        t.Rollback();
    }
    holder.Rollback();
    b.Close();
    a.DropDatabase();
}
