/*
 * Builds case files in a test database, runs the monthly decision lists over them, numbers them
 * and saves them, then checks what the save wrote or refused to write. The path is the same in
 * most tests: the base's builders insert the rows, ruleaza() sorts the case files into lists,
 * Numeroteaza() gives numbers and dates, and salveaza() writes. Results are read back from the
 * tables, and in several tests from the cache too, because later work reads the cache and it must
 * agree with the database. Refusals are expected as an EroareAplicatie whose text names the cause,
 * with nothing written.
 */
#include "BazaDecizii.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"

namespace testdecizii {
namespace {

// The helpers split the work of the documents window from the save itself: a test must number the
// lists before saving, since the save takes the numbers and dates from the case files in memory. A
// test can also spoil one number in between to see it refused.
class SalvareTest : public BazaDecizii
{
protected:
    void SetUp() override
    {
        BazaDecizii::SetUp();
        // the lists below are made for 2024: the save refuses them under another stored working year
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = 2024, UTILIZATOR = 'ana', CALCULATOR = 'PC'"));
    }

    // Numbers from `primul` on, through the eight lists in their order, as the documents give them.
    static void Numeroteaza(TListaDosare &L, int primul, TDateTime intocmire = Zi(2024, 3, 31))
    {
        // One counter runs through all the lists without starting again, so numbers follow the
        // order of FeluriDispozitie(). From 120, three grants take 120 to 122 and two suspensions
        // 123 and 124.
        int nr = primul;
        for (const TDescriereFel &f : FeluriDispozitie())
            for (TDosar *d : L.Lista(f.Lista)) {
                d->NrDispozitieInregistrataACUM = QString::number(nr++);
                d->DataIntocmiriiAcum = intocmire;
                // One day after the drawing-up date, so 1 April for the default 31 March. The two
                // dates differ on purpose for the checks: had this one been written to
                // DATA_START_APLICARE, the first test's comparison of the two columns would fail.
                d->DataStartAplicareAcum = intocmire.AddDays(1);
            }
    }

    void salveaza(TListaDosare &L)
    {
        // The query handed to the lambda is left unused, because Salveaza works with the data
        // module's three queries. Its exceptions have to pass through here, as the tests that
        // expect a refusal catch them around this call.
        scrie([&](db::Query &) { L.Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3); });
    }

    QStringList decizii()
    {
        // Tests address the columns by position after splitting on the bar, from 0 for ID_DOSAR to
        // 13 for TIP_DOSAR, so a new column belongs at the end. Rows in state ASTEPTARE are left
        // out, which lets an empty list mean that no decision was saved. The order by
        // ID_DISPOZITIE shows the order in which the identifiers were given.
        return testsupport::Randuri(
            tmp.Db(), QStringLiteral("SELECT ID_DOSAR, STARE, NR_INREGISTRARE, NR_INREGISTRARE_INT, ID_FISA_CALCUL, "
                                     "DATA_INTOCMIRII, DATA_START_APLICARE, DATA_START_ACORDARE, CUANTUM_AJUTOR, "
                                     "NUME_PRIMAR, SEMNATURA2_NUME, SEMNATURA2_FUNCTIE, NR_CERERE, TIP_DOSAR "
                                     "FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE' ORDER BY ID_DISPOZITIE"),
            u'|');
    }

