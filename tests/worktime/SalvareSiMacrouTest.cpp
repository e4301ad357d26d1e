/*
 * Follows a day's schedule from lines in memory to database rows and back. The fixture builds new
 * lines and adds them to a TOrarPentruZiua; SalveazaListaInDB stores them and updates their Stare,
 * IncarcaZiua reads a date back, and AplicaMacrou refills the composition from a template within
 * the hours left in the month. Stored rows are counted by SQL, independently of the lists in
 * memory. The last test covers the list of holders with computed hours.
 */
#include "BazaOrar.h"

#include "worktime/OrarZilnic.h"
#include "worktime/PersoaneCuOreDeMunca.h"

using namespace testorar;

namespace {

class SalvareSiMacrou : public BazaOrar
{
protected:
    // NR_ORE is worked out from the two times, so a line cannot carry hours that disagree with its
    // interval. An activity of -1 means the default, curatenie; another id is used as given, even
    // one that does not exist.
    std::unique_ptr<TLinieOrarZilnic> linie(int titular, int membru, TDateTime start, TDateTime stop,
                                            int activitate = -1)
    {
        auto l = std::make_unique<TLinieOrarZilnic>();
        TORAR_ZILNIC_POZITII &p = l->ORAR_ZILNIC_POZITII;
        p.InitializarePozitieNoua();
        p.ID_PERSOANA = titular;
        p.ID_COMPONENTA_PERSOANE = membru;
        p.ID_ACTIVITATE = activitate == -1 ? curatenie : activitate;
        p.ORA_START = start;
        p.ORA_STOP = stop;
        p.NR_ORE = OreIntregi(start, stop);
        return l;
    }

    // ASSERT_TRUE returns from this helper only: when Add refuses a line the failure is recorded,
    // but the test that called it goes on.
    void adauga(TOrarPentruZiua &o, std::unique_ptr<TLinieOrarZilnic> l) { ASSERT_TRUE(o.Add(l)); }

    const TDateTime ziua = testdosare::Zi(2024, 5, 6);
};

} // namespace

TEST_F(SalvareSiMacrou, ADateKeepsOneScheduleThroughRepeatedSavesAndReloads)
{
    TOrarPentruZiua o;
    // The intervals share the hour from 9 to 10 but belong to different members, so both lines are
    // accepted.
    adauga(o, linie(pop, popTitular, Ora(8), Ora(10)));
    adauga(o, linie(pop, popDan, Ora(9), Ora(11)));
    const int id = o.SalveazaListaInDB(ziua);
    EXPECT_EQ(o.SalveazaListaInDB(ziua), id) << "the second save reuses the date's schedule";
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC"), 1);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII WHERE ID_ORAR = %1").arg(id)), 2);
    for (const auto &l : o.Linii) {
        // The new state and the id given by the database are what let a later save recognise the
        // line; the two saves above left 2 rows, not 4.
        EXPECT_EQ(l->Stare, TStareLinie::slVechi);
        EXPECT_GT(l->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE, 0);
    }

    // a composition opened on the date again holds what was saved, once, and changes it in place
    TOrarPentruZiua d;
    EXPECT_EQ(d.IncarcaZiua(ziua), 0);
    ASSERT_EQ(d.Linii.size(), 2u);
    EXPECT_EQ(d.Linii[0]->Stare, TStareLinie::slVechi);
    // One save handles a changed, a deleted and a new line together: 2 rows, less 1 deleted, plus
    // 1 inserted, makes 2 again, under the same schedule id.
    d.Linii[0]->ORAR_ZILNIC_POZITII.LOCATIE = QStringLiteral("Scoala");
    d.Linii[0]->Stare = TStareLinie::slModificat;
    d.Linii[1]->Stare = TStareLinie::slSters;
    adauga(d, linie(ene, eneTitular, Ora(9), Ora(11)));
    EXPECT_EQ(d.SalveazaListaInDB(ziua), id);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC"), 1);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII WHERE ID_ORAR = %1").arg(id)), 2);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII WHERE LOCATIE = 'Scoala'"), 1);
    EXPECT_EQ(d.Linii[1]->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE, -1) << "a deleted line is deleted once";
    // The deleted line is still in Linii, its id already reset to -1, when the schedule is saved
    // once more.
    EXPECT_EQ(d.SalveazaListaInDB(ziua), id);

    // a date without a schedule loads nothing, and the unsaved lines stay
    TOrarPentruZiua alta;
    adauga(alta, linie(pop, popTitular, Ora(14), Ora(15)));
    alta.IncarcaZiua(testdosare::Zi(2024, 5, 7));
    ASSERT_EQ(alta.Linii.size(), 1u);
    EXPECT_EQ(alta.Linii[0]->Stare, TStareLinie::slNou);
}

