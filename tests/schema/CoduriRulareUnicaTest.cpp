/*
 * Checks the driver of the run-once codes with small registries built inside each test, on a
 * database that holds only the tables the driver and these codes touch. A code leaves its trace as
 * rows in t, its recording as a GUID in rulare_initializari, and the two are compared after the
 * run. The cases cover repeated starts, a code that fails, a GUID used twice and a second start
 * working at the same time.
 */
#include "platform/db/Error.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "tests/support/TempDatabase.h"

#include <QScopeGuard>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace schema;
using testsupport::ExecCommitted;

class CoduriRulare : public ::testing::Test
{
protected:
    // The primary key on guid is what refuses a second recording of the same code. The null in uac
    // is the known starting value that tests expect to find again after a run.
    void SetUp() override
    {
        tmp.CreateEmpty();
        ExecCommitted(tmp.Db(), "create table rulare_initializari (guid varchar(64) not null primary key)");
        ExecCommitted(tmp.Db(), "create table t (a integer)");
        ExecCommitted(tmp.Db(), "create table configurare (uac char(1))");
        ExecCommitted(tmp.Db(), "insert into configurare values (null)");
        ExecCommitted(tmp.Db(), "create table sectiuni_accese (id_sectiune integer, denumire varchar(128), grupa_acces integer)");
    }

    int count(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        q.Open();
        int n = q.Fields(0).AsInteger();
        tr.Commit();
        return n;
    }

    // When the driver throws, the check on TR is not reached; a test that expects an error has to
    // make it itself.
    void run(const RegistruCoduri &r)
    {
        RuleazaCodurileGenerice(Q, Q2, Q3, TR, r);
        EXPECT_FALSE(TR.Active());
    }

    // TR and the queries are built on tmp, so tmp has to stay declared first: members are
    // destroyed in reverse order, queries and transaction before the database.
    testsupport::TempDatabase tmp;
    db::Transaction TR{tmp.Db()};
    db::Query Q{tmp.Db(), TR}, Q2{tmp.Db(), TR}, Q3{tmp.Db(), TR};
};

// The value is captured by copy because the body runs long after this function has returned. It
// doesn't commit; that is left to the driver.
static CorpCod inserts(int value)
{
    return [value](db::Query &Q, db::Query &, db::Query &, db::Transaction &) {
        Q.SetSQL("insert into t (a) values (:a)");
        Q.ParamByName("a").SetAsInteger(value);
        Q.ExecSQL();
    };
}

TEST_F(CoduriRulare, EachCodeAppliesOnceAndInOrder)
{
    RegistruCoduri r;
    r.Adauga(2, "{00000000-0000-0000-0000-000000000002}", inserts(2));
    r.Adauga(1, "{00000000-0000-0000-0000-000000000001}", inserts(1));
    r.Adauga(3, QString(), inserts(3));   // no GUID: an empty routine
    // Two starts leave 2 rows and 2 GUIDs: codes 1 and 2 once each, and code 3 neither run nor
    // recorded.
    run(r);
    run(r);
    EXPECT_EQ(count("select count(*) from t"), 2);
    EXPECT_EQ(count("select count(*) from rulare_initializari"), 2);
    EXPECT_EQ(count("select min(a) from t"), 1);
    // the audit switch is put back as it was
    EXPECT_EQ(count("select count(*) from configurare where uac is null"), 1);
}

TEST_F(CoduriRulare, AFailingCodeKeepsNothingAndStopsTheDriver)
{
    RegistruCoduri r;
    r.Adauga(1, "{A}", inserts(1));
    r.Adauga(2, "{B}", [](db::Query &Q, db::Query &, db::Query &, db::Transaction &) {
        Q.SetSQL("insert into t (a) values (5)");
        Q.ExecSQL();
        // The table doesn't exist, so the code fails after its first insert has succeeded. That
        // row 5 must vanish with the rollback: one row in t is code 1's, and code 3 is not
        // reached.
        Q.SetSQL("insert into nimic values (1)");
        Q.ExecSQL();
    });
    r.Adauga(3, "{C}", inserts(3));
    EXPECT_THROW(run(r), db::Error);
    EXPECT_EQ(count("select count(*) from t"), 1);
    EXPECT_EQ(count("select count(*) from rulare_initializari"), 1);
}

// Once 105 is recorded, 106 finds its own GUID already there and is passed over.
TEST_F(CoduriRulare, SharedGuidRunsOnlyTheFirstCode)
{
    RegistruCoduri r;
    r.Adauga(105, "{SAME}", inserts(1));
    r.Adauga(106, "{SAME}", inserts(2));
    run(r);
    EXPECT_EQ(count("select count(*) from t"), 1);
}

