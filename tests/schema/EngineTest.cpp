/*
 * Checks how ActualizeazaMetaData takes a database from the version in configurare.db_ver to a
 * target version, using small made-up steps on an otherwise empty database. A test registers steps
 * in a RegistruPasi, sets the starting version and calls run; the steps write rows to jurnal, and
 * journal() and scalar() then read back what was really committed. The cases cover the order of
 * the steps, refused versions, and what remains after a failure under the different transaction
 * groupings. They also cover running a step again and the message that reaches the user.
 */
#include "platform/db/Error.h"
#include "schema/UActualizareMetaData.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

class Engine : public ::testing::Test
{
protected:
    // configurare is left without a row on purpose: a test calls setVersion first, and the one
    // about an absent version relies on the empty table.
    void SetUp() override
    {
        tmp.CreateEmpty();
        ExecCommitted(tmp.Db(), "create table configurare (db_ver integer)");
        ExecCommitted(tmp.Db(), "create table jurnal (pas integer, ordine integer)");
        ExecCommitted(tmp.Db(), "create generator g_jurnal");
    }

    void setVersion(int v)
    {
        // The old row goes first, so the table holds a single version however many cases a test
        // runs.
        ExecCommitted(tmp.Db(), "delete from configurare");
        ExecCommitted(tmp.Db(), QString("insert into configurare values (%1)").arg(v));
    }

    // For queries that return at least one row; the first column of the first row is read without
    // looking at Eof.
    int scalar(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        q.Open();
        int v = q.Fields(0).AsInteger();
        tr.Commit();
        return v;
    }

    QList<int> journal()
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        // Sorted by ordine because a table has no order of its own; the result is the sequence in
        // which the steps ran.
        q.SetSQL("select pas from jurnal order by ordine");
        QList<int> out;
        for (q.Open(); !q.Eof(); q.Next())
            out << q.Fields(0).AsInteger();
        tr.Commit();
        return out;
    }

    void run(const RegistruPasi &r, int final = 149)   // where the journal chain below ends
    {
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        ActualizeazaMetaData(tr, q, r, final);
        // Reached when the upgrade succeeds: it must hand the transaction back closed. If it
        // throws, the exception goes through to the test.
        EXPECT_FALSE(tr.Active());
    }

    testsupport::TempDatabase tmp;
};

// The jumps of the real chain, on steps that only write to a journal.
RegistruPasi jumps()
{
    RegistruPasi r;
    // The step number is captured by value, since the returned function is called long after this
    // one has ended. The generator is not reset between cases, so ordine keeps growing, and only
    // its order counts.
    auto logs = [](int step) {
        return [step](ContextPas &c) { c.Sql(QString("insert into jurnal values (%1, gen_id(g_jurnal, 1))").arg(step)); };
    };
    r.Pas(69, Grupare::PasIntreg, logs(69));
    // The fourth value is the step taken next: 70 goes to 72, 73 to 78, and 100 to 101 although
    // its third value is 102. For 102, the last one, the third value is 149, the version on which
    // the chain ends.
    r.Adauga({70, Grupare::PasIntreg, 72, 72, logs(70)});
    r.Pas(72, Grupare::PasIntreg, logs(72));
    r.Adauga({73, Grupare::PasIntreg, 74, 78, logs(73)});
    r.Pas(78, Grupare::PasIntreg, logs(78));
    // Has no work to do and so writes nothing to the journal: a start at 79 shows 80 as its first
    // entry.
    r.Adauga({79, Grupare::FaraTranzactie, 0, 80, nullptr});
    r.Pas(80, Grupare::PasIntreg, logs(80));
    r.Adauga({81, Grupare::PasIntreg, 100, 100, logs(81)});
    r.Adauga({100, Grupare::PasIntreg, 102, 101, logs(100)});
    r.Pas(101, Grupare::PasIntreg, logs(101));
    r.Adauga({102, Grupare::PeComanda, 149, 0, logs(102)});
    return r;
}

} // namespace

TEST_F(Engine, WalksTheChainWithItsJumps)
{
    struct Case { int start; QList<int> steps; };
    const Case cases[] = {
        {69, {69, 70, 72, 73, 78, 80, 81, 100, 101, 102}},
        {70, {70, 72, 73, 78, 80, 81, 100, 101, 102}},
        {79, {80, 81, 100, 101, 102}},
        {101, {101, 102}},
        {102, {102}},
        {149, {}},
    };
    for (const Case &c : cases) {
        ExecCommitted(tmp.Db(), "delete from jurnal");
        setVersion(c.start);
        run(jumps());
        EXPECT_EQ(journal(), c.steps) << "start " << c.start;
        EXPECT_EQ(scalar("select db_ver from configurare"), 149) << "start " << c.start;
    }
}

