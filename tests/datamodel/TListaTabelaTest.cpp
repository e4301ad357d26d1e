/*
 * Checks the in-memory table lists against a temporary real database, with one or two stations
 * playing separate workstations. A list keeps master rows found by key and a sorted set of copies
 * that readers walk; with checking on, a read looks at the table's counter and takes over what
 * changed. Writes go through the list inside a transaction opened by the test, which then compares
 * memory with the table after a commit, a rollback or a failed statement. The list constructors
 * take no connection, so a station has to be the active one when its list is built, read or
 * written.
 */
#include "BazaTest.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;

namespace {

// Removes whitespace from both sides of an SQL comparison, so the tests pin the names, their order
// and the punctuation but not the layout of the generated text.
QString faraSpatii(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// Builds a street that has not been saved: its key stays -1 until an insert assigns one. Tests
// that need a value rather than a shared row dereference the result and work on that copy.
std::shared_ptr<TSTRAZI> strada(int localitate, const QString &denumire)
{
    auto s = std::make_shared<TSTRAZI>();
    s->InitializarePozitieNoua();
    s->ID_LOCALITATE = localitate;
    s->DENUMIRE = denumire;
    return s;
}

// Keeps the list's own order, so comparing the result with a literal list checks the contents and
// the sorting in one step.
QStringList denumiri(const CopiiLista<TSTRAZI> &l)
{
    QStringList r;
    for (const auto &s : l)
        r << s->DENUMIRE;
    return r;
}

} // namespace

// Gives each test its own database with one station, A, already connected as user ana.
class ListaTabela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database must be prepared before a station attaches to it.
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<Statie>(tmp, QStringLiteral("ana"));
        // Town 1 is the parent of the streets that strada(1, ...) builds, and the row whose delete
        // is refused in ARefusedDeleteKeepsTheRow.
        A->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                "VALUES (1, 'Deva', 'ana', 'PC')");
    }

    // A write as the callers make it: their own transaction, committed.
    template <class F>
    void scrie(Statie &s, F &&f)
    {
        // The station written through stays active afterwards, which is why tests activate B again
        // after a write by A.
        s.Activeaza();
        // If the callback throws, Commit is skipped and the guard rolls the transaction back. An
        // ASSERT inside the callback only leaves the callback, so the commit still runs.
        db::RollbackGuard g(s.DM->TR);
        s.DM->TR.StartTransaction();
        f(s.DM->Q);
        s.DM->TR.Commit();
    }

    // The count grows over the life of the connection, so tests take it before and after a step
    // and compare the difference.
    uint64_t instructiuni(Statie &s) const { return s.DM->DB.StatementCount(); }

    // Declared before A so that it is destroyed after it: the station disconnects while its
    // database still exists.
    testsupport::TempDatabase tmp;
    std::unique_ptr<Statie> A;
};

// Pins the generated statements. The select leaves out UTILIZATOR and CALCULATOR, which the insert
// and update do write, and the update uses the key only in its WHERE part.
TEST_F(ListaTabela, GeneratesTheFiveTextsOfTheTable)
{
    TListaSTRAZI l(false);
    EXPECT_EQ(faraSpatii(l.SQL()), faraSpatii("SELECT   ID_STRADA, ID_LOCALITATE, DENUMIRE FROM   STRAZI"));
    EXPECT_EQ(faraSpatii(l.SQL_INSERT()),
              faraSpatii("INSERT INTO STRAZI   (     ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR   ) "
                         "VALUES   (     :ID_STRADA, :ID_LOCALITATE, :DENUMIRE, :UTILIZATOR, :CALCULATOR   )"));
    EXPECT_EQ(faraSpatii(l.SQL_UPDATE()),
              faraSpatii("UPDATE   STRAZI SET   ID_LOCALITATE = :ID_LOCALITATE,DENUMIRE = :DENUMIRE,"
                         "UTILIZATOR = :UTILIZATOR,CALCULATOR = :CALCULATOR WHERE   ID_STRADA = :ID_STRADA "));
    EXPECT_EQ(faraSpatii(l.SQL_DELETE()), faraSpatii("DELETE FROM STRAZI WHERE ID_STRADA = :ID_STRADA"));
    // Compared without faraSpatii, so here the spacing and the lower case count too.
    EXPECT_EQ(l.SQL_DELETE_UPDATE(),
              "insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:u, :c, :t)");

    // a table without writer columns writes only its own
    TListaSUGESTIE s(false);
    EXPECT_EQ(faraSpatii(s.SQL_INSERT()),
              faraSpatii("INSERT INTO SUGESTIE   (     ID_SUGESTIE, LOCATIE, TEXT, CLASIFICARE   ) VALUES   (     "
                         ":ID_SUGESTIE, :LOCATIE, :TEXT, :CLASIFICARE   )"));
    EXPECT_EQ(faraSpatii(s.SQL_UPDATE()),
              faraSpatii("UPDATE   SUGESTIE SET   LOCATIE = :LOCATIE,TEXT = :TEXT,CLASIFICARE = :CLASIFICARE WHERE   "
                         "ID_SUGESTIE = :ID_SUGESTIE "));
}

// Measures the counter read on its own first, then requires a second Lista() to cost exactly the
// same, which leaves no room for a select of rows.
TEST_F(ListaTabela, ANeverWrittenTableLoadsNothingAndThenCostsOnlyTheCounterRead)
{
    TListaSTRAZI l(true);
    // Zero is the counter of a table that has had no writes.
    EXPECT_EQ(l.HashCurent(), 0);
    EXPECT_TRUE(l.Lista().isEmpty());

    const uint64_t inainte = instructiuni(*A);
    // Called directly for its cost alone; the value it returns is not needed.
    CitesteHashTabela(QStringLiteral("STRAZI"));
    const uint64_t costContor = instructiuni(*A) - inainte;

    const uint64_t start = instructiuni(*A);
    l.Lista();
    EXPECT_EQ(instructiuni(*A) - start, costContor);
    EXPECT_FALSE(GlobalTR->Active()) << "the list's own read transaction is rolled back";
}

