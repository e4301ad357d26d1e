/*
 * Checks the calculation of each kind of aid against amounts worked out by hand, from the rounding
 * helpers up to whole sheets. The first tests need no database: they feed rows built in memory to
 * the arithmetic, the case type mapping, the energy supplement and the attendance verdict. The
 * fixture tests add the legal values held by the cache, so their results depend on the date or
 * year given as well as on the incomes. The usual path is a blank sheet from FisaNoua, incomes
 * from Venituri, one calculation call, then a look at the fields it filled and at those it must
 * leave alone. The kindergarten tests run the same calculation over the cache and over an edited
 * case model.
 */
#include "BazaCalcul.h"

#include "core/util/AritmeticaCalcul.h"
#include "casemodel/UAsistentaInput_Linii.h"

namespace testcalcul {
namespace {

// Amounts keep four decimals. Each helper must round once, from the exact result, because rounding
// a value already rounded can move it on or off a half and change the last digit.
TEST(AritmeticaCalcul, RoundsOnceFromTheExactValueWithHalvesToEven)
{
    using namespace AritmeticaCalcul;
    struct Caz
    {
        Currency obtinut, asteptat;
    };
    // The last four rows round to a whole number instead of four decimals: 168 × 100 ÷ 1344 is
    // exactly 12,5 and goes to the even 12, while 168 × 108 ÷ 1344 is 13,5 and goes to the even
    // 14.
    const Caz cazuri[] = {
        {Cat(Lei("400,53"), 8), Lei("50,0662")},        // 50,06625: the even neighbour, not away from zero
        {Cat(Lei("400,51"), 8), Lei("50,0638")},        // 50,06375
        {Cat(Lei("-400,53"), 8), Lei("-50,0662")},
        {Cat(Lei("100"), 0), Lei("0")},                 // an empty family: no division
        {Fractie(Lei("0,01"), 15, 100), Lei("0,0015")},
        {Produs(Lei("500"), Lei("0,8140")), Lei("407")},
        {Produs(Lei("0,0001"), Lei("0,5")), Lei("0")},  // 0,00005 goes to the even 0
        {Produs(Lei("0,0003"), Lei("0,5")), Lei("0,0002")},
        {ProdusImpartitIntreg(Lei("168"), Lei("100"), Lei("1344")), Lei("12")},   // 12,5
        {ProdusImpartitIntreg(Lei("168"), Lei("108"), Lei("1344")), Lei("14")},   // 13,5
        {ProdusImpartitIntreg(Lei("168"), Lei("-100"), Lei("1344")), Lei("-12")},
        // the exact quotient decides, not a four-decimal one: 12,500025 is above the half
        {ProdusImpartitIntreg(Lei("168"), Lei("100,0002"), Lei("1344")), Lei("13")},
    };
    for (size_t i = 0; i < std::size(cazuri); ++i)
        EXPECT_EQ(cazuri[i].obtinut, cazuri[i].asteptat) << "case " << i;
}

// Two codes, 4 and 5, share one calculation, so the mapping cannot be turned back into a code.
TEST(TipDosar, MapsTheCaseTypesToTheirCalculation)
{
    const std::pair<int, TTipDosar> cazuri[] = {
        {1, TTipDosar::tdVMG},   {2, TTipDosar::tdUrgenta},  {3, TTipDosar::tdInmormantare},
        {4, TTipDosar::tdASF},   {5, TTipDosar::tdASF},      {6, TTipDosar::tdIncalzire},
        {7, TTipDosar::tdSuplimentEducational},                {100, TTipDosar::tdEnergie},
    };
    for (auto [cod, tip] : cazuri) {
        TTipDosar t{};
        EXPECT_TRUE(TipDosarDinCod(cod, t)) << cod;
        EXPECT_EQ(t, tip) << cod;
    }
    // A code without a calculation has two outcomes: 8 and 200 return false and let the caller
    // pass over the case, while 9 throws with the code in the message. A caller has to be ready
    // for both.
    TTipDosar t{};
    EXPECT_FALSE(TipDosarDinCod(8, t));
    EXPECT_FALSE(TipDosarDinCod(200, t));
    try {
        TipDosarDinCod(9, t);
        FAIL();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu gestiona un dosar de tipul: \"9\""));
    }
}

// The flags are compared exactly: a lower case "d", the word "DA" and an empty text each count as
// not asked for. The third row adds 20 + 10 = 30, so the helps are summed independently of one
// another.
TEST(SuplimentEnergie, AddsTheFourHelpsOnlyForAnExactD)
{
    struct Caz
    {
        const char *e30, *s20, *c20, *t10;
        const char *suma;
    };
    const Caz cazuri[] = {
        {"D", "D", "D", "D", "80"}, {"D", "N", "N", "N", "30"}, {"N", "D", "N", "D", "30"},
        {"d", "DA", "", "N", "0"},
    };
    for (const Caz &c : cazuri) {
        TCERERI_DOSAR cerere;
        cerere.InitializarePozitieNoua();
        cerere.SUPL_ENERGIE_ELECTICA_30 = QString::fromLatin1(c.e30);
        cerere.SUPL_COMBUSTIBILI_SOLIZI_20 = QString::fromLatin1(c.s20);
        cerere.SUPL_ENERGIE_TERMICA_CENTR_20 = QString::fromLatin1(c.c20);
        cerere.SUPL_ENERGIE_TERMICA_10 = QString::fromLatin1(c.t10);
        TLISTA_FISE_CALCUL_DOSAR fisa;
        fisa.InitializarePozitieNoua();
        // Set beforehand to show that the calculation writes the amount and leaves the order
        // number alone.
        fisa.NR_ORDINE = 3;
        CalculeazaFisaSuplimentEnergie(fisa, cerere);
        EXPECT_EQ(fisa.CUANTUM_AJUTOR, Lei(c.suma)) << c.suma;
        EXPECT_EQ(fisa.NR_ORDINE, 3);
    }
}

