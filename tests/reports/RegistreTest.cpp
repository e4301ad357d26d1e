/*
 * Checks the monthly registers and annexes: which case files enter a month, at what amount, and
 * what the printed paper says. The tests write persons, case files, calculation sheets and
 * decisions, then call either the function that computes the rows or the frame that prints them.
 * Dates next to a month's edge run through most cases, because a right decided in one month is
 * paid from the next. The fixture replaces two globals, the previewer and the reports' clock, so a
 * preview becomes a PDF that can be read back and today is 15 March 2024 unless a test says
 * otherwise. Tests that limit the number of statements load the data first, so that loading is not
 * counted.
 */
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/RanduriBorderou.h"
#include "reports/UFrm_Borderou_StabilirePlatiNoi.h"
#include "reports/URapAnexa8.h"
#include "reports/URapoarteRegistre.h"
#include "reports/UFRM_FiltruSelectieStandard.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TFRM_FiltruSelectieStandard.h"
#include "reports/ui/TFRM_RAP_Borderou_ASF.h"
#include "reports/ui/TFrm_Borderou_StabilirePlatiNoi.h"
#include "reports/ui/TFrm_SituatieLunara_Anexa10.h"
#include "reports/ui/TFrm_rap_Centralizator_VMG_plati_aferente_lunii.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace testanexe;

namespace {

// Fixture with two delegates, signatures for two annexes, a fixed day and a previewer that opens
// no window. It counts the previews, so a test can tell a refused click from a printed paper.
class RegistreLunare : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        // Every preview overwrites the same file, so a test has to read one paper before it prints
        // the next. The function keeps a pointer to this fixture, which is why TearDown must
        // replace it.
        ArataPrevizualizareRaport = [this](const report::Report &r, QWidget *) {
            ++previzualizari;
            report::WritePdf(r, pdf("previzualizare.pdf"));
        };
        AziRapoarte = [] { return QDate(2024, 3, 15); };
        // The delegates are entered against the alphabet, Zamfir before Albu, so a list sorted by
        // surname differs from one in the order of the ids.
        A->Exec("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                "VALUES (1, 'Zamfir', 'Ion', '1700101000000', 'ana', 'PC')");
        A->Exec("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                "VALUES (2, 'Albu', 'Ana', '2700101000000', 'ana', 'PC')");
        int id = 50;
        for (const char *r : {"Anexa 8", "Anexa 10"})
            A->Exec(QStringLiteral("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                                   "ID_FUNCTIONAR_1, ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) "
                                   "VALUES (%1, '%2', 3, 1, 2, 3, 'ana', 'PC')")
                        .arg(id++)
                        .arg(QLatin1String(r)));
    }
    void TearDown() override
    {
        // Puts back the real previewer and the real date. Left in place, the fixture's previewer
        // would use a destroyed object in a later test.
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        AziRapoarte = [] { return QDate::currentDate(); };
        BazaAnexe::TearDown();
    }

    // A VMG holder with a granting sheet drawn up on `data` and its decision.
    int acordat(const char *nume, TDateTime data, Currency suma, int tip = tdVMG)
    {
        // The person, case file, sheet and decision are made in this order because each needs the
        // id of the one before. Only the person's id is returned, so a test that needs the others
        // looks them up by it.
        const int p = persoana({QString::fromLatin1(nume), "Ion", "1800101000000"});
        const int d = dosar(p, tip);
        const int f = fisa(d, suma);
        // Marks the sheet as granted and dates it on the day of the decision. A test in which the
        // two dates must differ builds its rows by hand.
        A->Exec(QStringLiteral("UPDATE LISTA_FISE_CALCUL_DOSAR SET SE_ACORDA = 'D', DATA_INTOCMIRII = '%1', "
                               "UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_FISA_CALCUL = %2")
                    .arg(data.ToDate().toString("dd.MM.yyyy"))
                    .arg(f));
        // The decision's number is the sheet's id plus 100, so each sheet granted here gets a
        // number of its own.
        dispozitie({d, f, tip, stare::Acordare, data, suma, QString::number(f + 100)});
        return p;
    }