// Follows changes made by A into B's list: new rows, a rename and a delete, then the audit rows
// they leave, and last a pause during which B must not notice anything.
TEST_F(ListaTabela, AnotherWorkstationsInsertUpdateAndDeleteReachTheNextRead)
{
    // B is created first and A activated afterwards, so that each list is built while its own
    // station is the active one.
    Statie B(tmp, QStringLiteral("bogdan"));
    TListaSTRAZI listaB(true);
    A->Activeaza();
    TListaSTRAZI listaA(true);

    int idPastrat = 0, idSters = 0;
    scrie(*A, [&](db::Query &q) {
        // FaInsert returns the key drawn for the row, which is how the later steps find it again.
        idPastrat = listaA.FaInsert(strada(1, "Unirii"), q);
        idSters = listaA.FaInsert(strada(1, "Garii"), q);
    });

    B.Activeaza();
    // Garii was inserted second but comes first, because the copies are sorted by name.
    ASSERT_EQ(denumiri(listaB.Lista()), QStringList({"Garii", "Unirii"}));
    TListaSTRAZI::PtrRand masterB;
    ASSERT_TRUE(listaB.GetSTRAZI(idPastrat, masterB));

    scrie(*A, [&](db::Query &q) {
        TListaSTRAZI::PtrRand m;
        ASSERT_TRUE(listaA.GetSTRAZI(idPastrat, m));
        TSTRAZI copie = *m;
        copie.DENUMIRE = "Unirii Noi";
        // A false writer placed on the row on purpose: the audit check further down must find ana,
        // the station's own user, in its place.
        copie.UTILIZATOR = "cineva";
        listaA.FaUpdate(copie, q);
        TListaSTRAZI::PtrRand sters;
        ASSERT_TRUE(listaA.GetSTRAZI(idSters, sters));
        listaA.FaDelete(*sters, q);
    });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0) << "the delete marker is removed again";
    // One lasting record of the delete stays behind in HASH_DELETED after the temporary marker has
    // gone.
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM HASH_DELETED WHERE DEN_TABELA = 'STRAZI'"), 1);

    B.Activeaza();
    // Dirties B's master before the refresh. Without this the fields would be empty anyway, and
    // the checks below could not tell that the refresh clears them.
    masterB->UTILIZATOR = "x";
    masterB->CALCULATOR = "y";
    // This read triggers the refresh; the checks on masterB below depend on it having run.
    EXPECT_EQ(denumiri(listaB.Lista()), QStringList({"Unirii Noi"}));
    TListaSTRAZI::PtrRand dupa;
    ASSERT_TRUE(listaB.GetSTRAZI(idPastrat, dupa));
    EXPECT_EQ(dupa.get(), masterB.get()) << "the master row is overwritten in place";
    EXPECT_EQ(masterB->DENUMIRE, "Unirii Noi");
    EXPECT_TRUE(masterB->UTILIZATOR.isEmpty());
    EXPECT_TRUE(masterB->CALCULATOR.isEmpty());
    EXPECT_FALSE(listaB.GetSTRAZI(idSters, dupa));

    // written by A, the audit trail holds A's writer, not what the row object carried: one
    // update (the delete's marking update logs nothing) and the delete itself
    for (int operatiune : {2, 3})
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM URMARIRE WHERE OPERATIUNE = %1 AND UTILIZATOR = 'ana' "
                                          "AND CALCULATOR = '%2'")
                               .arg(operatiune)
                               .arg(NumeCalculatorLocal())),
                  1)
            << operatiune;
    // Counts updates by any writer. Together with the filtered count above it shows that the
    // single logged update is ana's and that the delete added no second one.
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM URMARIRE WHERE OPERATIUNE = 2"), 1);

    // paused, B asks the database nothing and sees nothing new
    scrie(*A, [&](db::Query &q) { listaA.FaInsert(strada(1, "Noua"), q); });
    B.Activeaza();
    // From here B answers from memory: it still counts one street although A has committed Noua,
    // and its statement count stands still.
    listaB.StopValidareHash(false);
    const uint64_t inainte = instructiuni(B);
    EXPECT_EQ(listaB.Lista().Count(), 1);
    EXPECT_EQ(instructiuni(B), inainte);
    listaB.StartValidareHash();
    // Resuming does not lose what happened during the pause: the first checked read brings Noua
    // in, making two rows.
    EXPECT_EQ(listaB.Lista().Count(), 2);
}

// Repeats an insert and a delete seen from another station with the counter set above 2147483647,
// the largest signed 32-bit value.
TEST_F(ListaTabela, CountersBeyondThirtyTwoBitsWork)
{
    // Narrowed to a signed 32-bit integer, 3000000000 would wrap to -1294967296, and comparisons
    // with the last counter seen would go wrong.
    A->Exec("SET GENERATOR G_HASH TO 3000000000");
    Statie B(tmp, QStringLiteral("bogdan"));
    TListaSTRAZI listaB(true);
    A->Activeaza();
    TListaSTRAZI listaA(true);
    scrie(*A, [&](db::Query &q) { listaA.FaInsert(strada(1, "Mare"), q); });
    B.Activeaza();
    EXPECT_EQ(listaB.Lista().Count(), 1);
    EXPECT_GT(listaB.HashCurent(), 3000000000LL);
    // The row to delete is read inside the open transaction, through the same list that then
    // deletes it.
    scrie(*A, [&](db::Query &q) { listaA.FaDelete(*listaA.Lista()[0], q); });
    B.Activeaza();
    EXPECT_EQ(listaB.Lista().Count(), 0);
}

// Shows the order of calls for a bulk insert: start, one call per row, stop, commit. The rows get
// their keys at once, but memory changes only at the stop.
TEST_F(ListaTabela, BulkInsertsReachTheCacheOnlyAtTheStop)
{
    TListaSTRAZI l(true);
    db::DataModule &dm = *A->DM;
    db::RollbackGuard g(dm.TR);
    dm.TR.StartTransaction();
    l.FaInsertMasivStart(dm.Q1, dm.Q2);
    // Checking is paused while the rows are written and resumed just before the stop.
    l.StopValidareHash(true);
    for (const char *n : {"A1", "A2", "A3"}) {
        TSTRAZI s = *strada(1, n);
        l.FaInsertMasiv(s, dm.Q1, dm.Q2);
        // The key is written back into the caller's row straight away, so it can be used for child
        // rows before the stop.
        EXPECT_GT(s.ID_STRADA, 0);
    }
    // Three rows are already in the table inside this transaction, yet the list still holds none.
    EXPECT_EQ(l.NumarRanduri(), 0);
    l.StartValidareHash();
    l.FaInsertMasivStop(dm.Q1, dm.Q2);
    // Checked before the commit: the stop itself takes the rows in, from within the open
    // transaction.
    EXPECT_EQ(l.NumarRanduri(), 3);
    dm.TR.Commit();
    EXPECT_EQ(denumiri(l.Lista()), QStringList({"A1", "A2", "A3"}));
}

