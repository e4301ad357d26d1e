// Filling the application tables from a frozen copy, without drawing.
#include "FixturaCerere.h"

#include "benefits/documents/ui/UmplereCerere.h"
#include "core/util/EroareAplicatie.h"
#include "datamodel/TabeleCereri.h"
#include "platform/report/Layout.h"

namespace testdocumente {
namespace {

using namespace umplerecerere;

// Fills the form's tables and character boxes from a frozen copy and reads them back cell by cell,
// so the mapping from stored codes to printed ticks and texts is checked without a window or a
// PDF. Each test takes a copy from the fixture, sets the fields it cares about and passes the copy
// to one or more fill functions, which write into the shared t and r. Several tests fill the same
// table repeatedly, so a fill must also clear what the previous one left. Amounts are held in bani
// and dates are printed in the form's own formats.
class UmplereCerere : public FixturaCerere
{
protected:
    TabeleCerere t;
    report::Report r;
};

// One copy feeds all the plain fill functions, each writing its own table, so a code set at the
// top is checked under the table it belongs to.
TEST_F(UmplereCerere, ChildrenAdultsGoodsAndIncomesTakeTheFormsTexts)
{
    auto bk = copie();
    auto c = std::make_unique<TCopilCerere_BK>();
    c->TIP_ACT_IDENTITATE = 3;
    // Relation 3 ticks adopted and school type 4 ticks preschool. The second child, added with
    // nothing set, shows that an unset code leaves the boxes and texts empty.
    c->GRAD_RUDERINE = 3;
    c->TIP_SCOALA = 4;
    bk->ListaCopii->Add(std::move(c));
    bk->ListaCopii->Add(std::make_unique<TCopilCerere_BK>());
    auto p = std::make_unique<TPersoanaInIntretinere_bk>();
    // Professional situation 10 is the student box; the identity card date is left unset and must
    // print as empty text.
    p->SITUATIA_PROFESIONALA = 10;
    bk->ListaPersoaneInIntretinere->Add(std::move(p));
    // Quantities are stored in hundredths like money: 150 prints as 1,50 with the unit Ha, and 300
    // as 3,00 with the unit Buc.
    bk->G2_51 = Bani(150);
    bk->G2_52 = Bani(300);
    // The printed column does not share the field's number: the 4 stored in G9 is read back from
    // G19.
    bk->G9 = 4;
    // The first income has a date but no amount, so its note is printed and its value stays blank.
    // The second has series, number and 123456 bani, which become one note and 1.234,56.
    bk->H1_1_DATA = Zi(2024, 3, 5);
    bk->H1_2_SERIA = QStringLiteral("AB");
    bk->H1_2_NR = QStringLiteral("12");
    bk->H1_2_VALOARE = Bani(123456);
    bk->H5_11_VALOARE = Bani(100);
    bk->F_ASIGURARE = 0;
    bk->MOD_PLATA = 2;

    Copii(t.Copii, *bk);
    ASSERT_EQ(t.Copii.RowCount(), 2);
    EXPECT_EQ(text(t.Copii, "TipActIdentitate"), QStringLiteral("CN"));
    EXPECT_TRUE(text(t.Copii, "TipActIdentitate", 1).isEmpty());
    EXPECT_TRUE(bifat(t.Copii, "RelatieRudenie_Adoptat") && bifat(t.Copii, "SituatiaScolara_Prescolar"));
    EXPECT_FALSE(bifat(t.Copii, "RelatieRudenie_Natural") || bifat(t.Copii, "RelatieRudenie_Natural", 1));
    AltePersoane(t.ListaAltePersoaneMajore, *bk);
    EXPECT_TRUE(bifat(t.ListaAltePersoaneMajore, "SituatiaProfesionala_Student"));
    EXPECT_TRUE(text(t.ListaAltePersoaneMajore, "BuletinEliberatLaData").isEmpty());

    Locuinta(t.F_Client, *bk);
    EXPECT_EQ(text(t.F_Client, "G2_51"), QStringLiteral("1,50 Ha"));
    EXPECT_EQ(text(t.F_Client, "G2_52"), QStringLiteral("3,00 Buc"));
    EXPECT_TRUE(bifat(t.F_Client, "Asigurare_NU"));
    Folosinta(t.F_G_Folosinta, *bk);
    EXPECT_EQ(text(t.F_G_Folosinta, "G19"), QStringLiteral("4"));
    bk->G21 = -1;
    // Filled a second time into the same table, to show how a good marked -1 prints.
    Folosinta(t.F_G_Folosinta, *bk);
    EXPECT_EQ(text(t.F_G_Folosinta, "G1"), QString()) << "an unticked good prints nothing";
    EXPECT_EQ(text(t.F_G_Folosinta, "G2"), QString()) << "nor does one never answered";

    Venituri(t.H_Venituri, *bk, false);
    EXPECT_EQ(text(t.H_Venituri, "h1_info"), QStringLiteral("Din: 05 martie 2024"));
    EXPECT_TRUE(text(t.H_Venituri, "H1_valoare").isEmpty());
    EXPECT_EQ(text(t.H_Venituri, "h2_info"), QStringLiteral("AB, Nr. 12"));
    EXPECT_EQ(text(t.H_Venituri, "h2_valoare"), QStringLiteral("1.234,56"));
    // The value stored in H5_11 goes to the column h200, so names cannot be matched by number here
    // either.
    EXPECT_EQ(text(t.H_Venituri, "h200_valoare"), QStringLiteral("1,00"));
    Ultima(t.I_Ultima, *bk);
    EXPECT_TRUE(bifat(t.I_Ultima, "ViramentBancar"));
    EXPECT_FALSE(bifat(t.I_Ultima, "MandatPostal") || bifat(t.I_Ultima, "CaserieProprie"));
}

// Antet writes both the table ClientDataSet1 and the boxes in the report. The same t and r are
// reused for each family code, so a partner printed in one pass must be gone in the next.
TEST_F(UmplereCerere, TheHeaderReadsTheApplicantThePartnerAndTheCaseFiles)
{
    auto bk = copie();
    bk->TITULAR_CNP = QStringLiteral("9800101123456");
    bk->TITULAR_NUME = QStringLiteral("Ion");
    bk->D1_NUME = QStringLiteral("Ana");
    bk->D1_CNP = QStringLiteral("2800101123456");
    bk->A_CETATENIE_ROMANA = QStringLiteral("D");
    bk->ADRESA_AFARA = QStringLiteral("N");
    bk->BULETIN_ELIBERAT_LA_DATA = Zi(2004, 7, 5);
    struct Caz
    {
        const char *cod;
        bool partener;
    } cazuri[] = {{"1", false}, {"3", false}, {"2", true}, {"4", true}, {"", true}};
    // Codes 1 and 3 suppress the partner although the name and the CNP stay in the copy. Otherwise
    // the first boxes get the A of Ana and the leading 2 of her CNP, and the residence answer is 0
    // instead of -1.
    for (const Caz &c : cazuri) {
        bk->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(c.cod);
        // Each entry is a case file: its kind, whether it is in payment and, as an optional third
        // value, whether it is the application's own. Kind 1 in payment ticks AreVMG; kind 8, not
        // in payment, leaves AreIncalzire empty.
        Antet(t, r, *bk, QStringLiteral("416"), {{1, true}, {8, false}, {200, false}, {2, false}, {6, false}});
        EXPECT_EQ(casuta(r, "T22_1"), c.partener ? QStringLiteral("A") : QString()) << c.cod;
        EXPECT_EQ(casuta(r, "T28_1"), c.partener ? QStringLiteral("2") : QString()) << c.cod;
        EXPECT_EQ(t.ClientDataSet1.Get(0, QStringLiteral("D3ResedintaAfara")).ToInteger(), c.partener ? 0 : -1);
    }
    EXPECT_EQ(text(t.ClientDataSet1, "sex"), QStringLiteral("M"));
    EXPECT_EQ(text(t.ClientDataSet1, "CetatenieRomana"), QStringLiteral("DA"));
    EXPECT_EQ(text(t.ClientDataSet1, "Tara_UE"), QStringLiteral("NU"));
    EXPECT_TRUE(bifat(t.ClientDataSet1, "AreVMG"));
    EXPECT_FALSE(bifat(t.ClientDataSet1, "AreIncalzire") || bifat(t.ClientDataSet1, "VreaVMG"));
    EXPECT_TRUE(bifat(t.ClientDataSet1, "TipDosar_416"));
    EXPECT_TRUE(t.ClientDataSet1.Get(0, QStringLiteral("StareCivila")).IsNull()) << "0 leaves it empty";
    // The thirteen digits of the CNP fill boxes 1 to 13, so the last one, 6, is in T3_13 and the
    // next box stays empty.
    EXPECT_EQ(casuta(r, "T3_13"), QStringLiteral("6"));
    EXPECT_TRUE(casuta(r, "T3_14").isEmpty());
    // The card's date is boxed as day, month and two-digit year: 5 July 2004 becomes 050704, whose
    // sixth digit is 4.
    EXPECT_EQ(casuta(r, "T8_6"), QStringLiteral("4"));

    Antet(t, r, *bk, QStringLiteral("416"), {{1, false}, {4, false}});
    EXPECT_FALSE(bifat(t.ClientDataSet1, "AreVMG") || bifat(t.ClientDataSet1, "AreASF"))
        << "a case file not yet in payment (a first application) ticks no benefit in payment";
    // the application's own case file never ticks, granted or not; another of its kind does
    Antet(t, r, *bk, QStringLiteral("416"), {{1, true, true}, {4, true, true}});
    EXPECT_FALSE(bifat(t.ClientDataSet1, "AreVMG") || bifat(t.ClientDataSet1, "AreASF"));
    Antet(t, r, *bk, QStringLiteral("416"), {{1, true, true}, {1, true}});
    EXPECT_TRUE(bifat(t.ClientDataSet1, "AreVMG"));

    // The two types differ on purpose: the error quotes the 277 passed as argument, not the type
    // held in the copy.
    bk->TipDosar = QStringLiteral("Altceva");
    try {
        Antet(t, r, *bk, QStringLiteral("277"), {});
        ADD_FAILURE();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aici nu inteleg ce tip de dosar este \"277\""));
    }
}