// Builds a month from its first day marks and fills the rest up to 31 with L, the free day. Free
// days are not counted, so a short text in a test means exactly the marks written in it.
TPREZENTE_GRADINITA Luna(const QString &marcaje)
{
    TPREZENTE_GRADINITA p;
    p.InitializarePozitieNoua();
    p.PuneMarcaje(marcaje.leftJustified(31, u'L'));
    return p;
}

// Two rules decide the month. A single M disqualifies it outright, and otherwise the exemptions,
// marked S, are weighed against the counted days: 5 of 10, exactly half, still qualify, while 6 of
// 11 and 1 of 1 do not.
TEST(Prezente, MonthVerdictFromTheDayMarks)
{
    struct Caz
    {
        QString marcaje;
        bool calificat;
    };
    const Caz cazuri[] = {
        {QStringLiteral("PPPPPPPPPPPPPPPPPPPP"), true},
        {QStringLiteral("PPPPPPPPPPPPPPPPPPPM"), false},             // one excused absence is enough
        {QStringLiteral("PPPPPSSSSS"), true},                        // 10 counted days, 5 exemptions
        {QStringLiteral("PPPPPSSSSSS"), false},                      // 11 counted days, 6 exemptions
        {QStringLiteral("PPPPPSSSSSLLLLLLLLLL"), true},              // free days never count
        {QStringLiteral("NNNNNNNNNN"), true},                        // unexcused absences do not disqualify
        {QStringLiteral("LLLLLLLLLLLLLLLLLLLS"), false},             // 1 counted day, 1 exemption
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(VerdictPrezente(Luna(c.marcaje)), c.calificat) << c.marcaje.toStdString();

    // An unknown mark and a missing one both stop the verdict instead of being skipped, since a
    // day left out would shift the proportion of exemptions. The message quotes the mark, so for
    // the missing one the quotes are empty.
    for (const QString &cod : {QStringLiteral("X"), QString()}) {
        TPREZENTE_GRADINITA p = Luna(QStringLiteral("PPPP"));
        p.Zi(4) = cod;
        try {
            VerdictPrezente(p);
            ADD_FAILURE() << cod.toStdString();
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu cum sa contorizez ziua pentru codificarea: \"%1\"").arg(cod));
        }
    }
}

// The holder's income rows, filled in memory.
struct Venituri
{
    // The new rows start without income, so a test sets just the amounts it is about;
    // Venituri().H() stands for a family with no income at all.
    Venituri()
    {
        h1.InitializarePozitieNoua();
        h2.InitializarePozitieNoua();
        h3.InitializarePozitieNoua();
        h4.InitializarePozitieNoua();
        h5.InitializarePozitieNoua();
        h8.InitializarePozitieNoua();
        h14.InitializarePozitieNoua();
        h17.InitializarePozitieNoua();
    }
    // The sections point into this object and own nothing, so they must not outlive it. Passing
    // Venituri().H() straight to a call works because the temporary lives until the full
    // expression ends.
    SectiuniH H() const
    {
        SectiuniH s;
        s.H1 = &h1;
        s.H2 = &h2;
        s.H3 = &h3;
        s.H4 = &h4;
        s.H5 = &h5;
        s.H8 = &h8;
        s.H14 = &h14;
        s.H17 = &h17;
        return s;
    }
    TPERSOANE_H1 h1;
    TPERSOANE_H2 h2;
    TPERSOANE_H3 h3;
    TPERSOANE_H4 h4;
    TPERSOANE_H5 h5;
    TPERSOANE_H8 h8;
    TPERSOANE_H14 h14;
    TPERSOANE_H17 h17;
};

// The four keys differ from one another and from the -1 of an unset key, so a test can tell a kept
// key from one that was overwritten or swapped.
TLISTA_FISE_CALCUL_DOSAR FisaNoua()
{
    TLISTA_FISE_CALCUL_DOSAR f;
    f.InitializarePozitieNoua();
    f.ID_FISA_CALCUL = 77;
    f.ID_DOSAR = 5;
    f.ID_CERERE = 9;
    f.NR_ORDINE = 2;
    return f;
}

using CalculVMG = BazaCalcul;

// With no income the aid equals the level, so both fields show the same amount. The level for four
// members is higher than the one for five, which makes a value taken from the wrong family size
// stand out. Zero members give zero and must not lead to a division.
TEST_F(CalculVMG, LevelByMembersRaisedToTheWholeLeu)
{
    const std::pair<int, const char *> cazuri[] = {{0, "0"}, {1, "142"}, {4, "843"}, {5, "501"}, {7, "581"}};
    for (auto [membri, nivel] : cazuri) {
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        CalculeazaFisaVMG(f, membri, 0, Zi(2024, 3, 1), Venituri().H());
        EXPECT_EQ(f.NR_3, Lei(nivel)) << membri;
        EXPECT_EQ(f.CUANTUM_AJUTOR, Lei(nivel)) << membri;
        EXPECT_EQ(f.VENIT_NET_PER_MEMBRU, Currency()) << membri;
    }
}