// Two stations save in bulk at the same time with the number of rows announced at the start, and
// their keys must neither mix nor collide.
TEST_F(ListaTabela, BulkKeysDrawnAtOnceStayUniqueAndInOrderBetweenWorkstations)
{
    Statie B(tmp, QStringLiteral("bogdan"));
    TListaSTRAZI listaB(true);
    A->Activeaza();
    TListaSTRAZI listaA(true);
    db::DataModule &a = *A->DM, &b = *B.DM;
    // Both transactions stay open together until each station has finished, so neither save can
    // rely on the other having been committed.
    db::RollbackGuard ga(a.TR), gb(b.TR);
    a.TR.StartTransaction();
    b.TR.StartTransaction();
    // The last argument announces three rows, which lets the list draw their keys as one block.
    listaA.FaInsertMasivStart(a.Q1, a.Q2, 3);
    B.Activeaza();
    listaB.FaInsertMasivStart(b.Q1, b.Q2, 3);
    // the two saves take turns: each one's keys still follow one another
    QList<int> cheiA, cheiB;
    for (int i = 0; i < 3; ++i) {
        // The active station has to be switched at each turn, before the list of that station is
        // used.
        A->Activeaza();
        TSTRAZI s = *strada(1, QStringLiteral("A%1").arg(i));
        listaA.FaInsertMasiv(s, a.Q1, a.Q2);
        cheiA << s.ID_STRADA;
        B.Activeaza();
        TSTRAZI t = *strada(1, QStringLiteral("B%1").arg(i));
        listaB.FaInsertMasiv(t, b.Q1, b.Q2);
        cheiB << t.ID_STRADA;
    }
    // one row more than told draws a key of its own
    A->Activeaza();
    TSTRAZI peste = *strada(1, "A3");
    // The announced block is used up by now, so this fourth row needs a key drawn separately.
    listaA.FaInsertMasiv(peste, a.Q1, a.Q2);
    listaA.FaInsertMasivStop(a.Q1, a.Q2);
    a.TR.Commit();
    B.Activeaza();
    listaB.FaInsertMasivStop(b.Q1, b.Q2);
    b.TR.Commit();

    // With a block starting at 1, say, the keys must be exactly 1, 2, 3, even though the other
    // station inserted a row between each two.
    for (const QList<int> &chei : {cheiA, cheiB})
        EXPECT_EQ(chei, QList<int>({chei[0], chei[0] + 1, chei[0] + 2}));
    // Either station may have received the lower block, so both orders are accepted.
    EXPECT_TRUE(cheiA.last() < cheiB.first() || cheiB.last() < cheiA.first()) << "the blocks overlap";
    // The extra key is drawn after both blocks: with blocks 1 to 3 and 4 to 6 it would have to be
    // above 6.
    EXPECT_GT(peste.ID_STRADA, std::max(cheiA.last(), cheiB.last()));
    // Four rows from A, counting the extra one, and three from B.
    EXPECT_EQ(listaB.Lista().Count(), 7);
    A->Activeaza();
    EXPECT_EQ(listaA.Lista().Count(), 7);
}

// Inserts three rows for each step value and counts, after each row, how many an outside
// connection can already see.
TEST_F(ListaTabela, PeriodicCommitFollowsItsStep)
{
    struct Caz { int pas; QList<int64_t> vazuteDupaFiecare; };
    // With step 2 the first row is still pending (0 seen), the second triggers a commit (2 seen)
    // and the third waits again (still 2). Steps 0 and -1 switch the periodic commit off, so
    // nothing is seen.
    const Caz cazuri[] = {{1, {1, 2, 3}}, {2, {0, 2, 2}}, {0, {0, 0, 0}}, {-1, {0, 0, 0}}};
    // A connection of its own, because A would see its uncommitted rows and the count would prove
    // nothing.
    auto martor = tmp.Attach();
    for (const Caz &c : cazuri) {
        // the street's delete audit takes the deleter from the row: mark it first
        A->Exec("UPDATE STRAZI SET UTILIZATOR = 'DELETE ana', CALCULATOR = 'PC'");
        // Clears the rows that earlier cases really committed; their final rollback could not undo
        // those.
        A->Exec("DELETE FROM STRAZI");
        TListaSTRAZI l(true);
        db::DataModule &dm = *A->DM;
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        l.FaInsertMasivStart(dm.Q1, dm.Q2);
        for (int i = 0; i < 3; ++i) {
            TSTRAZI s = *strada(1, QStringLiteral("S%1").arg(i));
            l.FaInsertMasivCuCommitRetaining(s, dm.Q1, dm.Q2, c.pas);
            db::Transaction tr(*martor);
            // A new transaction for each count, so the answer cannot come from a snapshot older
            // than the latest commit.
            tr.StartTransaction();
            db::Query q(*martor, tr);
            q.SetSQL("SELECT COUNT(*) FROM STRAZI");
            q.Open();
            EXPECT_EQ(q.Fields(0).AsInt64(), c.vazuteDupaFiecare[i]) << "step " << c.pas << ", row " << i;
            q.Close();
            tr.Rollback();
        }
        l.FaInsertMasivStop(dm.Q1, dm.Q2);
        // Drops the rows not yet committed, such as the third one under step 2.
        dm.TR.Rollback();
    }
}

// Renames rows in bulk and reads the list twice: once midway with checking on, and once after the
// stop with checking off.
TEST_F(ListaTabela, BulkUpdateRefreshesOnceAtTheStop)
{
    TListaSTRAZI l(true);
    scrie(*A, [&](db::Query &q) {
        l.FaInsert(strada(1, "Veche1"), q);
        l.FaInsert(strada(1, "Veche2"), q);
    });
    db::DataModule &dm = *A->DM;
    db::RollbackGuard g(dm.TR);
    dm.TR.StartTransaction();
    l.FaUpdateMasivStart(dm.Q);
    for (const auto &c : l.Lista()) {
        // Works on a value copy, so the new name can reach the list only through the bulk update
        // and not by changing the shown row directly.
        TSTRAZI s = *c;
        s.DENUMIRE = "Noua " + s.DENUMIRE;
        l.FaUpdateMasiv(s, dm.Q);
    }
    EXPECT_EQ(denumiri(l.Lista()), QStringList({"Noua Veche1", "Noua Veche2"}))
        << "with checking on, a read inside the transaction sees its own writes";
    // Paused before the stop, so the names read after the commit must come from what the stop put
    // in memory and not from a check at read time.
    l.StopValidareHash(false);
    l.FaUpdateMasivStop(dm.Q);
    dm.TR.Commit();
    EXPECT_EQ(denumiri(l.Lista()), QStringList({"Noua Veche1", "Noua Veche2"}));
    l.StartValidareHash();
}

// Rows already handed to a caller must outlive the list's own changes, whether a refresh or the
// caller's own delete removes them.
TEST_F(ListaTabela, CopiesAndMastersStayValidAcrossRefreshesAndWrites)
{
    Statie B(tmp, QStringLiteral("bogdan"));
    TListaSTRAZI listaB(true);
    A->Activeaza();
    TListaSTRAZI listaA(true);
    int id = 0;
    scrie(*A, [&](db::Query &q) {
        id = listaA.FaInsert(strada(1, "Prima"), q);
        listaA.FaInsert(strada(1, "Doua"), q);
    });

    B.Activeaza();
    // Held across the refresh below: the list may replace its set of copies, but not alter this
    // one.
    const auto parcurse = listaB.Lista();
    TListaSTRAZI::PtrRand master;
    ASSERT_TRUE(listaB.GetSTRAZI(id, master));

    scrie(*A, [&](db::Query &q) {
        // Deletes through the same list whose copies are being walked, so the walk must not be
        // disturbed by the removals.
        for (const auto &s : listaA.Lista())
            listaA.FaDelete(*s, q);
    });
    B.Activeaza();
    EXPECT_TRUE(listaB.Lista().isEmpty());
    // what the caller was walking, and the master it held, are still there to read
    EXPECT_EQ(denumiri(parcurse), QStringList({"Doua", "Prima"}));
    EXPECT_EQ(master->DENUMIRE, "Prima");

    // a delete through the list of the copy being walked
    scrie(*A, [&](db::Query &q) { listaA.FaInsert(strada(1, "A"), q); });
    A->Activeaza();
    const auto l = listaA.Lista();
    // The argument is a row of the held copy, and it has to stay readable during the delete and
    // after it.
    scrie(*A, [&](db::Query &q) { listaA.FaDelete(*l[0], q); });
    EXPECT_EQ(l[0]->DENUMIRE, "A");
}

