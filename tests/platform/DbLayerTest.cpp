/*
 * Runs the db layer against real Firebird databases and checks what callers rely on: values and
 * nulls, named parameters, transaction ends, statements kept for reuse, and engine errors turned
 * into typed exceptions with their own texts. The fixture gives a test one new database with a
 * table t; the test opens a Transaction on tmp.Db(), binds Query objects to it and starts the
 * transaction before a query runs. Rows and tables that another transaction must see go in through
 * ExecCommitted, and conflicts are made by a second attachment from tmp.Attach(). The tests
 * outside the fixture make their own files and addresses, because they check opening and address
 * parsing.
 */
#include "platform/db/Error.h"
#include "platform/db/NetworkWaits.h"
#include "tests/support/TempDatabase.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;
using testsupport::ExecCommitted;
using testsupport::TempDatabase;

// GoogleTest builds a new fixture object for each test, so a table dropped, a trigger created or a
// row committed in one test is not met by the next.
class DbLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CreateEmpty();
        // The table is committed here, before a test starts its own transaction on it. n2 and n4
        // differ in scale, so money is checked both in a column with fewer decimals than Currency
        // has and in one with as many.
        ExecCommitted(tmp.Db(),
                      "create table t (id integer not null primary key, n2 numeric(15,2), n4 numeric(18,4), "
                      "big bigint, d date, tm time, ts timestamp, c char(5), v varchar(40), b blob sub_type text)");
    }

    // Outlives the transactions, queries and second attachments that tests declare as locals,
    // since those go at the end of the test body and this goes with the fixture.
    TempDatabase tmp;
};

// Writes one row through named parameters and reads it back in the same transaction, which sees
// its own work without a commit. Fields are looked up in capitals and in small letters alike, so
// the lookup must ignore case.
TEST_F(DbLayer, ValuesRoundTripExactly)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("insert into t (id, n2, n4, big, d, tm, ts, c, v, b) values (:id, :n2, :n4, :big, :d, :tm, :ts, :c, :v, :b)");
    q.ParamByName("id").SetAsInteger(1);
    // A raw Currency counts ten-thousandths: 12345600 / 10000 = 1234.56. Its last two digits are
    // zero, so numeric(15,2) can hold it without rounding.
    q.ParamByName("n2").SetAsCurrency(Currency::FromRaw(12345600));          // 1234.56
    q.ParamByName("n4").SetAsCurrency(Currency::FromRaw(-12345678901LL));    // -1234567.8901
    // Above 2147483647, so a path that narrowed the value to 32 bits on the way in or out would
    // show.
    q.ParamByName("big").SetAsInt64(3000000000LL);
    q.ParamByName("d").SetAsDate(TDateTime::FromDays(0, 5000));              // time part dropped
    q.ParamByName("tm").SetAsTime(TDateTime::EncodeTime(9, 5, 7, 0));
    q.ParamByName("ts").SetAsDateTime(TDateTime::FromDateTime(QDate(2004, 7, 5), QTime(9, 5, 7, 45)));
    q.ParamByName("c").SetAsString("ab");
    // Written with comma-below letters but expected back with cedilla ones: WIN1250 has only the
    // cedilla forms of s and t, so the layer must map them instead of refusing the text.
    q.ParamByName("v").SetAsString(QString::fromUtf8("ș și ț ăâî"));
    // 40005 characters are more than the 32765 bytes a Firebird varchar can hold, so this text can
    // only travel as a blob.
    q.ParamByName("b").SetAsString(QString::fromUtf8("Țară ") + QString(40000, u'x'));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);

    q.SetSQL("select * from t where id = :id");
    q.ParamByName("id").SetAsInteger(1);
    q.Open();
    // ASSERT, not EXPECT: the reads below need a row to stand on, so the test stops here without
    // one.
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("N2").AsCurrency(), Currency::FromRaw(12345600));
    EXPECT_EQ(q.FieldByName("N4").AsCurrency(), Currency::FromRaw(-12345678901LL));
    EXPECT_EQ(q.FieldByName("n4").AsString(), "-1234567.8901");
    EXPECT_EQ(q.FieldByName("BIG").AsInt64(), 3000000000LL);
    // Day 0 with its time part gone equals a default TDateTime, and day 0 is 30 December 1899, as
    // the next check says.
    EXPECT_EQ(q.FieldByName("D").AsDateTime(), TDateTime());
    EXPECT_EQ(q.FieldByName("D").AsDate().ToDate(), QDate(1899, 12, 30));
    EXPECT_EQ(q.FieldByName("TM").AsTime().ToTime(), QTime(9, 5, 7));
    EXPECT_EQ(q.FieldByName("TS").AsDateTime().ToDateTime(), QDateTime(QDate(2004, 7, 5), QTime(9, 5, 7, 45)));
    // The server pads char(5) to five places; "ab" comes back because the trailing blanks are
    // taken off on reading.
    EXPECT_EQ(q.FieldByName("C").AsString(), "ab");
    EXPECT_EQ(q.FieldByName("V").AsString(), QString::fromUtf8("ş şi ţ ăâî"));
    EXPECT_EQ(q.FieldByName("B").AsString(), QString::fromUtf8("Ţară ") + QString(40000, u'x'));
    q.Next();
    EXPECT_TRUE(q.Eof());
    tr.Commit();
}