TEST_F(UmplereCerere, OnlyARealAnswerTicksThePartnersResidenceAndTheDisabilities)
{
    auto bk = copie();
    bk->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
    bk->D1_NUME = QStringLiteral("Ana");
    bk->D3_TARA = QStringLiteral("Italia");
    struct Caz
    {
        // The two stored answers, with -1 for not answered. Status 0 is a country in the EU and 1
        // is one outside it.
        int afara, statut;
        // Expected codes. For the first two, 0 leaves the question blank: citizenship is 1 for
        // residence at home and 2 for abroad, the EU answer 1 for yes and 2 for no. Residence has
        // its own scale, -1 blank, 0 no, 1 yes.
        int cetatenie, taraUE, resedinta;
        const char *tara;
    } cazuri[] = {
        {-1, -1, 0, 0, -1, ""},       // a new partner, D3 never answered
        {0, -1, 1, 2, 0, ""},         // "Nu"
        {1, 0, 2, 1, 1, "Italia"},    // "Da", in the EU
        {1, 1, 2, 2, 1, "Italia"},    // "Da", outside the EU
        {1, -1, 2, 0, 1, "Italia"},   // "Da", the status not answered
        {2, 1, 0, 0, -1, ""},         // a code no item has
    };
    // D3_TARA holds Italia in each pass, so an empty country in the result means it was held back,
    // not missing. Residence code 2 must give the same result as no answer, even with a status
    // beside it.
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.afara << '/' << c.statut);
        bk->D3_RESEDINTA_AFARA = c.afara;
        bk->D3_STATUT_AFARA__ALTA_TARA = c.statut;
        Antet(t, r, *bk, QStringLiteral("416"), {});
        const report::DataTable &a = t.ClientDataSet1;
        EXPECT_EQ(a.Get(0, QStringLiteral("D1CetatenieRomana")).ToInteger(), c.cetatenie);
        EXPECT_EQ(a.Get(0, QStringLiteral("D1TaraUE")).ToInteger(), c.taraUE);
        EXPECT_EQ(a.Get(0, QStringLiteral("D3ResedintaAfara")).ToInteger(), c.resedinta);
        EXPECT_EQ(text(a, "D1AltaTara"), QLatin1String(c.tara));
    }

    // the selectors show "NU" for anything but "D", and so does the form; no partner, no answer
    const struct
    {
        // The applicant's grade, the partner's grade and the family code go in; the two printed
        // grades follow. An unknown grade such as X prints N, while family code 1 leaves the
        // partner's cell empty despite a stored D.
        const char *titular, *partener, *familie;
        const char *grad, *gradPartener;
    } grade[] = {{"", "", "2", "N", "N"}, {"D", "D", "2", "D", "D"}, {"N", "X", "4", "N", "N"}, {"", "D", "1", "N", ""}};
    for (const auto &g : grade) {
        bk->GRAD_DIZABILITATE = QLatin1String(g.titular);
        bk->D1_GRAD_DIZABILITATE = QLatin1String(g.partener);
        bk->D_TITULARUL_ESTE_SINGUR = QLatin1String(g.familie);
        Antet(t, r, *bk, QStringLiteral("416"), {});
        EXPECT_EQ(text(t.ClientDataSet1, "GradDizabilitate"), QLatin1String(g.grad)) << g.titular;
        EXPECT_EQ(text(t.ClientDataSet1, "D8GradDizabilitate"), QLatin1String(g.gradPartener)) << g.partener;
    }

    // the applicant's own residence: abroad only for "D"
    const struct
    {
        const char *afara;
        // For the applicant too, 0 is the yes answer: with residence abroad it prints DA, 1 prints
        // NU and -1 prints nothing. With "N" the same 0 prints NU, because the status is then not
        // consulted.
        int ue;
        const char *taraUE;
    } titular[] = {{"", -1, "NU"}, {"N", 0, "NU"}, {"D", 0, "DA"}, {"D", 1, "NU"}, {"D", -1, ""}};
    for (const auto &x : titular) {
        bk->ADRESA_AFARA = QLatin1String(x.afara);
        bk->TARA_UE = x.ue;
        bk->ALTA_TARA = QStringLiteral("Spania");
        Antet(t, r, *bk, QStringLiteral("416"), {});
        EXPECT_EQ(text(t.ClientDataSet1, "Tara_UE"), QLatin1String(x.taraUE)) << x.afara << x.ue;
        // The country is stored in each pass but reaches the form only with "D".
        EXPECT_EQ(text(t.ClientDataSet1, "AltaTara"), QLatin1String(x.afara) == u"D" ? QStringLiteral("Spania") : QString());
    }
}

