#include "BazaConfigurare.h"

#include "configuration/ui/UHcl.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/db/Error.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>

using testconfig::BazaConfigurare;

// The "Alte configurari" page of one workstation while an administrator saves settings on another.
class AlteConfigurari : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 6, NR_LUNI_VAL_ADV_F_MUNCA = 6, "
                "VARSTA_MINIMA_MUNCA = 18, NUME_IN_CLAR_CERERE = 'N', NUME_IN_CLAR_ANCHETA = 'N', "
                "FISA_CALCUL_VMG_AUTOMAT = 'N', VALIDEZ_NR_DOSAR = 'N', SUPL_CU_ANCHETE_ASOC_AUTOMAT = 'N', "
                "UTILIZATOR = 'ana', CALCULATOR = 'PC'");
        // this workstation's start-up copy
        GlobalTR->StartTransaction();
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        ConfigurariAlternativ->Populeaza(*GlobalQ);
        GlobalTR->Commit();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        A->Activeaza();
    }
    void TearDown() override
    {
        ConfigurariAlternativ.reset();
        B.reset();
        BazaConfigurare::TearDown();
    }

    QString stocat(const char *coloana)
    {
        return testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM CONFIGURARE").arg(coloana)).value(0);
    }

    std::unique_ptr<testdate::Statie> B;
};

TEST_F(AlteConfigurari, ThePageShowsTheStoredSettingsAndATickWritesOnlyItself)
{
    // the administrator's settings saved after this program started
    B->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_F_MUNCA = 12, VALIDEZ_NR_DOSAR = 'D', UTILIZATOR = 'admin', "
            "CALCULATOR = 'PC2'");
    ASSERT_EQ(ConfigurariAlternativ->NR_LUNI_VAL_ADV_F_MUNCA, 6) << "the start-up copy is older";
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    EXPECT_EQ(p.RzNumericEdit2->Text(), "12");
    EXPECT_TRUE(p.RzCheckBox4->isChecked());

    p.RzCheckBox3->setChecked(true);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_F_MUNCA"), "12");
    EXPECT_EQ(stocat("VALIDEZ_NR_DOSAR"), "D");
    EXPECT_EQ(stocat("FISA_CALCUL_VMG_AUTOMAT"), "D");
    EXPECT_EQ(stocat("VARSTA_MINIMA_MUNCA"), "18");
    // the rest of this program decides with what is stored
    EXPECT_EQ(ConfigurariAlternativ->NR_LUNI_VAL_ADV_F_MUNCA, 12);
    EXPECT_EQ(ConfigurariAlternativ->VALIDEZ_NR_DOSAR, "D");
    EXPECT_EQ(ConfigurariAlternativ->FISA_CALCUL_VMG_AUTOMAT, "D");
}

TEST_F(AlteConfigurari, ASettingSavedMeanwhileElsewhereIsKeptOrRefusedNeverUndone)
{
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    ASSERT_EQ(p.RzNumericEdit2->Text(), "6");

    // changed there while the page stays open here: another setting's save keeps it and shows it
    B->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_F_MUNCA = 12, UTILIZATOR = 'admin', CALCULATOR = 'PC2'");
    p.RzCheckBox1->setChecked(true);
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_F_MUNCA"), "12");
    EXPECT_EQ(stocat("NUME_IN_CLAR_CERERE"), "D");
    EXPECT_EQ(p.RzNumericEdit2->Text(), "12");
    EXPECT_EQ(ConfigurariAlternativ->NR_LUNI_VAL_ADV_F_MUNCA, 12);

    // changed there and here: refused with the conflict text, nothing written, and the page shows what
    // is stored, so that the next keystroke is not typed onto a value that is not
    B->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 9, UTILIZATOR = 'admin', CALCULATOR = 'PC2'");
    mesaje.Inregistrator.Goleste();
    p.RzNumericEdit1->SetText("4");
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{db::MesajConflict()});
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "9");
    EXPECT_EQ(p.RzNumericEdit1->Text(), "9");
    EXPECT_EQ(ConfigurariAlternativ->NR_LUNI_VAL_ADV_FINANTE, 9);
    // the page now holds the stored version: the clerk's next change goes through
    mesaje.Inregistrator.Goleste();
    p.RzNumericEdit1->SetText("4");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "4");

    // opened again, the page shows the stored value and saves the clerk's next change
    TConfigFrame_AlteConfigurari din_nou;
    din_nou.InitializareFrame();
    EXPECT_EQ(din_nou.RzNumericEdit1->Text(), "4");
    mesaje.Inregistrator.Goleste();
    din_nou.RzNumericEdit1->SetText("5");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "5");
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_F_MUNCA"), "12");
}

