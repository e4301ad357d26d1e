/*
 * Drives the heating aid settings page through its buttons and dialogs, then checks the outcome in
 * the database, in the tabs and grids, and in the aid that the cache calculates. A scale is a
 * dated period shown as one tab, and its brackets are the rows of the grid in that tab. Each
 * dialog handler is queued before the click that opens the dialog, since the dialog runs inside
 * that click. The tests lean on the seeded data: three scales, the last one open and starting on
 * 01.10.2021.
 */
#include "BazaConfigurare.h"

#include "configuration/ui/ElementeFormular.h"
#include "configuration/ui/UAjutorulDeIncalzire.h"
#include "configuration/ui/UConfigSec.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace testincalzire {

// Takes day, month, year, the order in which the expected texts are written, and turns it round
// for EncodeDate: Zi(1, 10, 2021) is 1 October 2021.
TDateTime Zi(int z, int l, int a)
{
    return TDateTime::EncodeDate(a, l, z);
}

using DialogSesiune = TAdaugaSesiune_AjutorulDeIncalzire;
using DialogInterval = TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire;

// The amounts are kept as text because they are typed into the edits as a clerk would write them,
// with a decimal comma, as in "160,50".
struct Valori
{
    const char *start, *stop, *mono, *gaze, *acordat, *electric;
};

// Sets all six edits, so nothing the dialog opened with remains in them.
void Completeaza(DialogInterval &d, const Valori &v)
{
    d.VALOARE_START->SetText(QLatin1String(v.start));
    d.VALOARE_STOP->SetText(QLatin1String(v.stop));
    d.VALOARE_STOP_FAM_MONO->SetText(QLatin1String(v.mono));
    d.AJUTOR_GAZE->SetText(QLatin1String(v.gaze));
    d.AJUTOR_ACORDAT->SetText(QLatin1String(v.acordat));
    d.ELECTRIC->SetText(QLatin1String(v.electric));
}

// Shared steps for the tests below: removing seeded scales, asking the cache for an aid, and
// adding a bracket through the dialog.
class EditorIncalzire : public BazaConfigurare
{
protected:
    // The seeded scales 1 and 2 stay; the open scale 3 goes with its brackets, so the last scale ends 30.09.2021.
    void FaraScala3() { Sterge(" WHERE ID_CFG_AJUTOR_INCALZIRE = 3"); }

    // The audit trail names who deletes, as the program's deletes do.
    void Sterge(const char *unde)
    {
        // One block keeps the two audit rows and the delete in a single statement. Both tables are
        // named because the brackets go together with their scale. An empty condition deletes
        // every scale.
        A->Exec(QStringLiteral("EXECUTE BLOCK AS BEGIN "
                               "INSERT INTO TMP_FOR_DELETE (UTILIZATOR, CALCULATOR, PENTRU_TABELA) VALUES ('ana', 'PC', 'CFG_AJUTOR_INCALZIRE'); "
                               "INSERT INTO TMP_FOR_DELETE (UTILIZATOR, CALCULATOR, PENTRU_TABELA) VALUES ('ana', 'PC', 'CFG_AJUTOR_INCALZIRE_LINII'); "
                               "DELETE FROM CFG_AJUTOR_INCALZIRE%1; END")
                    .arg(QLatin1String(unde)));
    }

    // Asks the cache and not the database, so a right answer after a save also shows that the
    // cache took the change in. The tests below expect tip 1 to give AJUTOR_GAZE, 3 AJUTOR_ACORDAT
    // and 8 ELECTRIC.
    Currency Ajutor(TDateTime la, int64_t venit, int tip)
    {
        return Cache->Configurari->GetValoareAjutor_Incalzire(la, Currency::FromLei(venit), tip);
    }

    // Adds a bracket through the frame's "Adauga"; the dialog is left as OK leaves it.
    void AdaugaInterval(TCFG_Sesiune_AjutorulDeIncalzire &f, const Valori &v)
    {
        // The values are captured by copy because the handler is stored and runs later, during the
        // click below.
        LaDialog<DialogInterval>([v](DialogInterval &d) {
            EXPECT_EQ(d.RzBitBtn1->text(), "Adauga");
            Completeaza(d, v);
            Clic(d.RzBitBtn1);
        });
        Clic(f.RzBitBtn1);
    }
};

} // namespace testincalzire