TEST_F(UmplereCerere, HeatingBoxesFollowTheRegimeOrTheAskedSupplements)
{
    auto bk = copie();
    bk->F_INCALZIRE_FURNIZOR = QStringLiteral("Termo");
    bk->F_INCALIZRE_COD_TITULAR = QStringLiteral("K1");
    bk->F_POD_GAZE = QStringLiteral("P1");
    struct Caz
    {
        // The regime, the tick it must set, and the first provider box and first meter box it
        // fills; a null pointer means the regime has no such box. Solid and liquid fuels have
        // neither.
        int regim;
        const char *variabila, *furnizor, *pod;
    } cazuri[] = {{1, "AreSiVreaEnergieTermica", "ET_Furnizor_1", nullptr},
                  {2, "AreSiVreaGazeNaturale", "GN_Furnizor_1", "GN_POD_1"},
                  {3, "AreSiVreaCombustibiliSoliziLichizi", nullptr, nullptr},
                  {8, "AreSiVreaEnergieElectrica", "EE_Furnizor_1", "EE_POD_1"}};
    for (const Caz &c : cazuri) {
        bk->F_REG_TERMIC = c.regim;
        // With false as last argument the stored regime decides; with true the supplements asked
        // for decide.
        CasuteIncalzire(r, *bk, false);
        EXPECT_TRUE(variabila(r, c.variabila)) << c.regim;
        // Counts the four ticks to show that exactly one is set. As r is shared by the passes,
        // this also fails if an earlier regime's tick is left behind.
        int ticks = 0;
        for (const char *v : {"AreSiVreaEnergieTermica", "AreSiVreaGazeNaturale", "AreSiVreaCombustibiliSoliziLichizi",
                              "AreSiVreaEnergieElectrica"})
            ticks += variabila(r, v);
        EXPECT_EQ(ticks, 1);
        // The provider's first letter, T, belongs in the boxes of the current regime alone; the
        // other two must be empty again after earlier passes.
        for (const char *f : {"ET_Furnizor_1", "GN_Furnizor_1", "EE_Furnizor_1"})
            EXPECT_EQ(casuta(r, f), c.furnizor && QLatin1String(f) == QLatin1String(c.furnizor) ? QStringLiteral("T")
                                                                                                 : QString())
                << c.regim << f;
        if (c.pod) {
            EXPECT_EQ(casuta(r, c.pod), QStringLiteral("P"));
        }
    }
    bk->SUPL_ENERGIE_TERMICA_CENTR_20 = true;
    bk->GAZE_NATURALE_CNP_TITULAR = QStringLiteral("1800101123456");
    // An impossible regime that must cause no error in this mode, since the supplement flags are
    // used in its place.
    bk->F_REG_TERMIC = 77;   // not read for the energy supplement
    CasuteIncalzire(r, *bk, true);
    EXPECT_TRUE(variabila(r, "AreSiVreaGazeNaturale")) << "the gas box reads the central-heating flag";
    EXPECT_EQ(casuta(r, "GN_CNP_1"), QStringLiteral("1"));
}

