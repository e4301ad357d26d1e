/*
 * Takes the recalculation set, TListaDosareLoco, through its three steps against the fixture's
 * database and cache. Populeaza loads the latest sheet and the household counts of each case file
 * that has a sheet, CalculeazaDosare works out the amounts for a date, and SalveazaModificarile
 * inserts a new sheet where the result differs. The tests write their rows through the fixture's
 * helpers, then call ruleaza for a full run or the steps one by one when they need to look or
 * interfere in between. Results are read from the set's entries and by comparing the sheet keys of
 * table and cache before and after.
 */
#include "BazaRecalculare.h"

namespace testcalcul {
namespace {

// The bare text, without a case file number; the tests below put the "Dosarul nr. 32: " of the run
// in front of it.
const QString RegimNeales = QStringLiteral("Nu este specificat regimul termic al locuintei.\r\nAlegeti \"Tipul de "
                                           "incalzire al locuintei\" in sectiunea F a fisei personale, apoi "
                                           "refaceti calculul.");

// The highest key sits in the middle of the list, so taking the first sheet (12) or the last one
// by date (17) would both fail here; 40 is expected.
TEST_F(Recalculare, TheLatestSheetIsTheOneWithTheHighestKey)
{
    const int d = dosar(1, tdVMG, 1), c = cerere(d);
    const int fara = dosar(2, tdVMG, 2);
    auto &lista = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    // in list order (by date) the keys come as 12, 40, 17
    const std::pair<int, TDateTime> fise[] = {{12, Zi(2024, 1, 1)}, {40, Zi(2024, 1, 2)}, {17, Zi(2024, 1, 3)}};
    // The amount of each sheet equals its key, so the amount found in the entry also tells which
    // sheet was copied.
    for (auto [cheie, data] : fise)
        scrie([&](db::Query &q) { lista.FaInsertCuCheie(fisaNoua(d, c, Currency::FromLei(cheie), 2, data), cheie, q); });

    TListaDosareLoco set;
    set.Populeaza();
    TDosarLoco *p = nullptr;
    ASSERT_TRUE(set.GetPozitie(d, p));
    EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL, 40);
    EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR, Lei("40"));
    EXPECT_EQ(p->id_persoana, 1);
    EXPECT_EQ(p->TipDosar, TTipDosar::tdVMG);
    EXPECT_FALSE(set.GetPozitie(fara, p)) << "a case file without a sheet has no entry";
    // p still pointed at the entry of d before the failed lookup, so this shows that a miss clears
    // the pointer instead of leaving the old one in place.
    EXPECT_EQ(p, nullptr);
}

TEST_F(Recalculare, OnlyAChangedAmountOrHourCountInsertsASheet)
{
    salariu(1, Lei("100,01"));   // the 15 % gives four decimals that the table keeps as two
    const int d = dosar(1, tdVMG, 1);
    fisa(d, cerere(d), Lei("0"));
    {
        TListaDosareLoco set;
        EXPECT_EQ(ruleaza(set), 1);
    }
    // the first run leaves the data as the recalculation finds it
    A->Sterge(QStringLiteral("DISPOZITIA_PRIMARULUI"),
              QStringLiteral("DELETE FROM DISPOZITIA_PRIMARULUI WHERE ID_DOSAR = %1").arg(d));
    const auto inainte = cheiTabela();
    {
        TListaDosareLoco set;
        // The stored sheet holds 169,99 while the calculation gives 169,9915 again. The comparison
        // has to be made at the two decimals of the table; otherwise each run would find a
        // difference and add one more sheet to an unchanged case file.
        EXPECT_EQ(ruleaza(set), 0);
        TDosarLoco *p = nullptr;
        ASSERT_TRUE(set.GetPozitie(d, p));
        EXPECT_FALSE(p->AmDosarModificat);
        EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR, Lei("169,9915"));   // 255 - 100,01 + 15,0015
    }
    EXPECT_EQ(cheiTabela(), inainte);

    salariu(1, Lei("200"));
    TListaDosareLoco set;
    EXPECT_EQ(ruleaza(set), 1);
    TDosarLoco *p = nullptr;
    ASSERT_TRUE(set.GetPozitie(d, p));
    const int nou = p->LISTA_FISE_CALCUL_DOSAR_Calculat.ID_FISA_CALCUL;
    // GEN_ID with step 0 reads the generator without advancing it, so the key in the entry must be
    // the last one drawn: the set hands back the key of the inserted row.
    EXPECT_EQ(nou, A->Int64(QStringLiteral("SELECT GEN_ID(G_ID_FISA_CALCUL, 0) FROM RDB$DATABASE")));
    EXPECT_FALSE(inainte.count(nou));
    EXPECT_TRUE(p->AmDosarModificat);
    EXPECT_EQ(p->PlataCalculata, Lei("85"));   // 255 - 200 + 30
    // The hours come from 255 - 200 = 55, the amount before the 30 (15 % of the income) is added,
    // and the 6,875 becomes a whole 7.
    EXPECT_EQ(p->NrOreCalculate, Lei("7"));     // 168 × 55 ÷ 1344 = 6,875
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT CUANTUM_AJUTOR FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_FISA_CALCUL = %1")
                           .arg(nou)),
              85);
    // The decisions of this case file were deleted after the first run, so the one counted here
    // was added later.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE ID_DOSAR = %1 AND "
                                      "STARE = 'ASTEPTARE'")
                           .arg(d)),
              1)
        << "the case file without a decision gets its waiting decision";
    EXPECT_EQ(cheiCache(), cheiTabela());
}