TEST_F(CalculVMG, HoursFromTheAidBeforeTheIncreaseHalvesToEven)
{
    Venituri v;
    // One B income lowers the aid and brings no increase, so the hours come from a round figure:
    // 168 × 100 ÷ 1344 = 12,5, which goes down to the even 12.
    v.h1.H1_1_VALOARE = Lei("42");   // group B: NR_4 = 142 - 42 = 100
    TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
    CalculeazaFisaVMG(f, 1, 0, Zi(2024, 3, 1), v.H());
    EXPECT_EQ(f.NR_4, Lei("100"));
    EXPECT_EQ(f.NR_ORE_LEGE_CURR, Lei("168"));
    EXPECT_EQ(f.SALARIUL_MINIM_PE_TARA, Lei("1344"));
    EXPECT_EQ(f.LEGEA_APLICATA, QStringLiteral("HG 1/2000"));
    EXPECT_EQ(f.NR_ORE_MUNCA_CALCULAT, Lei("12"));   // 12,5
}

TEST_F(CalculVMG, TheIncreaseNeedsASalaryAndAFamilyAboveTheLevelGetsNothing)
{
    {   // one salary item of 0,01 lei is enough
        Venituri v;
        v.h2.H2_21_VALOARE = Lei("0,01");
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        CalculeazaFisaVMG(f, 1, 0, Zi(2024, 3, 1), v.H());
        // The increase is 15% of the income, 0,01 × 15 ÷ 100 = 0,0015. The aid is 142 - 0,01 =
        // 141,99 before it and 141,9915 after it.
        EXPECT_EQ(f.NR_5, Lei("0,0015"));
        EXPECT_EQ(f.CUANTUM_AJUTOR, Lei("141,9915"));
    }
    {   // pensions only
        Venituri v;
        v.h5.H5_1_VALOARE = Lei("100");
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        CalculeazaFisaVMG(f, 1, 0, Zi(2024, 3, 1), v.H());
        // A pension enters group A like a salary does, but alone it does not open the right to the
        // increase.
        EXPECT_EQ(f.NR_2_A, Lei("100"));
        EXPECT_EQ(f.NR_5, Currency());
    }
    {   // above the level, a salary among the incomes: no aid, no increase on it, no hours; nothing negative
        Venituri v;
        v.h4.H4_1_VALOARE = Lei("500");
        v.h2.H2_1_VALOARE = Lei("10");
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        CalculeazaFisaVMG(f, 1, 0, Zi(2024, 3, 1), v.H());
        // Both incomes count, 500 + 10 = 510 against a level of 142. The difference would be -368,
        // and the salary would still bring an increase on top, so the result is cleared as a whole
        // instead of field by field.
        EXPECT_EQ(f.NR_2_0, Lei("510"));
        EXPECT_EQ(f.NR_3, Lei("142"));
        for (Currency c : {f.NR_4, f.NR_5, f.NR_6, f.CUANTUM_AJUTOR, f.NR_ORE_MUNCA_CALCULAT})
            EXPECT_EQ(c, Currency());
    }
}

// A sheet stored negative before the floor is printed with none; one within the level is left as stored.
TEST(FaraAjutorPesteNivel, ClearsOnlyASheetAboveItsLevel)
{
    TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
    f.NR_2_0 = Lei("300");
    f.NR_3 = Lei("170");
    f.NR_4 = f.NR_6 = f.CUANTUM_AJUTOR = Lei("-130");
    f.NR_ORE_MUNCA_CALCULAT = Lei("-7");
    // Income 300 is above the level 170, so the stored -130 and the negative hours are replaced by
    // zero.
    UProceduriCalcul::FaraAjutorPesteNivel(f);
    for (Currency c : {f.NR_4, f.NR_5, f.NR_6, f.CUANTUM_AJUTOR, f.NR_ORE_MUNCA_CALCULAT})
        EXPECT_EQ(c, Currency());

    // The border case: income equal to the level is not above it, so the stored increase of 3 lei
    // stays.
    TLISTA_FISE_CALCUL_DOSAR g = FisaNoua();
    g.NR_2_0 = g.NR_3 = Lei("170");
    g.NR_5 = g.NR_6 = g.CUANTUM_AJUTOR = Lei("3");
    UProceduriCalcul::FaraAjutorPesteNivel(g);
    EXPECT_EQ(g.CUANTUM_AJUTOR, Lei("3"));
    EXPECT_EQ(g.NR_5, Lei("3"));
}