TEST_F(SalvareSiMacrou, AFailedSaveWritesNothingAndLeavesTheLinesAsTheyWere)
{
    TOrarPentruZiua o;
    adauga(o, linie(pop, popTitular, Ora(8), Ora(10)));
    adauga(o, linie(pop, popDan, Ora(8), Ora(10)));
    adauga(o, linie(ene, eneTitular, Ora(8), Ora(10), 999));   // no such activity: the third insert fails
    EXPECT_THROW(o.SalveazaListaInDB(ziua), std::exception);
    EXPECT_FALSE(GlobalTR->Active());
    // The schedule and the first two positions were inserted before the third failed, so zero in
    // both tables shows that the whole save was undone.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC"), 0);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII"), 0);
    for (const auto &l : o.Linii) {
        // The lines must go back to slNou with no id, or the retry below would not insert them as
        // new ones.
        EXPECT_EQ(l->Stare, TStareLinie::slNou);
        EXPECT_EQ(l->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE, -1);
    }
    EXPECT_EQ(TOrarPentruZiua::IdOrarPentruData(ziua), -1) << "the cache forgets the rolled-back schedule";

    // Only the bad activity is corrected; the same object is then saved, and all three lines are
    // stored.
    o.Linii[2]->ORAR_ZILNIC_POZITII.ID_ACTIVITATE = curatenie;
    const int id = o.SalveazaListaInDB(ziua);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII WHERE ID_ORAR = %1").arg(id)), 3);
}

TEST_F(SalvareSiMacrou, ATemplateGivesEachHolderAtMostTheHoursLeftThisMonth)
{
    const int luna = 202405;
    oreLuna(pop, luna, 12, 2);   // 10 left
    oreLuna(ene, luna, 5, 2);    // 3 left
    const int m = macrou("Luni");
    // 8:30 to 12:15 is 3 h 45 min, which counts as 4 whole hours. Pop has 12 - 2 = 10 left and
    // gets all 4; Ene has 5 - 2 = 3 left and is cut to 3.
    pozitieMacrou(m, popTitular, Ora(8, 30), Ora(12, 15));
    pozitieMacrou(m, eneTitular, Ora(8, 30), Ora(12, 15));
    pozitieMacrou(m, popDan, Ora(8), Ora(10));
    pozitieMacrou(m, popDan, Ora(9), Ora(11));   // overlaps the one before: dropped
    // Belongs to another template, so popEva must not appear among the lines produced.
    pozitieMacrou(macrou("Marti"), popEva, Ora(8), Ora(9));

    TOrarPentruZiua o;
    // This line was never saved, so applying the template removes it outright; a saved one would
    // stay in Linii marked slSters.
    auto vechi = linie(pop, popTitular, Ora(14), Ora(15));
    o.Add(vechi);
    AplicaMacrou(o, m, luna);
    ASSERT_EQ(o.Linii.size(), 3u) << "the composition was emptied first";
    struct
    {
        int membru, ore;
    } asteptate[] = {{popTitular, 4}, {eneTitular, 3}, {popDan, 2}};
    for (size_t i = 0; i < 3; ++i) {
        const TORAR_ZILNIC_POZITII &p = o.Linii[i]->ORAR_ZILNIC_POZITII;
        EXPECT_EQ(p.ID_COMPONENTA_PERSOANE, asteptate[i].membru);
        EXPECT_EQ(p.NR_ORE, asteptate[i].ore);
        // The template's positions name only the member; the holder is found from it, so popDan's
        // line is charged to pop.
        EXPECT_EQ(p.ID_PERSOANA, p.ID_COMPONENTA_PERSOANE == eneTitular ? ene : pop);
        EXPECT_EQ(p.LOCATIE, "Parc");
        EXPECT_EQ(o.Linii[i]->Stare, TStareLinie::slNou);
    }

    // nothing left: skipped; a holder without the month's row stops the application
    scrie([&](db::Query &q) {
        for (const auto &r : Cache->ListaORE_MUNCITE->Lista())
            if (r->ID_PERSOANA == ene) {
                // A copy is changed and handed to FaUpdate. Ene's worked hours become equal to the
                // total, 5 of 5, which leaves 0.
                TORE_MUNCITE z = *r;
                z.ORE_MUNCITE = z.TOTAL_ORE;
                Cache->ListaORE_MUNCITE->FaUpdate(z, q);
            }
    });
    AplicaMacrou(o, m, luna);
    // Only the lines of popTitular and popDan remain.
    EXPECT_EQ(o.Linii.size(), 2u);
    try {
        AplicaMacrou(o, m, 202406);
        FAIL() << "no hours recorded for the month";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().startsWith("N-am gasit persoana in lista orelor muncite pentru luna specificata"));
    }
    // The composition is emptied before the hours are looked up, so the failure leaves it empty
    // and does not bring back the two earlier lines.
    EXPECT_TRUE(o.Linii.empty());
}