TEST_F(Engine, RefusesVersionsItDoesNotKnow)
{
    // 71 lies inside the range, but the chain jumps from 70 to 72 and has no such step. 0, 1 and
    // -1 come before the first step, 150 and 1000 after the target. Each must be refused before
    // anything runs, with the stored version unchanged.
    for (int v : {71, 0, 1, -1, 150, 1000}) {
        setVersion(v);
        try {
            run(jumps());
            FAIL() << v;
        } catch (const db::Error &e) {
            if (v > 149)   // a newer database: both versions and what to do
                EXPECT_EQ(e.Message(), QStringLiteral("Versiunea bazei de date %1 (%2) este inaintea versiunii curente "
                                                      "a programului (149): instalati versiunea noua a programului.")
                                           .arg(tmp.Path())
                                           .arg(v));
            else
                EXPECT_EQ(e.Message(), "Versiunea bazei de date este inaintea versiunii curente");
        }
        EXPECT_EQ(scalar("select db_ver from configurare"), v);
        EXPECT_EQ(journal().size(), 0);
    }
}

TEST_F(Engine, PerStatementStepKeepsWhatItCommittedBeforeTheFailure)
{
    RegistruPasi r;
    r.Pas(10, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql("insert into jurnal values (1, 1)");
        c.Sql("insert into jurnal values (2, 2)");
        c.Sql("insert into tabela_inexistenta\nvalues (3)");
        c.Sql("insert into jurnal values (4, 4)");
    });
    setVersion(10);
    try {
        run(r, 11);
        FAIL();
    } catch (const db::Error &e) {
        // The statement is quoted as TextComanda gives it, with CR LF after each line, the last
        // included.
        EXPECT_EQ(e.Message(), "Nu am putut opera pe Metadata comanda: \"insert into tabela_inexistenta\r\nvalues (3)\r\n\"");
    }
    // Rows 1 and 2 were committed one by one, and 4 was not reached. A step run twice would show 1
    // and 2 twice, so this refused insert gets no second run, unlike the refused alter table
    // further down.
    EXPECT_EQ(journal(), (QList<int>{1, 2}));
    EXPECT_EQ(scalar("select db_ver from configurare"), 10);
}

TEST_F(Engine, OneTransactionStepKeepsNothingOnFailure)
{
    for (Grupare g : {Grupare::PasIntreg, Grupare::PasApoiVersiune}) {
        ExecCommitted(tmp.Db(), "delete from jurnal");
        RegistruPasi r;
        r.Pas(80, g, [](ContextPas &c) {
            c.Sql("insert into jurnal values (1, 1)");
            // Fails on converting 'x' to an integer. The valid row before it must disappear too,
            // under both groupings.
            c.Sql("insert into jurnal values ('x', 2)");
        });
        setVersion(80);
        try {
            run(r, 81);
            FAIL();
        } catch (const db::Error &e) {
            EXPECT_EQ(e.Message(), "Nu am putut opera pe Metadata comanda: \"insert into jurnal values ('x', 2)\r\n\"");
        }
        EXPECT_TRUE(journal().isEmpty());
        EXPECT_EQ(scalar("select db_ver from configurare"), 80);
    }
}

TEST_F(Engine, CommitRetainingPointSurvivesALaterFailure)
{
    RegistruPasi r;
    r.Pas(70, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("insert into jurnal values (1, 1)");
        c.CommitRetaining();
        c.Sql("insert into jurnal values (2, 2)");
        // Division by zero fails the step after its second insert. Row 2 is undone and row 1
        // stays, while the version remains 70, so a later run starts the step from its beginning
        // and meets row 1 again.
        c.Sql("select 1/0 from rdb$database");
    });
    setVersion(70);
    EXPECT_THROW(run(r, 71), db::Error);
    EXPECT_EQ(journal(), (QList<int>{1}));
    EXPECT_EQ(scalar("select db_ver from configurare"), 70);
}

// A one-transaction step cut off after its commit-retaining point runs again from its start:
// the objects that point kept are passed over, the rest is made.
TEST_F(Engine, OneTransactionStepRunAgainPassesOverWhatItsFirstCommitKept)
{
    RegistruPasi r;
    // Captured by reference, so the same registered step is cut off in the first run and goes to
    // its end in the second.
    bool taie = true;
    r.Pas(70, Grupare::PasIntreg, [&](ContextPas &c) {
        c.Sql("create table nou (id integer not null)");
        c.Sql("alter table nou add constraint pk_nou primary key (id)");
        c.Sql("create generator g_nou");
        c.CommitRetaining();
        if (taie)
            throw db::Error("cut off");
        c.Sql("alter table nou add nume varchar(10)");
        c.Sql("alter table jurnal drop ordine");
    });
    setVersion(70);
    EXPECT_THROW(run(r, 71), db::Error);
    // Names written without quotes are stored in capitals in the system tables, hence 'PK_NOU' for
    // pk_nou.
    EXPECT_EQ(scalar("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'PK_NOU'"), 1);
    EXPECT_EQ(scalar("select db_ver from configurare"), 70);
    taie = false;
    run(r, 71);
    // Two columns, id and nume, show that the second run passed over the create table and still
    // did what comes after the cut. jurnal is left with pas alone, so journal() cannot be used
    // from here on.
    EXPECT_EQ(scalar("select count(*) from rdb$relation_fields where rdb$relation_name = 'NOU'"), 2);
    EXPECT_EQ(scalar("select count(*) from rdb$relation_fields where rdb$relation_name = 'JURNAL'"), 1);
    EXPECT_EQ(scalar("select db_ver from configurare"), 71);
}

