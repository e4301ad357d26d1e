/*
 * Drives the configuration pages for web publishing, the emergency aid decision, worked activities
 * and heating scales, and compares what they show with what the database holds. A test puts known
 * values in the tables, builds a page, loads it with InitializareFrame, changes a widget and reads
 * the result back with SQL through numar. The web and emergency aid pages store a change as soon
 * as the widget changes, so the row is checked right after it without a save step. Handlers for
 * modal dialogs and answers to questions have to be queued before the click that needs them,
 * because that click returns once the dialog is closed.
 */
#include "BazaConfigurare.h"

#include "configuration/ScriereInTranzactie.h"
#include "configuration/ui/ElementeFormular.h"
#include "configuration/ui/UIncalzire.h"
#include "configuration/ui/UWeb.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

class Publicare : public BazaConfigurare
{
};

// Starts from a fully filled row, changes the format and one link, then unticks the box. The tick
// is a switch of its own: the FTP and link values must survive it, so that ticking again can bring
// them back.
TEST_F(Publicare, UntickingTheWebBoxStoresNoAndKeepsTheFtpValues)
{
    A->Exec("UPDATE CONFIGURARE SET AM_CONFIGURARI_WEB = 'D', FTP_LOCATIE = 'ftp.brad.ro', FTP_USER = 'u', "
            "FTP_PAROLA = 'secret', WEB_FORMAT = '1', WEB_LINK2 = 'http://a'");
    // Baseline for the check after loading: filling the widgets must not fire their change
    // handlers as if the clerk had edited them, which would show here as extra rows.
    const int64_t urme = numar("SELECT COUNT(*) FROM URMARIRE");
    TConfigFrame_Configurar_WEB p;
    p.InitializareFrame();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM URMARIRE"), urme) << "opening wrote";
    EXPECT_TRUE(p.RzCheckBox1->isChecked());
    EXPECT_TRUE(p.RzRadioButton1->isChecked());
    EXPECT_EQ(p.RzEdit[5]->text(), "http://a");
    EXPECT_EQ(p.RzEdit[3]->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(p.Grupuri[0]->isHidden());

    // setChecked changes the button without a click, so this also shows that storing follows the
    // change of state and not the mouse.
    p.RzRadioButton2->setChecked(true);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE WEB_FORMAT = '2'"), 1);
    p.RzEdit[9]->setText("data_pub");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE WEB_LINK1_4 = 'data_pub'"), 1);

    // The box was loaded ticked from 'D', so this click unticks it and 'N' is expected.
    p.RzCheckBox1->click();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE AM_CONFIGURARI_WEB = 'N' AND FTP_LOCATIE = 'ftp.brad.ro' "
                    "AND FTP_PAROLA = 'secret' AND WEB_LINK2 = 'http://a'"),
              1);
    for (QGroupBox *g : p.Grupuri)
        EXPECT_TRUE(g->isHidden());
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