// Pauses are scoped objects that may overlap; checking comes back only when the outermost one
// ends.
TEST_F(ListaTabela, PausesNest)
{
    TListaSTRAZI l(true);
    Statie B(tmp, QStringLiteral("bogdan"));
    TListaSTRAZI listaB(true);
    // Committed by B after list l was built, so there is a change for the pause to hide.
    B.Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
           "VALUES (5, 1, 'X', 'ana', 'PC')");
    A->Activeaza();
    {
        PauzaValidare<TListaSTRAZI> exterioara(l, false);
        {
            PauzaValidare<TListaSTRAZI> interioara(l);
            EXPECT_FALSE(l.ValidezHASH());
        }
        EXPECT_FALSE(l.ValidezHASH()) << "the inner pause must not turn checking on inside the outer one";
        const uint64_t inainte = instructiuni(*A);
        // B's street exists in the table, but with checking off the list answers from memory, at
        // no statement cost.
        EXPECT_TRUE(l.Lista().isEmpty());
        EXPECT_EQ(instructiuni(*A), inainte);
    }
    EXPECT_TRUE(l.ValidezHASH());
    EXPECT_EQ(l.Lista().Count(), 1);

    // a list never switched on stays off after a pause
    TListaSTRAZI oprita(false);
    { PauzaValidare<TListaSTRAZI> p(oprita); }
    // The end of a pause restores the earlier state instead of simply switching checking on. The
    // braces above end the pause before this check.
    EXPECT_FALSE(oprita.ValidezHASH());
}

// After a rollback the test calls nothing on the list to announce it; the next read alone has to
// bring memory back to the table.
TEST_F(ListaTabela, ARolledBackWriteLeavesNothingInMemory)
{
    TListaSTRAZI l(true);
    int pastrat = 0;
    scrie(*A, [&](db::Query &q) { pastrat = l.FaInsert(strada(1, "Pastrata"), q); });
    ASSERT_EQ(denumiri(l.Lista()), QStringList({"Pastrata"}));

    db::DataModule &dm = *A->DM;
    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        l.FaInsert(strada(1, "Anulata"), dm.Q);
        TSTRAZI s = *l.Lista()[0];
        // Anulata sorts before Pastrata, so the uncommitted row is the first copy.
        ASSERT_EQ(s.DENUMIRE, "Anulata");
        EXPECT_EQ(l.Lista().Count(), 2) << "inside the transaction its own rows are there";
        TListaSTRAZI::PtrRand m;
        ASSERT_TRUE(l.GetSTRAZI(pastrat, m));
        TSTRAZI modificata = *m;
        modificata.DENUMIRE = "Schimbata";
        l.FaUpdate(modificata, dm.Q);
        // Undoes an insert and an update together, so the next read must both drop a row and
        // restore an old name.
        dm.TR.Rollback();
    }
    EXPECT_EQ(denumiri(l.Lista()), QStringList({"Pastrata"}));

    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        // The opposite case: a row removed from memory by its own transaction has to come back.
        l.FaDelete(*l.Lista()[0], dm.Q);
        EXPECT_TRUE(l.Lista().isEmpty());
        dm.TR.Rollback();
    }
    EXPECT_EQ(denumiri(l.Lista()), QStringList({"Pastrata"}));
}

// B's own insert gets a later counter than A's row. If B took that counter as the point it had
// read up to, A's row would lie behind it and stay out of the list.
TEST_F(ListaTabela, AWriteDoesNotSkipRowsOthersCommittedSinceTheLastRefresh)
{
    Statie B(tmp, QStringLiteral("bogdan"));
    TListaSTRAZI listaB(true);
    // another workstation commits while B does not read
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (100, 1, 'De la A', 'ana', 'PC')");
    scrie(B, [&](db::Query &q) { listaB.FaInsert(strada(1, "De la B"), q); });
    B.Activeaza();
    EXPECT_EQ(denumiri(listaB.Lista()), QStringList({"De la A", "De la B"}));
}

// Rebuilding the copies is left until somebody reads, so a series of single writes costs one
// rebuild and not one per write.
TEST_F(ListaTabela, SingleWritesRebuildTheCopiesOnceAtTheNextRead)
{
    TListaSTRAZI l(true);
    scrie(*A, [&](db::Query &q) {
        for (int i = 0; i < 5; ++i)
            l.FaInsert(strada(1, QStringLiteral("S%1").arg(i)), q);
    });
    // Uses up the rebuild owed for the five inserts, so the count taken next starts level.
    l.Lista();
    const int inainte = l.NumarReconstruiri();
    scrie(*A, [&](db::Query &q) {
        // Lista() is evaluated once, before the first update, so the loop does not read between
        // its writes.
        for (const auto &c : l.Lista()) {
            TSTRAZI s = *c;
            s.DENUMIRE += "!";
            l.FaUpdate(s, q);
        }
    });
    EXPECT_EQ(l.NumarReconstruiri(), inainte) << "no read since the writes";
    const auto dupa = l.Lista();
    EXPECT_EQ(l.NumarReconstruiri(), inainte + 1);
    EXPECT_EQ(denumiri(dupa), QStringList({"S0!", "S1!", "S2!", "S3!", "S4!"}));
}