// The copy carries both pairs of totals with different amounts, so the printed figure tells which
// pair was chosen: 50000 and 25000 bani, or the 2016 pair of 40000 and 20000.
TEST_F(UmplereCerere, TheTotalsFollowTheKindAndTheYear)
{
    auto bk = copie();
    bk->VenitLunarTotalAlFamiliei = Bani(50000);
    bk->VenitLunarPerMembruDeFamilie = Bani(25000);
    bk->VenitLunarTotalAlFaimilieiPentruVMG_2016 = Bani(40000);
    bk->VenitLunarPerMembruDeFamilieVMG_2016 = Bani(20000);
    bk->H14_1_VALOARE = Bani(10000);
    Venituri(t.H_Venituri, *bk, false);
    EXPECT_EQ(text(t.H_Venituri, "H_VenitLunarTotalFam"), QStringLiteral("500,00"));
    EXPECT_EQ(text(t.H_Venituri, "H__VenitNetPers"), QStringLiteral("250,00"));
    EXPECT_EQ(text(t.H_Venituri, "H71_valoare"), QStringLiteral("100,00"));
    // With both flags set the 2016 pair is printed and the H14 amount, 100,00 just before, is
    // blanked in the same table.
    Venituri(t.H_Venituri, *bk, true, true);
    EXPECT_EQ(text(t.H_Venituri, "H_VenitLunarTotalFam"), QStringLiteral("400,00"));
    EXPECT_EQ(text(t.H_Venituri, "H__VenitNetPers"), QStringLiteral("200,00"));
    EXPECT_TRUE(text(t.H_Venituri, "H71_valoare").isEmpty());
}