// The stored value means what the button's words say, as the decisions publish it: "1" is one combined file,
// "2" one file per decision. Each stored value checks its button, and each button stores its own value.
TEST_F(Publicare, EachFormatButtonShowsAndStoresItsOwnValue)
{
    // Keyed by the words on the button, so the test still holds if the two button members swap
    // places but fails if a label and its value part ways.
    const QMap<QString, QString> valori{{"Sub forma de document continuu", "1"}, {"Individual", "2"}};
    for (const QString stocat : {"1", "2"}) {
        SCOPED_TRACE(stocat.toStdString());
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET AM_CONFIGURARI_WEB = 'D', WEB_FORMAT = '%1'").arg(stocat));
        TConfigFrame_Configurar_WEB p;
        p.InitializareFrame();
        // Exactly one button must be checked; otherwise the choice of bifat and celalalt below
        // would mean nothing.
        ASSERT_NE(p.RzRadioButton1->isChecked(), p.RzRadioButton2->isChecked());
        QRadioButton *bifat = p.RzRadioButton1->isChecked() ? p.RzRadioButton1 : p.RzRadioButton2;
        QRadioButton *celalalt = bifat == p.RzRadioButton1 ? p.RzRadioButton2 : p.RzRadioButton1;
        EXPECT_EQ(valori.value(bifat->text()), stocat) << bifat->text().toStdString();
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE WEB_FORMAT = '%1'").arg(stocat)), 1)
            << "opening wrote";

        celalalt->click();
        // value() returns an empty string for a label the map does not know, which the next
        // assertion catches before it is used in SQL.
        const QString nou = valori.value(celalalt->text());
        ASSERT_FALSE(nou.isEmpty()) << celalalt->text().toStdString();
        EXPECT_NE(nou, stocat);
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE WEB_FORMAT = '%1'").arg(nou)), 1);
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

// Ticked for the first time on a page opened unticked: the format shown is the one stored (never chosen shows
// as "Individual", what is then published), the links are the stored ones, and the tick writes only itself.
TEST_F(Publicare, TheFirstTickShowsTheStoredFormatAndLinks)
{
    // The literals carry their own quotes, so NULL and the empty string can both be put in the
    // same statement as distinct starting states.
    const struct
    {
        const char *stocat;   // SQL literal
        const char *buton;
    } cazuri[] = {{"NULL", "Individual"}, {"''", "Individual"}, {"'1'", "Sub forma de document continuu"},
                  {"'2'", "Individual"}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.stocat);
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET AM_CONFIGURARI_WEB = 'N', WEB_FORMAT = %1, "
                               "WEB_LINK1_1 = 'http://brad.ro/pub'")
                    .arg(QLatin1String(c.stocat)));
        TConfigFrame_Configurar_WEB p;
        p.InitializareFrame();
        ASSERT_FALSE(p.RzCheckBox1->isChecked());
        p.RzCheckBox1->click();
        ASSERT_NE(p.RzRadioButton1->isChecked(), p.RzRadioButton2->isChecked());
        EXPECT_EQ((p.RzRadioButton1->isChecked() ? p.RzRadioButton1 : p.RzRadioButton2)->text(), c.buton);
        EXPECT_EQ(p.RzEdit[4]->text(), "http://brad.ro/pub");
        // IS NOT DISTINCT FROM treats two NULLs as equal. A plain = would give no match for the
        // NULL case even when the column was left alone.
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE AM_CONFIGURARI_WEB = 'D' AND "
                                       "WEB_FORMAT IS NOT DISTINCT FROM %1 AND WEB_LINK1_1 = 'http://brad.ro/pub'")
                          .arg(QLatin1String(c.stocat))),
                  1)
            << "the tick wrote more than itself";
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

// Number and date are emptied one after the other, so each check shows that clearing one field
// turns its own column to NULL and not to 0 or an old value. A number typed afterwards is stored
// again.
TEST_F(Publicare, TheEmergencyAidDecisionShowsAsStoredAndEmptiesToNull)
{
    A->Exec("UPDATE CONFIGURARE SET HCL_URGENTA_NR = 12, HCL_URGENTA_DATA = '2024-03-15'");
    const int64_t urme = numar("SELECT COUNT(*) FROM URMARIRE");
    TConfigFrame_HCL_AcordareAjutorUrgenta p;
    p.InitializareFrame();
    EXPECT_EQ(p.KebNumEdit1->Text(), "12");
    EXPECT_EQ(p.RzDateTimeEdit1->Data(), TDateTime::EncodeDate(2024, 3, 15));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM URMARIRE"), urme) << "opening wrote";

    p.KebNumEdit1->SetText("");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE HCL_URGENTA_NR IS NULL AND HCL_URGENTA_DATA = "
                    "'2024-03-15'"),
              1);
    // A default-constructed date stands for "no date" and must reach the column as NULL.
    p.RzDateTimeEdit1->SeteazaData({});
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE HCL_URGENTA_DATA IS NULL"), 1);
    p.KebNumEdit1->SetText("7");
    EXPECT_EQ(numar("SELECT HCL_URGENTA_NR FROM CONFIGURARE"), 7);
}

