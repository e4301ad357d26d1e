/*
 * Exercises the process-wide cache against a private copy of the template database: a full load, a
 * load stopped by a NULL, and a read after a save that makes the database hold a further row. The
 * fixture gives each test its own database and workstation, but Cache itself is a global that
 * CreeazaCache fills and ElibereazaCache empties. A test therefore has to begin without a cache,
 * and releases it before its workstation and database go.
 */
#include "tests/datamodel/BazaTest.h"

#include "datamodel/ContorModificari.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleFiseDispozitii.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

namespace {

using namespace UStructuriDate;

class CacheFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::CopiazaSablonul(tmp);
        A = std::make_unique<testdate::Statie>(tmp);
    }
    // Runs even when an assertion ended the test early, so the global never carries lists of a
    // vanished database into the next test.
    void TearDown() override { ElibereazaCache(); }

    template <class F>
    void scrie(F &&f)
    {
        // The guard exists before the transaction starts, so it covers an exception from f as well
        // as one from Commit.
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f(A->DM->Q);
        A->DM->TR.Commit();
    }

    // Members are destroyed in reverse order: the workstation goes first, then the database it is
    // attached to.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

TEST_F(CacheFixture, LoadsEveryTableWithItsCounterAtTheTablesHashValue)
{
    ASSERT_FALSE(Cache);
    // the start-up loader creates it inside its open transaction, which stays open
    A->DM->TR.StartTransaction();
    CreeazaCache();
    ASSERT_TRUE(Cache);
    // Creation inside a caller's transaction must neither commit nor roll it back; the NULL test
    // below checks the other case, where no transaction was open.
    EXPECT_TRUE(A->DM->TR.Active());
    A->DM->TR.Commit();
    int tabele = 0;
    Cache->PentruFiecareTabela([&](TabelaCache &lista) {
        ++tabele;
        const QString &tabela = lista.Descriere().Tabela;
        EXPECT_EQ(lista.HashCurent(), CitesteHashTabela(tabela)) << tabela.toStdString();
        EXPECT_TRUE(lista.ValidezHASH()) << tabela.toStdString();
    });
    // The checks in the lambda run only for visited tables, so the count is what catches a table
    // that the visit leaves out.
    EXPECT_EQ(tabele, TCache::NumarTabele);
    EXPECT_EQ(Cache->NomenclaturaAdrese->ListaJUDETE.NumarRanduri(),
              A->Int64("SELECT COUNT(*) FROM JUDETE")) << "the counties come with the database";
    // Compares pointers: the persons list has to use the cache's own address lists, not a second
    // set.
    EXPECT_EQ(Cache->ListaPERSOANE->Nomenclatura, Cache->NomenclaturaAdrese.get());
    EXPECT_GT(Cache->Generatoare->Get_value_G_HASH(), 0);

    EXPECT_THROW(CreeazaCache(), db::Error) << "one cache per workstation";
    ElibereazaCache();
    EXPECT_FALSE(Cache);
}