TEST_F(DbLayer, NullIsDistinctFromZeroAndEmpty)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("insert into t (id, n2, v) values (:id, :n2, :v)");
    q.ParamByName("id").SetAsInteger(1);
    q.ExecSQL();   // n2 and v never set: NULL
    // The same Query runs a second time with new values, now giving n2 a zero and v an empty text,
    // the two values most easily mistaken for NULL.
    q.ParamByName("id").SetAsInteger(2);
    q.ParamByName("n2").SetAsCurrency(Currency());
    q.ParamByName("v").SetAsString("");
    q.ExecSQL();
    q.SetSQL("select id, n2, v from t order by id");
    q.Open();
    EXPECT_TRUE(q.FieldByName("N2").IsNull());
    EXPECT_TRUE(q.FieldByName("V").IsNull());
    q.Next();
    EXPECT_FALSE(q.FieldByName("N2").IsNull());
    EXPECT_FALSE(q.FieldByName("V").IsNull());
    EXPECT_EQ(q.FieldByName("V").AsString(), "");

    // Asks the server itself, so that the difference is proved in the stored rows and not just in
    // what IsNull answers: row 1 counts, the zero in row 2 does not.
    q.SetSQL("select count(*) from t where n2 is null");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    tr.Commit();
}

// A 64-bit field read as a 32-bit integer must throw instead of wrapping. 2147483648 is one past
// the top and would wrap to -2147483648; 2147483647 is the last value that still passes.
TEST_F(DbLayer, IntegerOutOfRangeRaises)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("select cast(2147483648 as bigint) as x, cast(2147483647 as bigint) as y from rdb$database");
    q.Open();
    EXPECT_THROW(q.FieldByName("X").AsInteger(), Error);
    EXPECT_EQ(q.FieldByName("Y").AsInteger(), 2147483647);
    tr.Rollback();
}

// The engine knows only places, not names, so a name used twice is two places that one call must
// fill. With x = 7 the insert stores id 7 and big 70.
TEST_F(DbLayer, RepeatedParameterBindsEveryPlace)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("insert into t (id, big) values (:x, :x * 10)");
    q.ParamByName("x").SetAsInteger(7);
    q.ExecSQL();
    // Finds the row only if both places hold 7: id = 7 and big = 7 * 10. A second place left unset
    // would be NULL and match nothing. The parameter is then set as "X", so parameter names ignore
    // case too.
    q.SetSQL("select big from t where id = :x and big = :x * 10");
    q.ParamByName("X").SetAsInteger(7);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("BIG").AsInt64(), 70);
    tr.Commit();
}

TEST_F(DbLayer, ErrorsCarryTheServerText)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    // Firebird folds unquoted names to capitals, which is why the message is searched for
    // NO_SUCH_COLUMN.
    q.SetSQL("select no_such_column from t");
    try {
        q.Open();
        FAIL() << "expected an error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains("NO_SUCH_COLUMN")) << e.Message().toStdString();
    }
    // Runs in the transaction in which the select has just failed: a refused statement does not
    // end it. The first run succeeds and the second, with the same literal id, breaks the primary
    // key.
    q.SetSQL("insert into t (id) values (1)");
    q.ExecSQL();
    try {
        q.ExecSQL();
        FAIL() << "expected a key violation";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains("PRIMARY", Qt::CaseInsensitive) || e.Message().contains("unique", Qt::CaseInsensitive))
            << e.Message().toStdString();
    }
    // An unknown parameter name throws; it is neither ignored nor added, so a misspelt name cannot
    // leave a column NULL unnoticed.
    EXPECT_THROW(q.ParamByName("missing"), Error);
    tr.Rollback();
}

TEST_F(DbLayer, TextOutsideWin1250IsRefusedNamingTheField)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("insert into t (id, v) values (1, :nume)");
    // Omega has no place in WIN1250. The refusal must name the parameter, in capitals though the
    // SQL writes it small, so that the user can be told which text to correct.
    q.ParamByName("nume").SetAsString(QString::fromUtf8("Ωmega"));
    try {
        q.ExecSQL();
        FAIL() << "expected an error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains("NUME")) << e.Message().toStdString();
    }
    tr.Rollback();
}