// First adds an activity through the dialog, including a refused empty name, then gives it hours
// worked and tries to delete it. The deletion must fail in the database and leave both the row and
// the page's list as they were.
TEST_F(Publicare, ActivitiesAreStoredInCapitalsAndOneWithHoursWorkedIsKept)
{
    TConfigFrame_HCL_ListaActivitatilorPrestate p;
    p.InitializareFrame();
    const int inainte = p.Randuri.Count();
    LaDialog<TAdaugaActivitatePrestata>([](TAdaugaActivitatePrestata &d) {
        EXPECT_EQ(d.windowTitle(), "Adauga activitate");
        // Pressed with the name still empty: the dialog refuses with a message and stays open, so
        // the second press can save.
        Clic(d.RzBitBtn1);
        d.RzEdit1->setText("curatenie");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati introdus denumirea activitatii!"});
    ASSERT_EQ(p.Randuri.Count(), inainte + 1);
    const int id = static_cast<int>(numar("SELECT ID_ACTIVITATE FROM ACTIVITATI_PRESTATE WHERE DENUMIRE = 'CURATENIE'"));
    // The hours row refers to a person as well as to an activity, so a real person is inserted
    // first and its new id kept.
    TListaPERSOANE persoane(false);
    auto persoana = std::make_shared<TPERSOANE>();
    persoana->InitializarePozitieNoua();
    persoana->NUME = "Pop";
    persoana->PRENUME = "Ion";
    int idPersoana = -1;
    ScrieDirect([&](db::Query &q) { idPersoana = persoane.FaInsert(persoana, q); });
    // The first arg fills %1, the activity, and the second fills %2, the person, although %2 comes
    // first in the text.
    A->Exec(QStringLiteral("INSERT INTO ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE, ID_PERSOANA, ID_ACTIVITATE, "
                           "DATA, NR_ORE, UTILIZATOR, CALCULATOR) VALUES (9500, %2, %1, '02.03.2023', 3, 'ana', 'PC')")
                .arg(id)
                .arg(idPersoana));
    int i = 0;
    while (p.VTGetText(i, 0) != "CURATENIE")
        ++i;
    p.Lista().Selecteaza(i);
    // Drops the empty-name message recorded earlier, so that the count of two below covers the
    // deletion alone.
    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(p.RzBitBtn3);
    const auto &afisate = mesaje.Inregistrator.Afisate();
    // The question comes first and, after "Da", the error from the refused delete.
    ASSERT_EQ(afisate.size(), 2);
    EXPECT_EQ(afisate[0].Text, "Sunteti pe cale sa stergeti activitatea: CURATENIE.\r\n\r\nSigur doriti acest lucru?");
    EXPECT_EQ(afisate[1].Tip, TipMesaj::Eroare);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ACTIVITATI_PRESTATE WHERE DENUMIRE = 'CURATENIE'"), 1);
    EXPECT_EQ(p.Randuri.Count(), inainte + 1);
    // A failed delete must also end its transaction, or later writes would run inside it.
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(Publicare, TheHeatingViewerListsTheNewestScaleFirstWithItsBrackets)
{
    TConfigFrame_HCL_Incalzire p;
    p.InitializareFrame();
    ASSERT_EQ(p.Scale.size(), 3u);
    // Three scales are loaded and the ids run from 3 down to 1, so index 0 is the newest.
    EXPECT_EQ(p.Scale[0]->ID_CFG_AJUTOR_INCALZIRE, 3);
    EXPECT_EQ(p.Scale[2]->ID_CFG_AJUTOR_INCALZIRE, 1);
    EXPECT_TRUE(p.Intervale.empty()) << "no scale selected, no brackets";
    EXPECT_EQ(p.VT1GetText(0, 1), "---");
    // A column outside those the list knows is an error and not an empty text.
    EXPECT_THROW(p.VT1GetText(0, 3), EroareAplicatie);
    p.Lista1().Selecteaza(0);
    EXPECT_EQ(p.Intervale.size(), 10u);
    EXPECT_EQ(p.Lista2().Model().rowCount(), 10);
    // Selecting row -1 clears the selection, and the brackets of the former scale must go with it.
    p.Lista1().Selecteaza(-1);
    EXPECT_TRUE(p.Intervale.empty());

    p.Lista1().Selecteaza(0);
    p.resize(1100, 500);
    p.show();
    QDir().mkpath(QStringLiteral(VELOR_BUILD_DIR "/screenshots"));
    EXPECT_TRUE(p.grab().save(QStringLiteral(VELOR_BUILD_DIR "/screenshots/configurare_incalzire.png")));
}