TEST_F(CoduriRulare, AccessSectionWithoutGroupIsNull)
{
    RegistruCoduri r;
    r.Adauga(2, "{S}", [](db::Query &Q, db::Query &, db::Query &, db::Transaction &) {
        // A group of -1 is stored as null, while 12 in the next call is stored as given.
        AdaugaSectiuneAcces(2, "SECTIUNEA PERSOANE", -1, Q);
        AdaugaSectiuneAcces(13, "Acces VMG", 12, Q);
    });
    run(r);
    EXPECT_EQ(count("select count(*) from sectiuni_accese where grupa_acces is null"), 1);
    EXPECT_EQ(count("select grupa_acces from sectiuni_accese where id_sectiune = 13"), 12);
}

// Another start records the code while this one is at work on it (a start that recorded it without the
// configuration row): this start's insert of the GUID is refused by the key, once the other has committed
// or while it waits for that commit. The other's run stands: this one's work is rolled back, no error,
// and the driver goes on.
TEST_F(CoduriRulare, AGuidRecordedByAnotherStartDuringTheCodeIsThatStartsRun)
{
    const QString kA = QStringLiteral("{A}");
    const struct { const char *nume; int commitDupaMs; } cazuri[] = {
        {"committed before the insert", -1},
        {"committed while the insert waits", 300},
    };
    // The listener refers to local variables of this test, so it must be removed however the test
    // ends.
    const auto faraAscultare = qScopeGuard([] { AscultaCodurile({}); });
    for (const auto &caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        ExecCommitted(tmp.Db(), "delete from t");
        ExecCommitted(tmp.Db(), "delete from rulare_initializari");
        // The other start needs its own attachment and transaction to be a real rival for the key.
        auto alta = tmp.Attach();
        db::Transaction trAlta(*alta);
        db::Query qAlta(*alta, trAlta);
        std::thread commit;
        AscultaCodurile([&](PasCod pas, const QString &guid) {
            // Only the moment before {A} is recorded matters; {B} goes through undisturbed, which
            // lets the test see the driver go on.
            if (pas != PasCod::InainteDeInregistrare || guid != kA)
                return;
            trAlta.StartTransaction();
            qAlta.SetSQL("insert into rulare_initializari (guid) values (:guid)");
            qAlta.ParamByName("guid").SetAsString(kA);
            qAlta.ExecSQL();
            if (caz.commitDupaMs < 0)
                trAlta.Commit();
            else
                commit = std::thread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(caz.commitDupaMs));
                    trAlta.Commit();
                });
        });
        RegistruCoduri r;
        r.Adauga(1, kA, inserts(1));
        r.Adauga(2, "{B}", inserts(2));
        EXPECT_NO_THROW(run(r));
        // The thread uses trAlta and caz by reference, and destroying a thread not yet joined ends
        // the program, so it is joined before the checks and the end of the loop body.
        if (commit.joinable())
            commit.join();
        AscultaCodurile({});
        EXPECT_EQ(count("select count(*) from t where a = 1"), 0) << "this start's work of the code rolled back";
        EXPECT_EQ(count("select count(*) from t where a = 2"), 1) << "the driver went on";
        // {A} comes from the other start and {B} from this one.
        EXPECT_EQ(count("select count(*) from rulare_initializari"), 2);
        EXPECT_EQ(count("select count(*) from configurare where uac is null"), 1);
    }
}

// A key refused inside a code that nobody recorded is the code's own fault: it stays an error.
TEST_F(CoduriRulare, AKeyRefusedInACodeNobodyRecordedStaysAnError)
{
    ExecCommitted(tmp.Db(), "create table u (a integer not null primary key)");
    RegistruCoduri r;
    r.Adauga(1, "{D}", [](db::Query &Q, db::Query &, db::Query &, db::Transaction &) {
        Q.SetSQL("insert into u (a) values (1)");
        Q.ExecSQL();
        // Running the same insert again breaks the key of u, not that of rulare_initializari. The
        // first row goes too, since the whole code is rolled back.
        Q.ExecSQL();
    });
    r.Adauga(2, "{E}", inserts(2));
    EXPECT_THROW(run(r), db::Error);
    EXPECT_FALSE(TR.Active());
    EXPECT_EQ(count("select count(*) from u"), 0);
    EXPECT_EQ(count("select count(*) from rulare_initializari"), 0);
}
