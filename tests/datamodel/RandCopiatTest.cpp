#include "BazaTest.h"

#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;
using testdate::strada;

// Two workstations; a form on A copies rows, B saves the same rows meanwhile.
class RandCopiat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        for (const char *u : {"ana", "bogdan"}) {
            statii.push_back(std::make_unique<Statie>(tmp, QString::fromLatin1(u)));
            statii.back()->DM->TR.SetLockTimeout(1);
        }
        statii[0]->Exec(
            "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')");
        for (auto &s : statii) {
            s->Activeaza();
            liste.push_back(std::make_unique<TListaSTRAZI>(true));
        }
        scrie(0, [&](db::Query &q) {
            id1 = lista(0).FaInsert(strada("Unu"), q);
            id2 = lista(0).FaInsert(strada("Doi"), q);
        });
    }

    TListaSTRAZI &lista(int i) { return *liste[i]; }

    template <class F>
    void scrie(int i, F &&f)
    {
        statii[i]->Activeaza();
        statii[i]->DM->TR.StartTransaction();
        db::RollbackGuard g(statii[i]->DM->TR);
        f(statii[i]->DM->Q);
        statii[i]->DM->TR.Commit();
    }
    // What a form keeps: its own copy of the row as the list handed it out.
    TSTRAZI copiaza(int i, int id)
    {
        statii[i]->Activeaza();
        for (const auto &s : lista(i).Lista())
            if (s->ID_STRADA == id)
                return *s;
        ADD_FAILURE() << "no row " << id;
        return TSTRAZI();
    }
    void salveaza(int i, const TSTRAZI &forma)
    {
        scrie(i, [&](db::Query &q) { lista(i).FaUpdate(forma, q); });
    }
    QString stocat(int id)
    {
        db::Database &d = statii[0]->DM->DB;
        db::Transaction tr(d);
        tr.StartTransaction();
        db::Query q(d, tr);
        q.SetSQL(QStringLiteral("SELECT DENUMIRE FROM STRAZI WHERE ID_STRADA = %1").arg(id));
        q.Open();
        const QString r = q.Fields(0).AsString();
        q.Close();
        tr.Rollback();
        return r;
    }
    void esteRefuzat(int i, const TSTRAZI &forma)
    {
        try {
            salveaza(i, forma);
            ADD_FAILURE() << "the stale copy was written";
        } catch (const db::ConflictError &e) {
            EXPECT_EQ(e.Message(), db::MesajConflict());
        }
        EXPECT_FALSE(statii[i]->DM->TR.Active());
    }

    testsupport::TempDatabase tmp;
    std::vector<std::unique_ptr<Statie>> statii;
    std::vector<std::unique_ptr<TListaSTRAZI>> liste;
    int id1 = 0, id2 = 0;
};

// The copy is judged by its own version: a read of the list in between, the refusal's own
// re-read and any number of presses never let the stale copy through; a new copy does.
TEST_F(RandCopiat, AStaleCopyIsRefusedAtEveryPressUntilCopiedAgain)
{
    TSTRAZI forma = copiaza(0, id1);
    forma.DENUMIRE = QStringLiteral("de la Ana");

    TSTRAZI altul = copiaza(1, id1);
    altul.DENUMIRE = QStringLiteral("de la Bogdan");
    salveaza(1, altul);

    statii[0]->Activeaza();
    TListaSTRAZI::PtrRand m;
    ASSERT_TRUE(lista(0).GetSTRAZI(id1, m));   // the list now holds B's row
    (void)lista(0).Lista();
    ASSERT_EQ(m->DENUMIRE, QStringLiteral("de la Bogdan"));

    for (int apasare = 0; apasare < 3; ++apasare) {
        SCOPED_TRACE(apasare);
        esteRefuzat(0, forma);
        EXPECT_EQ(stocat(id1), QStringLiteral("de la Bogdan"));
    }

    TSTRAZI reincarcat = copiaza(0, id1);
    EXPECT_EQ(reincarcat.DENUMIRE, QStringLiteral("de la Bogdan"));
    reincarcat.DENUMIRE = QStringLiteral("de la Ana");
    EXPECT_NO_THROW(salveaza(0, reincarcat));
    EXPECT_EQ(stocat(id1), QStringLiteral("de la Ana"));
}