TEST_F(SalvareSiMacrou, ATemplateMarksTheSavedLinesDeletedSoTheSaveReplacesThem)
{
    TOrarPentruZiua o;
    adauga(o, linie(pop, popTitular, Ora(14), Ora(16)));
    const int id = o.SalveazaListaInDB(ziua);
    // 10 hours left are more than the 2 needed for 14 to 16, so the limit plays no part here.
    oreLuna(pop, 202405, 10, 0);
    const int m = macrou("Luni");
    pozitieMacrou(m, popTitular, Ora(14), Ora(16));
    AplicaMacrou(o, m, 202405);
    ASSERT_EQ(o.Linii.size(), 2u);
    EXPECT_EQ(o.Linii[0]->Stare, TStareLinie::slSters) << "the saved line no longer blocks the same interval";
    // Deletes the old row and inserts the new one, which is why a single position remains under
    // the schedule.
    o.SalveazaListaInDB(ziua);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII WHERE ID_ORAR = %1").arg(id)), 1);
}

TEST_F(SalvareSiMacrou, HoldersWithComputedHoursAreListedOnceByName)
{
    scrie([&](db::Query &q) {
        auto &g = *Cache->ListaCuDosare;
        // a second sheet for Pop, and a holder whose only sheet computed no hours
        const int d = g.ListaDOSARE.FaInsert(testdosare::Dosar(pop, 7, 1), q);
        const int c = g.ListaCERERI_DOSAR.FaInsert(testdosare::Cerere(d, "7", testdosare::Zi(2023, 4, 1)), q);
        auto f = testdosare::Fisa(d, c, testdosare::Zi(2023, 4, 2), Currency::FromLei(100));
        // The hours are held in a Currency field, so 5 hours are written as FromLei(5).
        f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(5);
        g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(f, q);
        TListaPERSOANE persoane(false);
        const int fara = Cache->ListaPERSOANE->FaInsert(persoana("Albu", "Ilie"), q);
        const int d2 = g.ListaDOSARE.FaInsert(testdosare::Dosar(fara, 8, 1), q);
        const int c2 = g.ListaCERERI_DOSAR.FaInsert(testdosare::Cerere(d2, "8", testdosare::Zi(2023, 4, 1)), q);
        g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(testdosare::Fisa(d2, c2, testdosare::Zi(2023, 4, 2), Currency::FromLei(100)), q);
    });
    TListaPersoaneCuOreDeMunca l;
    l.PopuleazaDict();
    // Pop appears once in spite of two sheets. Albu, who would come first by name, is left out
    // because his sheet has no computed hours.
    ASSERT_EQ(l.Lista.size(), 2u);
    EXPECT_EQ(l.Lista[0]->NumeSiPrenume, "Ene Ana");
    EXPECT_EQ(l.Lista[1]->NumeSiPrenume, "Pop Ion");
    TPersoanaCuOreDeMunca *p = nullptr;
    EXPECT_TRUE(l.GetPersoana(pop, p));
    EXPECT_EQ(p->id_persoana, pop);
}
