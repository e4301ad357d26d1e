/*
 * Checks the run that opens heating case files for VMG holders, first its helpers for dates,
 * numbers and heating codes, then the choice of candidates, then whole runs. The tests with a
 * database write holders and documents through the fixture, start GenereazaDosareIncalzire with a
 * set of options and read the result back with SQL. Progress comes through a callback, and the
 * counts come back in a result that MesajFinal turns into the closing text. The cached lists are
 * compared with the tables as well, because a run, whether it ends or fails, must leave both with
 * the same rows.
 */
#include "BazaInstrumente.h"

#include "datamodel/Eroare.h"

namespace testinstrumente {
namespace {

// The fifteen days are calendar days. A Saturday goes back one day and a Sunday two, so the
// applications of 1 and 2 March share 15 March; the date is never moved forward.
TEST(DataAnchetei, FifteenDaysOnMovedBackFromTheWeekendToFriday)
{
    // The day named beside a row is the one reached after fifteen days, before any move back to
    // Friday.
    const std::pair<TDateTime, TDateTime> cazuri[] = {
        {Zi(2024, 3, 1), Zi(2024, 3, 15)},    // Saturday 16.03
        {Zi(2024, 3, 2), Zi(2024, 3, 15)},    // Sunday 17.03
        {Zi(2024, 3, 4), Zi(2024, 3, 19)},    // Tuesday
        {Zi(2024, 2, 29), Zi(2024, 3, 15)},   // Friday, over the leap day
        {Zi(2024, 12, 22), Zi(2025, 1, 6)},   // Monday, over the year's end
    };
    for (const auto &[cerere, ancheta] : cazuri)
        EXPECT_EQ(CalculeazaDataAnchetei(cerere), ancheta) << cerere.ToDate().toString().toStdString();
}

// Texts that are not whole numbers are passed over without an error, so numbers typed freely by
// clerks do not disturb the maximum.
TEST(NumarMaxim, CountsOnlyDecimalIntegersAfterTrimming)
{
    EXPECT_EQ(NumarMaximDinTexte({}), 0);
    // A list with nothing usable gives 0, the same as an empty list.
    EXPECT_EQ(NumarMaximDinTexte({QStringLiteral("A7"), QString(), QStringLiteral("  ")}), 0);
    // " 12 " counts once trimmed, "A70" and "12/2024" are not integers, and 99999999999 does not
    // fit a 32-bit integer. What is left has 12 as its largest value.
    EXPECT_EQ(NumarMaximDinTexte({QStringLiteral(" 12 "), QStringLiteral("A70"), QStringLiteral("3"),
                                  QStringLiteral("-50"), QStringLiteral("12/2024"), QStringLiteral("99999999999")}),
              12);
}

TEST(RegimTermic, OnlyTheScalesCodesAreKnown)
{
    for (int cod : {1, 2, 3, 4, 8})
        EXPECT_TRUE(RegimTermicCunoscut(cod)) << cod;
    // The known codes have a gap from 5 to 7, so a range check would not do. The full run below
    // uses 5 as its unknown code.
    for (int cod : {0, -1, 5, 6, 7, 9})
        EXPECT_FALSE(RegimTermicCunoscut(cod)) << cod;
}

// The list keeps one line per holder, gathers the family's income and members on it, and hands out
// the numbers for the new case files.
TEST(ListaDosareNou, OneLinePerHolderAndOnlyTheFirstNumberCounts)
{
    TListaDosareNou l;
    l.Adauga(1, 10, 5);
    // The second file is ignored altogether: the line keeps file 10, and the number 50 does not
    // raise the maximum, which ends at 7.
    l.Adauga(1, 11, 50);   // the holder's second VMG file
    l.Adauga(2, 12, 7);
    // Striking out clears AdaugDosarIncalzire and lowers the heating total, but the line stays.
    // That is why there are still two lines and two VMG files at the end.
    l.EliminaPozitie(2);
    l.EliminaPozitie(9);   // not a candidate
    l.AdaugaValoareLaVenitulTotal(1, Lei("100,5"));
    l.AdaugaValoareLaVenitulTotal(2, Lei("100"));   // struck out: not gathered
    l.AdaugaCopil(1);
    l.AdaugaPersoana(1);
    // Holder 9 has no line; the call does nothing and makes none.
    l.AdaugaPersoana(9);
    EXPECT_EQ(l.fTotalDosareVMG, 2);
    EXPECT_EQ(l.fTotalDosareIncalzire, 1);
    // The 7 belongs to holder 2, who was struck out. The number is in use all the same, so it
    // still counts for the maximum.
    EXPECT_EQ(l.fMaxNrDosar, 7);
    ASSERT_EQ(l.Linii().size(), 2u);
    const TLinieDosarNou &a = *l.Linie(1);
    EXPECT_EQ(a.id_dosar_vmg, 10);
    EXPECT_TRUE(a.AdaugDosarIncalzire);
    EXPECT_EQ(a.VenitTotalPerFamilie, Lei("100,5"));
    EXPECT_EQ(a.NrCopii, 1);
    // The holder is counted from the start, so one added person makes two.
    EXPECT_EQ(a.NrPersoaneInAfaraCopiilor, 2);
    EXPECT_FALSE(l.Linie(2)->AdaugDosarIncalzire);
    EXPECT_EQ(l.Linie(2)->VenitTotalPerFamilie, Currency());
    // Each call gives the next number after the maximum and moves on, so a number must be asked
    // for once per new case file and then kept.
    EXPECT_EQ(l.GetNrDosar(), 8);
    EXPECT_EQ(l.GetNrDosar(), 9);
}

using Generare = Instrumente;

// A heating file in any of the stages tried here rules its holder out, whether it was written
// before or after the VMG file. The stage of the VMG file does not matter.
TEST_F(Generare, CandidatesAreVmgHoldersWithoutAnyHeatingFile)
{
    dosar(1, tdVMG, 3, stadiu::Incetat);     // ended: still a candidate
    dosar(2, tdAjutorIncalzire, 4, stadiu::Neacordat);
    dosar(2, tdVMG, 5);                      // heating file before the VMG one
    dosar(3, tdVMG, 6);
    dosar(3, tdAjutorIncalzire, 7, stadiu::Incetat);   // and after it
    dosar(4, tdVMG, 8, stadiu::Neacordat);
    dosar(4, tdVMG, 9);
    dosar(5, tdAjutorUrgenta, 10);
    TListaDosareNou l;
    int pasi = 0;
    // Progress is reported for every case file read, not for every holder: the eight files written
    // above make eight steps, including those of other types.
    CitesteCandidatii(l, [&](int i, int n) {
        ++pasi;
        EXPECT_EQ(n, 8);
    });
    EXPECT_EQ(pasi, 8);
    std::vector<std::pair<int, bool>> linii;
    for (const auto &x : l.Linii())
        linii.emplace_back(x->id_contribuabil, x->AdaugDosarIncalzire);
    // Holders 2 and 3 keep their lines but are struck out, holder 4 has one line for two VMG
    // files, and holder 5 has none because there is no VMG file.
    EXPECT_EQ(linii, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, false}, {4, true}}));
    // The difference of the totals is the number of holders struck out, here 4 less 2.
    EXPECT_EQ(l.fTotalDosareVMG - l.fTotalDosareIncalzire, 2);
}

