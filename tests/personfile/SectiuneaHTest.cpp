// Section H of the person-data frame: the 82 income items, the household arrangement and the totals.
#include "tests/personfile/FixturaFrame.h"

#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ElementeVenit.h"
#include "tests/support/ui/Ecran.h"

#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QTabWidget>

namespace {

using namespace testmodel;
using ElementeSectiuneaH::Element;
using ElementeSectiuneaH::Elemente;

// Checks the income tab in both directions: a filled model shown by the frame, and edits in the
// frame written to the model and its totals. The Elemente() table drives the broad checks, giving
// each item's control names, widths and heights, while InModel() gives pointers to the same item's
// fields in the model. A test prepares the model m first and then calls incarca() to load the
// frame d. The counter apeluri stays at 0 through a load and rises when an edit is made.
class SectiuneaH : public FixturaFrame
{
};

// Raw currency counts ten-thousandths: 250 lei and 75 bani give 2500000 + 7500 = 2507500.
Currency Lei(int64_t lei, int64_t bani = 0) { return Currency::FromRaw(lei * 10000 + bani * 100); }

TEST_F(SectiuneaH, ANewPersonLoadsEveryItemUntickedWithEmptyRowsAndZeroTotals)
{
    incarca();
    ASSERT_EQ(Elemente().size(), 82u);
    for (const Element &e : Elemente()) {
        EXPECT_FALSE(bifa(e.Cod)->isChecked()) << e.Cod.toStdString();
        EXPECT_TRUE(d->Control(e.Rand())->isHidden()) << e.Cod.toStdString();
        // Trimmed because a date field without a date may still show blanks.
        const QString text = data(e.Data())->text().trimmed();
        EXPECT_EQ(text, QString()) << e.Cod.toStdString();
        EXPECT_EQ(bifa(e.Cod)->text(), QLatin1String(e.Venit->Denumire));
    }
    for (QRadioButton *r : {d->RzRadioButton1, d->RzRadioButton2, d->RzRadioButton3})
        EXPECT_FALSE(r->isChecked());
    EXPECT_EQ(d->RzEdit1->text(), QStringLiteral("0,00"));
    EXPECT_EQ(d->RzEdit2->text(), QStringLiteral("0,00"));
    EXPECT_EQ(apeluri, 0);
    ASSERT_EQ(d->RzPageControl2->count(), 17);
    EXPECT_EQ(d->RzPageControl2->tabText(4), QStringLiteral("Pensii"));
    EXPECT_EQ(d->RzPageControl2->tabText(10),
              QStringLiteral("Venituri din tranferul \r\nproprietatilor din \r\npatrimoniul personal"));
}

TEST_F(SectiuneaH, LoadingAFilledModelWritesNothingCallsNothingAndShowsEveryRow)
{
    // The index makes the values differ from item to item, so crossed fields are noticed. Item 30
    // gets S30, N30, 3 January 2020 (1 + 30 % 28) and 30,50 lei; the modulo keeps the day valid
    // for January.
    int i = 0;
    for (const Element &e : Elemente()) {
        const auto c = ElementeSectiuneaH::InModel(*m->InfoPersoana, e);
        *c.Bifa = 1;
        *c.Seria = QStringLiteral("S%1").arg(i);
        *c.Nr = QStringLiteral("N%1").arg(i);
        *c.Data = TDateTime::EncodeDate(2020, 1, 1 + i % 28);
        *c.Valoare = Lei(i, 50);
        ++i;
    }
    m->Persoana->H0 = 2;
    incarca();
    EXPECT_EQ(apeluri, 0);
    EXPECT_FALSE(d->FacModificarileInitiale);
    EXPECT_TRUE(d->RzRadioButton2->isChecked());
    i = 0;
    Currency total;
    // Reads the model again after the load: loading sets the controls, and a control that wrote
    // back on being set would alter these values or raise apeluri.
    for (const Element &e : Elemente()) {
        const auto c = ElementeSectiuneaH::InModel(*m->InfoPersoana, e);
        const std::string cod = e.Cod.toStdString();
        EXPECT_EQ(*c.Bifa, 1) << cod;
        EXPECT_EQ(*c.Seria, QStringLiteral("S%1").arg(i)) << cod;
        EXPECT_EQ(*c.Nr, QStringLiteral("N%1").arg(i)) << cod;
        EXPECT_EQ(*c.Data, TDateTime::EncodeDate(2020, 1, 1 + i % 28)) << cod;
        EXPECT_EQ(*c.Valoare, Lei(i, 50)) << cod;
        EXPECT_TRUE(bifa(e.Cod)->isChecked()) << cod;
        EXPECT_FALSE(d->Control(e.Rand())->isHidden()) << cod;
        EXPECT_EQ(d->Edit(e.Seria())->text(), *c.Seria) << cod;
        EXPECT_EQ(suma(e.Valoare())->AsCurrency(), *c.Valoare) << cod;
        // Items without a panel, or with one of fixed height, have no loaded height to compare.
        if (QWidget *p = d->Panou(e.Panou); p && !e.InaltimeFixa)
            EXPECT_EQ(p->height(), e.InaltimeBifatIncarcare) << cod;
        total += *c.Valoare;
        ++i;
    }
    // The family total must take in all 82 amounts: 0 to 81 lei add up to 3321, and 82 times 50
    // bani adds 41, so 3362,00.
    EXPECT_EQ(m->VenitLunarTotalAlFamiliei, total);
    // Loading a ticked H9_1 gives 78, while ticking it by hand gives 69, as the next test checks.
    EXPECT_EQ(d->Panou("HP9_1")->height(), 78) << "loaded ticked";
    // state pensions: five panels of 69 and 18
    EXPECT_EQ(d->Panou("RzPanel115")->height(), 5 * 69 + 18);
}

TEST_F(SectiuneaH, TickingShowsTheRowAndUntickingEmptiesItAndItsColumns)
{
    incarca();
    const Element &e = el("H4_1");
    bifa(e.Cod)->setChecked(true);
    EXPECT_EQ(*campuri("H4_1").Bifa, 1);
    EXPECT_FALSE(d->Control(e.Rand())->isHidden());
    EXPECT_EQ(d->Panou("H4_1_P")->height(), 69);
    d->Edit(e.Seria())->setText(QStringLiteral("AB"));
    d->Edit(e.Nr())->setText(QStringLiteral("123"));
    data(e.Data())->setDate(QDate(2024, 3, 5));
    suma(e.Valoare())->SetText(QStringLiteral("250,75"));
    EXPECT_EQ(*campuri("H4_1").Seria, QStringLiteral("AB"));
    EXPECT_EQ(*campuri("H4_1").Data, TDateTime::EncodeDate(2024, 3, 5));
    EXPECT_EQ(*campuri("H4_1").Valoare, Lei(250, 75));
    EXPECT_EQ(d->RzEdit1->text(), QStringLiteral("250,75"));

    // Unticking must clear the model as well as hide the row; otherwise the 250,75 would stay in
    // the total with no visible source.
    bifa(e.Cod)->setChecked(false);
    const auto c = campuri("H4_1");
    EXPECT_EQ(*c.Bifa, 0);
    EXPECT_TRUE(c.Seria->isEmpty());
    EXPECT_TRUE(c.Nr->isEmpty());
    EXPECT_EQ(*c.Valoare, Currency());
    EXPECT_TRUE(d->Control(e.Rand())->isHidden());
    EXPECT_EQ(d->Panou("H4_1_P")->height(), 29);
    EXPECT_EQ(d->RzEdit1->text(), QStringLiteral("0,00"));

    // Ticking again shows whether the old values were really dropped or merely hidden.
    bifa(e.Cod)->setChecked(true);
    EXPECT_TRUE(d->Edit(e.Seria())->text().isEmpty()) << "ticked again: the row shows empty";
    EXPECT_TRUE(data(e.Data())->text().trimmed().isEmpty()) << "and no date";
    EXPECT_EQ(*campuri("H4_1").Data, TDateTime());

    // an income ticked and valued without a date keeps none
    const Element &pensie = el("H5_1");
    bifa(pensie.Cod)->setChecked(true);
    suma(pensie.Valoare())->SetText(QStringLiteral("800"));
    EXPECT_EQ(*campuri("H5_1").Valoare, Lei(800));
    EXPECT_EQ(*campuri("H5_1").Data, TDateTime());
    EXPECT_TRUE(data(pensie.Data())->text().trimmed().isEmpty());

    // a pension item resizes its framed group by 40; H8_5 unticks to 70
    const int grup = d->Panou("RzPanel119")->height();
    // The group is measured after H5_1 was ticked, so the 40 comes from H5_8 alone.
    bifa("H5_8")->setChecked(true);
    EXPECT_EQ(d->Panou("RzPanel119")->height(), grup + 40);
    // Ticked first so that unticking is a real change; setChecked() with the state already held
    // emits no toggled signal.
    bifa("H8_5")->setChecked(true);
    bifa("H8_5")->setChecked(false);
    EXPECT_EQ(d->Panou("HP8_5")->height(), 70);
    bifa("H9_1")->setChecked(true);
    EXPECT_EQ(d->Panou("HP9_1")->height(), 69);
}

TEST_F(SectiuneaH, AmountsRefreshTheTotalsAtOnceTheChildAllowanceOutsideTheMinimumIncome)
{
    m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
    adaugaCopil(*m, QStringLiteral("Pop"));
    *campuri("H12_5").Valoare = Lei(40);   // an amount whose item is not ticked still counts
    incarca();
    EXPECT_EQ(d->RzEdit1->text(), QStringLiteral("40,00"));
    suma("H2_1_valoare")->SetText(QStringLiteral("960"));
    // The holder, the partner and the one child make three.
    EXPECT_EQ(m->nr_total_persoane_in_familie, 3);
    // 40 + 960 = 1000 lei, raw 10000000; divided by three it is cut to 3333333, shown as 333,33.
    EXPECT_EQ(m->VenitLunarPerMembruDeFamilie, Currency::FromRaw(3333333));
    EXPECT_EQ(d->RzEdit2->text(), QStringLiteral("333,33"));
    EXPECT_EQ(apeluri, 1);

    struct Caz
    {
        const char *Cod;
        bool InVMG;
    };
    // The amounts pile up from round to round, so both totals are read anew before each edit.
    // H14_1 raises the family total by 1234,50 and leaves the minimum income total as it was; the
    // other two raise both.
    for (const Caz &c : {Caz{"H5_11", true}, Caz{"H14_1", false}, Caz{"H17_4", true}}) {
        const Currency inainte = m->VenitLunarTotalAlFamiliei;
        const Currency vmg = m->VenitLunarTotalAlFaimilieiPentruVMG_2016;
        suma(el(c.Cod).Valoare())->SetText(QStringLiteral("1234,50"));
        EXPECT_EQ(*campuri(c.Cod).Valoare, Lei(1234, 50)) << c.Cod;
        EXPECT_EQ(m->VenitLunarTotalAlFamiliei, inainte + Lei(1234, 50)) << c.Cod;
        EXPECT_EQ(m->VenitLunarTotalAlFaimilieiPentruVMG_2016, c.InVMG ? vmg + Lei(1234, 50) : vmg) << c.Cod;
        QString text;
        CurrToStrRo(2, text, m->VenitLunarTotalAlFamiliei);
        EXPECT_EQ(d->RzEdit1->text(), text) << c.Cod;
    }
}

TEST_F(SectiuneaH, AFutureDocumentDateBecomesTodayExceptForThreeItems)
{
    incarca();
    const QDate maine = QDate::currentDate().addDays(1);
    data("H1_1_Adeverinta_Data")->setDate(maine);
    EXPECT_EQ(data("H1_1_Adeverinta_Data")->date(), QDate::currentDate());
    EXPECT_EQ(*campuri("H1_1").Data, TDateTime::FromDate(QDate::currentDate()));
    // Putting the date back to today must not count as a second edit.
    EXPECT_EQ(apeluri, 1);
    // These three keep tomorrow's date as entered. The counter is reset in each round so that one
    // edit again means one call.
    for (const char *cod : {"H8_1", "H8_2", "H5_11"}) {
        apeluri = 0;
        data(el(cod).Data())->setDate(maine);
        EXPECT_EQ(*campuri(cod).Data, TDateTime::FromDate(maine)) << cod;
        EXPECT_EQ(apeluri, 1) << cod;
    }
    data("H13_1_Adeverinta_Data")->setDate(QDate(2023, 6, 1));
    EXPECT_EQ(m->InfoPersoana->PERSOANE_H13->H13_1_DATA, TDateTime::EncodeDate(2023, 6, 1));
}

TEST_F(SectiuneaH, TheHouseholdArrangementWritesItsCodeAndAnUnknownOneLeavesTheButtons)
{
    incarca();
    d->RzRadioButton3->setChecked(true);
    EXPECT_EQ(m->Persoana->H0, 3);
    EXPECT_EQ(apeluri, 1);
    EXPECT_EQ(m->InfoPersoana->PERSOANE_F->F_GOSPODARESTE, 3) << "tabs F and H hold one answer";
    EXPECT_TRUE(radio("FGospodaresteImpreunaCuAlteFamilii")->isChecked());

    // Neither field holds 3 now, yet the third button stays checked on reload: code 5 matches no
    // button, so the buttons keep their state and the model keeps its 5. Code 0, by contrast,
    // unchecks it.
    m->InfoPersoana->PERSOANE_F->F_GOSPODARESTE = 0;
    m->Persoana->H0 = 5;
    d->InitializareFrame(m.get());
    EXPECT_TRUE(d->RzRadioButton3->isChecked());
    EXPECT_EQ(m->Persoana->H0, 5);
    m->Persoana->H0 = 0;
    d->InitializareFrame(m.get());
    EXPECT_FALSE(d->RzRadioButton3->isChecked());
    // Still the single call from the click, as the two reloads added none.
    EXPECT_EQ(apeluri, 1);
}

TEST_F(SectiuneaH, SeriesAndNumberEditsAreNoWiderThanTheirColumns)
{
    incarca();
    for (const Element &e : Elemente()) {
        for (const auto &[edit, sufix, latime] :
             {std::tuple{e.Seria(), "_SERIA", e.LatimeSeria}, std::tuple{e.Nr(), "_NR", e.LatimeNr}}) {
            // Asks the Firebird system tables for the declared length in characters. The column
            // name is the item's code plus the suffix, such as H2_1_SERIA.
            const int64_t coloana = numar(
                QStringLiteral("SELECT f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                               "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME = 'PERSOANE_H%1' "
                               "AND rf.RDB$FIELD_NAME = '%2'")
                    .arg(e.Sectiune())
                    .arg(e.Cod + QLatin1String(sufix)));
            // A field that accepted more than its column holds would let the clerk type text the
            // database refuses on saving.
            EXPECT_LE(latime, coloana) << e.Cod.toStdString() << sufix;
            EXPECT_EQ(d->Edit(edit)->maxLength(), latime);
        }
    }
    EXPECT_EQ(d->Edit("H2_1_Adeverinta_Seria")->maxLength(), 10);
    EXPECT_EQ(d->Edit("H10_2_Adeverinta_Seria")->maxLength(), 24);
}

TEST_F(SectiuneaH, AnAmountTypedShowsWithItsDecimalsOnceTheClerkLeavesIt)
{
    *campuri("H2_1").Bifa = 1;
    *campuri("H2_2").Bifa = 1;
    *campuri("H2_2").Valoare = Lei(500);
    incarca();
    // The tab and page must be in front, since a hidden field cannot take keyboard focus.
    d->RzPageControl1->setCurrentIndex(8);
    d->RzPageControl2->setCurrentIndex(1);
    ecran::Activeaza(d.get());
    TKebNumEdit *h21 = suma("H2_1_valoare");
    h21->setFocus(Qt::TabFocusReason);   // entered as by Tab: the whole value selected
    ecran::Scrie(QStringLiteral("500"));
    EXPECT_EQ(*campuri("H2_1").Valoare, Lei(500));
    // Taken after typing, because the three keystrokes may each raise the counter; the later
    // comparison then covers just the leaving.
    const int dupaTastare = apeluri;
    ecran::Tasta(Qt::Key_Tab);
    EXPECT_FALSE(h21->hasFocus());
    // H2_2 got its 500 from the model at load, so a typed amount and a loaded one must end up
    // looking alike.
    EXPECT_EQ(h21->Text(), suma("H2_2_valoare")->Text()) << "as its neighbour shows the same amount";
    EXPECT_EQ(h21->Text(), QStringLiteral("500,00"));
    EXPECT_EQ(*campuri("H2_1").Valoare, Lei(500));
    EXPECT_EQ(apeluri, dupaTastare) << "leaving the field changes nothing";
}

} // namespace