TEST_F(DbLayer, RollbackLeavesNoRowAndCommitRetainingKeepsTheTransaction)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    Query q(d, tr);
    tr.StartTransaction();
    q.SetSQL("insert into t (id) values (1)");
    q.ExecSQL();
    tr.Rollback();
    EXPECT_FALSE(tr.Active());

    // The same Transaction and Query objects serve again after the rollback; the count of 0 shows
    // that row 1 went with it.
    tr.StartTransaction();
    q.SetSQL("select count(*) as n from t");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
    q.SetSQL("insert into t (id) values (2)");
    q.ExecSQL();
    tr.CommitRetaining();
    EXPECT_TRUE(tr.Active());
    // Undoes only what came after CommitRetaining, which is nothing. Row 2 was already committed,
    // so the count below is 1: row 2 alone, without row 1.
    tr.Rollback();

    tr.StartTransaction();
    q.SetSQL("select count(*) as n from t");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    tr.Commit();
}

TEST_F(DbLayer, GuardRollsBackWhatWasNotCommitted)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    {
        // Declared before the Query, so it is destroyed after it: the statement is let go first
        // and the rollback follows. The block ends without a commit, which is the case the guard
        // is for.
        RollbackGuard guard(tr);
        tr.StartTransaction();
        Query q(d, tr);
        q.SetSQL("insert into t (id) values (1)");
        q.ExecSQL();
    }
    EXPECT_FALSE(tr.Active());
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("select count(*) from t");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    tr.Commit();
}

TEST_F(DbLayer, TwoAttachmentsSeeEachOthersCommittedRows)
{
    auto other = tmp.Attach();
    ExecCommitted(tmp.Db(), "insert into t (id, v) values (1, 'A')");

    Transaction tr(*other);
    tr.StartTransaction();
    Query q(*other, tr);
    q.SetSQL("select v from t where id = 1");
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("V").AsString(), "A");
    q.Close();

    // read committed: a row committed by the first attachment now is visible at once
    ExecCommitted(tmp.Db(), "insert into t (id, v) values (2, 'B')");
    // This transaction began before row 2 was committed. Under snapshot isolation it would still
    // count 1; read committed gives 2.
    q.SetSQL("select count(*) from t");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
    tr.Commit();
}

// A write that meets a row another transaction holds gives up after its lock wait. The engine says the
// same for a row still held and for one changed and committed during the wait; only the first is told as
// held, whichever statement met it (an update, a delete, a select with lock at its fetch).
TEST_F(DbLayer, ARowStillHeldAfterTheWaitIsToldApartFromAChangeCommittedMeanwhile)
{
    ExecCommitted(tmp.Db(), "insert into t (id, v) values (1, 'A')");
    // The cases keep these very pointers, so comparing Holder with sterge further down tells a
    // delete from an update by address, without comparing text.
    const char *const schimba = "update t set v = 'X' where id = 1";
    const char *const sterge = "delete from t where id = 1";
    const struct
    {
        const char *Holder;   // what the other workstation does to the row first
        const char *Sql;
        bool Commits;   // the holder commits while the statement waits
        bool Held;
    } cazuri[] = {
        {schimba, "update t set v = 'Y' where id = 1", false, true},
        {schimba, "delete from t where id = 1", false, true},
        {schimba, "select v from t where id = 1 with lock", false, true},
        {schimba, "update t set v = 'Y' where id = 1", true, false},
        {schimba, "delete from t where id = 1", true, false},
        // the row deleted meanwhile: told as deleted, never in the engine's own words
        {sterge, "update t set v = 'Y' where id = 1", false, true},
        {sterge, "delete from t where id = 1", false, true},
        {sterge, "update t set v = 'Y' where id = 1", true, false},
        {sterge, "delete from t where id = 1", true, false},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(std::string(c.Holder) + " / " + c.Sql + (c.Commits ? ", committed meanwhile" : ", held"));
        auto other = tmp.Attach();
        // Declared after the second attachment, so both transactions and their queries are
        // destroyed before it.
        Transaction t1(tmp.Db()), t2(*other);
        t2.SetLockTimeout(2);
        t1.StartTransaction();
        t2.StartTransaction();
        Query q1(tmp.Db(), t1), q2(*other, t2);
        q1.SetSQL(c.Holder);
        // From here t1 holds the row uncommitted, so q2 below has to wait for it on the other
        // attachment.
        q1.ExecSQL();
        // Stays empty in the held cases, and an empty thread is not joinable, so the join further
        // down is skipped for them.
        std::thread commit;
        if (c.Commits)
            commit = std::thread([&] {
                // Long enough for q2 to be waiting already, and short enough to fall inside its
                // lock wait; a commit after the wait would turn the case into a held row.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                t1.Commit();
            });
        q2.SetSQL(c.Sql);
        try {
            q2.ExecSQL();
            ADD_FAILURE() << "no conflict";
        } catch (const RowHeldError &e) {
            EXPECT_TRUE(c.Held) << "a committed change told as a held row";
            EXPECT_EQ(e.Message(), MesajRandTinut());
            EXPECT_GT(e.ConcurrentTransaction(), 0);
        } catch (const ConflictError &e) {
            EXPECT_FALSE(c.Held) << "a held row told as a committed change";
            // A holder that deleted and committed must give RowDeletedError with its own text; one
            // that updated and committed gives a plain ConflictError. Both arrive in this handler.
            const bool deleted = c.Holder == sterge;
            EXPECT_EQ(dynamic_cast<const RowDeletedError *>(&e) != nullptr, deleted);
            EXPECT_EQ(e.Message(), deleted ? MesajRandSters() : MesajConflict());
        } catch (const Error &e) {
            ADD_FAILURE() << "told as " << e.Message().toStdString();
        }
        // Must come before t1 is touched again, since the thread uses t1 until its Commit returns.
        // A thread destroyed while still joinable would also end the whole program.
        if (commit.joinable())
            commit.join();
        t2.Rollback();
        if (t1.Active())
            t1.Rollback();
        // Puts the row back for the next case, whether it is missing after a committed delete or
        // changed by a committed update. Both transactions have ended by now; a row still held by
        // t1 would block this write too.
        ExecCommitted(tmp.Db(), "update or insert into t (id, v) values (1, 'A') matching (id)");
    }
}