TEST_F(Generare, WritesEveryDocumentPerFamilyNumberedByTheWindowsGivers)
{
    // holder 1 alone (his partner row names nobody), gas heating, 300 lei; holder 2 with a partner known
    // by first name only, a child and a dependant, central heating; holder 3 with a code the scale does
    // not know; holder 4 without section F, so without the sections the application's copy reads
    const int vmg1 = dosar(1, tdVMG, 40);
    dosar(2, tdVMG, 41);
    dosar(3, tdVMG, 42);
    dosar(4, tdVMG, 43);
    const int alt = dosar(5, tdAjutorIncalzire, 900);   // above every VMG number
    salariu(1, Lei("300"));
    // With the partner, the child and the dependant, this income is shared by four, which gives
    // the 250.00 per member expected below.
    salariu(2, Lei("1000"));
    sectiuni(1, 1);
    sectiuni(2, 3, "Ana");
    sectiuni(3, 5);
    copil(2, 0);
    dependent(2);
    const int c1 = cerere(vmg1, QStringLiteral(" 41 "));
    cerere(vmg1, QStringLiteral("A7"));
    cerere(alt, QString());
    cerere(alt, QStringLiteral("Nr. 303"));   // typed by a clerk above the series
    ancheta(1, vmg1, c1, QStringLiteral(" 9 "));
    ancheta(1, vmg1, c1, QStringLiteral("x"));
    auto f = fisaNoua(vmg1, c1, Lei("10"));
    // The new sheets continue this series, so they are expected with 6 and 7.
    f->NR_ORDINE = 5;
    adauga(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, f);

    // applications and inquiries are numbered by the giver the windows use, past the numbers stored above it
    testsupport::ExecCommitted(A->DM->DB, QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 300"));
    std::vector<int> progres;
    const RezultatGenerare r = GenereazaDosareIncalzire(toate(), [&](int i, int n) {
        // Only the steps counted over the four candidates are kept; a pass over the case files
        // would count five here.
        if (n == 4)
            progres.push_back(i);
    });
    EXPECT_EQ(progres, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(r.NrDosare, 4);
    // Holder 3 has an unknown code and holder 4 has no section F, so two sheets are missing. Only
    // holder 4 lacks the sections for the copy. Neither gap keeps the case file from being made.
    EXPECT_EQ(r.FaraFisa, 2);
    EXPECT_EQ(r.FaraCopie, 1);

    // The bound on the number leaves out the heating file 900 written above, so the queries see
    // only what the run wrote.
    const QString noi = QStringLiteral("(SELECT ID_DOSAR FROM DOSARE WHERE TIP_DOSAR = 6 AND NR_DOSAR > 900)");
    // Numbering goes on from 900, the highest number of any case file and not just of the VMG
    // ones, and follows the order of the holders.
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT ID_PERSOANA, NR_DOSAR, DATA_DOSAR, STADIU, "
                                                             "CAST(SUMA_IN_PLATA AS NUMERIC(18,2)) FROM DOSARE WHERE ID_DOSAR IN ")
                                                  + noi + QStringLiteral(" ORDER BY NR_DOSAR")),
              (QStringList{QStringLiteral("1 901 01.03.2024 A 0.00"), QStringLiteral("2 902 01.03.2024 A 0.00"),
                           QStringLiteral("3 903 01.03.2024 A 0.00"), QStringLiteral("4 904 01.03.2024 A 0.00")}));
    // Applications and inquiries draw from the same giver in turn: 301 and 302 for the first
    // family, then 304 and 305, 306 and 307, 308 and 309. The number 303 is skipped because a
    // stored application bears it as "Nr. 303".
    EXPECT_EQ(testsupport::Randuri(A->DM->DB,
                                   QStringLiteral("SELECT NR_CERERE, DATA_CERERE, VERSIUNE, ARE_VMG, ARE_INCALZIRE, "
                                                  "VREA_INCALZIRE, PERSOANA_DECLARA FROM CERERI_DOSAR WHERE ID_DOSAR "
                                                  "IN ")
                                       + noi + QStringLiteral(" ORDER BY ID_CERERE")),
              (QStringList{QStringLiteral("301 01.03.2024 2 D N D Declaratie pe propria raspundere"),
                           QStringLiteral("304 01.03.2024 2 D N D Declaratie pe propria raspundere"),
                           QStringLiteral("306 01.03.2024 2 D N D Declaratie pe propria raspundere"),
                           QStringLiteral("308 01.03.2024 2 D N D Declaratie pe propria raspundere")}));
    // Three copies for four applications: holder 4 gets the application but no copy of it.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE b JOIN CERERI_DOSAR c ON c.ID_CERERE = "
                                   "b.ID_CERERE WHERE b.VERSIUNE = 2 AND c.ID_DOSAR IN ")
                    + noi),
              3);
    // Fifteen days after 1 March is Saturday the 16th, so the inquiries carry Friday the 15th. The
    // last column is 1 when the inquiry names the holder of its own case file.
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT a.NR_DOCUMENT, a.DATA_ANCHETA, a.INFO_I, "
                                                             "a.INFO_L, a.SE_APROBA, a.VERSIUNE, "
                                                             "IIF(a.ID_PERSOANA = d.ID_PERSOANA, 1, 0) FROM "
                                                             "ANCHETE_SOCIALE_DOSAR a JOIN DOSARE d ON d.ID_DOSAR = "
                                                             "a.ID_DOSAR WHERE a.ID_DOSAR IN ")
                                                  + noi + QStringLiteral(" ORDER BY a.ID_ANCHETA_SOCIALA")),
              (QStringList{QStringLiteral("302 15.03.2024 I L D 2 1"),
                           QStringLiteral("305 15.03.2024 I L D 2 1"),
                           QStringLiteral("307 15.03.2024 I L D 2 1"),
                           QStringLiteral("309 15.03.2024 I L D 2 1")}));
    // sheets only for the known heating codes, granted whatever the scale gives; no parent sheet is stored empty
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT d.ID_PERSOANA, f.NR_ORDINE, f.DATA_INTOCMIRII, "
                                                             "CAST(f.NR_COPII AS INTEGER), CAST(f.NR_MEMBRII AS INTEGER), "
                                                             "CAST(f.VENIT_TOTAL_FAMILIE AS NUMERIC(18,2)), "
                                                             "CAST(f.VENIT_NET_PER_MEMBRU AS NUMERIC(18,2)), "
                                                             "CAST(f.CUANTUM_AJUTOR AS NUMERIC(18,2)), f.SE_ACORDA, "
                                                             "f.ID_FISA_CALCUL_PARINTE, f.ESTE_ALOCATIE, "
                                                             "IIF(f.ID_CERERE = c.ID_CERERE, 1, 0) FROM LISTA_FISE_CALCUL_DOSAR "
                                                             "f JOIN DOSARE d ON d.ID_DOSAR = f.ID_DOSAR JOIN "
                                                             "CERERI_DOSAR c ON c.ID_DOSAR = d.ID_DOSAR WHERE "
                                                             "f.ID_DOSAR IN ")
                                                  + noi + QStringLiteral(" ORDER BY f.NR_ORDINE"))
                  .join(u'|')
                  .toStdString(),
              "1 6 15.03.2024 0 1 300.00 300.00 262.00 D - N 1|2 7 15.03.2024 1 4 1000.00 250.00 54.00 D - N 1");
    // a window's next application takes the number after the run's
    EXPECT_EQ(Cache->Generatoare->Get_value_G_NR_DOCUMENT(), 310);
    // MesajFinal adds a line for each kind of missing document, the copies before the sheets.
    EXPECT_TRUE(MesajFinal(r).endsWith(
        QStringLiteral("incalizre\r\nFara copia cererii (sectiuni lipsa in datele titularului): 1 dosare"
                       "\r\nFara fisa de calcul (regim termic neprecizat sau necunoscut): 2 dosare")));
    cacheEgalCuTabelele();
}

