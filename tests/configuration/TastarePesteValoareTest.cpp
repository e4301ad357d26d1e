// A clerk clicks into a setting that holds a value and types over it: the page, which saves at every keystroke,
// stores what was typed, wherever the click fell.
#include "BazaConfigurare.h"

#include "configuration/ui/UHcl.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QCheckBox>

using testconfig::BazaConfigurare;

namespace tastareconfig {

class TastarePesteValoare : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_F_MUNCA = 6, VARSTA_MINIMA_MUNCA = 16");
        GlobalTR->StartTransaction();
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        ConfigurariAlternativ->Populeaza(*GlobalQ);
        GlobalTR->Commit();
    }
    void TearDown() override
    {
        ConfigurariAlternativ.reset();
        BazaConfigurare::TearDown();
    }

    QString stocat(const char *coloana)
    {
        return testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM CONFIGURARE").arg(coloana)).value(0);
    }
};

TEST_F(TastarePesteValoare, ASettingClickedAnywhereAndTypedOverStoresWhatWasTyped)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TConfigFrame_AlteConfigurari p;
    p.InitializareFrame();
    latimi::Afiseaza(p);
    struct Caz
    {
        TKebNumEdit *edit;
        const char *coloana;
        QString scris;
    } cazuri[] = {{p.RzNumericEdit2, "NR_LUNI_VAL_ADV_F_MUNCA", "3"}, {p.KebNumEdit1, "VARSTA_MINIMA_MUNCA", "17"}};
    for (const Caz &c : cazuri)
        for (const int x : {4, c.edit->width() - 4}) {
            SCOPED_TRACE(std::string(c.coloana) + " clicked at x " + std::to_string(x));
            p.RzCheckBox1->setFocus();
            ecran::Clic(c.edit, QPoint(x, c.edit->height() / 2));
            ecran::Scrie(c.scris);
            EXPECT_EQ(c.edit->Text(), c.scris);
            EXPECT_EQ(stocat(c.coloana), c.scris);
            // the next round types over something else
            c.edit->SetText(QStringLiteral("12"));
        }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

} // namespace tastareconfig