// A few changed rows are patched into the copies instead of copying every row
// again; the result must be, row for row, what a list loaded afresh shows.
TEST_F(ListaTabela, PatchedCopiesMatchAFreshLoad)
{
    Statie B(tmp, QStringLiteral("bogdan"));
    // several pieces of copies; names repeat, so ties are ordered by key; keys clear of the generator's
    B.Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1200) DO BEGIN "
           "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
           "VALUES (1000 + :I, 1, 'Strada ' || MOD(:I * 37, 400), 'bogdan', 'PC'); I = I + 1; END END");
    // The 1200 rows have keys 1001 to 2200. As 37 and 400 share no factor, each of the 400 names
    // occurs three times: Strada 5, for example, has keys 1065, 1465 and 1865.
    A->Activeaza();
    TListaSTRAZI l(true);
    l.Lista();
    // The first load copies every row, so the baseline is taken after it.
    const int complete = l.NumarReconstruiriComplete();
    // Activates A first, since the changes before it may have come through B. Both the key and the
    // name are compared at each position, because names repeat and would not reveal a wrong order
    // among equals.
    auto comparaCuIncarcareNoua = [&](const char *pas) {
        A->Activeaza();
        const auto patch = l.Lista();
        TListaSTRAZI noua(true);
        const auto toate = noua.Lista();
        // Has to stop here on a difference, as the loop indexes both lists by the same position.
        ASSERT_EQ(patch.Count(), toate.Count()) << pas;
        for (int i = 0; i < toate.Count(); ++i) {
            EXPECT_EQ(patch[i]->ID_STRADA, toate[i]->ID_STRADA) << pas << ", position " << i;
            EXPECT_EQ(patch[i]->DENUMIRE, toate[i]->DENUMIRE) << pas << ", position " << i;
        }
    };

    // A reader's snapshot from before the changes, compared again after the patch.
    const auto tinuta = l.Lista();
    const QStringList inainte = denumiri(tinuta);
    // The first new name moves a row to the front and the second moves one to the end. The third
    // puts key 1041 among equal names, where it must come before 1065.
    B.Exec("UPDATE STRAZI SET DENUMIRE = 'Aaa' WHERE ID_STRADA = 1060");
    B.Exec("UPDATE STRAZI SET DENUMIRE = 'Zzz' WHERE ID_STRADA = 1003");
    B.Exec("UPDATE STRAZI SET DENUMIRE = 'Strada 5' WHERE ID_STRADA = 1041");
    auto stergeB = [&](const QString &unde) {   // street deletes take the deleter from the row
        B.Exec("UPDATE STRAZI SET UTILIZATOR = 'DELETE bogdan', CALCULATOR = 'PC' WHERE " + unde);
        B.Sterge("STRAZI", "DELETE FROM STRAZI WHERE " + unde);
    };
    // Takes one row out while others move, so positions after it shift in the same patch.
    stergeB("ID_STRADA = 1007");
    B.Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
           "VALUES (5000, 1, 'Strada 5', 'bogdan', 'PC')");
    // The inserted key 5000 also bears the name Strada 5, so that group must now read 1041, 1065,
    // 1465, 1865, 5000.
    comparaCuIncarcareNoua("another workstation's changes");
    EXPECT_EQ(denumiri(tinuta), inainte) << "a snapshot a reader holds keeps its rows";

    scrie(*A, [&](db::Query &q) {
        // The name changes in the list's own copy before the save, so the patch starts from a set
        // that is already out of order at position 700.
        auto c = l.Lista()[700];
        c->DENUMIRE = "Mmm";   // the copy itself, changed before it is saved
        l.FaUpdate(*c, q);
        // A read after the update and inside the same transaction; the first row here is the one
        // renamed Aaa.
        l.FaDelete(*l.Lista()[0], q);
        l.FaInsert(strada(1, "Strada 12"), q);
    });
    comparaCuIncarcareNoua("own writes");

    // Shortens the list at its far end, Zzz included, where there are no following rows to shift.
    stergeB("ID_STRADA IN (SELECT FIRST 3 ID_STRADA FROM STRAZI ORDER BY DENUMIRE DESC)");
    comparaCuIncarcareNoua("the last rows deleted");
    EXPECT_EQ(l.NumarReconstruiriComplete(), complete) << "no change here needed every row copied again";

    l.Sortare(true);
    // The read after the sort, so that any postponed copying is included in the count that
    // follows.
    l.Lista();
    EXPECT_EQ(l.NumarReconstruiriComplete(), complete + 1) << "a sort with rewriting copies every row";
}

// The refresh after one change elsewhere reads that row through the counter's
// index, not the whole table: its cost stays the same as the table grows.
TEST_F(ListaTabela, ARefreshReadsTheChangedRowsNotTheTable)
{
    Statie B(tmp, QStringLiteral("bogdan"));
    B.Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3000) DO BEGIN "
           "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
           "VALUES (1000 + :I, 1, 'Strada ' || :I, 'bogdan', 'PC'); I = I + 1; END END");
    A->Activeaza();
    TListaSTRAZI l(true);
    ASSERT_EQ(l.Lista().Count(), 3000);
    B.Exec("UPDATE STRAZI SET DENUMIRE = 'Schimbata' WHERE ID_STRADA = 2500");
    // Firebird keeps its MON$ figures fixed within a transaction, so the two readings count only
    // if each has a transaction of its own.
    const QString citiriSecventiale =
        "select r.mon$record_seq_reads from mon$attachments a join mon$record_stats r "
        "on r.mon$stat_id = a.mon$stat_id where a.mon$attachment_id = current_connection";
    A->Activeaza();
    const int64_t inainte = A->Int64(citiriSecventiale);
    const auto lista = l.Lista();
    const int64_t citite = A->Int64(citiriSecventiale) - inainte;
    // A scan of the table would add about 3000. The limit of 100 leaves room for incidental reads
    // and still tells the two cases apart.
    EXPECT_LT(citite, 100) << "rows read one after another by the refresh";
    // Proves that the changed row did arrive, so the low cost is not that of a refresh that
    // skipped it.
    EXPECT_EQ(std::count_if(lista.begin(), lista.end(), [](const auto &s) { return s->DENUMIRE == "Schimbata"; }), 1);
}

// A null in a column the row type treats as required must end the load with a message precise
// enough to find the row: the table, the column and the key 42.
TEST_F(ListaTabela, ANullTheTableDoesNotAdmitStopsTheLoadNamingTableColumnAndKey)
{
    // a database whose column lacks the constraint the list relies on
    A->Exec("ALTER TABLE CODURI_POSTALE ALTER DE_LA_NR DROP NOT NULL");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (7, 1, 'S', 'ana', 'PC')");
    A->Exec("INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, CALCULATOR) "
            "VALUES (42, 7, NULL, 10, 330001, 'ana', 'PC')");
    // The constructor itself loads the table, so the error is expected there. A try block is used
    // because the message text has to be examined.
    try {
        TListaCODURI_POSTALE l(true);
        FAIL() << "the load went on";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.Message().contains("CODURI_POSTALE")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("DE_LA_NR")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("42")) << e.Message().toStdString();
    }
    // The shared read transaction must be closed on the error path too, not just after a
    // successful load.
    EXPECT_FALSE(GlobalTR->Active());
}

// A field with no value is -1 in memory and NULL in the table; the test follows it in both
// directions.
TEST_F(ListaTabela, NullableColumnsTravelAsMinusOne)
{
    A->Exec("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
            "VALUES (1, 'Pop Ion', 'Primar', 'ana', 'PC')");
    TListaSEMNATURI_PE_RAPOARTE l(true);
    auto r = std::make_shared<TSEMNATURI_PE_RAPOARTE>();
    r->InitializarePozitieNoua();
    EXPECT_EQ(r->ID_RAPORT, -1);
    EXPECT_EQ(r->TIP_SEMNATURI, -1);
    r->DENUMIRE_RAPORT = "Anexa 3";
    r->TIP_SEMNATURI = 2;
    // Only the first signatory is set, so fields 2 and 3 keep the -1 of a new row.
    r->ID_FUNCTIONAR_1 = 1;
    int id = 0;
    scrie(*A, [&](db::Query &q) { id = l.FaInsert(r, q); });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM SEMNATURI_PE_RAPOARTE WHERE ID_FUNCTIONAR_2 IS NULL "
                       "AND ID_FUNCTIONAR_3 IS NULL AND ID_FUNCTIONAR_1 = 1"),
              1);
    // A second list has to load from the table, so its -1 values come from the stored NULLs and
    // not from the row object that was inserted.
    TListaSEMNATURI_PE_RAPOARTE alta(true);
    TListaSEMNATURI_PE_RAPOARTE::PtrRand citit;
    ASSERT_TRUE(alta.GetSEMNATURI_PE_RAPOARTE(id, citit));
    EXPECT_EQ(citit->ID_FUNCTIONAR_1, 1);
    EXPECT_EQ(citit->ID_FUNCTIONAR_2, -1);
    EXPECT_EQ(citit->ID_FUNCTIONAR_3, -1);
}