    QString dosarDb(int id)
    {
        const QStringList r = testsupport::Randuri(
            tmp.Db(),
            QStringLiteral("SELECT STADIU, SUMA_IN_PLATA, ORE_MUNCITE FROM DOSARE WHERE ID_DOSAR = %1").arg(id), u'|');
        // A case file that is not in the table gives an empty string instead of a failure. The
        // whole string serves as a before and after picture; its first part alone is the stage.
        return r.value(0);
    }
};

TEST_F(SalvareTest, GrantsThenSuspensionsOneRowEachInListOrder)
{
    semnaturi();
    std::vector<int> acordari, suspendari;
    for (int i = 0; i < 3; ++i) {
        const int p = persoana(QStringLiteral("Nou%1").arg(i), QStringLiteral("X"), QStringLiteral("1800101000001"));
        acordari.push_back(complet(p, 1, "A", 10 + i, Lei(300 + i), Lei(10)));
    }
    for (int i = 0; i < 2; ++i) {
        const int p = persoana(QStringLiteral("Vechi%1").arg(i), QStringLiteral("Y"), QStringLiteral("2800101000001"));
        // 80 is in payment while the sheet below says 90 or 91, so the amount found after the save
        // tells whether the new calculation was taken over.
        const int d = dosar(p, 4, "P", 20 + i, Lei(80), Lei(0));
        fisa(d, cerere(d), Lei(90 + i));   // no inquiry in term: suspended with the new amount
        suspendari.push_back(d);
    }
    auto L = ruleaza();
    ASSERT_EQ(L->NrDosareInAsteptare(), 3);
    ASSERT_EQ(L->NrDosarePtSuspendare(), 2);
    Numeroteaza(*L, 120);
    salveaza(*L);

    const QStringList r = decizii();
    ASSERT_EQ(r.size(), 5);
    for (int i = 0; i < 3; ++i) {
        const QStringList c = r[i].split(u'|');
        EXPECT_EQ(c[0].toInt(), acordari[i]);
        EXPECT_EQ(c[1], QStringLiteral("ACORDARE"));
        EXPECT_EQ(c[2], QString::number(120 + i));
        // The number is stored twice, as text and as an integer, and both must agree.
        EXPECT_EQ(c[3].toInt(), 120 + i);
        EXPECT_EQ(c[5], c[6]) << "the decision applies from its drawing-up date";
        EXPECT_NE(c[6], c[7]) << "the case file's start goes to DATA_START_ACORDARE";
        EXPECT_EQ(c[9], QStringLiteral("Ion Primarul"));
        EXPECT_EQ(c[10], QStringLiteral("Ana Secretara"));
        EXPECT_EQ(c[11], QStringLiteral("Secretar"));
        EXPECT_EQ(c[12], QStringLiteral("1/2024"));
        EXPECT_EQ(dosarDb(acordari[i]).section(u'|', 0, 0), QStringLiteral("P"));
    }
    for (int i = 0; i < 2; ++i) {
        // The first three rows are the grants, so suspensions begin at row 3 and their numbers at
        // 123.
        const QStringList c = r[3 + i].split(u'|');
        EXPECT_EQ(c[0].toInt(), suspendari[i]);
        EXPECT_EQ(c[1], QStringLiteral("SUSPENDARE"));
        EXPECT_EQ(c[3].toInt(), 123 + i);
        EXPECT_EQ(c[13].toInt(), 4);
        const QStringList dosarRand = dosarDb(suspendari[i]).split(u'|');
        EXPECT_EQ(dosarRand[0], QStringLiteral("S"));
        // Compared as amounts and not as text, so the way the database prints decimals does not
        // matter. The two case files must now hold 90 and 91 in place of 80.
        EXPECT_EQ(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings(dosarRand[1]), Lei(90 + i));
    }
    // Counts the decisions tied to the newest sheet of their case file, the one with the highest
    // identifier. Five out of five means none was tied to an older sheet or left without one.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE' AND "
                                   "ID_FISA_CALCUL IN (SELECT MAX(F.ID_FISA_CALCUL) FROM LISTA_FISE_CALCUL_DOSAR F "
                                   "GROUP BY F.ID_DOSAR)")),
              5);

    // the new stages and decisions are in the cache for whatever follows
    TListaDOSARE::PtrRand master;
    ASSERT_TRUE(Cache->ListaCuDosare->ListaDOSARE.GetDOSARE(suspendari[0], master));
    EXPECT_EQ(master->STADIU, QStringLiteral("S"));
    EXPECT_EQ(master->SUMA_IN_PLATA, Lei(90));
    int inCache = 0;
    for (const auto &d : Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista())
        inCache += d->STARE == QStringLiteral("ACORDARE") || d->STARE == QStringLiteral("SUSPENDARE");
    EXPECT_EQ(inCache, 5);
}

TEST_F(SalvareTest, HistoryAndUnfinishedWriteNothing)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    // The calculated 300 and 10 hours equal what is already in payment, so there is nothing new to
    // decide and the case file goes to the history.
    complet(p, 1, "P", 1, Lei(300), Lei(10), Lei(300), Lei(10));
    // A new case file with a request but no sheet and no inquiry stays unfinished.
    const int d = dosar(p, 1, "A", 2);
    cerere(d);
    auto L = ruleaza();
    ASSERT_EQ(L->NrIstoric(), 1);
    ASSERT_EQ(L->NrDosareNoiNefinalizate(), 1);
    // not even the signatures are asked for: they are not configured here
    const uint64_t inainte = A->DM->DB.StatementCount();
    // Called directly and not through salveaza(), so that the statement count compared below holds
    // only what the save itself sends. Reads count too: the save must return before asking the
    // database anything.
    L->Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3);
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte);
    EXPECT_TRUE(decizii().isEmpty());
}

