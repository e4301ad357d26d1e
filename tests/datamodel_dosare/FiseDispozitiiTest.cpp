/*
 * Exercises, on a temporary database, the link between calculation sheets and the decisions that
 * go with them. Sheets are written through their own list inside a transaction, and the decisions
 * are then read through a second list, which learns of new rows when it is next asked for its
 * contents. The tests follow a sheet from insert to delete, check its order among other sheets,
 * and load issued decisions in bulk. They share case file 10 and request 20, which the fixture
 * inserts before each test.
 */
#include "Ajutor.h"

using namespace testdosare;

namespace {

class FiseSiDispozitii : public BazaCuDosare
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the inserts below already use the station A.
        BazaCuDosare::SetUp();
        A->Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
                "VALUES (10, 1, 1, '01.03.2023', 1, 'A', 'ana', 'PC')");
        // Number '77' and 2 March 2023 come back in the first test as the NR_CERERE and
        // DATA_CERERE of the waiting decision.
        A->Exec("INSERT INTO CERERI_DOSAR (ID_CERERE, ID_DOSAR, NR_CERERE, DATA_CERERE, PERSOANA_DECLARA, UTILIZATOR, CALCULATOR) "
                "VALUES (20, 10, '77', '02.03.2023', '', 'ana', 'PC')");
        A->Activeaza();
    }
};

TEST_F(FiseSiDispozitii, TheFirstSheetGivesTheCaseFileOneWaitingDecision)
{
    A->Exec("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
            "VALUES (1, 'Primar P', 'primar', 'ana', 'PC')");
    A->Exec("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
            "VALUES (2, 'Secretar S', 'secretar', 'ana', 'PC')");
    // Functionary 1 supplies the decision's NUME_PRIMAR and functionary 2 its second signature, so
    // both must be in the table before the sheet is written.
    A->Exec("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
            "ID_FUNCTIONAR_2, UTILIZATOR, CALCULATOR) VALUES (1, 'Dispozitia primarului', 2, 1, 2, 'ana', 'PC')");
    A->Activeaza();
    TListaCuDosare g;
    auto &dispozitii = g.ListaDISPOZITIA_PRIMARULUI;
    // This first read loads the list while the table is empty, so the count of 0 checked after the
    // insert is that of a loaded list.
    EXPECT_TRUE(dispozitii.Lista().isEmpty());

    int idFisa = 0;
    scrie([&](db::Query &q) {
        idFisa = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 3, 3), Currency::FromLei(150)), q);
    });
    // NumarRanduri counts what the list already holds, while Lista() below picks up the new row.
    // Swapping the two would make this count 1.
    EXPECT_EQ(dispozitii.NumarRanduri(), 0) << "the sheets list does not touch the decisions list";

    const auto l = dispozitii.Lista();
    ASSERT_EQ(l.Count(), 1);
    const auto &d = *l[0];
    EXPECT_EQ(d.STARE, stare::Asteptare);
    EXPECT_EQ(d.ID_FISA_CALCUL, idFisa);
    EXPECT_EQ(d.ID_DOSAR, 10);
    EXPECT_EQ(d.TIP_DOSAR, tdVMG);
    EXPECT_EQ(d.NR_INREGISTRARE, "0");
    EXPECT_TRUE(d.DATA_INTOCMIRII.IsZero()) << "30.12.1899 reads back as the empty date";
    // 12.12.1899 lies 18 days before the empty date 30.12.1899, so it reads back as a real date.
    EXPECT_EQ(d.DATA_START_ACORDARE, TDateTime::EncodeDate(1899, 12, 12));
    EXPECT_EQ(d.NR_CERERE, "77");
    EXPECT_EQ(d.DATA_CERERE, Zi(2023, 3, 2));
    EXPECT_EQ(d.CUANTUM_AJUTOR, Currency::FromLei(150));
    EXPECT_EQ(d.NUME_PRIMAR, "Primar P");
    EXPECT_EQ(d.SEMNATURA2_NUME, "Secretar S");
    EXPECT_EQ(d.SEMNATURA2_FUNCTIE, "secretar");

    // a second sheet of the same case file adds no further waiting decision
    scrie([&](db::Query &q) {
        g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 3, 4), Currency::FromLei(160)), q);
    });
    EXPECT_EQ(dispozitii.Lista().Count(), 1);
}