// The rows are inserted in neither name nor key order, so the expected order can come only from
// the sort.
TEST_F(ListaTabela, StreetsSortByRomanianCollationThenKey)
{
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (3, 1, 'Brazilor', 'ana', 'PC')");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (2, 1, 'Ărmaşilor', 'ana', 'PC')");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (9, 1, 'Ana', 'ana', 'PC')");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (4, 1, 'Ana', 'ana', 'PC')");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (5, 1, 'Şcolii', 'ana', 'PC')");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (6, 1, 'Sudului', 'ana', 'PC')");
    TListaSTRAZI l(true);
    const auto lista = l.Lista();
    // Ş counts as a letter after S: Sudului comes before Şcolii although c precedes u. Ă stays
    // next to A, where a comparison of character codes would put it after Z.
    EXPECT_EQ(denumiri(lista), QStringList({"Ana", "Ana", "Ărmaşilor", "Brazilor", "Sudului", "Şcolii"}));
    // Key 9 was inserted before key 4, so this order of the two equal names comes from the key and
    // not from insertion.
    EXPECT_EQ(lista[0]->ID_STRADA, 4);
    EXPECT_EQ(lista[1]->ID_STRADA, 9);
    EXPECT_NE(ComparaText("ana", "Ana"), 0) << "case counts";
}

// Uses a list that was never loaded, with checking off, to show what changes the masters and what
// changes the copies.
TEST_F(ListaTabela, MemoryOnlyOperations)
{
    TListaSTRAZI l(false);
    EXPECT_FALSE(l.ValidezHASH());
    const uint64_t inainte = instructiuni(*A);
    EXPECT_TRUE(l.Lista().isEmpty());
    auto s = strada(1, "Din afara");
    s->ID_STRADA = 11;
    // Adds a master only; readers walk the copies, which are not rebuilt by this call.
    l.AdaugaLaDictDinExterior(s);
    EXPECT_TRUE(l.Lista().isEmpty()) << "shown only after a sort with rewriting";
    l.Sortare(true);
    EXPECT_EQ(l.Lista().Count(), 1);
    EXPECT_EQ(instructiuni(*A), inainte) << "an unloaded list asks the database nothing";

    auto dublura = strada(1, "Alta");
    dublura->ID_STRADA = 11;
    // A second row under key 11 is refused with an error and does not replace the first.
    EXPECT_THROW(l.AdaugaLaDictDinExterior(dublura), db::Error);

    TSTRAZI necunoscuta = *strada(1, "Nimeni");
    necunoscuta.ID_STRADA = 99;
    // A key the list does not hold is ignored: the call neither throws nor adds a row.
    l.ModificaLinieDict(necunoscuta, true);
    EXPECT_EQ(l.NumarRanduri(), 1);

    TSTRAZI schimbata = *s;
    schimbata.DENUMIRE = "Schimbata";
    schimbata.UTILIZATOR = "u";
    // With false the master alone is updated. The list holds the very object s points to, so the
    // change shows through s, while the copy keeps the old name.
    l.ModificaLinieDict(schimbata, false);
    EXPECT_EQ(s->DENUMIRE, "Schimbata");
    EXPECT_EQ(s->UTILIZATOR, "u");
    EXPECT_EQ(l.Lista()[0]->DENUMIRE, "Din afara") << "copies change only with a sort";
    // With true the copies are brought up to date as well.
    l.ModificaLinieDict(schimbata, true);
    EXPECT_EQ(l.Lista()[0]->DENUMIRE, "Schimbata");
    EXPECT_TRUE(l.Lista()[0]->UTILIZATOR.isEmpty()) << "copies carry no writer";

    TListaSTRAZI::PtrRand absent;
    EXPECT_FALSE(l.GetSTRAZI(12, absent));
    // A failed lookup leaves the caller's pointer empty.
    EXPECT_FALSE(absent);
}

// The street inserted below refers to town 1, so the database refuses to delete the town; the list
// must not drop its row before the statement has succeeded.
TEST_F(ListaTabela, ARefusedDeleteKeepsTheRow)
{
    TListaLOCALITATI l(true);
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (1, 1, 'S', 'ana', 'PC')");
    db::DataModule &dm = *A->DM;
    db::RollbackGuard g(dm.TR);
    dm.TR.StartTransaction();
    TListaLOCALITATI::PtrRand m;
    ASSERT_TRUE(l.GetLOCALITATI(1, m));
    EXPECT_THROW(l.FaDelete(*m, dm.Q), db::Error);
    // Looked up inside the still open transaction, before any rollback could have restored the
    // row.
    EXPECT_TRUE(l.GetLOCALITATI(1, m));
    dm.TR.Rollback();
    EXPECT_EQ(l.Lista().Count(), 1);
}

// The counters come from the tables themselves: the one HASH row is no longer read.
TEST_F(ListaTabela, AMissingHashRowNoLongerStopsTheRead)
{
    TListaSTRAZI l(true);
    A->Exec("DELETE FROM HASH");
    scrie(*A, [&](db::Query &q) { l.FaInsert(strada(1, "Noua"), q); });
    EXPECT_EQ(denumiri(l.Lista()), QStringList({"Noua"}));
    EXPECT_FALSE(GlobalTR->Active());
}

// The next value after 2147483647 does not fit the integer key. It must be refused before anything
// is written or remembered: the row keeps -1 and the list stays empty.
TEST_F(ListaTabela, AKeyBeyondTheIntegerRangeWritesNothing)
{
    TListaSTRAZI l(true);
    A->Exec("SET GENERATOR G_ID_STRADA TO 2147483647");
    db::DataModule &dm = *A->DM;
    db::RollbackGuard g(dm.TR);
    dm.TR.StartTransaction();
    auto s = strada(1, "Prea mult");
    EXPECT_THROW(l.FaInsert(s, dm.Q), db::Error);
    EXPECT_EQ(s->ID_STRADA, -1);
    EXPECT_EQ(l.NumarRanduri(), 0);
}