// A delete the engine refuses because another table's rows still refer to the row: told in Romanian with
// the key and the referring table kept for the caller, whether the delete meets it itself or through a
// cascade; a reference to a row that does not exist stays another fault.
TEST_F(DbLayer, ARowStillReferredToIsRefusedAsInUse)
{
    // Row 1 of p is referred to by c, which has no cascade. Row 2 is referred to by row 20 of m,
    // which a delete would take along, but row 30 of n refers to that one without a cascade.
    // Deleting p 2 therefore fails on FK_N_1 in table N, a table that does not refer to p at all.
    // The statements are committed one by one because later ones build on earlier ones.
    for (const char *s : {"create table p (id integer not null primary key)",
                          "create table c (id integer not null primary key, p_id integer, "
                          "constraint fk_c_1 foreign key (p_id) references p (id))",
                          "create table m (id integer not null primary key, p_id integer, "
                          "constraint fk_m_1 foreign key (p_id) references p (id) on delete cascade)",
                          "create table n (id integer not null primary key, m_id integer, "
                          "constraint fk_n_1 foreign key (m_id) references m (id))",
                          "insert into p (id) values (1)", "insert into p (id) values (2)",
                          "insert into c (id, p_id) values (10, 1)", "insert into m (id, p_id) values (20, 2)",
                          "insert into n (id, m_id) values (30, 20)"})
        ExecCommitted(tmp.Db(), s);
    const struct
    {
        const char *Sql;
        const char *Constraint;   // empty: not told as in use
        const char *Table;
    } cazuri[] = {
        {"delete from p where id = 1", "FK_C_1", "C"},
        {"delete from p where id = 2", "FK_N_1", "N"},   // through the cascade to m
        {"insert into c (id, p_id) values (11, 99)", "", ""},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Sql);
        Transaction tr(tmp.Db());
        tr.StartTransaction();
        Query q(tmp.Db(), tr);
        q.SetSQL(c.Sql);
        try {
            q.ExecSQL();
            ADD_FAILURE() << "no refusal";
        } catch (const RowInUseError &e) {
            EXPECT_EQ(e.Constraint(), QLatin1String(c.Constraint));
            EXPECT_EQ(e.Table(), QLatin1String(c.Table));
            EXPECT_EQ(e.Message(), MesajRandFolosit(QStringLiteral("tabela %1").arg(QLatin1String(c.Table))));
            EXPECT_FALSE(e.Message().contains("FOREIGN KEY")) << e.Message().toStdString();
        } catch (const Error &e) {
            // The general error is right only for the case with an empty constraint, the insert
            // that refers to the absent row 99. A refused delete arriving here has lost its type,
            // and the check fails.
            EXPECT_STREQ(c.Constraint, "") << e.Message().toStdString();
        }
        tr.Rollback();
    }
    Transaction tr(tmp.Db());
    tr.StartTransaction();
    Query q(tmp.Db(), tr);
    // Two rows of p and one of m make 3. The refused cascade must have put back what it had
    // already removed from m.
    q.SetSQL("select (select count(*) from p) + (select count(*) from m) from rdb$database");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 3) << "nothing deleted";
    q.Close();
    tr.Rollback();
}

