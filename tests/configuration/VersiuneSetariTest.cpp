#include "BazaConfigurare.h"

#include "configuration/ui/UHcl.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>

using testconfig::BazaConfigurare;

namespace {

class VersiuneSetari : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 6, NR_LUNI_VAL_ADV_F_MUNCA = 6, "
                "VARSTA_MINIMA_MUNCA = 18, NUME_IN_CLAR_CERERE = 'N', NUME_IN_CLAR_ANCHETA = 'N', "
                "FISA_CALCUL_VMG_AUTOMAT = 'N', VALIDEZ_NR_DOSAR = 'N', SUPL_CU_ANCHETE_ASOC_AUTOMAT = 'N', "
                "UTILIZATOR = 'ana', CALCULATOR = 'PC'");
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

} // namespace

// A change handler that finds nothing changed (a box ticked and unticked again, a number typed as it
// was) sends nothing, so that another workstation's settings saved meanwhile are neither written over
// nor a cause of refusal; a setting another page of this workstation saved does not stop the next one.
TEST_F(VersiuneSetari, NothingChangedSendsNothingAndAnotherPagesSaveStopsNothing)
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