TEST_F(ListaTabela, TheFirstLoadTakesRowsWhoseCounterIsStillNull)
{
    // rows written before the change tracking existed carry no counter yet (the
    // tables where the column stayed optional)
    A->Exec("ALTER TABLE JUDETE ALTER FC_HASH DROP NOT NULL");
    // With the trigger off, the inserted row keeps a NULL counter, like the old rows described
    // above.
    A->Exec("ALTER TRIGGER JUDETE_BI0 INACTIVE");
    A->Exec("INSERT INTO JUDETE (ID_JUDET, DENUMIRE, COD_JUDET, RESEDINTA, COD_REG_COM) "
            "VALUES (99, 'Nou', 'NN', 'Deva', '99')");
    A->Exec("ALTER TRIGGER JUDETE_BI0 ACTIVE");
    // In SQL a comparison with NULL is not true, so a first load that asked only for counters
    // above some value would miss this row.
    TListaJUDETE l(true);
    TListaJUDETE::PtrRand j;
    ASSERT_TRUE(l.GetJUDETE(99, j));
    EXPECT_EQ(j->RESEDINTA, "Deva");
}

// The bulk counterpart of the single-write rollback test, run with a small and a large number of
// rows because the list recovers differently in each case.
TEST_F(ListaTabela, ARolledBackBulkWriteLeavesNothingInMemory)
{
    TListaSTRAZI l(true);
    scrie(*A, [&](db::Query &q) { l.FaInsert(strada(1, "Ramane"), q); });
    for (int randuri : {3, 70}) {   // a few keys are read again one by one, many by a full read
        db::DataModule &dm = *A->DM;
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        l.FaInsertMasivStart(dm.Q1, dm.Q2);
        for (int i = 0; i < randuri; ++i) {
            TSTRAZI s = *strada(1, QStringLiteral("B%1").arg(i));
            l.FaInsertMasiv(s, dm.Q1, dm.Q2);
        }
        l.FaInsertMasivStop(dm.Q1, dm.Q2);
        // The stop has already put the rows in memory, before the commit: with 3 new rows and
        // Ramane the count is 4, with 70 it is 71.
        EXPECT_EQ(l.NumarRanduri(), randuri + 1);
        dm.TR.Rollback();
        EXPECT_EQ(denumiri(l.Lista()), QStringList({"Ramane"})) << randuri << " rows";
    }
}

namespace {

// The masters and the copies of a list, as keys and names, against a list loaded afresh.
void EgalaCuTabela(TListaSTRAZI &l, const char *pas)
{
    TListaSTRAZI noua(true);
    const auto asteptate = noua.Lista();
    // Read before the masters are counted, since this is the read that lets the list refresh
    // itself. A failed ASSERT in this helper ends the helper only, not the calling test.
    const auto copii = l.Lista();
    ASSERT_EQ(copii.Count(), asteptate.Count()) << pas;
    ASSERT_EQ(l.NumarRanduri(), noua.NumarRanduri()) << pas;
    for (int i = 0; i < asteptate.Count(); ++i) {
        EXPECT_EQ(copii[i]->ID_STRADA, asteptate[i]->ID_STRADA) << pas;
        EXPECT_EQ(copii[i]->DENUMIRE, asteptate[i]->DENUMIRE) << pas;
        TListaSTRAZI::PtrRand m;
        ASSERT_TRUE(l.GetSTRAZI(asteptate[i]->ID_STRADA, m)) << pas;
        EXPECT_EQ(m->DENUMIRE, asteptate[i]->DENUMIRE) << pas;
    }
}

} // namespace

// A write whose statement fails changes nothing in memory, whichever statement
// it was; rolled back, the list is the table again.
TEST_F(ListaTabela, AWriteWhoseStatementFailsLeavesTheListAsItWas)
{
    // The triggers below make chosen statements fail inside the database: any insert or update
    // naming a street Refuzata, and the removal of the marker that ends a street delete.
    A->Exec("CREATE EXCEPTION E_REFUZ 'refuzat'");
    A->Exec("CREATE TRIGGER REFUZ_STRAZI FOR STRAZI BEFORE INSERT OR UPDATE AS BEGIN "
            "IF (NEW.DENUMIRE = 'Refuzata') THEN EXCEPTION E_REFUZ; END");
    // the delete's last statement, the removal of its marker row
    A->Exec("CREATE TRIGGER REFUZ_MARCAJ FOR TMP_FOR_DELETE BEFORE DELETE AS BEGIN "
            "IF (OLD.PENTRU_TABELA = 'STRAZI') THEN EXCEPTION E_REFUZ; END");
    A->Activeaza();
    TListaSTRAZI l(true);
    int id = 0;
    scrie(*A, [&](db::Query &q) {
        id = l.FaInsert(strada(1, "Ramane"), q);
        l.FaInsert(strada(1, "Alta"), q);
    });
    // Kept to compare addresses later: after a failed write the list must still hold this same
    // object, not an equal one.
    TListaSTRAZI::PtrRand master;
    ASSERT_TRUE(l.GetSTRAZI(id, master));

    struct Caz
    {
        const char *Scriere;
        // Runs one write in the caller's transaction and is expected to throw.
        std::function<void(db::Query &)> Fa;
    };
    // Lives outside the loop so that its key can still be checked at the end.
    auto refuzata = strada(1, "Refuzata");
    const Caz cazuri[] = {
        {"insert", [&](db::Query &q) { l.FaInsert(refuzata, q); }},
        {"update", [&](db::Query &q) {
             // The new name goes on a copy; set on the master itself, it would break the later
             // check that the master still reads Ramane.
             TSTRAZI s = *master;
             s.DENUMIRE = "Refuzata";
             l.FaUpdate(s, q);
         }},
        {"delete", [&](db::Query &q) { l.FaDelete(*master, q); }},
    };
    db::DataModule &dm = *A->DM;
    for (const Caz &c : cazuri) {
        const auto inainte = l.Lista();
        {
            db::RollbackGuard g(dm.TR);
            dm.TR.StartTransaction();
            EXPECT_THROW(c.Fa(dm.Q), db::Error) << c.Scriere;
            TListaSTRAZI::PtrRand dupa;
            ASSERT_TRUE(l.GetSTRAZI(id, dupa)) << c.Scriere;
            EXPECT_EQ(dupa.get(), master.get()) << c.Scriere;
            EXPECT_EQ(master->DENUMIRE, "Ramane") << c.Scriere;
            EXPECT_EQ(l.NumarRanduri(), 2) << c.Scriere;
            // Without the pause, Lista() would consult the database in the middle of the
            // transaction and might refresh, hiding whether the failed write had touched the
            // copies.
            PauzaValidare<TListaSTRAZI> p(l, false);
            EXPECT_TRUE(l.Lista().AcelasiInstantaneu(inainte)) << c.Scriere << ": the copies were not touched";
        }
        // The guard has rolled back at the end of the block, so the fresh list used for comparison
        // reads the restored table.
        EgalaCuTabela(l, c.Scriere);
    }
    EXPECT_EQ(refuzata->ID_STRADA, -1) << "a row whose insert failed still reads as never saved";
}