// Incomes in groups A, B, C, H14 and H5_11, worked by hand through the steps.
TEST_F(CalculVMG, HandWorkedCaseBeforeAndFrom2016)
{
    // With a salary present the increase is taken on the whole of group A, pension included:
    // 484,50 × 15 ÷ 100 = 72,6750. The aid before it is 843 - 514,50 = 328,50, and the sum is
    // 401,1750. The hours use the aid before the increase, 168 × 328,50 ÷ 1344 = 41,0625, so 41.
    Venituri v;
    v.h2.H2_1_VALOARE = Lei("300");
    v.h5.H5_1_VALOARE = Lei("100,50");
    v.h3.H3_1_VALOARE = Lei("20");
    v.h4.H4_1_VALOARE = Lei("10");
    v.h14.H14_1_VALOARE = Lei("84");
    v.h5.H5_11_VALOARE = Lei("50");   // in no group
    v.h8.H8_10_VALOARE = Lei("70");   // in no group
    struct Asteptat
    {
        int an;
        const char *a, *zero, *net, *nr4, *nr5, *nr6, *ore;
    };
    const Asteptat cazuri[] = {
        // A = 300 + 100,50 + 84 = 484,50; B 20; C 10; level 843
        {2015, "484,50", "514,50", "121,1250", "328,50", "72,6750", "401,1750", "41"},   // hours 41,0625
        // A = 400,50 without the allowance
        {2016, "400,50", "430,50", "100,1250", "412,50", "60,0750", "472,5750", "52"},   // hours 51,5625
    };
    for (const Asteptat &c : cazuri) {
        // The year in the configuration decides whether the allowance of 84 counts. The sheet's
        // date is the same in both runs, so a rule that looked at the date would give one result
        // twice.
        Cache->Configurari->CONFIGURARE.AN_CURENT = c.an;
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        CalculeazaFisaVMG(f, 4, 2, Zi(2024, 3, 5), v.H());
        EXPECT_EQ(f.NR_1, 4);
        EXPECT_EQ(f.NR_MEMBRII, Lei("4"));
        EXPECT_EQ(f.NR_COPII, Lei("2"));
        EXPECT_EQ(f.ESTE_ALOCATIE, QStringLiteral("N"));
        EXPECT_EQ(f.NR_2_A, Lei(c.a)) << c.an;
        EXPECT_EQ(f.NR_2_B, Lei("20"));
        EXPECT_EQ(f.NR_2_C, Lei("10"));
        EXPECT_EQ(f.NR_2_0, Lei(c.zero)) << c.an;
        // The family total and the income per member come from group A alone, not from the sum of
        // the groups: 484,50 ÷ 4 = 121,1250, where 514,50 would give 128,6250.
        EXPECT_EQ(f.VENIT_TOTAL_FAMILIE, Lei(c.a)) << c.an;
        EXPECT_EQ(f.VENIT_NET_PER_MEMBRU, Lei(c.net)) << c.an;
        EXPECT_EQ(f.NR_3, Lei("843"));
        EXPECT_EQ(f.NR_4, Lei(c.nr4)) << c.an;
        EXPECT_EQ(f.NR_5, Lei(c.nr5)) << c.an;
        EXPECT_EQ(f.NR_6, Lei(c.nr6)) << c.an;
        EXPECT_EQ(f.CUANTUM_AJUTOR, Lei(c.nr6)) << c.an;
        EXPECT_EQ(f.DATA_INTOCMIRII, Zi(2024, 3, 5));
        EXPECT_EQ(f.NR_ORE_LEGE_CURR, Lei("168"));
        EXPECT_EQ(f.SALARIUL_MINIM_PE_TARA, Lei("1344"));
        EXPECT_EQ(f.LEGEA_APLICATA, QStringLiteral("HG 1/2000"));
        EXPECT_EQ(f.NR_ORE_MUNCA_CALCULAT, Lei(c.ore)) << c.an;
        // The kindergarten fields stay at zero on a sheet of this kind.
        EXPECT_EQ(f.NR_COPII_CARE_PRIMESC_SE, 0);
        EXPECT_EQ(f.MULTIPLICATOR_ISR_PT_SE, Currency());
        EXPECT_EQ(f.VALOARE_TICHET_SE, Currency());
        // untouched
        EXPECT_EQ(f.ID_FISA_CALCUL, 77);
        EXPECT_EQ(f.ID_DOSAR, 5);
        EXPECT_EQ(f.ID_CERERE, 9);
        EXPECT_EQ(f.NR_ORDINE, 2);
        EXPECT_EQ(f.ID_FISA_CALCUL_PARINTE, -1);
    }
}

// When no wage line covers the date, a sheet that already carries a wage, hours and a law is
// calculated with its own values. A blank sheet has nothing to fall back on, so the calculation
// stops.
TEST_F(CalculVMG, WithoutAMinimumWageLineKeepsTheSheetsOrStops)
{
    // the line ends in 2100: a later date has none
    TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
    f.SALARIUL_MINIM_PE_TARA = Lei("2000");
    f.NR_ORE_LEGE_CURR = Lei("160");
    f.LEGEA_APLICATA = QStringLiteral("veche");
    const TDateTime tarziu = Zi(2101, 2, 1);
    // A level line for 2101 is added so that the wage line is the one thing lacking. Without it
    // the level lookup would fail first and the wage branch would not be reached.
    auto nivel = std::make_shared<TCFG_SAL_MIN>();
    nivel->InitializarePozitieNoua();
    nivel->AN_CURENT = 2101;
    nivel->PERS1 = Lei("100");
    nivel->PERS2 = nivel->PERS3 = nivel->PERS4 = nivel->PERS5 = nivel->PERS_EXTRA = Lei("100");
    nivel->DATA_START = Zi(2101, 1, 1);
    nivel->DATA_STOP = Zi(2101, 12, 31);
    adauga(Cache->Configurari->ListaCFG_SAL_MIN, nivel);

    CalculeazaFisaVMG(f, 1, 0, tarziu, Venituri().H());
    EXPECT_EQ(f.LEGEA_APLICATA, QStringLiteral("veche"));
    EXPECT_EQ(f.NR_ORE_MUNCA_CALCULAT, Lei("8"));   // 160 × 100 ÷ 2000

    // This sheet has no stored wage, so the same call that succeeded for f must now throw.
    TLISTA_FISE_CALCUL_DOSAR g = FisaNoua();
    try {
        CalculeazaFisaVMG(g, 1, 0, tarziu, Venituri().H());
        FAIL();
    } catch (const ELipsaConfigurareLegala &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu exista configurarea legala necesara la data 01.02.2101 "
                                              "(FORMULE_SALAR_MINIM)"));
        // The exception keeps the date and the table apart from its text, so a caller that knows
        // the case number can word the message again with it.
        EXPECT_EQ(e.MesajPentruDosar(12), QStringLiteral("Nu exista configurarea legala necesara pentru dosarul "
                                                         "nr. 12 la data 01.02.2101 (FORMULE_SALAR_MINIM)"));
    }

    // no level line at all: the lookup's own message
    EXPECT_THROW(CalculeazaFisaVMG(g, 1, 0, Zi(2102, 1, 1), Venituri().H()), EroareDate);
}

