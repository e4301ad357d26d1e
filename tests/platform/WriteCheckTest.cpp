#include "platform/db/Error.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace db;
using testsupport::ExecCommitted;
using testsupport::Scalar;
using testsupport::TempDatabase;

namespace {

class WriteCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CreateEmpty();
        ExecCommitted(tmp.Db(), "create table t (id integer not null primary key, v varchar(20))");
        ExecCommitted(tmp.Db(), "create sequence g");
        ExecCommitted(tmp.Db(), "insert into t (id, v) values (1, 'unu')");
        tmp.Db().SetWriteCheck([this](Transaction &t) {
            ++heard;
            EXPECT_EQ(&t, &tr);
            if (refuse)
                throw std::runtime_error("refused");
        });
    }

    void run(const QString &sql)
    {
        q.SetSQL(sql);
        q.ExecSQL();
        q.Close();
    }

    TempDatabase tmp;
    Transaction tr{tmp.Db()};
    Query q{tmp.Db(), tr};
    int heard = 0;
    bool refuse = false;
};

} // namespace

// Reads, a select taking a row lock and a number drawn are no writes; each kind of write is, and the
// check is heard once per transaction, again after a retaining end.
TEST_F(WriteCheck, HeardOnceBeforeTheFirstWriteOfEachTransaction)
{
    tr.StartTransaction();
    for (const char *reads : {"select v from t", "select v from t where id = 1 with lock",
                              "select next value for g from rdb$database"}) {
        q.SetSQL(reads);
        q.Open();
        q.Close();
    }
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(tr.WritesChecked());

    run("insert into t (id, v) values (2, 'doi')");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(tr.WritesChecked());
    run("update t set v = 'x' where id = 2");
    run("delete from t where id = 2");
    run("execute block as begin insert into t (id) values (3); end");
    EXPECT_EQ(heard, 1);
    tr.CommitRetaining();
    EXPECT_FALSE(tr.WritesChecked());
    run("update t set v = 'y' where id = 3");
    EXPECT_EQ(heard, 2);
    tr.Commit();

    for (const char *write : {"insert into t (id) values (4)", "update t set v = 'z' where id = 4",
                              "delete from t where id = 4", "insert into t (id) values (5) returning id",
                              "update or insert into t (id, v) values (6, 'w') matching (id)",
                              "merge into t using rdb$database on t.id = 1 when matched then update set v = 'm'",
                              "execute block as begin delete from t where id = 5; end"}) {
        SCOPED_TRACE(write);
        heard = 0;
        tr.StartTransaction();
        run(write);
        EXPECT_EQ(heard, 1);
        tr.Rollback();
    }
}

// A refusal stops the write before it is sent, and is asked again at the next write; a caller can ask
// for it before writing, and then the writes pay nothing more.
TEST_F(WriteCheck, ARefusalSendsNothingAndIsAskedAgain)
{
    tr.StartTransaction();
    refuse = true;
    q.SetSQL("insert into t (id, v) values (7, 'sapte')");
    EXPECT_THROW(q.ExecSQL(), std::runtime_error);
    EXPECT_THROW(q.ExecSQL(), std::runtime_error);
    EXPECT_EQ(heard, 2);
    EXPECT_THROW(tr.CheckWrites(), std::runtime_error);
    refuse = false;
    tr.CheckWrites();
    EXPECT_EQ(heard, 4);
    const uint64_t before = tmp.Db().StatementCount();
    q.ExecSQL();
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(tmp.Db().StatementCount(), before + 1) << "the execute alone";
    tr.Commit();
    EXPECT_EQ(Scalar(tmp.Db(), "select count(*) from t where id = 7"), 1);

    // another attachment of the same file has no check of its own
    auto other = tmp.Attach();
    refuse = true;
    ExecCommitted(*other, "insert into t (id) values (8)");
    EXPECT_EQ(heard, 4);
}

// The check may read, and write, in the transaction it is given, through the attachment's kept
// statements: it is not heard again from inside itself, and the write that called it goes on.
TEST_F(WriteCheck, TheCheckRunsItsOwnStatementsWithoutHearingItself)
{
    tmp.Db().SetWriteCheck([this](Transaction &t) {
        ++heard;
        Query &k = tmp.Db().KeptStatement(t, QStringLiteral("update t set v = 'verificat' where id = 1"));
        k.ExecSQL();
        tmp.Db().ReleaseKeptStatements();   // the kept statement of the caller, if any, goes too
    });
    Query &kept = tmp.Db().KeptStatement(tr, QStringLiteral("insert into t (id, v) values (9, 'noua')"));
    tr.StartTransaction();
    kept.ExecSQL();
    tr.Commit();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Scalar(tmp.Db(), "select count(*) from t where id = 9"), 1);
    EXPECT_EQ(testsupport::Randuri(tmp.Db(), "select v from t where id = 1"), QStringList{"verificat"});
}

// After a wait for the clerk the check is made again, once however many waits came in a row: at the next
// write, else just before the commit, whose refusal keeps nothing. A transaction not checked yet, or that
// never waited, pays nothing more.
TEST_F(WriteCheck, AskedAgainOnceAfterAWaitAtTheNextWriteOrBeforeTheCommit)
{
    tr.StartTransaction();
    tr.CheckWritesAgain();   // nothing checked yet: the first write checks anyway
    EXPECT_FALSE(tr.WritesCheckPending());
    run("insert into t (id, v) values (10, 'zece')");
    EXPECT_EQ(heard, 1);

    tr.CheckWritesAgain();
    tr.CheckWritesAgain();
    EXPECT_TRUE(tr.WritesCheckPending());
    EXPECT_FALSE(tr.WritesChecked());
    q.SetSQL("select v from t");
    q.Open();
    q.Close();
    EXPECT_EQ(heard, 1) << "a read asks nothing";
    run("update t set v = 'x' where id = 10");
    run("update t set v = 'y' where id = 10");
    EXPECT_EQ(heard, 2) << "two waits, one check";
    EXPECT_FALSE(tr.WritesCheckPending());

    // a wait after the last write: the commit asks, and a refusal keeps the transaction for its rollback
    tr.CheckWritesAgain();
    refuse = true;
    EXPECT_THROW(tr.Commit(), std::runtime_error);
    EXPECT_EQ(heard, 3);
    ASSERT_TRUE(tr.Active());
    tr.Rollback();
    EXPECT_EQ(Scalar(tmp.Db(), "select count(*) from t where id = 10"), 0);

    // let through, the commit keeps the write; a retaining commit asks as well
    refuse = false;
    tr.StartTransaction();
    run("insert into t (id, v) values (11, 'unsprezece')");
    tr.CheckWritesAgain();
    tr.CommitRetaining();
    EXPECT_EQ(heard, 5);
    EXPECT_FALSE(tr.WritesCheckPending());
    run("update t set v = 'z' where id = 11");
    EXPECT_EQ(heard, 6) << "the retained transaction is a new one";
    tr.Commit();
    EXPECT_EQ(heard, 6) << "no wait, nothing more at the commit";
    EXPECT_EQ(Scalar(tmp.Db(), "select count(*) from t where id = 11"), 1);

    // a wait marked and the transaction rolled back: the next transaction starts clean
    tr.StartTransaction();
    tr.CheckWrites();
    tr.CheckWritesAgain();
    tr.Rollback();
    tr.StartTransaction();
    EXPECT_FALSE(tr.WritesCheckPending());
    tr.Commit();
    EXPECT_EQ(heard, 7);
}
