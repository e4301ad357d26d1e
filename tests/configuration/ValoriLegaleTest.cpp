/*
 * Drives the configuration pages for legal values end to end: each test builds a page on the
 * fixture's database, clicks its buttons, fills the dialog that opens, then checks the stored
 * rows, the grid texts and the recorded messages. A handler given to LaDialog, or an answer given
 * to the message recorder, has to be in place before the click that needs it. Recorded messages
 * pile up until Goleste is called, so a test can compare a whole sequence of refusals at once.
 * Rows are counted against the seeded data, which some tests first cut down or alter by SQL before
 * building the page.
 */
#include "BazaConfigurare.h"

#include "configuration/PerioadeValabilitate.h"
#include "configuration/ui/ElementeFormular.h"
#include "configuration/ui/UIsr.h"
#include "configuration/ui/UValoriSalariale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace {

// Takes day, month, year, the reverse of what EncodeDate receives: Zi(30, 4, 2024) is 30 April
// 2024.
TDateTime Zi(int z, int l, int a)
{
    return TDateTime::EncodeDate(a, l, z);
}

// Reads a row as the grid displays it, one text per column, so expectations cover formatting as
// well as data. The row is a position in the list, not a database key.
QStringList Rand(TPaginaLista &p, int rand)
{
    QStringList t;
    for (int c = 0; c < p.Lista().Model().columnCount(); ++c)
        t << p.VTGetText(rand, c);
    return t;
}

} // namespace

class ValoriLegale : public BazaConfigurare
{
protected:
    // The texts of the dialog's refusals, the dialog left open; nothing else shown.
    QStringList refuzuri() { return mesaje.Inregistrator.Texte(); }
};

TEST_F(ValoriLegale, TheMinimumWageGridShowsTheSeededLinesNewestKeyFirst)
{
    TConfigFrame_SalariulMinimBrut p;
    ASSERT_EQ(p.Randuri.Count(), 15);
    // Fifteen rows with key 15 on top: the position in this list runs against the key, so a newly
    // added line also appears at row 0.
    EXPECT_EQ(p.Randuri[0]->ID_FORMULA_SALAR_MINIM, 15);
    const QStringList r = Rand(p, 0);
    EXPECT_EQ(r[0], "01 octombrie 2023");
    EXPECT_EQ(r[1], "---");
    EXPECT_EQ(r[3], "3.300,00");
    EXPECT_EQ(r[4], "165,3330");
}

TEST_F(ValoriLegale, AnOpenMinimumWageIsStoredWithDayZeroAndTheYear2100)
{
    TConfigFrame_SalariulMinimBrut p;
    LaDialog<TConfig_AdaugaSalarMinim>([](TConfig_AdaugaSalarMinim &d) {
        EXPECT_EQ(d.windowTitle(), "Adaugare inregistrare");
        EXPECT_EQ(d.RzBitBtn1->text(), "Adauga");
        EXPECT_FALSE(d.Start->Bifat());
        EXPECT_TRUE(d.Stop->Bifat());
        // A ticked box means the period is open on that side, and its date field disappears. A new
        // line starts with only the end open; ticking the start as well leaves both sides without
        // a date.
        d.Start->Bifa->setChecked(true);
        EXPECT_TRUE(d.Start->Camp->isHidden());
        d.KebNumEdit1->SetText("4000");
        d.RzEdit1->setText("H.G. 1/2030");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    // An open start is written as 1899-12-30, the zero of TDateTime, and an open end as
    // 2100-01-01. NR_ORE_LUNAR is 0 here, and the handler enters nothing for it.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM FORMULE_SALAR_MINIM WHERE VALOARE = 4000 AND DATA_START = '1899-12-30' "
                    "AND DATA_STOP = '2100-01-01' AND NR_ORE_LUNAR = 0"),
              1);
    ASSERT_EQ(p.Randuri.Count(), 16);
    const QStringList r = Rand(p, 0);
    EXPECT_EQ(r[0], "---");
    EXPECT_EQ(r[1], "---");
    EXPECT_EQ(r[2], "H.G. 1/2030");
    // Two lines now end in 2100, the seeded one and the new one: adding an open line does not
    // close the previous one.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM FORMULE_SALAR_MINIM WHERE EXTRACT(YEAR FROM DATA_STOP) = 2100"), 2)
        << "the open line before stays open";
}