    // Text of the latest preview, with its pages joined, so a search does not depend on where a
    // page ends.
    QString tiparit() const { return PdfPages(pdf("previzualizare.pdf")).join("\n"); }

    int previzualizari = 0;
};

} // namespace

// The month before is given by its first and last day, and the last three months by their last
// days, the newest first. The cases cross a leap February and the turn of a year.
TEST(PerioadeRegistre, TheMonthBeforeAndTheLastThreeMonths)
{
    TDateTime a, b, c;
    PerioadaLunaAnterioara(3, 2024, a, b);
    EXPECT_EQ(a, Zi(2024, 2, 1));
    EXPECT_EQ(b, Zi(2024, 2, 29));
    PerioadaLunaAnterioara(1, 2025, a, b);
    EXPECT_EQ(a, Zi(2024, 12, 1));
    EXPECT_EQ(b, Zi(2024, 12, 31));
    // From 15 March 2024 the month-ends going back are 29 February, 31 January and 31 December
    // 2023. March itself has not ended and is left out.
    UltimeleTreiLuni(Zi(2024, 3, 15), a, b, c);
    EXPECT_EQ(a, Zi(2024, 2, 29));
    EXPECT_EQ(b, Zi(2024, 1, 31));
    EXPECT_EQ(c, Zi(2023, 12, 31));
}

// The list starts in January of the working year and ends at the later of the clock's month and
// the month after the last closing. With December 2026 closed it reaches January 2027, 13 months;
// a town working in 2023 with the clock in December 2026 gets 4 × 12 = 48.
TEST(PerioadeRegistre, TheRegisterOffersTheWorkingMonthsUpToTheOneAfterTheLastClosing)
{
    const struct
    {
        QDate azi;
        int anCurent, lunaInchisa;
        int primaLuna, ultimaLuna, numar;   // year × 100 + month
    } cazuri[] = {
        {QDate(2024, 3, 15), 2024, 0, 202401, 202403, 3},
        {QDate(2024, 3, 15), 0, 202402, 202401, 202403, 3},
        {QDate(2026, 12, 14), 2026, 202612, 202601, 202701, 13},   // December closed: January's register
        {QDate(2026, 12, 14), 2023, 202312, 202301, 202612, 48},   // a town working years behind the clock
    };
    for (const auto &c : cazuri) {
        const std::vector<TLinieCombo> l = LuniBorderouPlatiNoi(c.azi, c.anCurent, c.lunaInchisa);
        // The count is asserted, so an empty list ends the test before front and back are called
        // on it.
        ASSERT_EQ(int(l.size()), c.numar) << c.anCurent << " " << c.lunaInchisa;
        // Year and month are joined into one number for comparing: March 2024 is 2024 × 100 + 3 =
        // 202403.
        EXPECT_EQ(l.front().An * 100 + l.front().Luna, c.primaLuna);
        EXPECT_EQ(l.back().An * 100 + l.back().Luna, c.ultimaLuna);
    }
}

