/*
 * Checks the two configuration pages that save while the user types, with no save button. Each
 * test prepares the CONFIGURARE row, opens a page through InitializareFrame, changes an edit or a
 * tick, and then reads the table to see what was written. The settings kept in memory in
 * ConfigurariAlternativ must follow the same changes. A second page opened at the end shows that
 * the stored values come back as they should.
 */
#include "BazaConfigurare.h"

#include "configuration/ValoriHclG.h"
#include "configuration/ui/UHcl.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QPushButton>

using testconfig::BazaConfigurare;

class Hcl : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("UPDATE CONFIGURARE SET AN_CURENT = 2031");
        // The chosen year must have no row of its own, or the first change would update a row
        // instead of inserting one.
        A->Sterge("CFG_HCL", "DELETE FROM CFG_HCL WHERE AN_CURENT = 2031");
    }
    void TearDown() override
    {
        // The settings are a global object, so they are dropped here and do not reach the next
        // test.
        ConfigurariAlternativ.reset();
        BazaConfigurare::TearDown();
    }

    void incarcaAlternativ()
    {
        // To be called after the test's own UPDATE, so that the copy in memory starts out equal to
        // the table.
        GlobalTR->StartTransaction();
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        ConfigurariAlternativ->Populeaza(*GlobalQ);
        GlobalTR->Commit();
    }
};

TEST_F(Hcl, AYearWithoutARowShowsZerosAndTheFirstChangeInsertsEveryColumn)
{
    ASSERT_EQ(CampuriHclG().size(), 29u);
    TConfigFrame_HCL_G p;
    p.InitializareFrame();
    EXPECT_EQ(p.an_curent, 2031);
    ASSERT_EQ(p.Edituri.size(), 29u);
    EXPECT_EQ(p.Edit("GATER")->AsCurrency(), Currency());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2031"), 0) << "opening wrote";

    // Setting the text is enough to write. The new row must carry 0 in the columns not touched,
    // not NULL, which the conditions on CLADIRI and DEPOZITE_BANCARE would not match.
    p.Edit("GATER")->SetText("1");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2031 AND GATER = 1 AND CLADIRI = 0 AND "
                    "DEPOZITE_BANCARE = 0"),
              1);
    p.Edit("GATER")->SetText("12");
    // The edit takes a decimal comma: "3000,5" is stored as 3000.5 and shown by a new page as
    // "3000,50". The row inserted by the first change is updated, so the count for the year stays
    // 1.
    p.Edit("DEPOZITE_BANCARE")->SetText("3000,5");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE AN_CURENT = 2031"), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_HCL WHERE GATER = 12 AND DEPOZITE_BANCARE = 3000.5"), 1);
    p.Edit("GATER")->SetText("");
    EXPECT_EQ(numar("SELECT GATER FROM CFG_HCL WHERE AN_CURENT = 2031"), 0) << "a cleared edit stores 0";

    TConfigFrame_HCL_G din_nou;
    din_nou.InitializareFrame();
    EXPECT_EQ(din_nou.Edit("DEPOZITE_BANCARE")->Text(), "3000,50");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

TEST_F(Hcl, BothCertificatePeriodsEmptyAreSetToThreeOnTheFirstVisit)
{
    // One period is NULL and the other 0 on purpose: both count as empty.
    A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = NULL, NR_LUNI_VAL_ADV_F_MUNCA = 0, "
            "VARSTA_MINIMA_MUNCA = 18");
    incarcaAlternativ();
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Este prima accesare a acestei pagini"));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE NR_LUNI_VAL_ADV_FINANTE = 3 AND "
                    "NR_LUNI_VAL_ADV_F_MUNCA = 3"),
              1);
    EXPECT_EQ(ConfigurariAlternativ->NR_LUNI_VAL_ADV_F_MUNCA, 3);

    // one period alone at 0 is left so, and stored as NULL
    mesaje.Inregistrator.Goleste();
    // The other period is still 3, so only one is empty. The new page opened below must then
    // neither fill in 3 again nor show its message.
    p.RzNumericEdit2->SetText("0");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE NR_LUNI_VAL_ADV_F_MUNCA IS NULL"), 1);
    TConfigFrame_AlteConfigurari din_nou;
    din_nou.InitializareFrame();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(din_nou.KebNumEdit1->Text(), "18");
}

TEST_F(Hcl, ClearingTheMinimumAgeStoresNullAndTicksReachTheProgramAtOnce)
{
    A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 6, NR_LUNI_VAL_ADV_F_MUNCA = 2, "
            "VARSTA_MINIMA_MUNCA = 18, FISA_CALCUL_VMG_AUTOMAT = 'N'");
    incarcaAlternativ();
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    p.KebNumEdit1->SetText("");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE VARSTA_MINIMA_MUNCA IS NULL"), 1);
    // An empty age is NULL in the table and -1 in memory.
    EXPECT_EQ(ConfigurariAlternativ->VARSTA_MINIMA_MUNCA, -1);

    p.RzCheckBox3->setChecked(true);
    EXPECT_EQ(ConfigurariAlternativ->FISA_CALCUL_VMG_AUTOMAT, "D");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE FISA_CALCUL_VMG_AUTOMAT = 'D'"), 1);
    // The tick is turned over from whatever state it had, and the value in memory is compared with
    // the new state.
    p.RzCheckBox5->setChecked(!p.RzCheckBox5->isChecked());
    EXPECT_EQ(ConfigurariAlternativ->SUPL_CU_ANCHETE_ASOC_AUTOMAT, p.RzCheckBox5->isChecked());

    TConfigFrame_AlteConfigurari din_nou;
    din_nou.InitializareFrame();
    EXPECT_TRUE(din_nou.KebNumEdit1->Text().isEmpty());
    EXPECT_TRUE(din_nou.RzCheckBox3->isChecked());
    EXPECT_EQ(din_nou.RzNumericEdit1->Text(), "6");
}