// The new line is saved by a second workstation through its own connection and its own list, so
// nothing passes through the cache of the first one. The calculation must notice the change by
// itself, without a reload asked for by the test.
TEST_F(CalculVMG, AMinimumWageLineSavedByAnotherWorkstationCountsAtOnce)
{
    testdate::Statie B(tmp, QStringLiteral("ion"));
    B.Activeaza();
    {
        TListaFORMULE_SALAR_MINIM alta(false);
        // Placed before the transaction starts, so an exception on the way to Commit rolls the
        // insert back.
        db::RollbackGuard g(B.DM->TR);
        B.DM->TR.StartTransaction();
        auto m = std::make_shared<TFORMULE_SALAR_MINIM>();
        m->InitializarePozitieNoua();
        m->DATA_START = Zi(2025, 1, 1);
        m->DATA_STOP = Zi(2100, 12, 31);
        m->VALOARE = Lei("2000");
        m->NR_ORE_LUNAR = Lei("160");
        m->LEGEA = QStringLiteral("HG 2/2025");
        alta.FaInsert(m, B.DM->Q);
        B.DM->TR.Commit();
    }
    // The calculation has to run as the first workstation again; with the second still active the
    // test would prove nothing about the other cache.
    A->Activeaza();
    TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
    CalculeazaFisaVMG(f, 1, 0, Zi(2025, 3, 1), Venituri().H());
    // both lines cover the day: the later key wins
    EXPECT_EQ(f.LEGEA_APLICATA, QStringLiteral("HG 2/2025"));
    EXPECT_EQ(f.SALARIUL_MINIM_PE_TARA, Lei("2000"));
    EXPECT_EQ(f.NR_ORE_MUNCA_CALCULAT, Lei("11"));   // 160 × 142 ÷ 2000 = 11,36
    // The new line starts on 1 January 2025, so the day before it still falls under the old law,
    // even though the later line has been loaded by now.
    CalculeazaFisaVMG(f, 1, 0, Zi(2024, 12, 31), Venituri().H());
    EXPECT_EQ(f.LEGEA_APLICATA, QStringLiteral("HG 1/2000"));
}

using CalculASF = BazaCalcul;

// The income per member picks the interval, the number of children picks the column, and the
// amount is ISR times the coefficient, raised to a whole leu: 500 × 0,8140 = 407. Both interval
// ends belong to their interval, while an income in the gap between them gets coefficient 0
// instead of an error. The counts of children and members are separate inputs, so a row may name
// five children and two members.
TEST_F(CalculASF, ScaleByIncomePerMemberAndChildren)
{
    struct Caz
    {
        const char *venit;
        int copii, membri;
        const char *isr;
        bool mono;
        const char *coeficient, *cuantum;
    };
    const Caz cazuri[] = {
        {"400", 1, 2, "500", true, "0,8140", "407"},           // per member 200 = STOP_INTERVAL_1: interval 1
        {"400", 2, 2, "407,0001", true, "1", "408"},           // 407,0001 raised to 408
        {"400", 0, 2, "500", true, "1,4", "700"},              // no counted child: the _4 column
        {"400", 5, 2, "500", true, "1,4", "700"},
        {"500", 1, 2, "500", true, "0", "0"},                  // 250, between the intervals
        {"600", 3, 2, "500", true, "0,7", "350"},              // 300 = START_INTERVAL_2
        {"400", 1, 2, "500", false, "0,05", "25"},             // the couple's scale
        {"0", 1, 0, "500", true, "0,8140", "407"},             // no member: income per member 0
    };
    for (const Caz &c : cazuri) {
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        // A start value that no row expects, so the test fails if the coefficient is left
        // unwritten, above all in the row where it must become 0.
        Currency coef = Lei("9");
        CalculeazaFisaASF(f, 1, Lei(c.venit), c.copii, c.membri, Lei(c.isr), c.mono, Zi(2024, 3, 1), coef);
        EXPECT_EQ(coef, Lei(c.coeficient)) << c.venit << " " << c.copii;
        EXPECT_EQ(f.CUANTUM_AJUTOR, Lei(c.cuantum)) << c.venit << " " << c.copii;
        EXPECT_EQ(f.NR_ORDINE, 1);
        EXPECT_EQ(f.NR_COPII, Currency::FromLei(c.copii));
        EXPECT_EQ(f.ISR, Lei(c.isr));
        EXPECT_EQ(f.VALOARE_TICHET_SE, Currency());
    }
}

// A missing scale is an error, unlike an income outside the intervals, which gives zero. The
// exception names the table and the date, so the message can say what has to be configured.
TEST_F(CalculASF, NoScaleAtTheDateStops)
{
    TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
    Currency coef;
    try {
        CalculeazaFisaASF(f, 1, Lei("100"), 1, 2, Lei("500"), true, Zi(2101, 1, 1), coef);
        FAIL();
    } catch (const ELipsaConfigurareLegala &e) {
        EXPECT_EQ(e.Tabela, QStringLiteral("FORMULE_ISR_VALORI_ASF"));
        EXPECT_EQ(e.Data, Zi(2101, 1, 1));
    }
}

using CalculIncalzire = BazaCalcul;

// Code 4 is a known heating kind with an amount of zero, not an unknown code; the next test covers
// the codes that are refused.
TEST_F(CalculIncalzire, AmountByHeatingCodeAtTheSheetsDate)
{
    const std::pair<int, const char *> cazuri[] = {{1, "262"}, {2, "262"}, {3, "54"}, {4, "0"}, {8, "80"}};
    for (auto [cod, suma] : cazuri) {
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        // The calculation takes no date argument and reads this field, so it has to be set before
        // the call.
        f.DATA_INTOCMIRII = Zi(2024, 11, 1);
        CalculeazaFisaIncalzire(f, 1, 2, cod, 3, Lei("900"));
        EXPECT_EQ(f.CUANTUM_AJUTOR, Lei(suma)) << cod;
        EXPECT_EQ(f.VENIT_NET_PER_MEMBRU, Lei("300"));
    }
}