using namespace testincalzire;

TEST_F(EditorIncalzire, ANewScaleStartsTheDayAfterTheLastAndItsBracketsReachTheCalculationAtOnce)
{
    // Without the open scale the last one ends on 30.09.2021, so the dialog can propose 01.10.2021
    // and lock it.
    FaraScala3();
    TConfigFrame_AjutorulDeIncalzire p;
    p.InitializareFrame();
    ASSERT_EQ(p.RzPageControl1->count(), 2);
    EXPECT_EQ(p.RzPageControl1->currentIndex(), 1);
    EXPECT_EQ(p.RzPageControl1->tabText(1), "01.10.2019 - 30.09.2021");
    EXPECT_EQ(p.ListaSeturiConfigurare.Lista[1]->FRM->objectName(), "FRM_1");

    LaDialog<DialogSesiune>([](DialogSesiune &d) {
        EXPECT_EQ(d.Start->Data(), Zi(1, 10, 2021));
        EXPECT_FALSE(d.Start->Bifat());
        EXPECT_FALSE(d.Start->isEnabled()) << "the start cannot be changed";
        EXPECT_TRUE(d.Stop->Bifat());
        // clearing and ticking "Fara data" again gives the open end, never day 0
        d.Stop->Bifa->setChecked(false);
        EXPECT_EQ(d.Stop->Data(), Azi());
        d.Stop->Bifa->setChecked(true);
        EXPECT_EQ(d.Stop->Data(), Zi(31, 12, 2100));
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE WHERE ID_CFG_AJUTOR_INCALZIRE = 3 "
                    "AND DATA_START = '2021-10-01' AND DATA_STOP = '2100-12-31'"),
              1);
    ASSERT_EQ(p.RzPageControl1->count(), 3) << "each scale has exactly one tab";
    EXPECT_EQ(p.RzPageControl1->currentIndex(), 2);
    EXPECT_EQ(p.RzPageControl1->tabText(2), "01.10.2021 - ---");

    TCFG_Sesiune_AjutorulDeIncalzire &f = *p.ListaSeturiConfigurare.Lista[2]->FRM;
    EXPECT_EQ(f.ListaLinii.Count(), 0);
    // The two brackets adjoin without overlapping: the first ends at 500 and the second starts at
    // 500,01.
    AdaugaInterval(f, {"0", "500", "600", "250", "320", "500"});
    AdaugaInterval(f, {"500,01", "1000", "1100", "100", "160,50", "200"});
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    ASSERT_EQ(f.Lista().Model().rowCount(), 2);
    EXPECT_EQ(QStringList({f.VTGetText(1, 0), f.VTGetText(1, 1), f.VTGetText(1, 2)}),
              QStringList({"500,01", "1.000,00", "160,50"}));
    const TDateTime noiembrie = Zi(15, 11, 2021);
    // An income of 400 falls in the bracket 0 to 500, and the three types read its 250, 320 and
    // 500. An income of 700 falls in the second bracket, whose 160,50 is 1605000 raw, at four
    // decimals.
    EXPECT_EQ(Ajutor(noiembrie, 400, 1), Currency::FromLei(250));
    EXPECT_EQ(Ajutor(noiembrie, 400, 3), Currency::FromLei(320));
    EXPECT_EQ(Ajutor(noiembrie, 400, 8), Currency::FromLei(500));
    EXPECT_EQ(Ajutor(noiembrie, 700, 3), Currency::FromRaw(1605000));

    // a modified bracket is seen at once too
    f.Lista().Selecteaza(0);
    LaDialog<DialogInterval>([](DialogInterval &d) {
        EXPECT_EQ(d.RzBitBtn1->text(), "Modifica");
        EXPECT_EQ(d.VALOARE_STOP_FAM_MONO->AsCurrency(), Currency::FromLei(600));
        d.AJUTOR_GAZE->SetText("262");
        Clic(d.RzBitBtn1);
    });
    Clic(f.RzBitBtn2);
    EXPECT_EQ(Ajutor(noiembrie, 400, 1), Currency::FromLei(262));
    // Still two rows: the change updated the bracket and did not insert another.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE_LINII WHERE ID_CFG_AJUTOR_INCALZIRE = 3"), 2);

    // and a deleted one is gone from the calculation
    f.Lista().Selecteaza(0);
    // The answer has to be set before the click, because the confirmation is asked during it.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(f.RzBitBtn3);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              "Sunteti pe cale sa stergeti linia de configurare selectata.\r\nSigur doriti acest lucru?");
    EXPECT_EQ(f.Lista().Model().rowCount(), 1);
    // With the first bracket gone no bracket covers 400, so the aid is zero, while 700 still finds
    // the second one.
    EXPECT_EQ(Ajutor(noiembrie, 400, 1), Currency());
    EXPECT_EQ(Ajutor(noiembrie, 700, 8), Currency::FromLei(200));
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(EditorIncalzire, AnOpenLastScaleIsClosedTheDayBeforeTheNewOneAndAnEmptyTableStartsWithoutADate)
{
    TConfigFrame_AjutorulDeIncalzire p;
    p.InitializareFrame();
    ASSERT_EQ(p.RzPageControl1->count(), 3);
    LaDialog<DialogSesiune>([](DialogSesiune &d) {
        EXPECT_TRUE(d.Start->isEnabled()) << "the day after 31.12.2100 is no start";
        // Two attempts in the same dialog: 01.09.2021 lies before the last scale's start and
        // leaves the result at 0, then 01.10.2025 is accepted. The last scale is then closed on
        // 30.09.2025.
        d.Start->Camp->SeteazaData(Zi(1, 9, 2021));
        Clic(d.RzBitBtn1);
        EXPECT_EQ(d.result(), 0);
        d.Start->Camp->SeteazaData(Zi(1, 10, 2025));
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Data start trebuie sa fie ulterioara datei de start a ultimei sesiuni de configurari "
                          "(01.10.2021)!"});
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE WHERE ID_CFG_AJUTOR_INCALZIRE = 3 "
                    "AND DATA_STOP = '2025-09-30'"),
              1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE WHERE ID_CFG_AJUTOR_INCALZIRE = 4 "
                    "AND DATA_START = '2025-10-01' AND DATA_STOP = '2100-12-31'"),
              1);
    EXPECT_EQ(p.RzPageControl1->tabText(2), "01.10.2021 - 30.09.2025");
    EXPECT_FALSE(Ajutor(Zi(15, 11, 2024), 100, 3).IsZero()) << "the closed scale still serves its period";

    // The page is initialised again after the delete, which went straight to the database and not
    // through the page.
    Sterge("");
    p.InitializareFrame();
    EXPECT_EQ(p.RzPageControl1->count(), 0);
    mesaje.Inregistrator.Goleste();
    LaDialog<DialogSesiune>([](DialogSesiune &d) {
        EXPECT_TRUE(d.Start->Bifat());
        // With no earlier scale there is no day to continue from: the start is the zero date,
        // stored as 1899-12-30, and the scale gets number 1.
        EXPECT_EQ(d.Start->Data(), TDateTime());
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE WHERE ID_CFG_AJUTOR_INCALZIRE = 1 "
                    "AND DATA_START = '1899-12-30'"),
              1);
    EXPECT_EQ(p.RzPageControl1->count(), 1);
}