// February's decisions give three rows: Singurel on the 29th, Cuplu on the 1st and Numarat on the
// 15th. The first and last day of the month both belong to the period.
TEST_F(RegistreLunare, NewPaymentsRegisterOneStatementForAnyNumberOfRows)
{
    // A raw amount counts ten-thousandths of a leu, so 12345000 is 1234.50 and prints as 1.234,50.
    const int singur = acordat("Singurel", Zi(2024, 2, 29), Currency::FromRaw(12345000));
    for (int i = 0; i < 3; ++i)
        copil(singur, QStringLiteral("Copil%1").arg(i));
    const int cuPartener = acordat("Cuplu", Zi(2024, 2, 1), Currency::FromLei(100));
    // The partner makes a family of two, with no children written.
    sectiuneaD(cuPartener, "2", "Partener", "Ana");
    sectiuneaF(cuPartener, 2);
    // One day past the end of February, so it must not appear.
    acordat("Martie", Zi(2024, 3, 1), Currency::FromLei(1));
    // The date fits but the type does not: emergency aid stays out of this register.
    acordat("Urgenta", Zi(2024, 2, 10), Currency::FromLei(1), tdAjutorUrgenta);
    // sheets without a member count give the family as recorded; one with a count gives its count
    A->Exec("UPDATE LISTA_FISE_CALCUL_DOSAR SET NR_MEMBRII = 0, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    // Created after the update above, which has no condition and would otherwise set this sheet's
    // count to 0 as well.
    const int numarat = acordat("Numarat", Zi(2024, 2, 15), Currency::FromLei(100));
    // By its recorded members this family would not come to 5, so the 5 expected below can only
    // come from the sheet.
    copil(numarat, QStringLiteral("CopilN"));
    A->Exec(QStringLiteral("UPDATE LISTA_FISE_CALCUL_DOSAR SET NR_MEMBRII = 5, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                           "WHERE ID_DOSAR = (SELECT ID_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1)").arg(numarat));

    incarca();
    // Read after incarca, so the statements that load the data are left out of the limit.
    const uint64_t inainte = A->DM->DB.StatementCount();
    const TabelText t = LiniiBorderouPlatiNoi(Zi(2024, 2, 1), Zi(2024, 2, 29));
    // the statement and the cache's checks of the sheets and families it counts
    EXPECT_LE(A->DM->DB.StatementCount() - inainte, 5u) << "not one statement per row";
    ASSERT_EQ(t.Randuri.size(), 3u);
    EXPECT_EQ(t.Valoare(0, "Nume"), "Singurel");
    EXPECT_EQ(t.Valoare(0, "NrMembriFamilie"), "4") << "no partner and three children";
    EXPECT_EQ(t.Valoare(2, "Nume"), "Numarat");
    EXPECT_EQ(t.Valoare(2, "NrMembriFamilie"), "5") << "the sheet's count";
    EXPECT_EQ(t.Valoare(0, "CuantumAjutor"), "1.234,50");
    // No housing section was written for this holder, and the column shows a dash instead of
    // failing. Cuplu, with housing type 2, shows B.
    EXPECT_EQ(t.Valoare(0, "TipLocuinta"), "-");
    EXPECT_EQ(t.Valoare(0, "Sector"), "-");
    EXPECT_EQ(t.Valoare(1, "NrMembriFamilie"), "2");
    EXPECT_EQ(t.Valoare(1, "TipLocuinta"), "B");

    // Written after the data was loaded, and the next call meets it without another incarca. An
    // unknown housing type stops the whole register; the row is not skipped.
    sectiuneaF(singur, 3);
    try {
        LiniiBorderouPlatiNoi(Zi(2024, 2, 1), Zi(2024, 2, 29));
        FAIL() << "housing type 3";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "S-a inregistrat tipul de locuinta 3 si acesta este eroant! cunosc doar tipurile: 1 si 2");
    }
}

// Walks the frame as a clerk does: the selection pages, the month, the document's number, the
// delegate, then the paper. The register for March lists what was decided in February.
TEST_F(RegistreLunare, NewPaymentsFrameChecksThenPrintsTheMonthBefore)
{
    acordat("Februarescu", Zi(2024, 2, 29), Currency::FromLei(300));
    // The last day of January belongs to February's register and must be missing from March's.
    acordat("Ianuarescu", Zi(2024, 1, 31), Currency::FromLei(300));
    // a sheet of January granted by a decision of February, as a closing grants it: the decision counts
    {
        const int p = persoana({"Decisescu", "Ion", "1800101000000"});
        const int d = dosar(p, tdVMG);
        // Two dates compete here: the sheet is of 20 January, its granting decision of 29
        // February. The register goes by the decision, so the holder is in March's paper.
        const int f = fisa(d, Currency::FromLei(250));
        A->Exec(QStringLiteral("UPDATE LISTA_FISE_CALCUL_DOSAR SET DATA_INTOCMIRII = '20.01.2024', UTILIZATOR = 'ana', "
                               "CALCULATOR = 'PC' WHERE ID_FISA_CALCUL = %1").arg(f));
        dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 2, 29), Currency::FromLei(250), "77"});
        // A change decided on the same day for the same sheet must not add a second line, hence
        // the count of exactly one below.
        dispozitie({d, f, tdVMG, stare::Modificare, Zi(2024, 2, 29), Currency::FromLei(250), "78"});
    }
    A->Exec("UPDATE CONFIGURARE SET LOCALITATE = 'Deva', STRADA = 'Unirii', NUMAR = '3', COD_POSTAL = '330001', "
            "UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    incarca();
    TFrm_Borderou_StabilirePlatiNoi f(nullptr);
    ASSERT_EQ(f.RzComboBox2->count(), 3);
    EXPECT_EQ(f.RzComboBox2->itemText(1), "Albu Ana") << "by surname, after the prompt";
    // The frame is never shown, so isVisible would be false in any case. isVisibleTo tells whether
    // the button would show together with the frame.
    EXPECT_FALSE(f.RzBitBtn1->isVisibleTo(&f));
    // Goes straight to the last selection page. The frame keeps its own page number beside the
    // page control's index, so both are set before it is told of the change; the click that
    // follows then ends the selection.
    f.FRM->RzPageControl1->setCurrentIndex(6);
    f.FRM->PaginaCurenta = 6;
    f.FRM->AmSchimbatPagina();
    f.FRM->RzBitBtn1Click();
    EXPECT_TRUE(f.RzBitBtn1->isVisibleTo(&f));
    // January to March 2024, with the clock's month already selected.
    ASSERT_EQ(f.RzComboBox1->count(), 3);
    EXPECT_EQ(f.RzComboBox1->currentText(), "Martie - 2024");

    // The checks run in order and stop at the first gap: the document's number, then the delegate.
    // Each of the two refused clicks leaves the preview count at 0.
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati introdus numarul documentului!"});
    f.RzEdit1->setText("12");
    f.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 0);
    // Entry 0 is the prompt, so 1 is the first delegate by surname, Albu.
    f.RzComboBox2->setCurrentIndex(1);
    f.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    const QString t = tiparit();
    EXPECT_TRUE(t.contains("Februarescu"));
    EXPECT_FALSE(t.contains("Ianuarescu"));
    EXPECT_EQ(t.count("Decisescu"), 1) << "its granting decision, once";
    EXPECT_TRUE(t.contains("ADRESA: Deva, Str. Unirii, Nr. 3")) << t.toStdString();
    EXPECT_TRUE(t.contains("COD POSTAL: 330001"));
    EXPECT_TRUE(t.contains("pentru luna Martie - 2024"));
    EXPECT_TRUE(t.contains("Albu"));
}