// Here the statements succeed and only the transaction is undone. Each case ends where it began,
// so the next one again starts from the same two rows and the same key.
TEST_F(ListaTabela, AWriteThenARollbackLeavesTheListEqualToTheTable)
{
    TListaSTRAZI l(true);
    int id = 0;
    scrie(*A, [&](db::Query &q) {
        id = l.FaInsert(strada(1, "Prima"), q);
        l.FaInsert(strada(1, "Doua"), q);
    });
    struct Caz
    {
        const char *Scriere;
        std::function<void(db::Query &)> Fa;
    };
    const Caz cazuri[] = {
        {"insert", [&](db::Query &q) { l.FaInsert(strada(1, "Anulata"), q); }},
        {"update", [&](db::Query &q) {
             // Found again for each case, since the refresh after the previous rollback may have
             // changed what the list holds.
             TListaSTRAZI::PtrRand m;
             ASSERT_TRUE(l.GetSTRAZI(id, m));
             TSTRAZI s = *m;
             s.DENUMIRE = "Zzz";
             l.FaUpdate(s, q);
         }},
        {"delete", [&](db::Query &q) {
             TListaSTRAZI::PtrRand m;
             ASSERT_TRUE(l.GetSTRAZI(id, m));
             l.FaDelete(*m, q);
         }},
    };
    db::DataModule &dm = *A->DM;
    for (const Caz &c : cazuri) {
        {
            db::RollbackGuard g(dm.TR);
            dm.TR.StartTransaction();
            c.Fa(dm.Q);
            dm.TR.Rollback();
        }
        EgalaCuTabela(l, c.Scriere);
    }
}

// A delete whose last statement fails has already removed its row inside the transaction; a
// refresh before the rollback sees that, and the row comes back once the rollback is done.
TEST_F(ListaTabela, ADeleteThatFailsLateIsReadAgainAfterItsRollback)
{
    // The trigger raises its error when the delete removes its own marker, after the case file's
    // row has already gone.
    A->Exec("CREATE EXCEPTION E_REFUZ 'refuzat'");
    A->Exec("CREATE TRIGGER REFUZ_MARCAJ FOR TMP_FOR_DELETE BEFORE DELETE AS BEGIN "
            "IF (OLD.PENTRU_TABELA = 'DOSARE') THEN EXCEPTION E_REFUZ; END");
    A->Activeaza();
    TListaPERSOANE persoane(true);
    TListaDOSARE dosare(true);
    int dosar = 0;
    scrie(*A, [&](db::Query &q) {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = "Pop";
        auto d = std::make_shared<TDOSARE>();
        d->InitializarePozitieNoua();
        // The person is inserted in the same transaction, and the key returned links the case file
        // to it.
        d->ID_PERSOANA = persoane.FaInsert(p, q);
        d->NR_DOSAR = 5;
        d->DATA_DOSAR = TDateTime::FromDate(QDate(2026, 3, 2));
        d->TIP_DOSAR = 1;
        d->STADIU = "P";
        dosar = dosare.FaInsert(d, q);
    });
    db::DataModule &dm = *A->DM;
    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        TListaDOSARE::PtrRand d;
        ASSERT_TRUE(dosare.GetDOSARE(dosar, d));
        EXPECT_THROW(dosare.FaDelete(*d, dm.Q), db::Error);
        // This refresh still sees the delete, so it may drop the row from memory, although the
        // guard is about to undo that delete.
        dosare.Lista();   // a window shown again before the rollback
    }
    // The restored row carries the counter it had before, one the list has already passed, so
    // looking for newer counters alone would not bring it back.
    dosare.Lista();
    TListaDOSARE::PtrRand d;
    ASSERT_TRUE(dosare.GetDOSARE(dosar, d)) << "the rolled-back delete left the case file out of the list";
    EXPECT_EQ(d->STADIU, "P");
}

// CautaMaster returns a plain pointer to the master, and nullptr for an unknown key. The test
// follows key 7 through adding, writing, deleting, writing again and clearing.
TEST_F(ListaTabela, TheLookupWithoutACopyFindsTheRowEveryWriteLeft)
{
    TListaSTRAZI l(false);
    TListaSTRAZI::PtrRand r;
    EXPECT_EQ(l.CautaMaster(7), nullptr);

    // a row held in memory only, then written under its key: the written row takes its place
    auto dinAfara = strada(1, "Din afara");
    dinAfara->ID_STRADA = 7;
    l.AdaugaLaDictDinExterior(dinAfara);
    EXPECT_EQ(l.CautaMaster(7), dinAfara.get());
    auto scrisa = strada(1, "Scrisa");
    scrie(*A, [&](db::Query &q) { l.FaInsertCuCheie(scrisa, 7, q); });
    dinAfara.reset();   // the list let go of it: its address may serve the next row
    EXPECT_EQ(l.CautaMaster(7), scrisa.get());
    ASSERT_TRUE(l.Get(7, r));
    // The list keeps the inserted object itself as its master, so both pointers are the same.
    EXPECT_EQ(r, scrisa);
    // Drops the extra reference before the delete; scrisa still keeps the row alive while it is
    // being deleted.
    r.reset();

    scrie(*A, [&](db::Query &q) { l.FaDelete(*scrisa, q); });
    EXPECT_EQ(l.CautaMaster(7), nullptr);
    EXPECT_FALSE(l.Get(7, r));

    // A key that has been deleted can be used again, and the lookup must then give the new row.
    auto dinNou = strada(1, "Din nou");
    scrie(*A, [&](db::Query &q) { l.FaInsertCuCheie(dinNou, 7, q); });
    EXPECT_EQ(l.CautaMaster(7), dinNou.get());

    l.ClearDict();
    // Clearing the list must empty the lookup too, or it would keep returning a pointer to a row
    // the list no longer holds.
    EXPECT_EQ(l.CautaMaster(7), nullptr);
}

// Uses key -5 to show that the lookup also handles keys below zero, both when a refresh adds the
// row and when one removes it.
TEST_F(ListaTabela, TheLookupWithoutACopyFollowsARefresh)
{
    Statie B(tmp, QStringLiteral("bogdan"));
    A->Activeaza();
    TListaSTRAZI l(true);
    B.Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
           "VALUES (-5, 1, 'Negativa', 'bogdan', 'PC')");
    A->Activeaza();
    // Lista() does the refresh, so it has to come before the lookup that expects the new row.
    l.Lista();
    ASSERT_NE(l.CautaMaster(-5), nullptr);
    EXPECT_EQ(l.CautaMaster(-5)->DENUMIRE, "Negativa");

    // street deletes take the deleter from the row
    B.Exec("UPDATE STRAZI SET UTILIZATOR = 'DELETE bogdan', CALCULATOR = 'PC' WHERE ID_STRADA = -5");
    B.Sterge(QStringLiteral("STRAZI"), QStringLiteral("DELETE FROM STRAZI WHERE ID_STRADA = -5"));
    A->Activeaza();
    l.Lista();
    EXPECT_EQ(l.CautaMaster(-5), nullptr);
}