namespace {

// Saves pictures of the tabs for viewing and compares them with nothing; it fails only if a
// picture cannot be written.
TEST_F(SectiuneaH, Screenshot)
{
    for (const char *cod : {"H5_1", "H5_6", "H5_8", "H1_1", "H1_3"})
        *campuri(cod).Bifa = 1;
    m->InfoPersoana->PERSOANE_F->F_SL_CASA_CU_CURTE = 1;
    incarca();
    d->resize(1000, 700);
    d->show();
    const QString dir = QStringLiteral(VELOR_BUILD_DIR) + "/screenshots";
    // mkpath() also succeeds when the folder exists, so repeated runs overwrite the same four
    // pictures.
    QDir().mkpath(dir);
    // Each entry holds the outer tab, the income page inside it and the file name.
    for (auto [tab, pagina, nume] : {std::tuple{8, 4, "person-data-h"}, std::tuple{8, 0, "person-data-h1"},
                                     std::tuple{6, 0, "person-data-f"}, std::tuple{7, 0, "person-data-g"}}) {
        d->RzPageControl1->setCurrentIndex(tab);
        d->RzPageControl2->setCurrentIndex(pagina);
        EXPECT_TRUE(d->grab().save(dir + "/" + nume + ".png"));
    }
}

} // namespace