TEST_F(Recalculare, HouseholdCountsReachEveryCaseFileOfTheHolder)
{
    // Both case files belong to person 2, so the children and the partner entered once below must
    // show up in the two entries alike.
    const int vmg = dosar(2, tdVMG, 1), asf = dosar(2, tdAlocatieSustinereFamilie, 2);
    fisa(vmg, cerere(vmg), Lei("0"));
    fisa(asf, cerere(asf), Lei("0"));
    copil(2, 0);
    copil(2, 1);
    copil(2, 0);
    copil(3, 0);   // another holder's child
    sectiuneaD(2, "2", "Ionescu");
    TListaDosareLoco set;
    set.Populeaza();
    for (int id : {vmg, asf}) {
        TDosarLoco *p = nullptr;
        ASSERT_TRUE(set.GetPozitie(id, p));
        EXPECT_EQ(p->nr_copii, 3);
        EXPECT_EQ(p->nr_copii_nerepetenti, 2);
        EXPECT_EQ(p->nr_parteneri, 1);
        EXPECT_EQ(p->NrPersoaneInIntretinere, 0);
    }
    set.CalculeazaDosare(Zi(2024, 3, 1));
    TDosarLoco *p = nullptr;
    ASSERT_TRUE(set.GetPozitie(asf, p));
    // a couple (D "2"): the P2 scale; 5 members, income 0: interval 1, two counted children
    EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_MEMBRII, Lei("5"));
    // The child entered with 1 counts among the 5 members (holder, partner, three children) but
    // not for the scale, which sees two children and gives 0,2.
    EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR, Lei("100"));   // 500 × 0,2
}

TEST_F(Recalculare, KindsWithoutCalculationStayPlainCopies)
{
    const int electric = dosar(1, tdSuplimentEnergieElectrica, 1);
    fisa(electric, cerere(electric), Lei("30"));
    const int lemne = dosar(2, tdSuplimentEnergieLemne, 2);
    fisa(lemne, cerere(lemne, "D"), Lei("30"));
    // The electricity file keeps its 30 because its kind is not calculated, while the wood file
    // goes from 30 to 50. That makes one inserted sheet out of two case files.
    TListaDosareLoco set;
    EXPECT_EQ(ruleaza(set), 1);
    TDosarLoco *p = nullptr;
    ASSERT_TRUE(set.GetPozitie(electric, p));
    EXPECT_TRUE(p->FaraCalcul);
    EXPECT_FALSE(p->AmDosarModificat);
    EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR, Lei("30"));
    ASSERT_TRUE(set.GetPozitie(lemne, p));
    EXPECT_TRUE(p->AmDosarModificat);
    EXPECT_EQ(p->PlataCalculata, Lei("50"));
}