TEST_F(ValoriLegale, TheMinimumWageDialogRefusesInOrderAndWritesNothing)
{
    struct Caz
    {
        const char *valoare;
        const char *lege;
        bool stopInainte;
        const char *mesaj;
    };
    // Each case spoils one input and keeps the others valid, which ties the message to that input.
    // Zero, empty and negative amounts share one message.
    const Caz cazuri[] = {
        {"3000", "L", true, MesajStopInainteDeStart},
        {"0", "L", false, "Valoarea este incorecta!"},
        {"", "L", false, "Valoarea este incorecta!"},
        {"-5", "L", false, "Valoarea este incorecta!"},
        {"3000", "", false, "Nu ati specificat cadrul legislativ!"},
    };
    TConfigFrame_SalariulMinimBrut p;
    for (const Caz &c : cazuri) {
        // Without this the messages of earlier cases would still be in the list, and the
        // comparison with a single text would fail from the second case on.
        mesaje.Inregistrator.Goleste();
        LaDialog<TConfig_AdaugaSalarMinim>([&](TConfig_AdaugaSalarMinim &d) {
            d.Start->Camp->SeteazaData(Zi(1, 5, 2024));
            // The end opens ticked, so it must be unticked before a date in it counts. 30 April
            // against a start of 1 May is one day too early; in the other cases the end stays open
            // and passes.
            if (c.stopInainte) {
                d.Stop->Bifa->setChecked(false);
                d.Stop->Camp->SeteazaData(Zi(30, 4, 2024));
            }
            d.KebNumEdit1->SetText(QLatin1String(c.valoare));
            d.RzEdit1->setText(QLatin1String(c.lege));
            Clic(d.RzBitBtn1);
            // Read before the cancel click, because QDialog::Rejected is 0 as well and the check
            // would prove nothing afterwards.
            EXPECT_EQ(d.result(), 0) << "the dialog stays open";
            Clic(d.RzBitBtn2);
        });
        Clic(p.RzBitBtn1);
        EXPECT_EQ(refuzuri(), QStringList{QLatin1String(c.mesaj)}) << c.valoare;
    }
    // the two empty dates
    mesaje.Inregistrator.Goleste();
    // One dialog collects both refusals: first the missing start, then, with a start given, the
    // missing end. The amount and the law text are left as they opened, yet the dates are what is
    // refused, so they are checked first.
    LaDialog<TConfig_AdaugaSalarMinim>([&](TConfig_AdaugaSalarMinim &d) {
        d.Start->Camp->SeteazaData({});
        Clic(d.RzBitBtn1);
        d.Start->Camp->SeteazaData(Zi(1, 1, 2024));
        d.Stop->Bifa->setChecked(false);
        d.Stop->Camp->SeteazaData({});
        Clic(d.RzBitBtn1);
        Clic(d.RzBitBtn2);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(refuzuri(), (QStringList{"Nu ati specificat data de start pentru aceasta inregistrare!",
                                       "Nu ati specificat data de finalizare pentru aceasta inregistrare!"}));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM FORMULE_SALAR_MINIM"), 15);
    TConfig_AdaugaSalarMinim d(nullptr);
    // An unknown mode text is an error raised to the caller, not a message shown to the user.
    EXPECT_THROW(d.Initializare("Copy", {}, {}, {}, {}, {}), EroareAplicatie);
}

TEST_F(ValoriLegale, AModifiedMinimumWageKeepsItsKeyAndACancelChangesNothing)
{
    TConfigFrame_SalariulMinimBrut p;
    p.Lista().Selecteaza(0);
    LaDialog<TConfig_AdaugaSalarMinim>([](TConfig_AdaugaSalarMinim &d) {
        EXPECT_EQ(d.windowTitle(), "Inregistrae modificari");
        EXPECT_EQ(d.KebNumEdit1->AsCurrency(), Currency::FromRaw(3300 * Currency::Scale));
        EXPECT_TRUE(d.Stop->Bifat());
        d.KebNumEdit1->SetText("1");
        // Inside the dialog RzBitBtn2 cancels, while the page's button of the same name opens the
        // dialog for the selected row.
        Clic(d.RzBitBtn2);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar("SELECT VALOARE FROM FORMULE_SALAR_MINIM WHERE ID_FORMULA_SALAR_MINIM = 15"), 3300);

    // The row is selected again before each action, so the test does not depend on the selection
    // surviving the previous dialog.
    p.Lista().Selecteaza(0);
    LaDialog<TConfig_AdaugaSalarMinim>([](TConfig_AdaugaSalarMinim &d) {
        d.KebNumEdit1->SetText("3500");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar("SELECT VALOARE FROM FORMULE_SALAR_MINIM WHERE ID_FORMULA_SALAR_MINIM = 15"), 3500);
    EXPECT_EQ(Rand(p, 0)[3], "3.500,00");

    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    p.Lista().Selecteaza(0);
    Clic(p.RzBitBtn3);
    // Being the first recorded text also shows that the cancel and the save above raised no
    // message. The amount is the new 3.500,00, so the question is built from the updated line; an
    // open end reads "--" here but "---" in the grid.
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0),
              "Sunteti pe cale sa stergeti inregistrarea cu urmatoarele caracteristici:\r\n Intervalul calendaristic: "
              "01 octombrie 2023 - --\r\ncu valoarea: 3.500,00");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM FORMULE_SALAR_MINIM"), 14);
}

TEST_F(ValoriLegale, MinimumIncomeKeysFollowTheLargestAndTheDefaultsRestoreTheSeededPeriods)
{
    // Leaves a gap at keys 3 and 4. The next key must be 6, one past the largest; filling the gap
    // would give 3, and counting the rows would give 4.
    A->Sterge("CFG_SAL_MIN", "DELETE FROM CFG_SAL_MIN WHERE ID_LINIE NOT IN (1, 2, 5)");
    TConfigFrame_HCL_VenitulMinimPerFamilie p;
    ASSERT_EQ(p.ListaLiniiVT1.Count(), 3);
    LaDialog<TAdaugaLinieSalarMinim>([](TAdaugaLinieSalarMinim &d) {
        EXPECT_EQ(d.windowTitle(), "Adauga inregistrare");
        d.RzDateTimeEdit1->SeteazaData(Zi(1, 1, 2030));
        d.RzDateTimeEdit2->SeteazaData(Zi(31, 12, 2030));
        for (TKebNumEdit *e : d.Pers)
            e->SetText("100,5");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_SAL_MIN WHERE ID_LINIE = 6 AND AN_CURENT = -1 AND PERS3 = 100.5 AND "
                    "DATA_START = '2030-01-01'"),
              1);
    ASSERT_EQ(p.ListaLiniiVT1.Count(), 4);
    // The new line is at index 3, the last of four: unlike the minimum wage grid, this one does
    // not put the newest first.
    const QStringList r = Rand(p, 3);
    EXPECT_EQ(r[0], "01 ianuarie 2030");
    EXPECT_EQ(r[7], "100,50");

    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(p.RzBitBtn6);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().value(0).startsWith("ATENTIE!!!\r\n"));
    // Four lines become five, not six, so restoring the defaults does more than add back the two
    // missing lines.
    EXPECT_EQ(p.ListaLiniiVT1.Count(), 5);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_SAL_MIN"), 5);
    // read afresh, as the next start does: lines 3 and 4 were deleted and written again under their keys
    ElibereazaCache();
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
    // Taken only after the cache is rebuilt; a reference obtained earlier would point into the one
    // that was released.
    auto &cfg = *Cache->Configurari;
    EXPECT_EQ(cfg.Get_Linie_CFG_SAL_MIN_DupaData(Zi(15, 6, 2022))->PERS2, Currency::FromRaw(269 * Currency::Scale));
    EXPECT_EQ(cfg.Get_Linie_CFG_SAL_MIN_DupaData(Zi(15, 6, 2023))->PERS2, Currency::FromRaw(3049900));
}

TEST_F(ValoriLegale, AMinimumIncomeLineIsRefusedInOrder)
{
    TConfigFrame_HCL_VenitulMinimPerFamilie p;
    const int inainte = p.ListaLiniiVT1.Count();
    // Seven clicks give seven refusals, and each step repairs only what the last one complained
    // about. The expected list therefore fixes the order of the checks: start, end, end before
    // start, first amount, last amount. An empty amount and a non-positive one have separate
    // messages.
    LaDialog<TAdaugaLinieSalarMinim>([](TAdaugaLinieSalarMinim &d) {
        Clic(d.RzBitBtn1);
        d.RzDateTimeEdit1->SeteazaData(Zi(1, 1, 2030));
        Clic(d.RzBitBtn1);
        d.RzDateTimeEdit2->SeteazaData(Zi(1, 12, 2029));
        Clic(d.RzBitBtn1);
        d.RzDateTimeEdit2->SeteazaData(Zi(1, 12, 2030));
        Clic(d.RzBitBtn1);
        d.Pers[0]->SetText("0");
        Clic(d.RzBitBtn1);
        // Fills indexes 0 to 4 and leaves index 5 empty, so the next refusal can only concern the
        // amount for each person above five.
        for (int i = 0; i < 5; ++i)
            d.Pers[i]->SetText("10");
        Clic(d.RzBitBtn1);
        d.Pers[5]->SetText("-1");
        Clic(d.RzBitBtn1);
        EXPECT_EQ(d.result(), 0);
        Clic(d.RzBitBtn2);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(refuzuri(), (QStringList{"Nu ati specificat data de start!", "Nu ati specificat data finala",
                                       MesajStopInainteDeStart, "Nu ati specificat valoarea pentru o persoana",
                                       "Nu ati specificat o valoare corecta pentru o persoana",
                                       "Nu ati specificat valoarea pentru fiecare persoana peste 5",
                                       "Nu ati specificat o valoare corecta pentru fiecare persoana peste 5"}));
    // Fills the list again before counting, so the result does not rest on what the refused dialog
    // left in memory.
    p.PopuleazaVT1();
    EXPECT_EQ(p.ListaLiniiVT1.Count(), inainte);
}

TEST_F(ValoriLegale, TheFirstIsrLineTakesItsKeyFromTheGeneratorAndAZeroValueIsRefused)
{
    // a key the other workstations' caches knew for a deleted line is never given again
    const int64_t maxim = numar("SELECT MAX(ID_FORMULA_ISR) FROM FORMULE_ISR");
    // The largest key has to be read before this delete, since MAX over an empty table gives NULL
    // and the later comparison would lose its meaning.
    A->Sterge("FORMULE_ISR", "DELETE FROM FORMULE_ISR");
    TCOnfigFrame_ISR p;
    EXPECT_EQ(p.ListaLiniiVT.Count(), 0);
    LaDialog<TConfig_AdaugaLinieISR>([](TConfig_AdaugaLinieISR &d) {
        EXPECT_EQ(d.windowTitle(), "Adauga inregistrare");
        Clic(d.RzBitBtn1);
        d.KebNumEdit1->SetText("0");
        Clic(d.RzBitBtn1);
        d.KebNumEdit1->SetText("700");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(refuzuri(), (QStringList{"Nu ati specificat valoarea pentru ISR",
                                       "Nu ati specificat o valoare valida pentru ISR"}));
    const int64_t cheie = numar("SELECT ID_FORMULA_ISR FROM FORMULE_ISR WHERE VALOARE = 700 AND DATA_STOP = '2100-01-01'");
    // The table was empty at the time of the insert, so a key computed from its rows would start
    // over; only a source that outlives the rows can exceed the old maximum.
    EXPECT_GT(cheie, maxim);
    ASSERT_EQ(p.ListaLiniiVT.Count(), 1);
    EXPECT_EQ(p.ListaLiniiVT[0].ID_FORMULA_ISR, cheie);
    EXPECT_EQ(Rand(p, 0)[1], "---");
}

TEST_F(ValoriLegale, AnIsrChangeRewritesOnlyThatLine)
{
    TCOnfigFrame_ISR p;
    // The test needs one line to edit and a second to watch.
    ASSERT_GE(p.ListaLiniiVT.Count(), 2);
    const int prima = p.ListaLiniiVT[0].ID_FORMULA_ISR, aDoua = p.ListaLiniiVT[1].ID_FORMULA_ISR;
    // another workstation changes the second line while the page is open
    A->Exec(QStringLiteral("UPDATE FORMULE_ISR SET VALOARE = 123 WHERE ID_FORMULA_ISR = %1").arg(aDoua));
    p.Lista().Selecteaza(0);
    LaDialog<TConfig_AdaugaLinieISR>([](TConfig_AdaugaLinieISR &d) {
        EXPECT_EQ(d.windowTitle(), "Modificare inregistrare");
        d.Start->Bifa->setChecked(false);
        d.Start->Camp->SeteazaData(Zi(1, 1, 2000));
        d.Stop->Bifa->setChecked(false);
        d.Stop->Camp->SeteazaData(Zi(1, 1, 1990));
        Clic(d.RzBitBtn1);
        EXPECT_EQ(d.result(), 0) << "a stop before the start";
        // Ticking the box is enough to clear the refusal, although the field still holds 1990: the
        // date of an open end is not compared with the start.
        d.Stop->Bifa->setChecked(true);
        d.KebNumEdit1->SetText("501");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(refuzuri(), QStringList{MesajStopInainteDeStart});
    EXPECT_EQ(numar(QStringLiteral("SELECT VALOARE FROM FORMULE_ISR WHERE ID_FORMULA_ISR = %1").arg(prima)), 501);
    // The page loaded its list before 123 was written. A save that wrote back the whole list would
    // restore the old amount here.
    EXPECT_EQ(numar(QStringLiteral("SELECT VALOARE FROM FORMULE_ISR WHERE ID_FORMULA_ISR = %1").arg(aDoua)), 123);
}

TEST_F(ValoriLegale, TheFamilyAllowanceGridShowsOnlyTheLongOpenEndAsDashes)
{
    const int prima = static_cast<int>(numar("SELECT MIN(ID_LINIE) FROM FORMULE_ISR_VALORI_ASF"));
    const int ultima = static_cast<int>(numar("SELECT MAX(ID_LINIE) FROM FORMULE_ISR_VALORI_ASF"));
    // With a single line both keys would be equal, and the second update would overwrite the
    // first.
    ASSERT_NE(prima, ultima);
    A->Exec(QStringLiteral("UPDATE FORMULE_ISR_VALORI_ASF SET DATA_START = '1899-12-30', DATA_STOP = '2100-12-31', "
                           "P1_START_INTERVAL_1 = 0.5, P2_INTERVAL_2_4_COPIL = 1.25 WHERE ID_LINIE = %1")
                .arg(prima));
    A->Exec(QStringLiteral("UPDATE FORMULE_ISR_VALORI_ASF SET DATA_START = '2020-01-01', DATA_STOP = '2100-01-01' "
                           "WHERE ID_LINIE = %1")
                .arg(ultima));
    TConfigFrame_ISR_pt_ASF p;
    EXPECT_EQ(p.Lista().Model().columnCount(), 26);
    EXPECT_FALSE(p.RzBitBtn1->isEnabled());
    // The rows are found by key because their order is not assumed. An index left at -1 stops the
    // test before Rand is called with it.
    int a = -1, b = -1;
    for (int i = 0; i < p.ListaLinii.Count(); ++i) {
        if (p.ListaLinii[i]->ID_LINIE == prima)
            a = i;
        if (p.ListaLinii[i]->ID_LINIE == ultima)
            b = i;
    }
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    const QStringList ra = Rand(p, a), rb = Rand(p, b);
    EXPECT_EQ(ra[0], "---");
    EXPECT_EQ(ra[1], "---");
    EXPECT_EQ(ra[2], "0,5000");
    EXPECT_EQ(ra[25], "1,2500");
    EXPECT_EQ(rb[0], "01.01.2020");
    // Here 2100-01-01 is displayed as an ordinary date and only 2100-12-31 becomes dashes, whereas
    // the ISR grid shows dashes for 2100-01-01.
    EXPECT_EQ(rb[1], "01.01.2100");
}

TEST_F(ValoriLegale, EducationalSupplementValuesMustBePositiveAndInOrder)
{
    A->Sterge("FORMULE_ISR_SE", "DELETE FROM FORMULE_ISR_SE");
    A->Exec("INSERT INTO FORMULE_ISR_SE (ID_FORMULE_ISR_SE, DATA_START, DATA_STOP, VALOARE, LIMITA_VENIT, UTILIZATOR, "
            "CALCULATOR) VALUES (9001, '1899-12-30', '2100-12-31', 0.1, 2, 'ana', 'PC')");
    TConfigFrame_ISR_pt_SuplimentEducational p;
    p.InitializareFrame();
    ASSERT_EQ(p.Randuri.Count(), 1);
    // The limit comes before the multiplier in the grid, the reverse of the insert: 2 becomes
    // "2,00 x VMG" and 0.1 becomes "0,10".
    EXPECT_EQ(Rand(p, 0), (QStringList{"---", "---", "2,00 x VMG", "0,10"}));

    p.Lista().Selecteaza(0);
    // Four refused clicks and a fifth that saves: no start, an end one day before the start, a
    // limit of 0, a multiplier of -1. KebNumEdit1 holds LIMITA_VENIT and KebNumEdit2 holds
    // VALOARE, as the final query confirms with 3 and 0.2.
    LaDialog<TAdaugaPozitieConfig_ISR_SE>([](TAdaugaPozitieConfig_ISR_SE &d) {
        EXPECT_EQ(d.windowTitle(), "Modificare inregistrare");
        EXPECT_TRUE(d.RzDateTimeEdit1->EsteGoala()) << "a start of day 0 opens empty";
        Clic(d.RzBitBtn1);
        d.RzDateTimeEdit1->SeteazaData(Zi(1, 1, 2024));
        d.RzDateTimeEdit2->SeteazaData(Zi(31, 12, 2023));
        Clic(d.RzBitBtn1);
        d.RzDateTimeEdit2->SeteazaData(Zi(31, 12, 2100));
        d.KebNumEdit1->SetText("0");
        Clic(d.RzBitBtn1);
        d.KebNumEdit1->SetText("3");
        d.KebNumEdit2->SetText("-1");
        Clic(d.RzBitBtn1);
        d.KebNumEdit2->SetText("0,2");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    const QStringList t = refuzuri();
    // Must stop the test on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0], "Nu ati specificat data de pornire pentru aceste set de valori");
    EXPECT_EQ(t[1], MesajStopInainteDeStart);
    EXPECT_TRUE(t[2].startsWith("Limita maxima a veniturilor"));
    EXPECT_TRUE(t[3].startsWith("Multiplicatorul ISR"));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM FORMULE_ISR_SE WHERE ID_FORMULE_ISR_SE = 9001 AND LIMITA_VENIT = 3 AND "
                    "VALOARE = 0.2 AND DATA_START = '2024-01-01'"),
              1);
    // The page shows the saved limit without another InitializareFrame call.
    EXPECT_EQ(Rand(p, 0)[2], "3,00 x VMG");
}
