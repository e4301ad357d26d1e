#include "BazaTest.h"

#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <functional>
#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;
using testdate::strada;

namespace {

QStringList denumiri(TListaSTRAZI &l)
{
    QStringList r;
    for (const auto &s : l.Lista())
        r << s->DENUMIRE;
    return r;
}

} // namespace

// Three workstations on one database; a waiting write gives up after a second, so that
// a write that would wait on another workstation's open transaction fails at once.
class Concurenta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        for (const char *u : {"ana", "bogdan", "cristi"}) {
            statii.push_back(std::make_unique<Statie>(tmp, QString::fromLatin1(u)));
            statii.back()->DM->TR.SetLockTimeout(1);
        }
        A().Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')");
        for (auto &s : statii) {
            s->Activeaza();
            liste.push_back(std::make_unique<TListaSTRAZI>(true));
        }
        scrie(0, [&](db::Query &q) {
            id1 = lista(0).FaInsert(strada("Unu"), q);
            id2 = lista(0).FaInsert(strada("Doi"), q);
        });
        for (int i = 1; i < 3; ++i) {
            statii[i]->Activeaza();
            ASSERT_EQ(denumiri(lista(i)), QStringList({"Doi", "Unu"}));
        }
    }

    Statie &A() { return *statii[0]; }
    TListaSTRAZI &lista(int i) { return *liste[i]; }

    void incepe(int i)
    {
        statii[i]->Activeaza();
        statii[i]->DM->TR.StartTransaction();
    }
    void confirma(int i)
    {
        statii[i]->Activeaza();
        statii[i]->DM->TR.Commit();
    }
    template <class F>
    void scrie(int i, F &&f)
    {
        incepe(i);
        db::RollbackGuard g(statii[i]->DM->TR);
        f(statii[i]->DM->Q);
        statii[i]->DM->TR.Commit();
    }
    QStringList citeste(int i)
    {
        statii[i]->Activeaza();
        return denumiri(lista(i));
    }
    void redenumeste(int i, int id, const QString &nume, db::Query &q)
    {
        TListaSTRAZI::PtrRand m;
        ASSERT_TRUE(lista(i).GetSTRAZI(id, m));
        TSTRAZI c = *m;
        c.DENUMIRE = nume;
        lista(i).FaUpdate(c, q);
    }

    // A writes and keeps its transaction open, B writes another row and commits (without
    // waiting on A), C refreshes, A commits, C refreshes: C holds A's change, though B's
    // counter was drawn after A's and C had already seen it.
    void ordineInversa(const std::function<void(db::Query &)> &scrieA, const QStringList &inainte,
                       const QStringList &dupa)
    {
        incepe(0);
        scrieA(statii[0]->DM->Q);
        ASSERT_NO_THROW(scrie(1, [&](db::Query &q) { lista(1).FaInsert(strada("Patru"), q); }));
        EXPECT_EQ(citeste(2), inainte);
        confirma(0);
        EXPECT_EQ(citeste(2), dupa);
        EXPECT_EQ(citeste(1), dupa);
        EXPECT_EQ(citeste(0), dupa);
    }

    testsupport::TempDatabase tmp;
    std::vector<std::unique_ptr<Statie>> statii;
    std::vector<std::unique_ptr<TListaSTRAZI>> liste;
    int id1 = 0, id2 = 0;
};

TEST_F(Concurenta, AnInsertCommittedAfterALaterCounterIsNotMissed)
{
    ordineInversa([&](db::Query &q) { lista(0).FaInsert(strada("Trei"), q); }, {"Doi", "Patru", "Unu"},
                  {"Doi", "Patru", "Trei", "Unu"});
}

TEST_F(Concurenta, AnUpdateCommittedAfterALaterCounterIsNotMissed)
{
    ordineInversa([&](db::Query &q) { redenumeste(0, id1, "Unu nou", q); }, {"Doi", "Patru", "Unu"},
                  {"Doi", "Patru", "Unu nou"});
}

TEST_F(Concurenta, ADeleteCommittedAfterALaterCounterIsNotMissed)
{
    ordineInversa(
        [&](db::Query &q) {
            TListaSTRAZI::PtrRand m;
            ASSERT_TRUE(lista(0).GetSTRAZI(id1, m));
            lista(0).FaDelete(*m, q);
        },
        {"Doi", "Patru", "Unu"}, {"Doi", "Patru"});
}