TEST_F(SalvareTest, EveryBadRecordIsNamedBeforeAnyWrite)
{
    semnaturi();
    const int p1 = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    // The good record is here to prove that the save is all or nothing: it must keep its stage and
    // amounts although nothing is wrong with it.
    const int bun = complet(p1, 1, "A", 1, Lei(300), Lei(10));
    const int p2 = persoana(QStringLiteral("Ionescu"), QStringLiteral("Ana"), QStringLiteral("2800101000001"));
    const int nr12a = complet(p2, 1, "A", 2, Lei(300), Lei(10));
    const int p3 = persoana(QStringLiteral("Vasile"), QStringLiteral("Gheorghe"), QStringLiteral("1800101000002"));
    // in payment but without any calculation sheet left: ended, with nothing to decide on
    const int faraFisa = dosar(p3, 1, "P", 3, Lei(300), Lei(10));
    cerere(faraFisa);
    ancheta(faraFisa, p3, Zi(2024, 1, 15));

    auto L = ruleaza();
    ASSERT_EQ(L->NrDosareInAsteptare(), 2);
    ASSERT_EQ(L->NrDosarePtIncetare(), 1);
    Numeroteaza(*L, 1);
    TDosar *d = nullptr;
    ASSERT_TRUE(L->GetDosarInAsteptare(nr12a, d));
    // Replaces the valid number given by Numeroteaza with one that is not an integer. Together
    // with the missing sheet this makes two different faults, and one message must report both.
    d->NrDispozitieInregistrataACUM = QStringLiteral("12a");
    const QString inainte = dosarDb(bun);
    try {
        salveaza(*L);
        // Reached only if no exception came. It records the failure without throwing, so the
        // checks after the catch still run.
        ADD_FAILURE() << "the save went through";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("dosarul nr. 2 (Ionescu Ana)"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"12a\""))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("dosarul nr. 3 (Vasile Gheorghe): nu are fisa de calcul")))
            << e.Message().toStdString();
        // The space after the 1 closes the number, so the text can match only case file 1, the
        // good one, which must not be blamed.
        EXPECT_FALSE(e.Message().contains(QStringLiteral("dosarul nr. 1 ")));
    }
    EXPECT_TRUE(decizii().isEmpty());
    EXPECT_EQ(dosarDb(bun), inainte);
    TListaDOSARE::PtrRand master;
    // The cache is checked as well as the table: a save that changed it before finding the bad
    // records would show stage P here.
    ASSERT_TRUE(Cache->ListaCuDosare->ListaDOSARE.GetDOSARE(bun, master));
    EXPECT_EQ(master->STADIU, QStringLiteral("A"));
}

// A case file deleted on another workstation between the run and the save: its decision was printed,
// so nothing is saved and the message names it, instead of saving the others without it.
TEST_F(SalvareTest, CaseFileDeletedElsewhereStopsTheSaveBeforeAnyWrite)
{
    semnaturi();
    std::vector<int> dosare;
    for (int i = 0; i < 4; ++i) {
        const int p = persoana(QStringLiteral("Titular%1").arg(i), QStringLiteral("X"), QStringLiteral("1800101000001"));
        dosare.push_back(complet(p, 1, "A", 10 + i, Lei(300), Lei(10)));
    }
    auto L = ruleaza();
    ASSERT_EQ(L->NrDosareInAsteptare(), 4);
    Numeroteaza(*L, 1);
    // The list was made before the deletion and still holds the case file in memory, which is how
    // the save comes to meet a decision without its row. The first in the list is the first
    // created, number 10.
    const int sters = L->ListaDosareInAsteptare().front()->id_dosar;
    const QString unde = QStringLiteral("WHERE ID_DOSAR = %1").arg(sters);
    // The DOSARE row goes last, after the rows in the other tables that carry its ID_DOSAR.
    for (const char *t : {"DISPOZITIA_PRIMARULUI", "LISTA_FISE_CALCUL_DOSAR", "ANCHETE_SOCIALE_DOSAR", "CERERI_DOSAR",
                          "DOSARE"})
        A->Sterge(QLatin1String(t), QStringLiteral("DELETE FROM %1 ").arg(QLatin1String(t)) + unde);
    const int64_t scrise = numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU <> 'A'"));
    try {
        salveaza(*L);
        ADD_FAILURE() << "the save went through";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("dosarul nr. 10 (Titular0 X): dosarul a fost sters")))
            << e.Message().toStdString();
        // Exactly one mention: the three case files that still exist are not reported.
        EXPECT_EQ(e.Message().count(QStringLiteral("dosarul nr.")), 1) << e.Message().toStdString();
    }
    EXPECT_TRUE(decizii().isEmpty());
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU <> 'A'")), scrise);
}