TEST_F(Recalculare, AFailedInsertKeepsNoSheetOfTheRun)
{
    std::vector<int> dosare;
    for (int persoana = 1; persoana <= 3; ++persoana) {
        const int d = dosar(persoana, tdVMG, persoana);
        fisa(d, cerere(d), Lei("0"));
        dosare.push_back(d);
    }
    const auto inainte = cheiTabela();
    TListaDosareLoco set;
    set.Populeaza();
    set.CalculeazaDosare(Zi(2024, 3, 1));
    TDosarLoco *al3lea = nullptr;
    ASSERT_TRUE(set.GetPozitie(dosare[2], al3lea));
    al3lea->LISTA_FISE_CALCUL_DOSAR_Calculat.LEGEA_APLICATA = QString(600, u'x');   // too long for the column
    // With two null queries the save runs in its own transaction. The insert that fails must undo
    // the whole run, including sheets of the other two case files that were already written, in
    // the table as well as in the cache.
    EXPECT_ANY_THROW(set.SalveazaModificarile(nullptr, nullptr));
    EXPECT_FALSE(A->DM->TR.Active());
    EXPECT_EQ(cheiTabela(), inainte);
    EXPECT_EQ(cheiCache(), inainte);
    for (int d : dosare) {
        TDosarLoco *p = nullptr;
        ASSERT_TRUE(set.GetPozitie(d, p));
        EXPECT_FALSE(p->AmDosarModificat);
        // After the failure the entries are back on their stored sheets. A caller that goes on
        // reading the set must not meet the key of a sheet that was rolled back.
        EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.ID_FISA_CALCUL, p->LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL);
    }
    // with the caller's pair the caller's transaction decides
    EXPECT_THROW(set.SalveazaModificarile(GlobalQ1, nullptr), EroareDate);
}