// A code the lookup does not know, once a bracket holds the income: 0 and -1 are a heating kind never
// chosen in section F, which the clerk can mend; any other code is a matter for service.
TEST_F(CalculIncalzire, ACodeWithoutAnAmountIsRefusedNamingWhatToDo)
{
    const QString neales = QStringLiteral("Nu este specificat regimul termic al locuintei.\r\nAlegeti \"Tipul de "
                                          "incalzire al locuintei\" in sectiunea F a fisei personale, apoi refaceti "
                                          "calculul.");
    // The text for the unknown codes carries the code itself, since that is what the service staff
    // need.
    const auto service = [](int cod) {
        return QStringLiteral("Aici nu stiu gestiona valoarea \"%1\".\r\n"
                              "Va rugam contactati personal autorizat de service.")
            .arg(cod);
    };
    // Being negative is not what marks an unchosen kind: -2 goes to service like 9 and 5.
    const std::pair<int, QString> cazuri[] = {{-1, neales}, {0, neales}, {9, service(9)}, {5, service(5)},
                                              {-2, service(-2)}};
    for (const auto &[cod, text] : cazuri) {
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        f.DATA_INTOCMIRII = Zi(2024, 11, 1);
        try {
            CalculeazaFisaIncalzire(f, 1, 2, cod, 3, Lei("900"));
            ADD_FAILURE() << cod << " was not refused";
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), text) << cod;
        }
    }
    // no bracket holds the income: no amount for any heating kind, so nothing to refuse
    for (const int cod : {-1, 0, 9}) {
        // One member with 1000,01 lei falls in no bracket. The income is therefore looked at
        // before the code, and even -1 and 0 give zero quietly.
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        f.DATA_INTOCMIRII = Zi(2024, 11, 1);
        CalculeazaFisaIncalzire(f, 1, 2, cod, 1, Lei("1000,01"));
        EXPECT_EQ(f.CUANTUM_AJUTOR, Currency()) << cod;
    }
}

// The kindergarten supplement over the cache: holder 1 with a partner, three
// children (two going to kindergarten), one dependant.
class CalculGradinita : public BazaCalcul
{
protected:
    void SetUp() override
    {
        // The base must run first, since the rows below are written through the cache.
        BazaCalcul::SetUp();
        TInfoPersoane &ip = *Cache->InfoPersoane;
        auto d = std::make_shared<TPERSOANE_D>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = 1;
        // With this code and a partner's name the holder counts as a couple, two members of the
        // household.
        d->D_TITULARUL_ESTE_SINGUR = QStringLiteral("4");
        d->D1_NUME = QStringLiteral("Pop");
        scrie([&](db::Query &q) { ip.ListaPERSOANE_D->FaInsert(d, q); });
        copil1 = copil(1, "D");
        copil2 = copil(1, "D");
        copil3 = copil(1, "N");
        // Shares the list with the children of holder 1, so a calculation that forgot to filter by
        // holder would give one member and one child too many.
        copil(2, "D");   // another holder's
        auto i = std::make_shared<TPERSOANE_IN_INTRETINERE>();
        i->InitializarePozitieNoua();
        i->ID_PERSOANA = 1;
        i->NUME = QStringLiteral("Pop");
        i->PRENUME = QStringLiteral("Bunica");
        // Borrows the first county of the cache, so that the row points to a county that exists;
        // the list must not be empty.
        i->ID_JUDET = (*Cache->NomenclaturaAdrese->ListaJUDETE.Lista().begin())->ID_JUDET;
        adauga(*ip.ListaPERSOANE_IN_INTRETINERE, i);
    }

    // Returns the key of the saved child, which the tests need to attach attendance to it.
    int copil(int titular, const char *gradinita)
    {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = titular;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = QStringLiteral("Copil");
        c->REPETENT = 0;
        c->MERGE_LA_GRADINITA = QString::fromLatin1(gradinita);
        return adauga(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, c);
    }

    // The marks are padded with free days as in Luna, so the text given holds the counted days and
    // the rest of the month has no effect.
    void prezente(int idCopil, int luna, int an, const QString &marcaje)
    {
        auto p = std::make_shared<TPREZENTE_GRADINITA>();
        p->InitializarePozitieNoua();
        p->ID_COPIL = idCopil;
        p->LUNA = luna;
        p->AN = an;
        p->PuneMarcaje(marcaje.leftJustified(31, u'L'));
        adauga(*Cache->ListaPREZENTE_GRADINITA, p);
    }

    // Over the cache, or over the given case-model lines when there are any.
    TLISTA_FISE_CALCUL_DOSAR calculeaza(int luna, int an, const UAsistentaInput::TListaCopiii *copiiModel = nullptr,
                                        const UAsistentaInput::TListaPersoaneInIntretinere *dependentiModel = nullptr)
    {
        TInfoPersoane &ip = *Cache->InfoPersoane;
        TListaPERSOANE_D::PtrRand d;
        // SetUp has saved this row, so d is set by the time it is dereferenced below.
        ip.ListaPERSOANE_D->GetPERSOANE_D(1, d);
        Venituri v;
        // The kindergarten income is 300 + 100 = 400 lei, the amount the tests expect in NR_2_A.
        v.h2.H2_1_VALOARE = Lei("300");
        v.h14.H14_2_VALOARE = Lei("100");
        v.h17.H17_1_VALOARE = Lei("1000");   // not a kindergarten income
        TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
        // One model list is enough to switch both cache lists off, because the calculation refuses
        // children from one source and dependants from the other.
        const bool model = copiiModel || dependentiModel;
        CalculeazaFisaSuplimentPrescolari(f, model ? nullptr : ip.ListaCOPIII_SOLICITANTULUI.get(), copiiModel, v.H(), *d,
                                          model ? nullptr : ip.ListaPERSOANE_IN_INTRETINERE.get(), dependentiModel,
                                          luna, an);
        return f;
    }