// Another workstation closed a month after the run's since the run began: its decisions would be dated before
// that month's and undo them, so nothing is saved and the clerk reads why. The newest closed month itself is
// decided again as before.
TEST_F(SalvareTest, AMonthClosedElsewhereAfterTheRunsMonthStopsTheSave)
{
    semnaturi();
    const int p = persoana(QStringLiteral("Nou"), QStringLiteral("X"), QStringLiteral("1800101000001"));
    const int d = complet(p, 1, "A", 10, Lei(300), Lei(10));
    // Empties the table before inserting, so the given month is the only closed one and therefore
    // the newest. Months are written as year times 100 plus month: June 2024 is 202406.
    const auto inchisaPeAltCalculator = [&](int luna) {
        A->Sterge(QStringLiteral("LUNI_INCHISE"), QStringLiteral("DELETE FROM LUNI_INCHISE"));
        A->Exec(QStringLiteral("INSERT INTO LUNI_INCHISE (ID_LUNA_INCHISA, LUNA, UTILIZATOR, CALCULATOR) "
                               "VALUES (GEN_ID(G_ID_LUNA_INCHISA, 1), %1, 'ion', 'PC2')")
                    .arg(luna));
    };
    auto L = ruleaza(3, 2024);
    ASSERT_EQ(L->NrDosareInAsteptare(), 1);
    Numeroteaza(*L, 1);
    inchisaPeAltCalculator(202406);
    const QString inainte = dosarDb(d);
    try {
        salveaza(*L);
        ADD_FAILURE() << "the save went through";
    } catch (const EroareAplicatie &e) {
        // The open month offered is the one after the newest closed month: June is closed, so
        // July, and not April, which follows the run's own month.
        EXPECT_EQ(e.Message(), "Dispozitiile lunii Martie 2024 nu au fost salvate: intre timp a fost inchisa luna "
                               "Iunie 2024 (probabil de pe alt calculator), iar dispozitiile lunii Martie 2024 le-ar "
                               "contrazice pe cele date de lunile inchise dupa ea.\r\nDispozitiile se dau acum pentru "
                               "luna deschisa, Iulie 2024.");
    }
    EXPECT_TRUE(decizii().isEmpty());
    EXPECT_EQ(dosarDb(d), inainte);

    // Now the newest closed month equals the run's month, which is allowed. The same lists, with
    // the same numbers, are saved after the earlier refusal, so that refusal must have left them
    // usable.
    inchisaPeAltCalculator(202403);
    salveaza(*L);
    EXPECT_EQ(decizii().size(), 1);
}

TEST_F(SalvareTest, SignaturesNotConfiguredStopTheSave)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    complet(p, 1, "A", 1, Lei(300), Lei(10));
    // this table's delete audit takes the deleter from the row itself
    A->Exec(QStringLiteral("UPDATE SEMNATURI_PE_RAPOARTE SET UTILIZATOR = 'DELETE ana', CALCULATOR = 'PC' "
                           "WHERE DENUMIRE_RAPORT = 'Dispozitia primarului'"));
    A->Sterge(QStringLiteral("SEMNATURI_PE_RAPOARTE"),
              QStringLiteral("DELETE FROM SEMNATURI_PE_RAPOARTE WHERE DENUMIRE_RAPORT = 'Dispozitia primarului'"));
    Cache->SemnaturiPeRapoarte->ListaSEMNATURI_PE_RAPOARTE.Lista();
    auto L = ruleaza();
    Numeroteaza(*L, 1);
    try {
        salveaza(*L);
        ADD_FAILURE() << "the save went through";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Raportul \"Dispozitia primarului\" nu exista configurat inca in baza de date!"));
    }
    EXPECT_TRUE(decizii().isEmpty());
}