TEST_F(EditorIncalzire, TheBracketDialogRefusesNegativeAmountsAndAnInvertedBracket)
{
    TConfigFrame_AjutorulDeIncalzire p;
    p.InitializareFrame();
    TCFG_Sesiune_AjutorulDeIncalzire &f = *p.ListaSeturiConfigurare.Lista[2]->FRM;
    const int inainte = f.ListaLinii.Count();
    const int64_t randuri = numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE_LINII");
    struct Caz
    {
        Valori v;
        const char *mesaj;
    };
    // The first case ends at 500 but starts at 600. The other two have a valid interval and one
    // negative amount each, in a different field, so each case can meet just one refusal.
    const Caz cazuri[] = {
        {{"600", "500", "0", "1", "1", "1"}, "Limita superioara a intervalului nu poate fi mai mica decat limita inferioara!"},
        {{"0", "500", "0", "-1", "1", "1"}, "Valorile nu pot fi negative!"},
        {{"0", "500", "-2", "1", "1", "1"}, "Valorile nu pot fi negative!"},
    };
    for (const Caz &c : cazuri) {
        mesaje.Inregistrator.Goleste();
        LaDialog<DialogInterval>([&c](DialogInterval &d) {
            Completeaza(d, c.v);
            Clic(d.RzBitBtn1);
            EXPECT_EQ(d.result(), 0) << "the dialog stays open";
            // The refused dialog is then closed with its other button, and the counts after the
            // loop show that nothing was added.
            Clic(d.RzBitBtn2);
        });
        Clic(f.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QLatin1String(c.mesaj)}) << c.mesaj;
    }
    EXPECT_EQ(f.ListaLinii.Count(), inainte);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE_LINII"), randuri);

    mesaje.Inregistrator.Goleste();
    // With no row selected, both buttons must answer with a message. No handler is queued, so a
    // dialog opening here would fail the test.
    f.Lista().Selecteaza(-1);
    Clic(f.RzBitBtn2);
    Clic(f.RzBitBtn3);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Nu ati specificat linia careia doriti sa-i aduceti modficari!",
                           "Nu ati specificat linia de configurare pe care doriti sa 0 eliminati!"}));
}

