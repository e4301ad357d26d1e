/*
 * Checks the helpers that let schema changes be repeated: recognising a statement whose effect is
 * already present, changing a column's nullability or type, and rebuilding a column with a new
 * type in its old position. The tests run on one small table with one row. The lookup helpers are
 * called with a transaction that has not been started, while the rebuild needs an active one and
 * hands an active one back. Changes made directly by a test are committed before a helper looks,
 * so the helper reads them from the system tables.
 */
#include "platform/db/Error.h"
#include "schema/UnealtaSchema.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace schema::unealta;
using testsupport::ExecCommitted;

// The columns sit at positions 0 to 3 as id, d, v, z, and the row holds 9 in v; the position and
// time checks below depend on both.
class Unealta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CreateEmpty();
        ExecCommitted(tmp.Db(), "create table t (id integer not null, d date, v integer, z varchar(5))");
        ExecCommitted(tmp.Db(), "alter table t add constraint pk_t primary key (id)");
        ExecCommitted(tmp.Db(), "create generator g_t");
        ExecCommitted(tmp.Db(), "insert into t values (1, '2004-07-05', 9, 'a')");
    }
    testsupport::TempDatabase tmp;
};

TEST_F(Unealta, KnowsWhatIsAlreadyThere)
{
    db::Transaction tr(tmp.Db());
    db::Query q(tmp.Db(), tr);
    // The answer is true only when the effect is already there and running the statement can be
    // skipped. False is the answer that leads to running it, so it also covers what is not looked
    // up: an unnamed key, a trigger, a data update. Dropping something absent counts as done. The
    // samples mix letter case, quoted names, a final semicolon and a line end.
    struct Case { const char *sql; bool done; };
    const Case cases[] = {
        {"CREATE TABLE T (A INTEGER)", true},
        {"create table u (a integer)", false},
        {"CREATE GENERATOR G_T;", true},
        {"CREATE SEQUENCE G_U", false},
        {"ALTER TABLE T ADD V INTEGER", true},
        {"ALTER TABLE T ADD W INTEGER", false},
        {"ALTER TABLE T ADD CONSTRAINT PK_T PRIMARY KEY (ID)", true},
        {"ALTER TABLE T ADD PRIMARY KEY (ID)", false},
        {"ALTER TABLE T DROP W", true},
        {"ALTER TABLE T DROP V", false},
        {"ALTER TABLE \"T\" ALTER \"W\" DROP NOT NULL\r\n", true},
        {"ALTER TABLE T ALTER V DROP NOT NULL", false},
        {"ALTER TABLE T ALTER W SET NOT NULL", false},
        {"DROP TABLE NIMIC", true},
        {"drop generator g_t", false},
        {"CREATE TRIGGER T_BI0 FOR T BEFORE INSERT AS BEGIN END", false},
        {"update t set v = 1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DejaAplicata(q, c.sql), c.done) << c.sql;
    // The lookups must not leave the caller's transaction open.
    EXPECT_FALSE(tr.Active());
}

TEST_F(Unealta, ChangesNullabilityAndTypeByName)
{
    db::Transaction tr(tmp.Db());
    db::Query q(tmp.Db(), tr);
    EXPECT_TRUE(ColoanaAcceptaNull(q, "T", "V"));
    ExecCommitted(tmp.Db(), SqlSeteazaNotNull("t", "v"));
    EXPECT_FALSE(ColoanaAcceptaNull(q, "T", "V"));
    // Needed again before the insert below, which gives no value for V and would be refused while
    // V is NOT NULL.
    ExecCommitted(tmp.Db(), SqlStergeNotNull("T", "V"));
    EXPECT_TRUE(ColoanaAcceptaNull(q, "T", "V"));
    ExecCommitted(tmp.Db(), SqlSchimbaTip("T", "Z", "VARCHAR(64)"));
    // The text has 16 characters, too many for the old VARCHAR(5). The row also leaves D null,
    // which is what makes the last statement fail.
    ExecCommitted(tmp.Db(), "insert into t (id, z) values (2, 'un text mai lung')");

    // NOT NULL over stored NULLs is refused by the server: callers fill first
    EXPECT_THROW(ExecCommitted(tmp.Db(), SqlSeteazaNotNull("T", "D")), db::Error);
}

TEST_F(Unealta, RebuildsAColumnInItsPlace)
{
    db::Transaction tr(tmp.Db());
    db::Query q(tmp.Db(), tr);
    // Positions read here count from 0, whereas ALTER ... POSITION counts from 1.
    EXPECT_EQ(PozitiaColoanei(q, "T", "D"), 1);
    tr.StartTransaction();
    // The last argument is the SQL for the new value, where $COL stands for the old column. NULL
    // discards the old content; the next call turns the stored 9 into 00:00:09.
    RefaColoana(tr, q, "T", "D", "NUMERIC(15,2)", "NULL");
    RefaColoana(tr, q, "T", "V", "TIME", "DATEADD(SECOND, $COL, TIME '00:00:00')");
    tr.Commit();
    EXPECT_EQ(PozitiaColoanei(q, "T", "D"), 1);
    EXPECT_EQ(PozitiaColoanei(q, "T", "V"), 2);
    tr.StartTransaction();
    q.SetSQL("select d, v from t where id = 1");
    q.Open();
    EXPECT_TRUE(q.FieldByName("D").IsNull());
    EXPECT_EQ(q.FieldByName("V").AsTime().ToTime(), QTime(0, 0, 9));
    tr.Commit();
}

// A rebuild cut off after one of its commits, then run again, ends as one never cut off:
// the new type, the values, and the column in its old place.
TEST_F(Unealta, RebuildCutOffAfterACommitEndsInItsPlace)
{
    ExecCommitted(tmp.Db(), "alter table t add w integer");
    for (int commituri = 1; commituri <= 2; ++commituri) {
        SCOPED_TRACE(commituri);
        // The row is put back on each round because the reset at the end drops V and its value
        // with it.
        ExecCommitted(tmp.Db(), "delete from t");
        ExecCommitted(tmp.Db(), "insert into t (id, d, v, z, w) values (1, '2004-07-05', 9, 'a', 3)");
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        // the first commits of the cut-off run, done by hand the way the rebuild does them
        tr.StartTransaction();
        // Committed on its own, since Firebird lets an UPDATE use a new column only after the
        // commit that adds it.
        q.SetSQL("ALTER TABLE T ADD V_NOU$ TIME");
        q.ExecSQL();
        tr.Commit();
        // In round 1 the helper finds an empty V_NOU$ beside V and still has to copy. In round 2 V
        // is gone and the values exist only in V_NOU$, so a second copy or a fresh start would
        // fail or lose them.
        if (commituri == 2) {
            tr.StartTransaction();
            q.SetSQL("UPDATE T SET V_NOU$ = DATEADD(SECOND, V, TIME '00:00:00')");
            q.ExecSQL();
            q.SetSQL("ALTER TABLE T ALTER V_NOU$ POSITION 3");
            q.ExecSQL();
            q.SetSQL("ALTER TABLE T DROP V");
            q.ExecSQL();
            tr.Commit();
        }
        tr.StartTransaction();
        RefaColoana(tr, q, "T", "V", "TIME", "DATEADD(SECOND, $COL, TIME '00:00:00')");
        tr.Commit();
        EXPECT_FALSE(ExistaColoana(q, "T", "V_NOU$"));
        // 13 is Firebird's field type code for TIME.
        EXPECT_EQ(TipulColoanei(q, "T", "V"), 13);
        EXPECT_EQ(PozitiaColoanei(q, "T", "V"), 2);
        EXPECT_EQ(PozitiaColoanei(q, "T", "W"), 4);
        tr.StartTransaction();
        q.SetSQL("select v from t where id = 1");
        q.Open();
        EXPECT_EQ(q.FieldByName("V").AsTime().ToTime(), QTime(0, 0, 9));
        q.Close();
        tr.Commit();
        // back to the old type for the next case
        ExecCommitted(tmp.Db(), "alter table t drop v");
        ExecCommitted(tmp.Db(), "alter table t add v integer");
        ExecCommitted(tmp.Db(), "alter table t alter v position 3");
    }
}