TEST_F(SalvareTest, CallersRollbackLeavesTheCacheAsTheDatabase)
{
    semnaturi();
    const int p1 = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    const int nou = complet(p1, 1, "A", 1, Lei(300), Lei(10));
    const int p2 = persoana(QStringLiteral("Ionescu"), QStringLiteral("Ana"), QStringLiteral("2800101000001"));
    // 350 and 12 hours are calculated against 300 and 10 in payment, so this case file is a
    // modification. With the new one above, the save has two decisions to write and two kinds of
    // change to undo.
    const int modificat = complet(p2, 1, "P", 2, Lei(350), Lei(12), Lei(300), Lei(10));
    auto L = ruleaza();
    ASSERT_EQ(L->NrDosarePtModificare(), 1);
    Numeroteaza(*L, 1);
    auto &dosare = Cache->ListaCuDosare->ListaDOSARE;
    auto &dispozitii = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
    const int randuriInainte = dispozitii.NumarRanduri();
    {
        // The test plays the caller here and owns the transaction, so it can roll back after a
        // save that succeeded. The guard is set up before the transaction starts and covers the
        // block, including an early return from a failed ASSERT.
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        L->Salveaza(A->DM->Q1, A->DM->Q2, A->DM->Q3);
        TListaDOSARE::PtrRand m;
        ASSERT_TRUE(dosare.GetDOSARE(nou, m));
        EXPECT_EQ(m->STADIU, QStringLiteral("P")) << "inside the transaction the cache shows the save";
        // One row for the grant and one for the modification.
        EXPECT_EQ(dispozitii.NumarRanduri(), randuriInainte + 2);
        A->DM->TR.Rollback();
    }
    // Both lists are asked for again after the rollback, before any row is looked up, so the
    // checks below see the state after it and not rows fetched inside the transaction.
    dosare.Lista();
    dispozitii.Lista();
    TListaDOSARE::PtrRand m;
    ASSERT_TRUE(dosare.GetDOSARE(nou, m));
    EXPECT_EQ(m->STADIU, QStringLiteral("A"));
    ASSERT_TRUE(dosare.GetDOSARE(modificat, m));
    // Back to the amount in payment, not the 350 the save had put there.
    EXPECT_EQ(m->SUMA_IN_PLATA, Lei(300));
    EXPECT_EQ(m->ORE_MUNCITE, Lei(10));
    EXPECT_EQ(dispozitii.NumarRanduri(), randuriInainte);
    EXPECT_TRUE(decizii().isEmpty());

    // the same lists save again, whole
    auto L2 = ruleaza();
    Numeroteaza(*L2, 1);
    salveaza(*L2);
    EXPECT_EQ(decizii().size(), 2);
}

// Sheets stored by an older version with the income above the level as a negative aid and negative hours:
// a new case file is refused and one in payment ceased, each at 0,00 and 0 hours, in the lists, their totals,
// the decisions and the case files; the sheets stay as they were stored.
TEST_F(SalvareTest, ASheetStoredNegativeIsDecidedAtZeroAndKeptAsStored)
{
    semnaturi();
    const int nou = complet(persoana("Nou", "X", "2800101000001"), 1, "A", 1, Lei(-130), Lei(-7));
    const int vechi = complet(persoana("Vechi", "Y", "1800101000001"), 1, "P", 2, Lei(-130), Lei(-7), Lei(300), Lei(10));
    auto L = ruleaza();
    // The same negative sheet leads to different lists by stage: the new case file, in stage A, is
    // refused, while the one in payment, in stage P, is ceased.
    const std::pair<TLista, int> cazuri[] = {{TLista::PtRespingere, nou}, {TLista::Incetare, vechi}};
    for (const auto &[lista, id] : cazuri) {
        TDosar *d = nullptr;
        ASSERT_TRUE(L->GetDosar(lista, id, d)) << id;
        EXPECT_EQ(d->CuantumAjutor_CalculatCurent, Currency()) << id;
        EXPECT_EQ(d->NrOre_CalculatCurent, Currency()) << id;
        // Each of the two lists holds just one of these case files, so a total of -130 would show
        // that the raw sheet was summed instead of the amount raised to zero.
        EXPECT_EQ(L->TotalSume(lista), Currency()) << id;
        EXPECT_EQ(d->MotivSuspendare_Incetare, QStringLiteral("Cuantumul calculat al ajutorului este 0")) << id;
    }
    Numeroteaza(*L, 1);
    salveaza(*L);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE' AND CUANTUM_AJUTOR = 0"), 2);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DOSARE WHERE SUMA_IN_PLATA < 0 OR ORE_MUNCITE < 0"), 0);
    // Both sheets must still be found with their stored -130 and -7: the zero is applied when
    // deciding, and the save does not rewrite the calculation.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR WHERE CUANTUM_AJUTOR = -130 AND "
                    "NR_ORE_MUNCA_CALCULAT = -7"),
              2);
}

} // namespace
} // namespace testdecizii
