/*
 * Exercises the heating-aid reports, annexes 13, 17 and 21, from database rows up to the printed
 * page. The fixture tests write holders, case files, sheets and decisions, call incarca to rebuild
 * the cache from them, and then run a list or a dialog. Results are read at three levels: the rows
 * or datasets built, the messages recorded, and the text of the PDF that the preview hook wrote.
 * The hook also counts previews, so a refused input can be told from a printed report. The income
 * brackets are tested apart, with no database.
 */
#include "BazaPrevizualizare.h"

#include "core/util/EroareAplicatie.h"
#include "platform/ui/UKebEditors.h"
#include "reports/URaport_Anexa13.h"
#include "reports/URaport_Anexa21.h"
#include "reports/ui/TRaport_Anexa13.h"
#include "reports/ui/TRaport_Anexa21.h"

#include <QComboBox>

using namespace testanexe;

namespace {

using Anexa13 = BazaPrevizualizare;
using Anexa21 = BazaPrevizualizare;

} // namespace

// Five case files go in and two rows come out. Lemne has decisions 10, 11 and 12, and the row must
// carry number 11, the modification, so neither the first decision nor the last one wins simply by
// its date.
TEST_F(Anexa13, SolidFuelHoldersInPaymentWithTheirLatestGrantingOrModifyingDecision)
{
    const int lemne = dosar(titular("Lemne", 3, "2"), tdAjutorIncalzire);
    const int fA = fisaVenit(lemne, 2, Currency::FromLei(300));
    dispozitie({lemne, fA, tdAjutorIncalzire, stare::Acordare, Zi(2023, 11, 1), Currency::FromLei(100), "10"});
    // The second sheet differs from the first in both members and income. The row is expected to
    // show 3 and 250, not 2 and 300, which proves that household data comes from the sheet of the
    // chosen decision.
    const int fM = fisaVenit(lemne, 3, Currency::FromLei(250));
    dispozitie({lemne, fM, tdAjutorIncalzire, stare::Modificare, Zi(2023, 12, 1), Currency::FromLei(160), "11"});
    // The termination is the newest decision and shares sheet fM, so only its state sets it apart.
    // Its sum is zero: picking it would turn the amount from 160 to 0 and the total from 480 to
    // 320.
    dispozitie({lemne, fM, tdAjutorIncalzire, stare::Incetare, Zi(2024, 1, 1), Currency(), "12"});

    const int plin = dosar(titular("Plin", 3, "1"), tdAjutorIncalzire);
    dispozitie({plin, fisaVenit(plin, 1, Currency::FromLei(100)), tdAjutorIncalzire, stare::Acordare, Zi(2023, 11, 1),
                Currency::FromLei(320), "20"});
    // None of these three may give a row. The first heats with regime 2, the second is suspended,
    // and the third is made by persoana directly, so it has no section F and no heating regime.
    // They have no sheet or decision either.
    dosar(titular("Gaz", 2), tdAjutorIncalzire);
    dosar(titular("Suspendat", 3), tdAjutorIncalzire, stadiu::Suspendat);
    dosar(persoana({"FaraF", "Ion", "3"}), tdAjutorIncalzire);
    incarca();

    URaport_Anexa13::TListaDosare l;
    l.Populeaza();
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(l.Lista.size(), 2u);
    const auto &a = *l.Lista[0];
    EXPECT_EQ(a.nume_si_prenume, "Lemne Ion");
    EXPECT_EQ(a.nr_dispozitie, "11");
    EXPECT_EQ(a.cuantum_ajutor, Currency::FromLei(160));
    // The percentage is held as a Currency, so 50 percent is FromLei(50) and prints as "50,00".
    EXPECT_EQ(a.procent_comensare, Currency::FromLei(50));
    EXPECT_EQ(a.nr_membri_in_familie, 3);
    EXPECT_EQ(a.venit_lunar_per_membru_de_familie, Currency::FromLei(250));
    EXPECT_EQ(l.Lista[1]->procent_comensare, Currency::FromLei(100));
    EXPECT_EQ(l.TotalSume(), Currency::FromLei(480));
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
}