// The deletions a database keeps grow while its workstations work; a refresh after one deletion elsewhere
// reads a few index pages for it, not every deletion kept of the tables whose name starts with
// its own (PERSOANE and PERSOANE_B, PERSOANE_C...).
TEST_F(Concurenta, ARefreshAfterADeletionReadsFewPagesWhateverTheDeletionsKept)
{
    A().Exec("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
             "INSERT INTO HASH_DELETED (FC_HASH, DEN_TABELA, PK) VALUES (GEN_ID(G_HASH, 1), 'PERSOANE', :I); "
             "INSERT INTO HASH_DELETED (FC_HASH, DEN_TABELA, PK) VALUES (GEN_ID(G_HASH, 1), 'PERSOANE_B', :I); "
             "INSERT INTO HASH_DELETED (FC_HASH, DEN_TABELA, PK) VALUES (GEN_ID(G_HASH, 1), 'PERSOANE_C', :I); "
             "I = I + 1; END END");
    A().Activeaza();
    TListaPERSOANE laA(true);
    statii[1]->Activeaza();
    TListaPERSOANE laB(true);
    int id = 0;
    scrie(1, [&](db::Query &q) {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = QStringLiteral("Proba");
        p->PRENUME = QStringLiteral("Stearsa");
        id = laB.FaInsert(p, q);
    });
    TListaPERSOANE::PtrRand m;
    A().Activeaza();
    laA.Lista();
    ASSERT_TRUE(laA.GetPERSOANE(id, m));
    scrie(1, [&](db::Query &q) {
        ASSERT_TRUE(laB.GetPERSOANE(id, m));
        laB.FaDelete(*m, q);
    });

    const QString citiri = QStringLiteral(
        "SELECT IO.MON$PAGE_FETCHES FROM MON$ATTACHMENTS A JOIN MON$IO_STATS IO ON IO.MON$STAT_ID = A.MON$STAT_ID "
        "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    A().Activeaza();
    const int64_t inainte = A().Int64(citiri);
    laA.Lista();
    EXPECT_FALSE(laA.GetPERSOANE(id, m));
    const int64_t citite = A().Int64(citiri) - inainte;
    EXPECT_LT(citite, 500) << "page fetches of one refresh";
}

// B's cache is older than A's saved change: B's save is refused with the clerk's message,
// nothing of B's transaction stays, and B's cache holds A's row.
TEST_F(Concurenta, TheSecondSaveOfOneRowIsRefusedAndRolledBack)
{
    scrie(0, [&](db::Query &q) { redenumeste(0, id1, "de la Ana", q); });

    incepe(1);
    Statie &B = *statii[1];
    lista(1).FaInsert(strada("Pe jumatate"), B.DM->Q);
    try {
        redenumeste(1, id1, "de la Bogdan", B.DM->Q);
        FAIL() << "the stale save went through";
    } catch (const db::ConflictError &e) {
        EXPECT_EQ(e.Message(), db::MesajConflict());
    }
    EXPECT_FALSE(B.DM->TR.Active()) << "the failed save's transaction is rolled back";
    TListaSTRAZI::PtrRand m;
    ASSERT_TRUE(lista(1).GetSTRAZI(id1, m));
    EXPECT_EQ(m->DENUMIRE, "de la Ana") << "the row is read again at once";
    EXPECT_EQ(A().Int64("SELECT COUNT(*) FROM STRAZI WHERE DENUMIRE IN ('de la Bogdan', 'Pe jumatate')"), 0);
    EXPECT_EQ(citeste(1), QStringList({"de la Ana", "Doi"}));

    // read again, the same save goes through
    EXPECT_NO_THROW(scrie(1, [&](db::Query &q) { redenumeste(1, id1, "de la Bogdan", q); }));
    EXPECT_EQ(citeste(0), QStringList({"de la Bogdan", "Doi"}));
}

TEST_F(Concurenta, ARowHeldByAnOpenTransactionIsRefusedAfterTheWait)
{
    incepe(0);
    redenumeste(0, id1, "de la Ana", A().DM->Q);
    incepe(1);
    EXPECT_THROW(redenumeste(1, id1, "de la Bogdan", statii[1]->DM->Q), db::ConflictError);
    EXPECT_FALSE(statii[1]->DM->TR.Active());
    // a delete of the held row is refused alike
    incepe(1);
    TListaSTRAZI::PtrRand m;
    ASSERT_TRUE(lista(1).GetSTRAZI(id1, m));
    EXPECT_THROW(lista(1).FaDelete(*m, statii[1]->DM->Q), db::ConflictError);
    confirma(0);
    EXPECT_EQ(citeste(1), QStringList({"de la Ana", "Doi"}));
}

TEST_F(Concurenta, AWorkstationsOwnRepeatedSavesAreNoConflict)
{
    scrie(0, [&](db::Query &q) {
        redenumeste(0, id1, "o data", q);
        redenumeste(0, id1, "de doua ori", q);
    });
    scrie(0, [&](db::Query &q) { redenumeste(0, id2, "Doi bis", q); });
    EXPECT_EQ(citeste(2), QStringList({"de doua ori", "Doi bis"}));
}

// This connection's own SQL changed the row earlier in the same transaction: a copy taken before
// it is no continuation of it, and is refused rather than written over it; the whole save goes.
TEST_F(Concurenta, ACopyTakenBeforeTheSavesOwnSqlIsRefused)
{
    EXPECT_THROW(scrie(0,
                       [&](db::Query &q) {
                           redenumeste(0, id2, "Doi bis", q);
                           q.SetSQL(QStringLiteral("UPDATE STRAZI SET DENUMIRE = 'prin SQL' WHERE ID_STRADA = %1").arg(id1));
                           q.ExecSQL();
                           redenumeste(0, id1, "din nou", q);
                       }),
                 db::ConflictError);
    EXPECT_FALSE(statii[0]->DM->TR.Active());
    EXPECT_EQ(citeste(2), QStringList({"Doi", "Unu"}));
}

// A connection object attached again, to another file made from the same template, has
// drawn none of that file's transactions, though their numbers coincide with its old ones.
TEST(TranzactiiProprii, AreForgottenWhenTheConnectionIsAttachedAgain)
{
    testsupport::TempDatabase f1, f2;
    f1.CopyTemplate();
    f2.CopyTemplate();
    db::Database d;
    d.Params() << QStringLiteral("user_name=SYSDBA");
    int64_t id = 0;
    for (const QString &cale : {f1.Path(), f2.Path()}) {
        d.SetDatabaseName(cale);
        d.Open();
        db::Transaction tr(d);
        db::Query q(d, tr);
        tr.StartTransaction();
        if (id == 0) {
            id = IdTranzactie(q);
            EXPECT_TRUE(TranzactieProprie(q, id));
        } else {
            EXPECT_FALSE(TranzactieProprie(q, id));
        }
        tr.Rollback();
        d.Close();
    }
}