// What a step's helper runs outside the statement rule fails with the engine's text:
// the clerk reads it inside a sentence naming the step.
TEST_F(Engine, EngineErrorOutsideAStatementReachesTheClerkWrapped)
{
    RegistruPasi r;
    r.Pas(10, Grupare::PeComanda, [](ContextPas &c) {
        c.Tr.StartTransaction();
        c.Q.SetSQL("select x from tabela_inexistenta");
        try {
            c.Q.Open();
        } catch (...) {
            // The step opened this transaction by hand, so it closes it before passing the same
            // exception on.
            c.Tr.Rollback();
            throw;
        }
    });
    setVersion(10);
    try {
        run(r, 11);
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.Message().startsWith("Actualizarea bazei de date s-a oprit la pasul 10. Motivul: ")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("TABELA_INEXISTENTA", Qt::CaseInsensitive)) << e.Message().toStdString();
    }
}

// A metadata update the engine refuses gets one more run of its step on a new attachment
// (what a creation killed mid-commit needs); one refused again reaches the clerk as before.
TEST_F(Engine, StepRefusedByTheEngineRunsOnceMoreOnANewAttachment)
{
    struct Caz
    {
        int refuzuri;
        bool reuseste;
    };
    // With one refusal the second run succeeds and the version becomes 11. With two, both runs
    // fail, no third one follows and the version stays 10. In either case the step has run exactly
    // twice.
    for (const Caz &k : {Caz{1, true}, Caz{2, false}}) {
        SCOPED_TRACE(k.refuzuri);
        ExecCommitted(tmp.Db(), "delete from jurnal");
        int rulari = 0;
        QList<int> conexiuni;
        RegistruPasi r;
        r.Pas(10, Grupare::PeComanda, [&](ContextPas &c) {
            // Notes which attachment this run is on. The transaction is closed again before c.Sql,
            // which under this grouping commits statement by statement.
            c.Q.SetSQL("select current_connection from rdb$database");
            c.Tr.StartTransaction();
            c.Q.Open();
            conexiuni << c.Q.Fields(0).AsInteger();
            c.Q.Close();
            c.Tr.Rollback();
            c.Sql("insert into jurnal values (1, 1)");
            // The counter rises on every run, so the first refuzuri runs meet a table that does
            // not exist. The insert before it is already committed then, and the repeated run
            // makes it once more: a step of this kind must bear being run twice.
            if (++rulari <= k.refuzuri)
                c.Sql("alter table tabela_inexistenta add x integer");
        });
        setVersion(10);
        if (k.reuseste) {
            run(r, 11);
            EXPECT_EQ(scalar("select db_ver from configurare"), 11);
        } else {
            try {
                run(r, 11);
                FAIL();
            } catch (const db::Error &e) {
                EXPECT_EQ(e.Message(), "Nu am putut opera pe Metadata comanda: \"alter table tabela_inexistenta add x integer\r\n\"");
            }
            EXPECT_EQ(scalar("select db_ver from configurare"), 10);
        }
        EXPECT_EQ(rulari, 2);
        // Fatal, because the two elements are indexed next.
        ASSERT_EQ(conexiuni.size(), 2);
        EXPECT_NE(conexiuni[0], conexiuni[1]);
    }
}

TEST_F(Engine, MissingOrNullVersionRunsNothing)
{
    RegistruPasi r = jumps();
    EXPECT_THROW(run(r), db::Error);   // empty CONFIGURARE
    ExecCommitted(tmp.Db(), "insert into configurare values (null)");
    EXPECT_THROW(run(r), db::Error);
    EXPECT_TRUE(journal().isEmpty());
}

TEST(EngineText, EveryLineEndsWithCrLf)
{
    EXPECT_EQ(TextComanda("a\nb"), "a\r\nb\r\n");
    // Text that already has CR LF comes back unchanged, with no second CR and no extra line at the
    // end.
    EXPECT_EQ(TextComanda("a\r\nb\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(TextComanda("one"), "one\r\n");
}