// One dialog instance goes through the refused inputs in order and then through a valid one, so it
// also shows that a refusal leaves the dialog usable.
TEST_F(Anexa13, TheDialogChecksMonthAndYearThenPreviewsWithTheCompensationColumn)
{
    A->Exec("UPDATE CONFIGURARE SET RANG = 4, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    const int d = dosar(titular("Lemne", 3), tdAjutorIncalzire);
    dispozitie({d, fisaVenit(d, 2, Currency::FromLei(300)), tdAjutorIncalzire, stare::Acordare, Zi(2023, 11, 1),
                Currency::FromLei(160), "10"});
    incarca();

    TRaport_Anexa13 w;
    EXPECT_EQ(w.windowTitle(), "Colectare date generator Anexa 13");
    // Month and year are both missing here, yet only the month message is expected: checking stops
    // at the first failure, so four refused clicks give four messages.
    w.RzBitBtn1Click();
    // The index equals the month number: 3 prints as "luna martie" below, and index 1 prints as
    // "ianuarie" in the annex 17 test.
    w.RzComboBox1->setCurrentIndex(3);
    w.RzBitBtn1Click();
    const struct
    {
        const char *an, *mesaj;
    } ani[] = {{"2014", "Va rugam specificati un an valid"}, {"abc", "Va rugam specificati un an valid"}};
    // 2014 is refused and 2015 is accepted further down, which pins the lower limit of the year.
    // Text that is no number gets the same message as a year out of range, not the one for a
    // missing year.
    for (const auto &c : ani) {
        w.RzNumericEdit1->SetText(QLatin1String(c.an));
        w.RzBitBtn1Click();
    }
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Va rugam specificati luna pentru care se va genera documentul",
                           "Va rugam specificati anul pentru care se va genera documentul",
                           "Va rugam specificati un an valid", "Va rugam specificati un an valid"}));
    EXPECT_EQ(previzualizari, 0);
    // Zero is QDialog::Rejected, so none of the refused clicks has accepted the dialog.
    EXPECT_EQ(w.result(), 0);

    w.RzNumericEdit1->SetText(QStringLiteral("2015"));
    w.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 1);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    const QString t = text();
    for (const char *s : {"ANEXA Nr. 13", "Primarul comunei, Primarescu Ion", "Judetul Hunedoara", "luna martie / anul 2015",
                          "compensare", "50,00", "160,00", "TOTAL:", "Pagina 1 din 1"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
}

// No case file is written, so this also shows that an empty list still previews a page with its
// heading and month.
TEST_F(Anexa13, Annex17HasItsOwnCaptionAndNoCompensationColumn)
{
    incarca();
    TRaport_Anexa17 w;
    EXPECT_EQ(w.windowTitle(), "Colectare date generator anexa 17");
    w.RzComboBox1->setCurrentIndex(1);
    w.RzNumericEdit1->SetText(QStringLiteral("2024"));
    w.RzBitBtn1Click();
    const QString t = text();
    EXPECT_TRUE(t.contains("ANEXA Nr. 17"));
    EXPECT_FALSE(t.contains("compensare"));
    EXPECT_TRUE(t.contains("luna ianuarie / anul 2024"));
}

TEST(Anexa21Intervale, EachIncomeFallsInOneBracketWithItsUpperBoundIncluded)
{
    const struct
    {
        Currency venit;
        int cod;
    } cazuri[] = {{Currency(), 1},
                  {Currency::FromLei(200), 1},
                  {Currency::FromRaw(2000100), 2},
                  {Currency::FromLei(1200), 9},
                  {Currency::FromLei(1280), 9},
                  {Currency::FromRaw(12800100), 10},
                  {Currency::FromLei(5000), 10}};
    for (const auto &c : cazuri)
        EXPECT_EQ(URaport_Anexa21::CodVenit(c.venit), c.cod) << c.venit.Raw();
}

// The dataset holds the four pages one after another. Column C1 is the row total, C2 to C4 are
// households of two to four members, C6 those above five and C7 persons living alone.
TEST_F(Anexa21, FamiliesCountOnceByBracketAndSizeOnThePageOfTheirHeating)
{
    struct Familie
    {
        const char *nume;
        int regim, membri;
        Currency venit;
    };
    const Familie familii[] = {
        {"Doi", 3, 2, Currency::FromLei(200)},          // 0 - 200, 2 members
        {"Trei", 3, 3, Currency::FromRaw(2000100)},     // 200.01 - 320
        {"Patru", 3, 4, Currency::FromLei(1200)},       // 1160.01 - 1280
        {"Singur", 3, 1, Currency::FromLei(1300)},      // 1280.01 - 2053 only
        {"Familie", 3, 3, Currency::FromLei(1300)},     // 1280.01 - 1386
        {"Sapte", 3, 7, Currency::FromLei(100)},        // > 5 members
        {"Electric", 4, 2, Currency::FromLei(100)},     // no page
        {"Gaz", 2, 2, Currency::FromLei(100)},
    };
    int cnp = 1;
    for (const Familie &f : familii) {
        const int d = dosar(titular(QLatin1String(f.nume), f.regim, QString::number(cnp++)), tdAjutorIncalzire);
        // No decision is written in this test: a sheet with members and income is enough for a
        // family to be counted.
        fisaVenit(d, f.membri, f.venit);
    }
    dosar(titular("FaraFisa", 3, "99"), tdAjutorIncalzire);   // 0 members: nowhere
    incarca();

    TRaport_Anexa21 w;
    w.GenereazaRaport();
    ASSERT_EQ(previzualizari, 1);
    // 44 rows are four pages of 11, so the page with index 2 starts at row 2 * 11 = 22. The totals
    // dataset has one row per page instead.
    ASSERT_EQ(w.dsSubTabel.RowCount(), 44);
    ASSERT_EQ(w.dsSumeRaport.RowCount(), 4);
    auto celula = [&](int rand, int c) { return w.dsSubTabel.Get(rand, QStringLiteral("L1_C%1").arg(c)).AsText(); };
    // page 3 (solid fuel) starts at row 22
    const int p3 = 22;
    EXPECT_EQ(w.dsSubTabel.Get(p3, "Pentru").AsText(), "COMBUSTIBILI SOLIZI SI LICHIZI");
    // Doi and Sapte share the lowest bracket but not the column, hence 1 in C2, 1 in C6 and 2 in
    // the row total.
    EXPECT_EQ(celula(p3 + 0, 2), "1");
    EXPECT_EQ(celula(p3 + 0, 6), "1");   // seven members
    EXPECT_EQ(celula(p3 + 0, 1), "2");
    EXPECT_EQ(celula(p3 + 1, 3), "1");
    EXPECT_EQ(w.dsSubTabel.Get(p3 + 8, "Procent").AsText(), "20%");
    EXPECT_EQ(celula(p3 + 8, 4), "1");
    // An income of 1300 has bracket code 10, but the page splits that code into two rows. Familie,
    // with three members, belongs at offset 9 and Singur at offset 10. The zeros check that
    // neither is counted in the other's row.
    EXPECT_EQ(celula(p3 + 9, 3), "1");
    EXPECT_EQ(celula(p3 + 9, 7), "0");
    EXPECT_EQ(celula(p3 + 10, 7), "1");
    EXPECT_EQ(celula(p3 + 10, 3), "0");
    const auto total = [&](int pagina, int c) { return w.dsSumeRaport.Get(pagina, QStringLiteral("TotalC%1").arg(c)).AsText(); };
    // Pages are indexed from 0. The six on the solid-fuel page are Doi, Trei, Patru, Singur,
    // Familie and Sapte; the holder without a sheet adds nothing.
    EXPECT_EQ(total(2, 7), "1");
    EXPECT_EQ(total(2, 1), "6");
    EXPECT_EQ(total(1, 1), "1");   // gas
    EXPECT_EQ(total(0, 1), "0");
    EXPECT_EQ(total(3, 1), "0");   // F_REG_TERMIC 4 counts nowhere

    const QStringList p = pagini();
    ASSERT_EQ(p.size(), 4);
    EXPECT_TRUE(p[0].contains("PENTRU ENERGIE TERMICA"));
    EXPECT_TRUE(p[2].contains("PENTRU COMBUSTIBILI SOLIZI SI LICHIZI"));
    EXPECT_TRUE(p[2].contains("1280.01 - 2053"));
    EXPECT_TRUE(p[2].contains("TOTAL GENERAL:"));
    EXPECT_TRUE(p[2].contains("30 noiembrie"));
    EXPECT_TRUE(p[3].contains("ENERGIE ELECTRICA"));
}

TEST_F(Anexa21, TwoHeatingFilesOfOneHolderStopTheReportNamingTheHolder)
{
    const int p = persoana({"Dublu", "Ion", "1800101000000"});
    sectiuneaF(p, 1, 2);
    dosar(p, tdAjutorIncalzire);
    dosar(p, tdAjutorIncalzire);
    incarca();
    TRaport_Anexa21 w;
    // The message is compared whole, so the exception is caught by hand. FAIL() is reached only
    // when nothing is thrown, and it returns from the test instead of throwing, so the catch below
    // does not see it.
    try {
        w.GenereazaRaport();
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Se pare ca exista o familie cu 2 dosare de incalzire active in acelasi timp!!!\nEste vorba "
                               "despre Dublu Ion 1800101000000");
    }
    // The duplicate has to be found before the preview is shown, and the cached list must still
    // validate its hash after the interrupted run.
    EXPECT_EQ(previzualizari, 0);
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
}