// Annex 8 for December 2024, first as computed rows and then as printed by its frame. The frame
// takes the year from the configuration, not from the date of the document.
TEST_F(RegistreLunare, Annex8SheetsBeforeTheNextMonthOfTheCurrentYear)
{
    // decided in November, paid for December; decided in December, paid from January
    acordat("Decembrescu", Zi(2024, 11, 30), Currency::FromLei(200));
    // Decided on the last day of December, so it is paid from January and stays out of December's
    // annex.
    acordat("Ianuarescu", Zi(2024, 12, 31), Currency::FromLei(200));
    SelectieStandard s;
    incarca();
    const uint64_t inainte = A->DM->DB.StatementCount();
    // The date passed is the first day after the month being paid. A decision on 31 December also
    // comes before 1 January 2025, yet it is not listed, since the decision must precede the paid
    // month itself.
    TabelText t = LiniiAnexa8(s, Zi(2025, 1, 1), 2024);
    // the persons' statement and the cache's checks of the case files and decisions
    EXPECT_LE(A->DM->DB.StatementCount() - inainte, 4u);
    ASSERT_EQ(t.Randuri.size(), 1u);
    EXPECT_EQ(t.Valoare(0, "NUME"), "Decembrescu");
    EXPECT_EQ(t.Valoare(0, "SUMA_TOTALA"), "200,00");
    EXPECT_EQ(t.Valoare(0, "MOD_PLATA"), "M");
    EXPECT_EQ(t.Valoare(0, "DREPT_LUNA"), "12");
    EXPECT_EQ(t.Valoare(0, "AN_DREPT"), "2024");

    incarca();
    TFrm_rap_Centralizator_VMG_plati_aferente_lunii f(nullptr);
    // Entry 0 is the prompt, so the index equals the month's number: 3 for the fixture's March.
    EXPECT_EQ(f.RzComboBox1->currentIndex(), 3) << "the current month";
    f.OnClickDown(nullptr);
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati introdus numarul de inregistrare al documentului!"});
    f.RzEdit1->setText("5");
    // With the number filled in, the check moves on to the date, which has to be emptied to be
    // missed.
    f.RzDateTimeEdit1->clear();
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), "Nu ati introdus data documentului!");
    // The document is dated in 2025 on purpose: the heading must still say decembrie 2024.
    f.RzDateTimeEdit1->setText("10.01.2025");
    f.RzComboBox2->setCurrentIndex(2);
    f.RzComboBox1->setCurrentIndex(12);
    f.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    const QString text = tiparit();
    EXPECT_TRUE(text.contains("decembrie 2024"));
    EXPECT_TRUE(text.contains("Decembrescu"));
    EXPECT_FALSE(text.contains("Ianuarescu"));

    // The frame is already built and the data loaded, so the refusal below shows that the year is
    // looked up again at the click.
    A->Exec("UPDATE CONFIGURARE SET AN_CURENT = NULL, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    f.RzBitBtn1->click();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().last().contains("Nu a fost configurat anul curent!"));
    EXPECT_EQ(previzualizari, 1);
}