TEST_F(UmplereCerere, ThePrintoutForChangesListsWhoCameAndWhoLeft)
{
    auto bk = copie();
    bk->H2_1_VALOARE = Bani(950);
    // A house with a yard and 2 rooms, plus a count of 5 for another kind of dwelling. Each count
    // ticks its own size box, so the two-room box and the over-four box are both set.
    bk->F_SL_CASA_CU_CURTE = 1;
    bk->F_SL_CASA_CU_CURTE_CAMERE = 2;
    bk->F_SL_LOC_SOC_CAMERE = 5;
    bk->F_REG_TERMIC = 1;
    bk->F_INCALZIRE_FURNIZOR = QStringLiteral("Termo");
    bk->D1_NUME = QStringLiteral("Ana");
    auto c = std::make_unique<TCopilCerere_BK>();
    c->NUME = QStringLiteral("Mic");
    // Not new means the person left: the child gets the PersoanaStearsa tick, and reason 2 is a
    // death. The adult below is new, and reason 1 there is a birth.
    c->PERSOANA_NOUA = false;
    c->MOTIVUL_SCHIMBARII = 2;
    bk->ListaCopii->Add(std::move(c));
    auto p = std::make_unique<TPersoanaInIntretinere_bk>();
    p->PERSOANA_NOUA = true;
    p->MOTIVUL_SCHIMBARII = 1;
    p->BULETIN_ELIBERAT_LA_DATA = Zi(2010, 2, 3);
    bk->ListaPersoaneInIntretinere->Add(std::move(p));

    UStructuriDate::TCERERI_DOSAR cerere;
    cerere.ARE_VMG = QStringLiteral("D");
    cerere.VREA_INCALZIRE = QStringLiteral("D");
    // The child and the adult always make two rows; code 2 adds the partner as a third, while code
    // 3, an applicant alone, does not.
    for (const char *cod : {"2", "3"}) {
        bk->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(cod);
        Suplimentar(t, r, *bk, &cerere);
        const report::DataTable &a = t.ListaAltePersoaneMajore;
        ASSERT_EQ(a.RowCount(), cod[0] == '2' ? 3 : 2) << cod;
        // Row order is children first, then other adults, and each row ticks its own kind of
        // relation. The adult's card date, 3 February 2010, prints as 030210.
        EXPECT_TRUE(bifat(a, "PersoanaStearsa", 0) && bifat(a, "GradRudenieCopil", 0) && bifat(a, "Motiv_Deces", 0));
        EXPECT_TRUE(bifat(a, "PersoanaNoua", 1) && bifat(a, "GradRudeniePersAdulta", 1) && bifat(a, "Motiv_NouNascut", 1));
        EXPECT_EQ(text(a, "BuletinEliberatLaData", 1), QStringLiteral("030210"));
    }
    bk->D_TITULARUL_ESTE_SINGUR = QStringLiteral("4");
    Suplimentar(t, r, *bk, &cerere);
    EXPECT_EQ(text(t.ListaAltePersoaneMajore, "Nume", 2), QStringLiteral("Ana")) << "the partner comes last";
    EXPECT_TRUE(bifat(t.ListaAltePersoaneMajore, "GradRudeniePartener", 2));

    // The 950 bani print as 9,50, padded on the left to a width of eight characters.
    EXPECT_EQ(text(t.ClientDataSet1, "TotalVenitFamilie"), QStringLiteral("    9,50"));
    EXPECT_TRUE(bifat(t.ClientDataSet1, "AreVMG") && bifat(t.ClientDataSet1, "VreaIncalzire"));
    EXPECT_FALSE(bifat(t.ClientDataSet1, "AreASF"));
    EXPECT_TRUE(bifat(t.F_Client, "2CamereBool") && bifat(t.F_Client, "Peste4CamereBool"));
    EXPECT_FALSE(bifat(t.F_Client, "1CameraBool"));
    EXPECT_TRUE(bifat(t.F_Client, "CasaCuCurteBool"));
    EXPECT_TRUE(bifat(t.F_Client, "EnergieElectricaBool")) << "regime 1 ticks the form's thermal-energy row";
    EXPECT_EQ(casuta(r, "ET_Furnizor_1"), QStringLiteral("T"));

    // The benefit ticks come from the application passed in. With null they must be cleared from
    // the table where the previous call had set them.
    Suplimentar(t, r, *bk, nullptr);
    EXPECT_FALSE(bifat(t.ClientDataSet1, "AreVMG")) << "an application not cached ticks nothing";
}