// AdaugCereri governs the inquiries and the sheets as well. Both are still switched on in the
// options, yet nothing but case files is written.
TEST_F(Generare, WithoutApplicationsOnlyCaseFilesDatedWithTheDialogsDate)
{
    dosar(1, tdVMG, 1);
    dosar(2, tdVMG, 2);
    // Holder 1 has a known heating code, so the missing sheet is due to the option and not to the
    // data.
    sectiuneaF(1, 1);
    OptiuniGenerare o = toate(Zi(2024, 10, 7));
    o.AdaugCereri = false;
    const RezultatGenerare r = GenereazaDosareIncalzire(o, faraProgres);
    EXPECT_EQ(r.NrDosare, 2);
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT NR_DOSAR, DATA_DOSAR FROM DOSARE WHERE "
                                                             "TIP_DOSAR = 6 ORDER BY NR_DOSAR")),
              (QStringList{QStringLiteral("3 07.10.2024"), QStringLiteral("4 07.10.2024")}));
    for (const char *t : {"CERERI_DOSAR", "BK_CERERE", "ANCHETE_SOCIALE_DOSAR", "LISTA_FISE_CALCUL_DOSAR"})
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    // The whole text is compared, which also shows that the lines about missing copies and sheets
    // are left out when nothing is reported missing.
    EXPECT_EQ(MesajFinal(r), QStringLiteral("Am finalizat generarea dosarelor  pentru incalizre.\r\nAu fost generate "
                                            "un numar de 2 dosare.\r\nPentru vizualizarea dosarelor, va rugam "
                                            "accesati fisele personale ale titularilor de dosare si vizualizati "
                                            "pagina cu dosarele de incalizre"));
}