// Annex 10 can be printed without a working year, where Annex 8 refuses. Annex 14 shares the
// configuration and is checked for its title and the town hall's address.
TEST_F(RegistreLunare, Annex10And14RegisterHeaders)
{
    A->Exec("UPDATE CONFIGURARE SET AN_CURENT = NULL, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    incarca();
    TFrm_SituatieLunara_Anexa10 a10(nullptr);
    a10.OnClickDown(nullptr);
    EXPECT_EQ(a10.RzComboBox1->currentText(), "Martie");
    a10.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    // Dashes take the place of the year that is not configured.
    EXPECT_TRUE(tiparit().contains("in luna martie, anul ----"));

    TFRM_Situatie_Amexa14 a14(nullptr);
    // the register of changes is not the register of new rights
    EXPECT_EQ(a14.Label1->text(),
              "Borderou dispozitii schimbare titular / modificare cuantum / suspendare / incetare:\n(Anexa 14)");
    a14.OnClickDown(nullptr);
    a14.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 2);
    // The county's name is taken from the value itself, so only the text up to and including "Jud.
    // " is fixed here.
    EXPECT_EQ(a14.AlteDate.Get(0, "AdresaPrimarie").AsText(),
              "Deva, Str. Piata Unirii, Nr. 4, C.P. 330152, Jud. " + a14.AlteDate.Get(0, "AdresaPrimarie").AsText().section("Jud. ", 1));
    EXPECT_TRUE(a14.AlteDate.Get(0, "AdresaPrimarie").AsText().contains(", Jud. "));
}

// Two ways into the register, one row each: an income that changed between two months, and a
// suspension decided in the latest month.
TEST_F(RegistreLunare, Annex14RegisterIncomeChangesAndSuspensions)
{
    const int p = persoana({"Venitescu", "Ion", "1800101000000"});
    // Writes one income certificate of the person above. Serial and number are the same each time,
    // so two certificates differ only in date and value.
    auto adeverinta = [&](const char *data, int valoare) {
        A->Exec(QStringLiteral("INSERT INTO ISTORIC_ADEVERINTE_VENIT (ID_ISTORIC_ADEVERINTE_VENIT, ID_PERSOANA, "
                               "TIP_ADEVERINTA, SERIE_ADEVERINTA, NR_ADEVERINTA, DATA_ADEVERINTA, VALOARE, FC_HASH, "
                               "UTILIZATOR, CALCULATOR) VALUES (GEN_ID(G_ID_ISTORIC_ADEVERINTE_VENIT, 1), %1, 'F', 'A', "
                               "'1', '%2', %3, 0, 'ana', 'PC')")
                    .arg(p)
                    .arg(QLatin1String(data))
                    .arg(valoare));
    };
    // The newer certificate is written first, so the order of entry does not match the order of
    // the dates.
    adeverinta("10.02.2024", 500);
    adeverinta("10.01.2024", 400);
    const int s = persoana({"Suspendescu", "Ion", "1800101000000"});
    const int d = dosar(s, tdVMG, stadiu::Suspendat);
    const int f = fisa(d, Currency::FromLei(10));
    // The decision's number, 77, is what the register must print for this holder.
    dispozitie({d, f, tdVMG, stare::Suspendare, Zi(2024, 2, 1), Currency::FromLei(10), "77"});

    TDateTime z1, z2, z3;
    // Gives 29 February, 31 January and 31 December. The certificate of 10 February falls in the
    // latest month and that of 10 January in the one before, so 400 becoming 500 counts as a
    // change.
    UltimeleTreiLuni(Zi(2024, 3, 15), z1, z2, z3);
    const TabelText t = LiniiRegistruAnexa14(SelectieStandard(), z1, z2, z3);
    ASSERT_EQ(t.Randuri.size(), 2u);
    EXPECT_EQ(t.Valoare(0, "NUME_TITULAR"), "Venitescu");
    EXPECT_EQ(t.Valoare(0, "MODIFICARE_CUANTUM"), "X");
    EXPECT_EQ(t.Valoare(1, "NUME_TITULAR"), "Suspendescu");
    EXPECT_EQ(t.Valoare(1, "NR_DISPOZITIE_CU_DATA"), "77");
    EXPECT_EQ(t.Valoare(1, "SUSPENDARE_DREPT"), "X");
}

