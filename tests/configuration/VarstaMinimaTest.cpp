// "Varsta minima (ani)" takes an age: two digits, no minus; an age stored before the bound still shows whole and a
// change of another setting leaves it as stored.
#include "BazaConfigurare.h"

#include "configuration/ui/UHcl.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "tests/support/ui/Ecran.h"

#include <QCheckBox>

using testconfig::BazaConfigurare;

namespace varstaminima {

class VarstaMinima : public BazaConfigurare
{
protected:
    // The age goes into the SQL unquoted, so it must be a plain number. The global settings are
    // loaded after the UPDATE and before the page is built, so the page opens on the age just
    // stored.
    void deschide(const char *varsta)
    {
        A->Exec(QStringLiteral("UPDATE CONFIGURARE SET VARSTA_MINIMA_MUNCA = %1, NR_LUNI_VAL_ADV_FINANTE = 6, "
                               "NR_LUNI_VAL_ADV_F_MUNCA = 6, UTILIZATOR = 'ana', CALCULATOR = 'PC'")
                    .arg(QLatin1String(varsta)));
        GlobalTR->StartTransaction();
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        ConfigurariAlternativ->Populeaza(*GlobalQ);
        GlobalTR->Commit();
        p = std::make_unique<TConfigFrame_AlteConfigurari>();
        p->InitializareFrame();
    }
    void TearDown() override
    {
        // The page goes first, while the settings and the database still exist.
        p.reset();
        ConfigurariAlternativ.reset();
        BazaConfigurare::TearDown();
    }
    // Reads the row, not the page, so a test can tell what was saved from what is shown; with no
    // row it gives an empty string.
    QString stocat() { return testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT VARSTA_MINIMA_MUNCA FROM CONFIGURARE")).value(0); }

    std::unique_ptr<TConfigFrame_AlteConfigurari> p;
};

TEST_F(VarstaMinima, TypingTakesTwoDigitsAndAMinusIsRefusedWithAWord)
{
    deschide("18");
    ecran::Activeaza(p.get());
    ecran::Clic(p->KebNumEdit1);
    // Ctrl+A selects the 18 so that typing replaces it: 1 and 2 fill the two places, 3 to 8 are
    // dropped without a message.
    ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
    ecran::Scrie(QStringLiteral("12345678"));
    EXPECT_EQ(p->KebNumEdit1->Text(), QStringLiteral("12"));
    EXPECT_EQ(stocat(), QStringLiteral("12"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());

    // With the 12 selected, an accepted minus would replace it; 12 must survive both on screen and
    // in the row.
    ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
    ecran::Scrie(QStringLiteral("-"));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{TKebNumEditLimitat::MesajMinus()});
    EXPECT_EQ(p->KebNumEdit1->Text(), QStringLiteral("12"));
    EXPECT_EQ(stocat(), QStringLiteral("12"));
}

TEST_F(VarstaMinima, AnAgeStoredBeforeTheBoundShowsWholeAndAnotherChangeKeepsIt)
{
    deschide("12345678");
    EXPECT_EQ(p->KebNumEdit1->Text(), QStringLiteral("12345678"));
    // This saves through another setting; the eight-digit age must not be cut or reported on the
    // way.
    p->RzCheckBox3->setChecked(true);
    EXPECT_EQ(stocat(), QStringLiteral("12345678"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
}

} // namespace varstaminima