// A row written that refers to a row not there (deleted meanwhile elsewhere): its own error, still a
// db::Error, with the key and the table written kept and no engine English; nothing written.
TEST_F(DbLayer, AReferenceToAVanishedRowIsToldAsGone)
{
    for (const char *s : {"create table p (id integer not null primary key)",
                          "create table c (id integer not null primary key, p_id integer, "
                          "constraint fk_c_1 foreign key (p_id) references p (id))",
                          "insert into p (id) values (1)", "insert into c (id, p_id) values (10, 1)"})
        ExecCommitted(tmp.Db(), s);
    // Both ways of writing a bad reference are tried, a new row and a changed one; p holds only
    // row 1, so 99 and 98 lead nowhere.
    for (const char *sql : {"insert into c (id, p_id) values (11, 99)", "update c set p_id = 98 where id = 10"}) {
        SCOPED_TRACE(sql);
        Transaction tr(tmp.Db());
        tr.StartTransaction();
        Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        try {
            q.ExecSQL();
            ADD_FAILURE() << "no refusal";
        } catch (const ReferintaDisparutaError &e) {
            EXPECT_EQ(e.Constraint(), "FK_C_1");
            EXPECT_EQ(e.Table(), "C");
            EXPECT_EQ(e.Message(), MesajReferintaDisparuta("FK_C_1", "C"));
            EXPECT_TRUE(e.Message().startsWith("Inregistrarea la care se refera datele a fost stearsa intre timp"))
                << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains("FOREIGN KEY")) << e.Message().toStdString();
        }
        tr.Rollback();
    }
    Transaction tr(tmp.Db());
    tr.StartTransaction();
    Query q(tmp.Db(), tr);
    q.SetSQL("select count(*) from c where id = 10 and p_id = 1");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1) << "nothing written";
    q.Close();
    tr.Rollback();
}

// Opening a query must raise the count, while reading a field of the row already fetched must
// leave it alone. This makes the counter usable for checking how much work a piece of code gives
// the server.
TEST_F(DbLayer, StatementCounterCountsWorkOnTheConnection)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("select count(*) from t");
    const uint64_t before = d.StatementCount();
    q.Open();
    EXPECT_GT(d.StatementCount(), before);
    const uint64_t after = d.StatementCount();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    EXPECT_EQ(d.StatementCount(), after);
    tr.Commit();
}

TEST_F(DbLayer, KeptStatementIsPreparedOnceAndNeverHandedOutWhileItsCursorIsOpen)
{
    ExecCommitted(tmp.Db(), "insert into t (id) values (1)");
    ExecCommitted(tmp.Db(), "insert into t (id) values (2)");
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    const QString sql = QStringLiteral("select id from t order by id");

    Query &a = d.KeptStatement(tr, sql);
    a.Open();
    // The same text asked for while a's cursor is open gets a second Query. Handing out a again
    // would let the second reader move or close the first one's cursor, so b steps to 2 while a
    // stays on 1.
    Query &b = d.KeptStatement(tr, sql);   // the first is still reading
    ASSERT_NE(&a, &b);
    b.Open();
    b.Next();
    EXPECT_EQ(a.Fields(0).AsInteger(), 1);
    EXPECT_EQ(b.Fields(0).AsInteger(), 2);
    a.Close();
    b.Close();

    // Both are closed now, so either may come back, but not a third.
    Query &c = d.KeptStatement(tr, sql);
    EXPECT_TRUE(&c == &a || &c == &b);
    const uint64_t inainte = d.StatementCount();
    c.Open();
    // Exactly one unit of work, the opening itself. A statement prepared anew would count more.
    EXPECT_EQ(d.StatementCount() - inainte, 1u) << "opened without a new prepare";
    c.Close();
    // The extra statement made while the first was busy is kept as well, not dropped on closing.
    EXPECT_EQ(d.KeptStatementCount(), 2u);

    // another transaction of the same attachment runs the same statement
    tr.Commit();
    Transaction alta(d);
    alta.StartTransaction();
    Query &e = d.KeptStatement(alta, sql);
    e.Open();
    EXPECT_EQ(e.Fields(0).AsInteger(), 1);
    e.Close();
    alta.Commit();
}