TEST_F(EditorIncalzire, AFailedBracketInsertLeavesNoRowAndTheGridAsItWas)
{
    A->Exec("CREATE EXCEPTION E_TEST_INTERVAL 'interval refuzat'");
    // The trigger makes the database itself refuse the insert. The high position places it after
    // triggers with lower ones.
    A->Exec("CREATE TRIGGER T_TEST_INTERVAL FOR CFG_AJUTOR_INCALZIRE_LINII ACTIVE BEFORE INSERT POSITION 999 AS "
            "BEGIN EXCEPTION E_TEST_INTERVAL; END");
    TConfigFrame_AjutorulDeIncalzire p;
    p.InitializareFrame();
    TCFG_Sesiune_AjutorulDeIncalzire &f = *p.ListaSeturiConfigurare.Lista[2]->FRM;
    const int inainte = f.Lista().Model().rowCount();
    const int64_t randuri = numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE_LINII");
    // Grid, table and cache are counted separately, since a failed insert could leave a trace in
    // one of them alone.
    const int inCache = Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE_LINII.Lista().Count();
    LaDialog<DialogInterval>([](DialogInterval &d) {
        // The interval is in order and no amount is negative, so the dialog's own checks pass and
        // the insert reaches the trigger.
        Completeaza(d, {"90000", "99000", "99000", "7", "7", "7"});
        Clic(d.RzBitBtn1);
        EXPECT_EQ(d.result(), 0) << "the dialog stays open";
        Clic(d.RzBitBtn2);
    });
    Clic(f.RzBitBtn1);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains("interval refuzat"));
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_AJUTOR_INCALZIRE_LINII"), randuri);
    EXPECT_EQ(f.Lista().Model().rowCount(), inainte);
    EXPECT_EQ(Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE_LINII.Lista().Count(), inCache);
}

TEST_F(EditorIncalzire, TheTreeNodeOpensTheEditorOnlyForTheLegalSettingsRight)
{
    const QString cale = QStringLiteral("Alte configurari legislative/Parametrii pentru ajutorul de incalzire");
    // Right 26 alone is not enough for this section; 28, which the second clerk also holds, opens
    // it. The same window serves both clerks, so the rights must be looked up when the section is
    // opened.
    Clerk(41, {26});
    TConfigSec w;
    w.DeschideSectiunea(cale);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu aveti acces la aceasta sectiune"});
    EXPECT_EQ(w.PaginaCurenta(), nullptr);

    mesaje.Inregistrator.Goleste();
    Clerk(42, {26, 28});
    w.DeschideSectiunea(cale);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    auto *pagina = dynamic_cast<TConfigFrame_AjutorulDeIncalzire *>(w.PaginaCurenta());
    // Ends the test if another page, or none, was opened, before the pointer is used.
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->RzPageControl1->count(), 3) << "the window initialises the page";
}