TEST_F(Recalculare, MissingLegalLinesAndSectionsStopTheRunNamingTheCaseFile)
{
    const int asf = dosar(1, tdAlocatieSustinereFamilie, 31);
    fisa(asf, cerere(asf), Lei("0"));
    auto &l = Cache->Configurari->ListaFORMULE_ISR_VALORI_ASF;
    const auto linii = l.Lista();
    scrie([&](db::Query &q) { l.FaDelete(**linii.begin(), q); });
    const auto inainte = cheiTabela();
    TListaDosareLoco set;
    set.Populeaza();
    try {
        set.CalculeazaDosare(Zi(2024, 3, 1));
        FAIL();
    } catch (const EroareDate &e) {
        // The date in the message is the current day, not the 1 March 2024 handed to
        // CalculeazaDosare, which is why the expected text is built at run time.
        EXPECT_EQ(e.Message(), QStringLiteral("Nu exista configurarea legala necesara pentru dosarul nr. 31 la data "
                                              "%1 (FORMULE_ISR_VALORI_ASF)")
                                   .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    }
    EXPECT_EQ(cheiTabela(), inainte);

    // the heating file alone: the family-allowance one would stop the run first
    A->Sterge(QStringLiteral("LISTA_FISE_CALCUL_DOSAR"),
              QStringLiteral("DELETE FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_DOSAR = %1").arg(asf));
    const int inc = dosar(2, tdAjutorIncalzire, 32);
    fisa(inc, cerere(inc), Lei("0"));
    // A new set is filled because the first one still holds the entry of case file 31, whose sheet
    // has just been deleted.
    TListaDosareLoco incalzire;
    incalzire.Populeaza();
    try {
        incalzire.CalculeazaDosare(Zi(2024, 3, 1));
        FAIL();
    } catch (const EroareDate &e) {
        // no section F row: no heating kind chosen
        EXPECT_EQ(e.Message(), QStringLiteral("Dosarul nr. 32: ") + RegimNeales);
    }
}

// The heating kind of section F as the run meets it: never chosen (0 or -1) names what to fill in, with
// the case file, as the calculation sheet does; a code outside the table is still for service.
TEST_F(Recalculare, AHeatingKindNeverChosenNamesTheCaseFileAndWhatToFillIn)
{
    const int inc = dosar(2, tdAjutorIncalzire, 32);
    fisa(inc, cerere(inc), Lei("0"));
    auto f = std::make_shared<TPERSOANE_F>();
    f->InitializarePozitieNoua();
    f->ID_PERSOANA = 2;
    adauga(*Cache->InfoPersoane->ListaPERSOANE_F, f);
    const std::pair<int, QString> cazuri[] = {
        {-1, RegimNeales},
        {0, RegimNeales},
        {9, QStringLiteral("Aici nu stiu gestiona valoarea \"9\".\r\nVa rugam contactati personal autorizat de "
                           "service.")}};
    const auto inainte = cheiTabela();
    for (const auto &[cod, text] : cazuri) {
        auto &l = *Cache->InfoPersoane->ListaPERSOANE_F;
        TListaPERSOANE_F::PtrRand r;
        ASSERT_TRUE(l.GetPERSOANE_F(2, r));
        // The row is changed in a copy and handed to FaUpdate, so the cached record is not altered
        // behind the list's back.
        TPERSOANE_F nou = *r;
        nou.F_REG_TERMIC = cod;
        scrie([&](db::Query &q) { l.FaUpdate(nou, q); });
        // The set is filled anew for each code, after the update, so that it meets the code just
        // written.
        TListaDosareLoco set;
        set.Populeaza();
        try {
            set.CalculeazaDosare(Zi(2024, 3, 1));
            ADD_FAILURE() << cod << " was not refused";
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Dosarul nr. 32: ") + text) << cod;
        }
    }
    EXPECT_EQ(cheiTabela(), inainte);
}

TEST_F(Recalculare, EachRunLooksTheKindergartenValuesUpAfresh)
{
    const int se = dosar(1, tdSuplimentEducational, 1), c = cerere(se);
    fisa(se, c, Lei("5"));
    // Values left over from an earlier run are imitated with 999 and 9. If the run reused them,
    // the sheet would show them instead of the 500 and 0,1 checked below.
    ValoareISR_SE = Lei("999");
    MultiplicatorISR_SE = Lei("9");
    TListaDosareLoco set;
    EXPECT_EQ(ruleaza(set), 1);
    TDosarLoco *p = nullptr;
    ASSERT_TRUE(set.GetPozitie(se, p));
    const TLISTA_FISE_CALCUL_DOSAR &f = p->LISTA_FISE_CALCUL_DOSAR_Calculat;
    EXPECT_EQ(f.ISR, Lei("500"));
    EXPECT_EQ(f.MULTIPLICATOR_ISR_PT_SE, Lei("0,1"));
    EXPECT_EQ(f.NR_1, 1);   // no section D row: the holder alone
    // The run gives its sheets no order number, and -1 stands for that.
    EXPECT_EQ(f.NR_ORDINE, -1);
    // the new sheet keeps the application of the latest one (-1 is no application the table knows)
    EXPECT_EQ(f.ID_CERERE, c);
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT ID_CERERE FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_FISA_CALCUL = %1")
                           .arg(f.ID_FISA_CALCUL)),
              c);
}

TEST_F(Recalculare, FillingTheSetAgainStartsItAfresh)
{
    const int a = dosar(2, tdVMG, 1), b = dosar(2, tdVMG, 2), c = dosar(4, tdVMG, 3);
    for (int d : {a, b, c})
        fisa(d, cerere(d), Lei("0"));
    copil(2, 0);
    copil(4, 1);
    TListaDosareLoco set;
    set.Populeaza();
    set.Populeaza();   // the counts of the first fill must not add up with the second's
    EXPECT_EQ(set.Count(), 3);
    // If the second fill added to the first, a and b would show 2 children instead of 1. The child
    // of c is entered with 1, so it counts as a child but not among the non-repeating ones.
    for (auto [id, copii, nerepetenti] : {std::tuple{a, 1, 1}, std::tuple{b, 1, 1}, std::tuple{c, 1, 0}}) {
        TDosarLoco *p = nullptr;
        ASSERT_TRUE(set.GetPozitie(id, p));
        EXPECT_EQ(p->id_dosar, id);
        EXPECT_EQ(p->nr_copii, copii);
        EXPECT_EQ(p->nr_copii_nerepetenti, nerepetenti);
    }
}

} // namespace
} // namespace testcalcul
