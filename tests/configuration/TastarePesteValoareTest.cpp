// A clerk clicks into a setting that holds a value and types over it: what she typed is stored, wherever the
// click fell; on a page that saves at every keystroke and in a dialog, a date typed over a date included.
#include "BazaConfigurare.h"

#include "configuration/ui/ElementeFormular.h"
#include "configuration/ui/UHcl.h"
#include "configuration/ui/UValoriSalariale.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using testconfig::BazaConfigurare;

namespace tastareconfig {

class TastarePesteValoare : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        // Written before Populeaza reads the row, so that the page opens with 6 and 16 in its
        // fields and there is something to type over.
        A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_F_MUNCA = 6, VARSTA_MINIMA_MUNCA = 16");
        GlobalTR->StartTransaction();
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        ConfigurariAlternativ->Populeaza(*GlobalQ);
        GlobalTR->Commit();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the object built on top of the base goes
        // before the base does.
        ConfigurariAlternativ.reset();
        BazaConfigurare::TearDown();
    }

    QString stocat(const char *coloana)
    {
        // A column name cannot be bound as a query parameter, so it is pasted into the text; pass
        // column names written in the test.
        return testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM CONFIGURARE").arg(coloana)).value(0);
    }
};

TEST_F(TastarePesteValoare, ASettingClickedAnywhereAndTypedOverStoresWhatWasTyped)
{
    // When this answers false the test ends here and counts as passed, without having checked a
    // field.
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
            // Focus goes elsewhere first, so the click has to bring it into the field again in
            // each of the four rounds: two fields, each clicked near its left and its right edge.
            p.RzCheckBox1->setFocus();
            ecran::Clic(c.edit, QPoint(x, c.edit->height() / 2));
            ecran::Scrie(c.scris);
            EXPECT_EQ(c.edit->Text(), c.scris);
            // Read straight after the typing, with no button pressed, because this page saves as
            // the keys arrive.
            EXPECT_EQ(stocat(c.coloana), c.scris);
            // the next round types over something else
            c.edit->SetText(QStringLiteral("12"));
        }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

TEST_F(TastarePesteValoare, TheMinimumWageDialogTakesADateAndAnAmountTypedOverWhatItShowed)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TConfigFrame_SalariulMinimBrut p;
    LaDialog<TConfig_AdaugaSalarMinim>([](TConfig_AdaugaSalarMinim &d) {
        // Starts from 17 December so that the typed 1 January changes both day and month; a date
        // left half replaced would not compare equal.
        d.Start->Camp->SeteazaData(TDateTime::EncodeDate(2026, 12, 17));
        d.RzEdit1->setText(QStringLiteral("H.G. 1/2026"));
        latimi::Afiseaza(d);
        // "Data start" clicked in its day
        auto *data = d.Start->Camp->findChild<QLineEdit *>();
        // One digit's width plus 3 pixels puts the click inside the two-digit day whatever the
        // font.
        ecran::Clic(data, QPoint(data->fontMetrics().horizontalAdvance(QLatin1Char('1')) + 3, data->height() / 2));
        ecran::Scrie(QStringLiteral("01012026"));
        EXPECT_EQ(d.Start->Data(), TDateTime::EncodeDate(2026, 1, 1));
        // the wage holding 0,00, clicked after its decimals
        ASSERT_EQ(d.KebNumEdit1->Text(), QStringLiteral("0,00"));
        ecran::Clic(d.KebNumEdit1, QPoint(d.KebNumEdit1->width() - 4, d.KebNumEdit1->height() / 2));
        ecran::Scrie(QStringLiteral("4050"));
        EXPECT_EQ(d.KebNumEdit1->Text(), QStringLiteral("4050"));
        ecran::Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    // Both typed values must sit in the same new row, the amount as a number and the date as a
    // date.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM FORMULE_SALAR_MINIM WHERE VALOARE = 4050 AND DATA_START = '2026-01-01'"), 1);
}

} // namespace tastareconfig