// Everyone paid for the month, once, at the amount of the decision in force on its first day: what is
// decided during the month is paid from the next one.
TEST_F(RegistreLunare, MonthlyRegisterListsEachCaseFileInPaymentOnce)
{
    // Decided on the first day of March and still not paid for March: a decision must come before
    // the month's first day. This holder appears in April, while Aprilescu, decided on 1 April,
    // appears in neither month.
    const int singur = acordat("Singurescu", Zi(2024, 3, 1), Currency::FromLei(100));
    // Recorded as a person alone, which gives family type 1 in April's row. The other rows show
    // type 2.
    sectiuneaD(singur, "1");
    const int doi = acordat("Dublescu", Zi(2024, 3, 20), Currency::FromLei(100));
    sectiuneaD(doi, "2", "Partener", "Ana");
    acordat("Februarescu", Zi(2024, 2, 28), Currency::FromLei(100));
    acordat("Aprilescu", Zi(2024, 4, 1), Currency::FromLei(100));
    // Granted in February and suspended on 25 March, so March is still paid and April is not.
    const int susp = acordat("Suspendatu", Zi(2024, 2, 5), Currency::FromLei(100));
    // The case file already stands as suspended when March is listed. Its place there shows that
    // the decisions' dates count and not the present stage.
    A->Exec(QStringLiteral("UPDATE DOSARE SET STADIU = 'S', UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(susp));
    // acordat returned only the person, so the case file and its newest sheet are looked up before
    // the suspension can be written.
    dispozitie({int(testsupport::Scalar(tmp.Db(), QStringLiteral("SELECT ID_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1").arg(susp))),
                int(testsupport::Scalar(tmp.Db(), QStringLiteral("SELECT MAX(f.ID_FISA_CALCUL) FROM LISTA_FISE_CALCUL_DOSAR f "
                                                                  "JOIN DOSARE d ON d.ID_DOSAR = f.ID_DOSAR WHERE d.ID_PERSOANA = %1")
                                                       .arg(susp))),
                tdVMG, stare::Suspendare, Zi(2024, 3, 25), Currency::FromLei(100), "77"});
    acordat("Urgentescu", Zi(2024, 3, 5), Currency::FromLei(100), tdAjutorUrgenta);
    // granted, suspended, then ended: it pays nothing
    {
        // On 1 March the suspension of 29 February is in force, and by 1 April the ending of 10
        // March. The holder is therefore in neither list, although a granting decision exists.
        const int p = persoana({"Incetatu", "Ion", "1800101000000"});
        const int d = dosar(p, tdVMG, stadiu::Incetat);
        const int f = fisa(d, Currency::FromLei(100));
        dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 1, 31), Currency::FromLei(100), "1"});
        dispozitie({d, f, tdVMG, stare::Suspendare, Zi(2024, 2, 29), Currency::FromLei(100), "2"});
        dispozitie({d, f, tdVMG, stare::Incetare, Zi(2024, 3, 10), Currency::FromLei(0), "3"});
    }
    // granted, then modified twice: one line, the modification in force
    {
        // Each decision has its own sheet and amount. On 1 March the one of 29 February applies,
        // 120 lei under number 12; on 1 April the one of 31 March, 130 lei under number 13.
        const int p = persoana({"Modificatu", "Ion", "1800101000000"});
        const int d = dosar(p, tdVMG);
        const int f1 = fisa(d, Currency::FromLei(100));
        const int f2 = fisa(d, Currency::FromLei(120));
        const int f3 = fisa(d, Currency::FromLei(130));
        dispozitie({d, f1, tdVMG, stare::Acordare, Zi(2024, 1, 31), Currency::FromLei(100), "11"});
        dispozitie({d, f2, tdVMG, stare::Modificare, Zi(2024, 2, 29), Currency::FromLei(120), "12"});
        dispozitie({d, f3, tdVMG, stare::Modificare, Zi(2024, 3, 31), Currency::FromLei(130), "13"});
    }
    incarca();

    TFRM_RAP_Borderou_ASF f(nullptr);
    f.OnClickDown(nullptr);
    EXPECT_EQ(f.RzComboBox1->currentText(), "Martie");
    // The document's number is empty as well, but only the month is reported, since it is checked
    // first.
    f.RzComboBox1->setCurrentIndex(0);
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati selectat luna aferenta borderoului!"});
    f.RzEdit1->setText("9");
    // Prints the register for the month and returns its rows as name, amount and family type. The
    // rows are sorted, so the tests do not depend on the register's own order. Each successful
    // call also adds a preview.
    const auto linii = [&f](int luna) {
        f.RzComboBox1->setCurrentIndex(luna);
        f.RzBitBtn1Click();
        QStringList r;
        for (int i = 0; i < f.LiniiRaport.RowCount(); ++i)
            r << QStringLiteral("%1 %2 %3")
                     .arg(f.LiniiRaport.Get(i, "NUME").AsText(), f.LiniiRaport.Get(i, "CUANTUM_AJUTOR").AsText(),
                          f.LiniiRaport.Get(i, "TIP_FAMILIE").AsText());
        r.sort();
        return r;
    };
    // Reads the rows left by the latest call of linii, so it answers for that month. The result is
    // empty when the name is not listed.
    const auto nrDispozitie = [&f](const QString &nume) {
        for (int i = 0; i < f.LiniiRaport.RowCount(); ++i)
            if (f.LiniiRaport.Get(i, "NUME").AsText() == nume)
                return f.LiniiRaport.Get(i, "NR_DISPOZITIE").AsText();
        return QString();
    };
    EXPECT_EQ(linii(3), (QStringList{"Februarescu 100,00 2", "Modificatu 120,00 2", "Suspendatu 100,00 2"}));
    EXPECT_EQ(nrDispozitie("Modificatu"), "12");
    ASSERT_EQ(previzualizari, 1);
    EXPECT_TRUE(tiparit().contains("AJUTOARE VMG"));
    EXPECT_TRUE(tiparit().contains("LUNA Martie 2024"));
    // Run before the number is looked up again, because this call is what fills the rows with
    // April's.
    const QStringList aprilie = linii(4);
    EXPECT_EQ(aprilie, (QStringList{"Dublescu 100,00 2", "Februarescu 100,00 2", "Modificatu 130,00 2",
                                    "Singurescu 100,00 1"}));
    EXPECT_EQ(nrDispozitie("Modificatu"), "13");

    // Switches the register from VMG to emergency aid. The decision of 5 March follows the same
    // rule and is paid from April.
    f.RzRadioButton[1]->setChecked(true);
    EXPECT_TRUE(linii(3).isEmpty()) << "the emergency aid decided in March is paid from April";
    ASSERT_EQ(linii(4).size(), 1);
    EXPECT_EQ(f.LiniiRaport.Get(0, "NUME").AsText(), "Urgentescu");
}

