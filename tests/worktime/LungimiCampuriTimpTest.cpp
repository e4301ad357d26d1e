// A case-file number typed past what its column holds: the box stops at the column's digits, so that the
// number taken is the number shown, never one wrapped around an integer.
#include "BazaGradinita.h"

#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"
#include "worktime/ui/UCereInfoDosar.h"

#include <QDateEdit>
#include <QPushButton>

using namespace testgradinita;

namespace {

class LungimiCampuriTimp : public BazaGradinita
{
};

TEST_F(LungimiCampuriTimp, TheCaseFileNumberTakesTheDigitsItsColumnHoldsAndKeepsWhatItShows)
{
    TCereInfoDosar d;
    d.InitializareForm(QStringLiteral("SUPLIMENTPRESCOLAR"));
    ecran::Activeaza(&d);
    ecran::Clic(d.KebNumEdit1);
    ecran::Tasta(Qt::Key_A, Qt::ControlModifier);   // over the number offered
    ecran::Scrie(QStringLiteral("987654321012345"));
    EXPECT_EQ(d.KebNumEdit1->Text(), QStringLiteral("987654321"));
    d.RzDateTimeEdit1->setDate(QDate(2023, 4, 3));
    ecran::Clic(d.BtnOK);
    ASSERT_EQ(d.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    EXPECT_EQ(d.NrDosar, 987654321);
}

} // namespace