    // Holder 1's children and dependants as the person file loads them: copies of the saved rows, unchanged.
    void incarcaModel(UAsistentaInput::TListaCopiii &copii, UAsistentaInput::TListaPersoaneInIntretinere &dependenti)
    {
        TInfoPersoane &ip = *Cache->InfoPersoane;
        for (const auto &c : ip.ListaCOPIII_SOLICITANTULUI->Lista())
            if (c->ID_PERSOANA == 1) {
                auto l = std::make_unique<UAsistentaInput::TCopil>();
                // The row is copied, so a test can edit or delete the line without touching the
                // cached row that other calculations read.
                l->COPIII_SOLICITANTULUI = std::make_shared<TCOPIII_SOLICITANTULUI>(*c);
                l->Stadiu = UAsistentaInput::slVechi;
                copii.Add(std::move(l));
            }
        for (const auto &p : ip.ListaPERSOANE_IN_INTRETINERE->Lista())
            if (p->ID_PERSOANA == 1) {
                auto l = std::make_unique<UAsistentaInput::TPersoanaInIntretinere>();
                l->PERSOANE_IN_INTRETINERE = std::make_shared<TPERSOANE_IN_INTRETINERE>(*p);
                l->Stadiu = UAsistentaInput::slVechi;
                dependenti.Add(std::move(l));
            }
    }

    // They stay at -1 until SetUp has saved the children; copil3 is the one with "N" for
    // kindergarten.
    int copil1 = -1, copil2 = -1, copil3 = -1;
};

// A voucher is worth ISR times the multiplier, 500 × 0,1 = 50 lei, and two children qualify, so
// the sheet gets 100. The income per member is 400 ÷ 6 = 66,6667.
TEST_F(CalculGradinita, VoucherPerQualifyingChild)
{
    const QString bun = QStringLiteral("PPPPPPPPPPPPPPPPPPPP");
    prezente(copil1, 3, 2024, bun);
    prezente(copil2, 3, 2024, bun);
    prezente(copil3, 3, 2024, bun);   // does not go to kindergarten: never counts
    const TLISTA_FISE_CALCUL_DOSAR f = calculeaza(3, 2024);
    EXPECT_EQ(f.NR_1, 6);   // couple, three children, one dependant
    EXPECT_EQ(f.NR_MEMBRII, Lei("6"));
    EXPECT_EQ(f.NR_COPII, Lei("3"));
    EXPECT_EQ(f.NR_2_A, Lei("400"));
    EXPECT_EQ(f.VENIT_TOTAL_FAMILIE, Lei("400"));
    EXPECT_EQ(f.VENIT_NET_PER_MEMBRU, Lei("66,6667"));
    EXPECT_EQ(f.ISR, Lei("500"));
    EXPECT_EQ(f.MULTIPLICATOR_ISR_PT_SE, Lei("0,1"));
    EXPECT_EQ(f.VALOARE_TICHET_SE, Lei("50"));
    EXPECT_EQ(f.NR_COPII_CARE_PRIMESC_SE, 2);
    EXPECT_EQ(f.CUANTUM_AJUTOR, Lei("100"));
    // The application key and the order number, 9 and 2 on the blank sheet, are reset to -1 by
    // this calculation, while the sheet's own key is kept.
    EXPECT_EQ(f.ID_CERERE, -1);
    EXPECT_EQ(f.NR_ORDINE, -1);
    EXPECT_EQ(f.ID_FISA_CALCUL, 77);
}

TEST_F(CalculGradinita, AttendanceRowsOfTheMonthDecide)
{
    // the table keeps one row per child and month (a unique key), so "the later row decides" cannot arise here
    prezente(copil1, 4, 2024, QStringLiteral("PPPPPPPPPPPPPPPPPPPM"));
    prezente(copil2, 5, 2024, QStringLiteral("PPPPPPPPPPPPPPPPPPPP"));   // another month
    // No child qualifies in April: the first has an excused absence, and the row of the second
    // belongs to May. A month without a row counts as not qualified rather than as an error.
    EXPECT_EQ(calculeaza(4, 2024).NR_COPII_CARE_PRIMESC_SE, 0);
    EXPECT_FALSE(CopilCalificatPrezente(copil1, 4, 2024));
    EXPECT_TRUE(CopilCalificatPrezente(copil2, 5, 2024));
    EXPECT_FALSE(CopilCalificatPrezente(copil2, 4, 2024));   // no row

    // The error of the attendance verdict must come through the whole calculation; a bad mark must
    // not turn into a child without a voucher.
    prezente(copil2, 6, 2024, QStringLiteral("PPPX"));
    try {
        calculeaza(6, 2024);
        FAIL();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu cum sa contorizez ziua pentru codificarea: \"X\""));
    }
}

