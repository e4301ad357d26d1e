/*
 * Triggers the menu actions of the persons window and checks which dialogs and previews follow,
 * without putting any on screen. It works through two global hooks, one that runs modal dialogs
 * and one that shows report previews, which each test replaces with lambdas that record the calls.
 * The persons' data is composed and committed through GlobalTR before the window is built. The
 * teardown puts working hooks back.
 */
#include "tests/reports/BazaAnexe.h"

#include "app/PasiIncarcare.h"
#include "app/UListaPersoane.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

using namespace testanexe;

namespace {

class MeniuAnexe : public BazaAnexe
{
protected:
    // The lambdas capture local variables of the test by reference, so they must be gone once the
    // test body has returned; a later call would write to dead variables.
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        BazaAnexe::TearDown();
    }
};

} // namespace

TEST_F(MeniuAnexe, ThePersonsWindowOpensTheMonthlyAnnexes)
{
    lunaInchisa(202401);
    incarca();
    GlobalTR->StartTransaction();
    CompuneInformatiilePersoanelor();
    GlobalTR->Commit();

    QStringList deschise;
    int tip = 0;
    // Answers Rejected without calling exec(), so no dialog waits for input. TipRaport is copied
    // here, while the dialog is certain to exist.
    ArataFereastraModala = [&](QDialog &d) {
        deschise << d.objectName();
        if (auto *a = dynamic_cast<TRaport_Incalzire_Anexa1b *>(&d))
            tip = a->TipRaport;
        return int(QDialog::Rejected);
    };
    int previzualizari = 0;
    ArataPrevizualizareRaport = [&](const report::Report &, QWidget *) { ++previzualizari; };

    TListaPersoane w;
    for (const char *n : {"Anexa5_1", "Anexa6_1", "Anexa14_1", "Anexa3_1", "Anexa4_1", "Anexa1c_1", "Centralizat1",
                          "RaportStatistic1"}) {
        QAction *a = w.findChild<QAction *>(QLatin1String(n));
        // Fatal, because the pointer is used right after; the streamed name tells which action is
        // missing.
        ASSERT_NE(a, nullptr) << n;
        EXPECT_TRUE(a->isEnabled()) << n;
        a->trigger();
    }
    // The names must come in the order of the loop, one for each action. Anexa1c_1 opens the
    // Anexa1b dialog, so its name alone does not tell the variant; the recorded type, 3, does.
    EXPECT_EQ(deschise, QStringList({"Anexa5", "Anexa6", "Anexa14", "Raport_ASF_Anexa3", "Raport_ASF_Anexa4",
                                     "Raport_Incalzire_Anexa1b", "Raport_Form_ExportCentralizat", "Raport_Statistic1"}));
    EXPECT_EQ(tip, 3);

    // Annex 7 is not shown: its preview opens directly
    w.findChild<QAction *>(QStringLiteral("Anexa7_1"))->trigger();
    // Still the eight dialogs of the loop, while the preview counter has gone from 0 to 1.
    EXPECT_EQ(deschise.size(), 8);
    EXPECT_EQ(previzualizari, 1);
    // so does the list of registered persons
    w.findChild<QAction *>(QStringLiteral("ListaPersoanelorInregistrate1"))->trigger();
    EXPECT_EQ(previzualizari, 2);
    // and the monthly closing is a window of its own
    QAction *inchidere = w.findChild<QAction *>(QStringLiteral("InchidereLuna1"));
    // trigger() does nothing on a disabled action, so the state is checked first; the && keeps a
    // null pointer from being used.
    ASSERT_TRUE(inchidere && inchidere->isEnabled());
    inchidere->trigger();
    EXPECT_EQ(deschise.last(), "InchidereLuna");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("\n").toStdString();
}

// Both open for the clerk: chosen month (and delegate and number), then the preview.
TEST_F(MeniuAnexe, TheCommunityWorkSituationAndTheAsfRegisterOpenInPreviewMode)
{
    // RDB$DATABASE holds a single row, so the SELECT yields one record, or none when a report with
    // this name is already there. The insert can therefore run whether or not the base data
    // includes it.
    A->Exec(QStringLiteral("INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, ID_FUNCTIONAR_1, "
                           "ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) SELECT GEN_ID(G_ID_RAPORT, 1), "
                           "'Persoanele apte de munca si activitatile prestate pentru luna ...', 2, 1, 2, 3, 'ana', 'PC' "
                           "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SEMNATURI_PE_RAPOARTE WHERE DENUMIRE_RAPORT "
                           "= 'Persoanele apte de munca si activitatile prestate pentru luna ...')"));
    A->Exec(QStringLiteral("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                           "VALUES (7, 'Zaharia', 'Ana', '2700101223344', 'ana', 'PC')"));
    incarca();
    GlobalTR->StartTransaction();
    CompuneInformatiilePersoanelor();
    GlobalTR->Commit();

    QStringList deschise;
    // Plays the clerk: fills in the dialog and calls its button handler directly. As exec() never
    // runs, the value handed back is whatever the handler left in result(), which is 0 if it did
    // not finish the dialog.
    ArataFereastraModala = [&](QDialog &d) {
        deschise << d.objectName();
        if (auto *s = dynamic_cast<TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate *>(&d)) {
            s->RzComboBox1->setCurrentIndex(10);
            s->RzBitBtn1Click();
        } else if (auto *r = dynamic_cast<TRaport_Anexa4 *>(&d)) {
            // Combo indexes count from 0, so this picks the fourth entry, and the second delegate
            // below.
            r->RzComboBox1->setCurrentIndex(3);
            r->ComboDelegati->setCurrentIndex(1);
            r->RzEdit1->setText(QStringLiteral("5"));
            r->RzBitBtn1Click();
        }
        return d.result();
    };
    int previzualizari = 0;
    ArataPrevizualizareRaport = [&](const report::Report &, QWidget *) { ++previzualizari; };

    TListaPersoane w;
    for (const char *n : {"PersoaneApteDeMunca1", "BorderouASF1"}) {
        QAction *a = w.findChild<QAction *>(QLatin1String(n));
        ASSERT_NE(a, nullptr) << n;
        EXPECT_TRUE(a->isEnabled()) << n;
        a->trigger();
    }
    EXPECT_EQ(deschise, QStringList({"Raport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate", "Raport_Anexa4"}));
    // One preview for each dialog, so both handlers accepted the values they were given.
    EXPECT_EQ(previzualizari, 2);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("\n").toStdString();
}