TEST_F(UmplereCerere, BoxesHoldLiteralCharacters)
{
    // Boxes are numbered from 1 after the prefix, one character in each; the last argument is how
    // many there are, and those past the end of the text are emptied.
    CompleteazaCasuteCaractere(QStringLiteral("ION"), QStringLiteral("T1_"), r, 32);
    EXPECT_EQ(casuta(r, "T1_1") + casuta(r, "T1_2") + casuta(r, "T1_3"), QStringLiteral("ION"));
    for (int i = 4; i <= 32; ++i)
        EXPECT_TRUE(TextCasuta(r, QStringLiteral("T1_%1").arg(i)).isEmpty());
    CompleteazaCasuteCaractere(QStringLiteral("A"), QStringLiteral("T1_"), r, 32);
    EXPECT_TRUE(casuta(r, "T1_2").isEmpty()) << "refilled from empty";
    // Brackets and a quote must land in their boxes as plain characters: the four-character text
    // puts the bracket in box 1 and the quote in box 4.
    CompleteazaCasuteCaractere(QStringLiteral("[x]'"), QStringLiteral("T2_"), r, 4);
    EXPECT_EQ(casuta(r, "T2_1") + casuta(r, "T2_4"), QStringLiteral("['"));
}

} // namespace
} // namespace testdocumente