TEST_F(FiseSiDispozitii, TheSheetMasterHoldsTheStoredRowRightAfterTheWrite)
{
    TListaCuDosare g;
    // Raw values count ten-thousandths: 1234567 is 123.4567, which two decimals turn into 123.46,
    // or 1234600. The 11:00 time of day is dropped as well, as the date check below shows.
    auto f = Fisa(10, 20, TDateTime::FromDateTime(QDate(2023, 3, 3), QTime(11, 0)), Currency::FromRaw(1234567));
    f->NR_ORE_MUNCA_CALCULAT = Currency::FromRaw(379000);
    scrie([&](db::Query &q) { g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(f, q); });
    EXPECT_EQ(f->CUANTUM_AJUTOR, Currency::FromRaw(1234600)) << "two decimals, as stored";
    EXPECT_EQ(f->NR_ORE_MUNCA_CALCULAT, Currency::FromRaw(379000));
    EXPECT_EQ(f->DATA_INTOCMIRII, Zi(2023, 3, 3));
    // No parent is -1 in the object but NULL in the table, so both sides are checked.
    EXPECT_EQ(f->ID_FISA_CALCUL_PARINTE, -1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_FISA_CALCUL_PARINTE IS NULL"), 1);

    // a parent is kept, and a NULL written by others reads as -1
    auto copil = Fisa(10, 20, Zi(2023, 3, 3), Currency());
    // The insert has put the new key into f, so the child can name its parent without another
    // lookup.
    copil->ID_FISA_CALCUL_PARINTE = f->ID_FISA_CALCUL;
    scrie([&](db::Query &q) { g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(copil, q); });
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_FISA_CALCUL_PARINTE = %1")
                        .arg(f->ID_FISA_CALCUL)),
              1);

    // deleting the parent takes the child and the decisions with it
    scrie([&](db::Query &q) { g.ListaLISTA_FISE_CALCUL_DOSAR.FaDelete(*f, q); });
    EXPECT_TRUE(g.ListaLISTA_FISE_CALCUL_DOSAR.Lista().isEmpty());
    EXPECT_TRUE(g.ListaDISPOZITIA_PRIMARULUI.Lista().isEmpty());
}

TEST_F(FiseSiDispozitii, SheetsComeByDateThenKey)
{
    TListaCuDosare g;
    int k1 = 0, k2 = 0, k3 = 0;
    scrie([&](db::Query &q) {
        // The keys are handed out against the date order: k1 has the latest date, while k2 and k3
        // share 1 April and fall back on the key. That gives k2, k3, k1.
        k1 = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 5, 1), Currency()), q);
        k2 = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 4, 1), Currency()), q);
        k3 = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 4, 1), Currency()), q);
    });
    QList<int> chei;
    for (const auto &f : g.ListaLISTA_FISE_CALCUL_DOSAR.Lista())
        chei << f->ID_FISA_CALCUL;
    EXPECT_EQ(chei, QList<int>({k2, k3, k1}));
}

TEST_F(FiseSiDispozitii, IssuedDecisionsKeepTheirTextsAndEmptyDates)
{
    TListaCuDosare g;
    int idFisa = 0;
    scrie([&](db::Query &q) {
        idFisa = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 3, 3), Currency::FromLei(150)), q);
    });

    // the decisions' history copies the state into a column of 10 characters, which
    // refuses the longest state; widened here as the schema has to widen it
    A->Exec("ALTER TABLE DISPOZITIA_PRIMARULUI_ISTORIC ALTER STARE TYPE VARCHAR(32)");
    A->Activeaza();

    // the workbench's bulk insert: new rows with key -1, loaded at the stop
    auto &l = g.ListaDISPOZITIA_PRIMARULUI;
    db::DataModule &dm = *A->DM;
    {
        // The bulk insert works with two queries, while scrie hands out one, so the transaction is
        // opened by hand. The guard stands before the start so that an exception in the loop rolls
        // the rows back.
        db::RollbackGuard gr(dm.TR);
        dm.TR.StartTransaction();
        l.FaInsertMasivStart(dm.Q1, dm.Q2);
        for (const QString &s : {stare::RepunereSiModificare, stare::Acordare}) {
            TDISPOZITIA_PRIMARULUI d;
            d.InitializarePozitieNoua();
            d.ID_FISA_CALCUL = idFisa;
            d.ID_DOSAR = 10;
            d.TIP_DOSAR = tdVMG;
            d.STARE = s;
            d.NR_INREGISTRARE = "12";
            d.NR_INREGISTRARE_INT = 12;
            l.FaInsertMasiv(d, dm.Q1, dm.Q2);
        }
        // The stop takes the same two queries as the start and runs before the commit, inside the
        // same transaction as the rows.
        l.FaInsertMasivStop(dm.Q1, dm.Q2);
        dm.TR.Commit();
    }
    // Dates left as InitializarePozitieNoua set them are stored as 30.12.1899, not as NULL. The
    // waiting decision that came with the sheet is filtered out, which leaves the two bulk rows.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE' "
                    "AND DATA_INTOCMIRII = '30.12.1899' AND DATA_CERERE = '30.12.1899'"),
              2);
    QStringList stari;
    for (const auto &d : l.Lista()) {
        stari << d->STARE;
        if (d->STARE != stare::Asteptare) {
            EXPECT_TRUE(d->DATA_CERERE.IsZero());
        }
    }
    // Sorting takes the list's own order out of the comparison, so just the set of states is
    // checked.
    stari.sort();
    EXPECT_EQ(stari, QStringList({"ACORDARE", "ASTEPTARE", "REPUNERE IN PLATA SI MODIFICARE"}));
    // At 31 characters this state fits the 32 of the widened column but not the former 10.
    EXPECT_EQ(QStringLiteral("REPUNERE IN PLATA SI MODIFICARE").size(), 31);
}

} // namespace
