#include "platform/db/Error.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;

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