// The same copy saved again and again by its own workstation, with nothing from elsewhere
// in between, goes through each time; a change from elsewhere after them is still seen.
TEST_F(RandCopiat, AFormsOwnEarlierSavesNeverRefuseIt)
{
    TSTRAZI forma = copiaza(0, id1);
    for (const char *nume : {"o data", "de doua ori", "de trei ori"}) {
        forma.DENUMIRE = QString::fromLatin1(nume);
        ASSERT_NO_THROW(salveaza(0, forma));
        EXPECT_EQ(stocat(id1), forma.DENUMIRE);
    }
    TSTRAZI altul = copiaza(1, id1);
    EXPECT_EQ(altul.DENUMIRE, QStringLiteral("de trei ori"));
    altul.DENUMIRE = QStringLiteral("de la Bogdan");
    salveaza(1, altul);
    forma.DENUMIRE = QStringLiteral("a patra oara");
    esteRefuzat(0, forma);
    EXPECT_EQ(stocat(id1), QStringLiteral("de la Bogdan"));
}

// A save of two rows refused at the second writes nothing; only the refused row needs a new
// copy, the first row's copy still goes through with it.
TEST_F(RandCopiat, ARefusedSaveOfSeveralRowsLeavesNoneWritten)
{
    TSTRAZI unu = copiaza(0, id1), doi = copiaza(0, id2);
    unu.DENUMIRE = QStringLiteral("Unu de la Ana");
    doi.DENUMIRE = QStringLiteral("Doi de la Ana");
    TSTRAZI altul = copiaza(1, id2);
    altul.DENUMIRE = QStringLiteral("Doi de la Bogdan");
    salveaza(1, altul);

    auto ambele = [&](const TSTRAZI &a, const TSTRAZI &b) {
        scrie(0, [&](db::Query &q) {
            lista(0).FaUpdate(a, q);
            lista(0).FaUpdate(b, q);
        });
    };
    for (int apasare = 0; apasare < 2; ++apasare) {
        EXPECT_THROW(ambele(unu, doi), db::ConflictError);
        EXPECT_EQ(stocat(id1), QStringLiteral("Unu"));
        EXPECT_EQ(stocat(id2), QStringLiteral("Doi de la Bogdan"));
    }
    doi = copiaza(0, id2);
    doi.DENUMIRE = QStringLiteral("Doi de la Ana");
    EXPECT_NO_THROW(ambele(unu, doi));
    EXPECT_EQ(stocat(id1), QStringLiteral("Unu de la Ana"));
    EXPECT_EQ(stocat(id2), QStringLiteral("Doi de la Ana"));
}

// Columns a form must not write back are taken as stored, inside the saving transaction.
TEST_F(RandCopiat, StoredColumnsAreTakenOverBeforeTheWrite)
{
    TSTRAZI forma = copiaza(0, id1);
    statii[1]->Exec(QStringLiteral("UPDATE STRAZI SET DENUMIRE = 'din SQL' WHERE ID_STRADA = %1").arg(id1));
    scrie(0, [&](db::Query &q) {
        lista(0).PastreazaStocate(forma, {QStringLiteral("DENUMIRE")}, q);
        EXPECT_EQ(forma.DENUMIRE, QStringLiteral("din SQL"));
        EXPECT_EQ(forma.ID_LOCALITATE, 1);
    });
    scrie(0, [&](db::Query &q) {
        EXPECT_THROW(lista(0).PastreazaStocate(forma, {QStringLiteral("NU_EXISTA")}, q), db::Error);
    });
}