TEST_F(DbLayer, KeptStatementsGoBeforeDdlOfTheirAttachmentAndWithTheAttachment)
{
    Database &d = tmp.Db();
    {
        Transaction tr(d);
        tr.StartTransaction();
        Query &q = d.KeptStatement(tr, QStringLiteral("select count(*) from t"));
        q.Open();
        q.Close();
        tr.Commit();
    }
    // The transaction it was made for has ended, yet the statement stays: it belongs to the
    // attachment, not to the transaction.
    ASSERT_EQ(d.KeptStatementCount(), 1u);
    // a statement kept on the table would hold it in use
    EXPECT_NO_THROW(ExecCommitted(d, "drop table t"));
    EXPECT_EQ(d.KeptStatementCount(), 0u);

    ExecCommitted(d, "create table u (id integer)");
    {
        Transaction tr(d);
        tr.StartTransaction();
        d.KeptStatement(tr, QStringLiteral("select count(*) from u")).Open();
        d.KeptStatement(tr, QStringLiteral("select count(*) from u")).Close();
        tr.Commit();
    }
    d.Close();
    EXPECT_EQ(d.KeptStatementCount(), 0u);
    d.Open();   // a reconnect prepares again on the new attachment
    Transaction tr(d);
    tr.StartTransaction();
    Query &q = d.KeptStatement(tr, QStringLiteral("select count(*) from u"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    q.Close();
    tr.Commit();
}

// A caller holds a kept statement while asking for others; the release that a full cache or DDL
// makes must not take the object from under it: it is prepared again at its next use.
TEST_F(DbLayer, AHeldKeptStatementSurvivesTheReleaseOfKeptStatements)
{
    ExecCommitted(tmp.Db(), "insert into t (id) values (7)");
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query &tinut = d.KeptStatement(tr, QStringLiteral("select id from t where id = :id"));
    // Set once, before the loop. The later openings return row 7 only if the parameter's value
    // outlives the release and the new prepare.
    tinut.ParamByName("id").SetAsInteger(7);
    tinut.Prepare();

    // The releasing functions capture the test's locals by reference, so they may be called only
    // within this test.
    struct Caz
    {
        const char *Nume;
        std::function<void()> Elibereaza;
    };
    const Caz cazuri[] = {
        {"explicit release", [&] { d.ReleaseKeptStatements(); }},
        {"more texts than are kept", [&] {
             // The number makes 1100 different texts, each needing a statement of its own. The
             // count found under 1000 afterwards shows that statements were released along the
             // way.
             for (int i = 0; i < 1100; ++i)
                 d.KeptStatement(tr, QStringLiteral("select %1 from rdb$database").arg(i)).Prepare();
         }},
    };
    for (const Caz &c : cazuri) {
        c.Elibereaza();
        EXPECT_LT(d.KeptStatementCount(), 1000u) << c.Nume << ": the server's statements went";
        tinut.Open();
        ASSERT_FALSE(tinut.Eof()) << c.Nume;
        EXPECT_EQ(tinut.Fields(0).AsInteger(), 7) << c.Nume;
        tinut.Close();
        // The same text must lead back to the same object: a release gives up the server's
        // statement but keeps the Query at its address, which is what keeps the reference valid.
        EXPECT_EQ(&d.KeptStatement(tr, QStringLiteral("select id from t where id = :id")), &tinut) << c.Nume;
    }
    tr.Commit();
}

// Whoever wrote in a transaction hears once how its work ended, a failed end as not committed.
TEST_F(DbLayer, TransactionEndListenersHearHowTheWorkEnded)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    Query q(d, tr);
    std::vector<int> auzit;
    // Registers one listener for the current work only. It is heard once, so it is registered
    // again after each end, the retaining ones included.
    auto asculta = [&] { tr.OnEnd([&](bool c) { auzit.push_back(c ? 1 : 0); }); };

    tr.StartTransaction();
    asculta();
    tr.CommitRetaining();
    asculta();
    tr.RollbackRetaining();
    asculta();
    tr.Commit();
    tr.StartTransaction();
    asculta();
    tr.Rollback();
    // Four registrations, four answers: commit retaining 1, rollback retaining 0, commit 1,
    // rollback 0. A listener kept past its end would add extra entries.
    EXPECT_EQ(auzit, (std::vector<int>{1, 0, 1, 0}));

    // a commit refused by a deferred check is heard as not committed, and only once
    ExecCommitted(d, "create exception e_refuz 'refuzat'");
    // The trigger fires at commits of other transactions too, but refuses only one whose own
    // context variable REFUZ is '1'. That variable lives and dies with its transaction, so
    // ordinary commits pass.
    ExecCommitted(d, "create trigger refuz_commit on transaction commit as begin "
                     "if (rdb$get_context('USER_TRANSACTION', 'REFUZ') = '1') then exception e_refuz; end");
    auzit.clear();
    tr.StartTransaction();
    asculta();
    q.SetSQL("select rdb$set_context('USER_TRANSACTION', 'REFUZ', '1') from rdb$database");
    q.Open();
    q.Close();
    EXPECT_THROW(tr.Commit(), Error);
    // The listener already heard 0 from the failed Commit. Were it told again by this rollback,
    // the list would be {0, 0}.
    tr.Rollback();
    EXPECT_EQ(auzit, (std::vector<int>{0}));
}

TEST_F(DbLayer, TransactionNumberIsTheServersAndFollowsARetainingEnd)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    // Before a start there is no server transaction to number, so asking is an error and not a
    // zero.
    EXPECT_THROW(tr.Number(), Error);
    Query q(d, tr);
    q.SetSQL("select current_transaction from rdb$database");
    // Two rounds, the first ended by Commit and the second by Rollback, so a number remembered
    // from the first round would be caught in the second.
    for (int i = 0; i < 2; ++i) {
        tr.StartTransaction();
        q.Open();
        EXPECT_EQ(tr.Number(), q.Fields(0).AsInt64());
        q.Close();
        // After a retaining end the work may go on under a new server number, so Number() is
        // compared with current_transaction again after each kind.
        for (const auto retaining : {&Transaction::CommitRetaining, &Transaction::RollbackRetaining}) {
            (tr.*retaining)();
            q.Open();
            EXPECT_EQ(tr.Number(), q.Fields(0).AsInt64());
            q.Close();
        }
        i == 0 ? tr.Commit() : tr.Rollback();
    }
}