// Having no candidates is an ordinary outcome: no error is raised, the message says 0, and no
// transaction may be left open.
TEST_F(Generare, NoVmgHolderWritesNothingAndReportsZero)
{
    dosar(1, tdAjutorIncalzire, 1);
    dosar(2, tdAjutorUrgenta, 2);
    const int64_t inainte = numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE"));
    const RezultatGenerare r = GenereazaDosareIncalzire(toate(), faraProgres);
    EXPECT_EQ(r.NrDosare, 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")), inainte);
    EXPECT_TRUE(MesajFinal(r).contains(QStringLiteral("un numar de 0 dosare.")));
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(Generare, AnUnknownFamilyCompositionCodeStillGetsItsApplicationCopy)
{
    dosar(1, tdVMG, 1);
    dosar(2, tdVMG, 2);
    sectiuni(1, 1);
    sectiuni(2, 1);
    // Written with SQL directly, past the cached list, to store a code that the fixture's builders
    // do not set.
    A->Exec(QStringLiteral("UPDATE PERSOANE_D SET D_TITULARUL_ESTE_SINGUR = '7' WHERE ID_PERSOANA = 1"));
    A->Activeaza();
    const RezultatGenerare r = GenereazaDosareIncalzire(toate(), faraProgres);
    EXPECT_EQ(r.NrDosare, 2);
    // Holder 1's code is unknown, but the section itself exists, and that is enough for the copy
    // to be made.
    EXPECT_EQ(r.FaraCopie, 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE b JOIN CERERI_DOSAR c ON c.ID_CERERE = b.ID_CERERE "
                                   "JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR WHERE d.TIP_DOSAR = 6")),
              2);
}