// Follows one right, decided on 31 December 2023, through two papers that must agree: Annex 5 has
// it in December only, and the register of new payments in January. The clock stands three years
// later, so neither may take its months from today's date alone.
TEST_F(RegistreLunare, ARightGrantedInDecemberOfANewTownIsOnOneAnnex5AndOnJanuarysRegister)
{
    // a new database works in its own year, behind the computer's clock
    AziRapoarte = [] { return QDate(2026, 12, 14); };
    // The working year is 2023 while the reports' clock says December 2026. TearDown puts the
    // clock back.
    A->Exec("UPDATE CONFIGURARE SET AN_CURENT = 2023, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    const int p = persoana({"Decembrescu", "Ion", "1800101000000"});
    sectiuneaF(p, 1);
    const int d = dosar(p, tdVMG);
    const int f = fisa(d, Currency::FromLei(300));
    // The sheet is dated 15 December, the decision the 31st, both in the month that is then
    // closed.
    A->Exec(QStringLiteral("UPDATE LISTA_FISE_CALCUL_DOSAR SET SE_ACORDA = 'D', DATA_INTOCMIRII = '15.12.2023', "
                           "UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_FISA_CALCUL = %1").arg(f));
    // December's closing grants it on the month's last day
    dispozitie({d, f, tdVMG, stare::Acordare, Zi(2023, 12, 31), Currency::FromLei(300), "1"});
    // Records December 2023 as closed before incarca, as the state from which January's register
    // is drawn.
    lunaInchisa(202312);
    incarca();

    // The case files are loaded once and serve all three months.
    RanduriBorderou::TListaDosareCuElemente dosare;
    dosare.Populeaza();
    QStringList anexe5;
    for (const QDate luna : {QDate(2023, 11, 1), QDate(2023, 12, 1), QDate(2024, 1, 1)}) {
        // A new report for each month, so its rows hold that month only. The months before and
        // after December must contribute none.
        RanduriBorderou::TRaport r(RanduriBorderou::Anexa::Anexa5);
        ASSERT_TRUE(r.Populeaza(luna.month(), luna.year(), 1, dosare));
        for (const auto *l : r.Lista)
            anexe5 << luna.toString("MM.yyyy") + QLatin1Char(' ') + l->Titular_Nume;
    }
    EXPECT_EQ(anexe5, QStringList{"12.2023 Decembrescu"});

    // With no arguments the list uses the clock, the working year and the last closing set above.
    // It has to reach back far enough to offer January 2024.
    const std::vector<TLinieCombo> luni = LuniBorderouPlatiNoi();
    ASSERT_TRUE(std::any_of(luni.begin(), luni.end(), [](const TLinieCombo &l) { return l.Luna == 1 && l.An == 2024; }));
    TDateTime start, stop;
    // January 2024 looks back to 1 to 31 December 2023, and the decision falls on the very last
    // day.
    PerioadaLunaAnterioara(1, 2024, start, stop);
    const TabelText t = LiniiBorderouPlatiNoi(start, stop);
    ASSERT_EQ(t.Randuri.size(), 1u);
    EXPECT_EQ(t.Valoare(0, "Nume"), "Decembrescu");

    TFrm_Borderou_StabilirePlatiNoi fr(nullptr);
    fr.FRM->RzPageControl1->setCurrentIndex(6);
    fr.FRM->PaginaCurenta = 6;
    fr.FRM->AmSchimbatPagina();
    fr.FRM->RzBitBtn1Click();
    // The entry is found by its text because its place depends on the month the list starts with.
    // findText gives -1 when the entry is missing, and the assertion then ends the test.
    const int ianuarie = fr.RzComboBox1->findText("Ianuarie - 2024");
    ASSERT_GE(ianuarie, 0);
    fr.RzComboBox1->setCurrentIndex(ianuarie);
    fr.RzEdit1->setText("1");
    fr.RzComboBox2->setCurrentIndex(1);
    fr.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    const QString text = tiparit();
    // The name is printed once, so the right is neither missed nor doubled on January's paper.
    EXPECT_EQ(text.count("Decembrescu"), 1);
    EXPECT_TRUE(text.contains("pentru luna Ianuarie - 2024")) << text.toStdString();
}