TEST_F(DbLayer, DdlWithPsqlBodyGoesUnchanged)
{
    // The :x in the body is a PSQL variable. Were it treated as a named parameter, as in the
    // select below, the procedure would not compile. With 21 passed in, the result is 42.
    ExecCommitted(tmp.Db(),
                  "create procedure p_dublu (x integer) returns (y integer) as\n"
                  "begin\n  y = :x * 2;\n  suspend;\nend");
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("select y from p_dublu(:x)");
    q.ParamByName("x").SetAsInteger(21);
    q.Open();
    EXPECT_EQ(q.FieldByName("Y").AsInteger(), 42);
    tr.Commit();
}

TEST_F(DbLayer, DatabaseDefaultsAreWin1250Dialect3Page8192)
{
    Database &d = tmp.Db();
    Transaction tr(d);
    tr.StartTransaction();
    Query q(d, tr);
    q.SetSQL("select mon$page_size, mon$sql_dialect, (select rdb$character_set_name from rdb$database) as cs "
             "from mon$database");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 8192);
    EXPECT_EQ(q.Fields(1).AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("CS").AsString(), "WIN1250");
    tr.Commit();
}

// A file that holds no database, or one damaged, is named in Romanian and left as it was; a
// server that does not answer is named with what to check.
TEST(DbDeschidere, ABadFileOrAServerThatDoesNotAnswerIsNamedAndLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray baza;
    {
        TempDatabase t;
        t.CreateEmpty();
        ExecCommitted(t.Db(), "create table t (id integer)");
        // Closed before the file is read, so that the bytes taken are those of a complete database
        // at rest.
        t.Db().Close();
        QFile f(t.Path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        baza = f.readAll();
    }
    ASSERT_GT(baza.size(), 4 * 8192);
    // Filled by a formula, so the noise is the same on every run: byte 0 is 0 and byte 1 is 7919 &
    // 255 = 239.
    QByteArray aleator(60000, '\0');
    for (int i = 0; i < aleator.size(); ++i)
        aleator[i] = static_cast<char>((i * 7919 + i / 13) & 0xff);
    // Only the first page, the database header, is blanked; the pages after it stay as they were.
    QByteArray antetZero = baza;
    antetZero.replace(0, 8192, QByteArray(8192, '\0'));
    // The two cut files differ in where they end. With 101 pages (827392 bytes), the first keeps
    // 413796 bytes and stops inside a page; the second rounds down to 50 whole pages, 409600
    // bytes, so its size alone gives nothing away.
    const std::pair<const char *, QByteArray> cazuri[] = {
        {"text", "Lista persoanelor din strada Unirii\n"},
        {"aleator", aleator},
        {"gol", QByteArray()},
        {"trunchiat", baza.left(baza.size() / 2 + 100)},
        {"trunchiat_la_pagina", baza.left(baza.size() / 2 / 8192 * 8192)},
        {"antet_golit", antetZero},
    };
    for (const auto &[nume, continut] : cazuri) {
        const QString fisier = dir.filePath(QString::fromLatin1(nume) + ".fdb");
        {
            QFile f(fisier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(continut);
        }
        Database d;
        d.SetDatabaseName(fisier);
        d.Params() << "user_name=SYSDBA";
        try {
            d.Open();
            ADD_FAILURE() << nume << ": opened";
        } catch (const NotADatabaseError &e) {
            EXPECT_EQ(e.Message(), "Fisierul " + fisier + " nu este o baza de date a programului sau este deteriorat.")
                << nume;
        } catch (const Error &e) {
            ADD_FAILURE() << nume << ": " << e.Message().toStdString();
        }
        // Compared byte for byte after the failed opening: a damaged file may be the user's only
        // copy, so even a refused attempt must not write to it.
        QFile f(fisier);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == continut) << nume << ": the file was changed";
    }

    Database d;
    // Port 1 of this computer, where no server is expected to listen. The message must split this
    // name into address and port.
    d.SetDatabaseName("127.0.0.1/1:" + dir.filePath("server.fdb"));
    d.Params() << "user_name=SYSDBA" << "password=x";
    try {
        d.Open();
        ADD_FAILURE() << "a server on port 1 answered";
    } catch (const ConnectionLostError &e) {
        EXPECT_EQ(e.Message(), "Serverul bazei de date de la adresa 127.0.0.1, portul 1, nu raspunde. Verificati ca "
                               "serverul este pornit, ca adresa IP a serverului este corecta si ca reteaua functioneaza.");
    }
}

// A server written with its port, with a service name the system knows (as the client library takes it) or
// with neither: the port the program checks and watches is the one the client library reaches.
TEST(ServerAddressPort, DigitsOrAServiceNameTheSystemKnows)
{
    EXPECT_EQ(ServerAddress("srv:/date/Velor.FDB"), std::make_pair(QStringLiteral("srv"), QStringLiteral("3050")));
    EXPECT_EQ(ServerAddress("srv/3051:/date/Velor.FDB").second, "3051");
    EXPECT_EQ(ServerAddress("inet://srv:3052//date/Velor.FDB").second, "3052");
    EXPECT_EQ(PortNumber("3051"), 3051);
    // 0 stands for a port that cannot be used, whether the service name is unknown or the number
    // is above 65535.
    EXPECT_EQ(PortNumber("nu-exista-serviciul"), 0);
    EXPECT_EQ(PortNumber("70000"), 0);
    if (PortNumber("gds_db") == 0)
        GTEST_SKIP() << "this system's services list has no gds_db";
    EXPECT_EQ(PortNumber("gds_db"), 3050);
    // a server answering there is found answering through the name too, as the login asks first
    QTcpServer server;
    // Nothing here accepts the connection: the system completes it for a listening socket by
    // itself, and that is enough for the check to find the server answering.
    if (!server.listen(QHostAddress::LocalHost, 3050))
        GTEST_SKIP() << "port 3050 is taken here";
    EXPECT_NO_THROW(CheckServerAnswers("127.0.0.1/gds_db:/date/Velor.FDB"));
}

// A port the computer cannot turn into a number is the address's fault: told at once as such, never as a
// server that does not answer.
TEST(ServerAddressPort, APortThisComputerDoesNotKnowIsToldAsSuch)
{
    const struct
    {
        const char *nume;
        const char *cauza;
    } cazuri[] = {
        {"127.0.0.1/gds_dbx:/date/Velor.FDB", "numele de serviciu gds_dbx nu este cunoscut de acest calculator"},
        {"127.0.0.1/70000:/date/Velor.FDB", "portul 70000 nu este valid"},
    };
    for (const auto &c : cazuri) {
        Database d;
        d.SetDatabaseName(QString::fromLatin1(c.nume));
        d.Params() << "user_name=SYSDBA" << "password=x";
        const auto inceput = std::chrono::steady_clock::now();
        try {
            d.Open();
            ADD_FAILURE() << c.nume << ": attached";
        } catch (const ConnectionLostError &e) {
            ADD_FAILURE() << c.nume << ": told as a server that does not answer: " << e.Message().toStdString();
        } catch (const Error &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.cauza))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("scrieti portul, de exemplu 3050: 127.0.0.1/3050:"))
                << e.Message().toStdString();
        }
        // A wait for an answer would last about the whole connect time-out. Ending at least five
        // seconds short of it shows that the address was refused without waiting.
        EXPECT_LT(std::chrono::steady_clock::now() - inceput, std::chrono::seconds(ConnectTimeoutSeconds - 5)) << c.nume;
    }
}