// Opened twice on a new database: the first sets the periods and says so; the second says nothing and
// shows them; each then saves its own change over the other's without a refusal.
TEST_F(AlteConfigurari, TheFirstVisitsSetupIsDoneAndToldOnceForTwoWorkstations)
{
    A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = NULL, NR_LUNI_VAL_ADV_F_MUNCA = NULL");
    TConfigFrame_AlteConfigurari aici;
    aici.InitializareFrame();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Este prima accesare"));
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "3");

    mesaje.Inregistrator.Goleste();
    TConfigFrame_AlteConfigurari acolo;
    acolo.InitializareFrame();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(acolo.RzNumericEdit1->Text(), "3");
    // the first page's clerk changes the finance period; the second page's ticks a box: both stored
    aici.RzNumericEdit1->SetText("6");
    acolo.RzCheckBox2->setChecked(true);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "6");
    EXPECT_EQ(stocat("NUME_IN_CLAR_ANCHETA"), "D");
    EXPECT_EQ(acolo.RzNumericEdit1->Text(), "6") << "a save shows the settings stored meanwhile";
}

TEST_F(AlteConfigurari, TypingDigitByDigitKeepsTheEditsTextWhileEachDigitIsSaved)
{
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    p.KebNumEdit1->SetText("");
    p.KebNumEdit1->SetText("2");
    p.KebNumEdit1->SetText("21");
    EXPECT_EQ(p.KebNumEdit1->Text(), "21");
    EXPECT_EQ(stocat("VARSTA_MINIMA_MUNCA"), "21");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

TEST_F(AlteConfigurari, TheProgramsReadersTakeInTheSettingsSavedOnAnotherWorkstation)
{
    ASSERT_EQ(ConfigurariAlternativ->Actuale().VALIDEZ_NR_DOSAR, "N");
    B->Exec("UPDATE CONFIGURARE SET VALIDEZ_NR_DOSAR = 'D', FISA_CALCUL_VMG_AUTOMAT = 'D', NUME_IN_CLAR_CERERE = 'D', "
            "NR_LUNI_VAL_ADV_F_MUNCA = NULL, UTILIZATOR = 'admin', CALCULATOR = 'PC2'");
    const TConfigurariAlternativ &c = ConfigurariAlternativ->Actuale();
    EXPECT_EQ(c.VALIDEZ_NR_DOSAR, "D");
    EXPECT_EQ(c.FISA_CALCUL_VMG_AUTOMAT, "D");
    EXPECT_EQ(c.NUME_IN_CLAR_CERERE, "D");
    EXPECT_EQ(c.NR_LUNI_VAL_ADV_F_MUNCA, 0);
    EXPECT_EQ(c.VARSTA_MINIMA_MUNCA, 18);
}

// A change handler that finds nothing changed (a box ticked and unticked again, a number typed as it
// was) sends nothing, so that another workstation's settings saved meanwhile are neither written over
// nor a cause of refusal; a setting another page of this workstation saved does not stop the next one.
TEST_F(AlteConfigurari, NothingChangedSendsNothingAndAnotherPagesSaveStopsNothing)
{
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    B->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 9, VALIDEZ_NR_DOSAR = 'D', UTILIZATOR = 'admin', "
            "CALCULATOR = 'PC2'");
    A->Activeaza();
    const uint64_t inainte = A->DM->DB.StatementCount();
    p.AmSchimbatCeva();
    p.RzNumericEdit2->SetText("6");
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "9");
    EXPECT_EQ(stocat("VALIDEZ_NR_DOSAR"), "D");

    // the institution's telephone, saved as typed on its own page of this workstation
    A->Exec("UPDATE CONFIGURARE SET TELEFON = '0254', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    p.RzCheckBox3->setChecked(true);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("FISA_CALCUL_VMG_AUTOMAT"), "D");
    EXPECT_EQ(stocat("TELEFON"), "0254");
    EXPECT_EQ(stocat("NR_LUNI_VAL_ADV_FINANTE"), "9");
    EXPECT_EQ(p.RzNumericEdit1->Text(), "9") << "the save shows what was stored meanwhile";
    EXPECT_TRUE(p.RzCheckBox4->isChecked());
}