TEST_F(Generare, AFailureAtTheTenthFamilyLeavesNoRowInTheTablesOrTheCache)
{
    persoane(12);
    for (int p = 1; p <= 12; ++p) {
        dosar(p, tdVMG, p);
        // Code 2 is a known one, so each of the twelve families is due a sheet; the count after
        // the second run relies on this.
        sectiuni(p, 2);
    }
    // Counts the rows of the five tables a run can write to, so that the state before and after
    // the failure can be compared at once.
    const auto numere = [&] {
        QStringList n;
        for (const char *t : {"DOSARE", "CERERI_DOSAR", "BK_CERERE", "ANCHETE_SOCIALE_DOSAR", "LISTA_FISE_CALCUL_DOSAR"})
            n << QString::number(numar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        return n;
    };
    const QStringList inainte = numere();
    // An exception thrown by the progress callback must reach the caller with its type unchanged;
    // the run may clean up but not swallow it.
    EXPECT_THROW(GenereazaDosareIncalzire(toate(), [](int i, int n) {
                     if (n == 12 && i == 10)
                         throw UStructuriDate::EroareDate(QStringLiteral("injectat"));
                 }),
                 UStructuriDate::EroareDate);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numere(), inainte);
    // Equal counts in the tables would not show rows left behind only in the cached lists, so the
    // keys are compared too.
    cacheEgalCuTabelele();
    // a second run after the failure writes everything
    EXPECT_EQ(GenereazaDosareIncalzire(toate(), faraProgres).NrDosare, 12);
    // There were no sheets before, so exactly twelve means that the failed run left none behind
    // and the second one wrote one per family.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LISTA_FISE_CALCUL_DOSAR")), 12);
    cacheEgalCuTabelele();
}

} // namespace
} // namespace testinstrumente