TEST_F(CacheFixture, LoadsInFieldOrderAndANullStopsItNamingTableColumnAndKey)
{
    // an older database without the constraint may hold NULLs the lists do not admit;
    // one per table, in reverse load order, so each creation must stop at the earliest
    struct Caz
    {
        const char *Tabela, *Coloana, *Insert, *Repara;
    };
    const Caz cazuri[] = {
        {"LUNI_INCHISE", "LUNA",
         "INSERT INTO LUNI_INCHISE (ID_LUNA_INCHISA, LUNA, UTILIZATOR, CALCULATOR) VALUES (5, NULL, 'ana', 'PC')",
         "UPDATE LUNI_INCHISE SET LUNA = 202301"},
        {"SUGESTIE", "CLASIFICARE",
         "INSERT INTO SUGESTIE (ID_SUGESTIE, LOCATIE, TEXT, CLASIFICARE) VALUES (6, 'x', 'y', NULL)",
         "UPDATE SUGESTIE SET CLASIFICARE = 1"},
        {"CFG_SAL_MIN", "PERS1",
         "INSERT INTO CFG_SAL_MIN (ID_LINIE, AN_CURENT, DATA_START, DATA_STOP, PERS1, PERS2, PERS3, PERS4, PERS5, "
         "PERS_EXTRA, UTILIZATOR, CALCULATOR) VALUES (7, 2023, '2023-01-01', '2100-01-01', NULL, 1, 1, 1, 1, 1, "
         "'ana', 'PC')",
         "UPDATE CFG_SAL_MIN SET PERS1 = 1"},
    };
    for (const auto &c : cazuri) {
        A->Exec(QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(c.Tabela, c.Coloana));
        A->Exec(QString::fromLatin1(c.Insert));
    }
    // Matched to cazuri by index; these are the key values in the INSERT statements above.
    const char *chei[] = {"5", "6", "7"};
    // All three NULLs are present in round one, which must name LUNI_INCHISE, LUNA, key 5. Once
    // that is repaired, round two must name SUGESTIE and key 6, then round three CFG_SAL_MIN and
    // key 7.
    for (size_t i = 0; i < std::size(cazuri); ++i) {
        const auto &c = cazuri[i];
        A->Activeaza();
        try {
            CreeazaCache();
            ADD_FAILURE() << "a NULL in " << c.Tabela << " did not stop the cache";
        } catch (const db::Error &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Tabela %1, coloana %2, cheia %3")
                                                 .arg(c.Tabela, c.Coloana, chei[i])))
                << e.Message().toStdString();
        }
        // A cache left behind by the failed load would make the next round throw for a second
        // cache instead of for its NULL.
        EXPECT_FALSE(Cache);
        EXPECT_FALSE(A->DM->TR.Active()) << "the loads started and rolled back their own reads";
        A->Exec(QString::fromLatin1(c.Repara));
    }
    CreeazaCache();
    EXPECT_TRUE(Cache);
}

TEST_F(CacheFixture, ASheetSavedThroughTheCacheShowsItsWaitingDecisionAtTheNextRead)
{
    CreeazaCache();
    int idPersoana = 0;
    int idDosar = 0;
    int idCerere = 0;
    scrie([&](db::Query &q) {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = QStringLiteral("Pop");
        p->PRENUME = QStringLiteral("Ion");
        // Each FaInsert returns the new key, which the next row needs as its reference: person,
        // then case file, then request.
        idPersoana = Cache->ListaPERSOANE->FaInsert(p, q);

        auto d = std::make_shared<TDOSARE>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = idPersoana;
        d->NR_DOSAR = 1;
        d->TIP_DOSAR = tdVMG;
        d->DATA_DOSAR = TDateTime::EncodeDate(2023, 3, 1);
        d->STADIU = stadiu::Nou;
        idDosar = Cache->ListaCuDosare->ListaDOSARE.FaInsert(d, q);

        auto c = std::make_shared<TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = idDosar;
        c->NR_CERERE = QStringLiteral("77");
        c->DATA_CERERE = TDateTime::EncodeDate(2023, 3, 2);
        idCerere = Cache->ListaCuDosare->ListaCERERI_DOSAR.FaInsert(c, q);
    });
    auto &dispozitii = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
    // Reading the list while it is empty means the later read has to notice a change rather than
    // load for the first time.
    EXPECT_TRUE(dispozitii.Lista().isEmpty());

    int idFisa = 0;
    scrie([&](db::Query &q) {
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_DOSAR = idDosar;
        f->ID_CERERE = idCerere;
        f->DATA_INTOCMIRII = TDateTime::EncodeDate(2023, 3, 3);
        f->CUANTUM_AJUTOR = Currency::FromLei(150);
        f->ESTE_ALOCATIE = QStringLiteral("N");
        idFisa = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(f, q);
    });
    // NumarRanduri reports what is in memory without refreshing; the call to Lista below is what
    // brings in the new row.
    EXPECT_EQ(dispozitii.NumarRanduri(), 0) << "nothing read yet";
    const auto l = dispozitii.Lista();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0]->ID_FISA_CALCUL, idFisa);
    EXPECT_EQ(l[0]->ID_DOSAR, idDosar);
    EXPECT_EQ(l[0]->STARE, stare::Asteptare);
    EXPECT_EQ(l[0]->NR_CERERE, "77");
}

} // namespace
