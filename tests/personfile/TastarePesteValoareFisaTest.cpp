// A clerk ticks an income of section H, clicks into its amount (0,00) and types: the person file stores what
// she typed, wherever the click fell, and the family's total follows it.
#include "tests/casemodel/FixturaModel.h"

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace tastarefisa {

using namespace testmodel;

using ecran::InVedere;

// Drives the whole person file with real clicks and keys, then follows one amount from its box to
// the family total and to the database row.
class TastarePesteValoareFisa : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        IdUtilizatorLogat = -1;
    }

    MesajeInregistrate mesaje;
};

TEST_F(TastarePesteValoareFisa, ATickedIncomeClickedAnywhereAndTypedOverIsStoredAsTyped)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    // The element supplies both names used below: Cod for the tick and Valoare() for its amount
    // box.
    const ElementeSectiuneaH::Element &pensie = *ElementeSectiuneaH::Cauta(QStringLiteral("H5_1"));
    // Each pass opens a new form and stores a new person, so the second click position does not
    // start from the first one's amount.
    for (const bool dreapta : {false, true}) {
        SCOPED_TRACE(dreapta ? "right part" : "left part");
        TFisaPersonala f;
        f.InitializareForm(-1);
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        d.Edit("A1Nume")->setText(dreapta ? QStringLiteral("Dreapta") : QStringLiteral("Stanga"));
        auto *bifa = static_cast<QCheckBox *>(d.Control(pensie.Cod));
        InVedere(bifa);
        ecran::Clic(bifa, QPoint(8, bifa->height() / 2));
        ASSERT_TRUE(bifa->isChecked());
        auto *valoare = static_cast<TKebNumEdit *>(d.Control(pensie.Valoare()));
        InVedere(valoare);
        ASSERT_TRUE(valoare->isVisible());
        EXPECT_EQ(valoare->Text(), QStringLiteral("0,00"));
        // Clicks 4 pixels from one edge or the other. The digits must replace the 0,00 in both
        // cases; if the cursor merely landed beside it, 800 would be mixed into the old text.
        ecran::Clic(valoare, QPoint(dreapta ? valoare->width() - 4 : 4, valoare->height() / 2));
        ecran::Scrie(QStringLiteral("800"));
        // The box still shows the bare digits while being typed in, whereas the total is already
        // updated and formatted, before the box is left.
        EXPECT_EQ(valoare->Text(), QStringLiteral("800"));
        EXPECT_EQ(d.RzEdit1->text(), QStringLiteral("800,00")) << "Venit lunar total al familiei";

        ecran::Clic(f.RzBitBtn1);
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(numar(QStringLiteral("SELECT H5_1_VALOARE FROM PERSOANE_H5 WHERE ID_PERSOANA = %1")
                            .arg(f.id_persoana_out)),
                  800);
    }
}

} // namespace tastarefisa