TEST_F(CalculGradinita, RemembersTheLegalValuesUntilReset)
{
    prezente(copil1, 3, 2024, QStringLiteral("PPPPP"));
    // The two values outlive a call. Once set they are used in place of the configured ones: 600 ×
    // 0,2 = 120 for the one qualifying child.
    ValoareISR_SE = Lei("600");
    MultiplicatorISR_SE = Lei("0,2");
    EXPECT_EQ(calculeaza(3, 2024).CUANTUM_AJUTOR, Lei("120"));
    // A value of -1 means not read yet. The next call looks both up again, 500 × 0,1 = 50, and
    // stores them, so code that changes the legal values has to reset them.
    ValoareISR_SE = MultiplicatorISR_SE = Lei("-1");
    EXPECT_EQ(calculeaza(3, 2024).CUANTUM_AJUTOR, Lei("50"));
    EXPECT_EQ(ValoareISR_SE, Lei("500"));
    EXPECT_EQ(MultiplicatorISR_SE, Lei("0,1"));
}

// The attendance rows stay in the cache in both runs and are found by the child's key, so the
// copied children must keep the keys of the saved ones.
TEST_F(CalculGradinita, CaseModelGivesTheSheetOfTheCache)
{
    const QString bun = QStringLiteral("PPPPPPPPPPPPPPPPPPPP");
    prezente(copil1, 3, 2024, bun);
    prezente(copil2, 3, 2024, bun);
    prezente(copil3, 3, 2024, bun);
    UAsistentaInput::TListaCopiii copii;
    UAsistentaInput::TListaPersoaneInIntretinere dependenti;
    incarcaModel(copii, dependenti);
    // Stops here if the model was not filled, before its sheet is compared with the one from the
    // cache.
    ASSERT_EQ(copii.Count(), 3);
    ASSERT_EQ(dependenti.Count(), 1);

    const TLISTA_FISE_CALCUL_DOSAR dinCache = calculeaza(3, 2024);
    const TLISTA_FISE_CALCUL_DOSAR dinModel = calculeaza(3, 2024, &copii, &dependenti);
    // The fixed amount is checked as well, because two equally wrong sheets would pass the
    // comparison.
    EXPECT_EQ(dinModel.CUANTUM_AJUTOR, Lei("100"));
    EXPECT_EQ(dinModel.CUANTUM_AJUTOR, dinCache.CUANTUM_AJUTOR);
    EXPECT_EQ(dinModel.NR_1, dinCache.NR_1);
    EXPECT_EQ(dinModel.NR_COPII, dinCache.NR_COPII);
    EXPECT_EQ(dinModel.NR_COPII_CARE_PRIMESC_SE, dinCache.NR_COPII_CARE_PRIMESC_SE);
    EXPECT_EQ(dinModel.VENIT_NET_PER_MEMBRU, dinCache.VENIT_NET_PER_MEMBRU);
    EXPECT_EQ(dinModel.VALOARE_TICHET_SE, dinCache.VALOARE_TICHET_SE);
}

TEST_F(CalculGradinita, CaseModelCountsOnlyTheLinesStillInTheHousehold)
{
    const QString bun = QStringLiteral("PPPPPPPPPPPPPPPPPPPP");
    prezente(copil1, 3, 2024, bun);
    prezente(copil2, 3, 2024, bun);
    UAsistentaInput::TListaCopiii copii;
    UAsistentaInput::TListaPersoaneInIntretinere dependenti;
    incarcaModel(copii, dependenti);
    // The deleted child stays in the list with a changed state. It has a full month of attendance,
    // so counting it would show up both in the members and as a second voucher.
    for (int i = 0; i < copii.Count(); ++i)
        if (copii.GetItem(i)->COPIII_SOLICITANTULUI->ID_COPIL == copil2)
            copii.GetItem(i)->Stadiu = UAsistentaInput::slSters;
    dependenti.TotiIesDinLista();
    // a child added but not saved yet is a member; it has no attendance of its own
    auto nou = std::make_unique<UAsistentaInput::TCopil>();
    // A new line comes with its own row, whose key is not yet that of a saved child. The child
    // goes to kindergarten, yet without attendance it brings no voucher.
    nou->COPIII_SOLICITANTULUI->ID_PERSOANA = 1;
    nou->COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA = QStringLiteral("D");
    copii.Add(std::move(nou));

    const TLISTA_FISE_CALCUL_DOSAR f = calculeaza(3, 2024, &copii, &dependenti);
    // The couple, the first and third child and the new one make 2 + 3 = 5.
    EXPECT_EQ(f.NR_1, 5);   // couple, three children of which one deleted and one new, the dependant gone
    EXPECT_EQ(f.NR_COPII, Lei("3"));
    EXPECT_EQ(f.NR_COPII_CARE_PRIMESC_SE, 1);
    EXPECT_EQ(f.CUANTUM_AJUTOR, Lei("50"));
}

// Both lists must come from the same source. The first call takes children from the cache and
// dependants from the model; the second gives model children and no dependants list at all. An
// empty list is accepted as a source, a null one is not, so a caller without dependants still has
// to pass a list.
TEST_F(CalculGradinita, MixedSourcesAreRefused)
{
    UAsistentaInput::TListaCopiii copii;
    UAsistentaInput::TListaPersoaneInIntretinere dependenti;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TListaPERSOANE_D::PtrRand d;
    ip.ListaPERSOANE_D->GetPERSOANE_D(1, d);
    Venituri v;
    TLISTA_FISE_CALCUL_DOSAR f = FisaNoua();
    EXPECT_THROW(CalculeazaFisaSuplimentPrescolari(f, ip.ListaCOPIII_SOLICITANTULUI.get(), nullptr, v.H(), *d, nullptr,
                                                   &dependenti, 3, 2024),
                 EroareDate);
    EXPECT_THROW(CalculeazaFisaSuplimentPrescolari(f, nullptr, &copii, v.H(), *d, nullptr, nullptr, 3, 2024),
                 EroareDate);
}

} // namespace
} // namespace testcalcul
