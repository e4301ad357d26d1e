// The mouse wheel over a combo box or spin box without the focus scrolls the page and leaves the value alone.
#include "platform/ui/RotitaDoarCuFocus.h"
#include "tests/support/ui/Ecran.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class Rotita : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RotitaDoarCuFocus::Instaleaza();
        RotitaDoarCuFocus::Instaleaza();   // a second call adds no second filter
        auto *pagina = new QWidget;
        auto *l = new QVBoxLayout(pagina);
        l->addSpacing(400);
        combo = new QComboBox;
        combo->addItems({"Alba", "Arad", "Arges", "Bacau"});
        combo->setCurrentIndex(1);
        l->addWidget(combo);
        spin = new QSpinBox;
        spin->setValue(5);
        l->addWidget(spin);
        l->addSpacing(2000);
        zona.setWidget(pagina);
        this->pagina = pagina;
        zona.resize(300, 300);
        zona.show();
        zona.verticalScrollBar()->setValue(200);
    }

    // One notch of the wheel, downwards, over the middle of `w`.
    static void Roteste(QWidget *w)
    {
        const QPointF mijloc(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(mijloc, w->mapToGlobal(mijloc), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    QScrollArea zona;
    QWidget *pagina = nullptr;
    QComboBox *combo = nullptr;
    QSpinBox *spin = nullptr;
};

TEST_F(Rotita, WithoutFocusTheWheelScrollsThePageAndKeepsTheValue)
{
    EXPECT_NE(combo->focusPolicy(), Qt::WheelFocus) << "the wheel would hand it the focus first";
    EXPECT_NE(spin->focusPolicy(), Qt::WheelFocus);
    const int sus = zona.verticalScrollBar()->value();
    Roteste(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_GT(zona.verticalScrollBar()->value(), sus);
    const int apoi = zona.verticalScrollBar()->value();
    Roteste(spin->findChild<QLineEdit *>());   // the spin box's own edit passes it on too
    EXPECT_EQ(spin->value(), 5);
    EXPECT_GT(zona.verticalScrollBar()->value(), apoi);
}

TEST_F(Rotita, WithFocusTheWheelChangesTheValue)
{
    zona.activateWindow();
    QApplication::processEvents();
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    Roteste(combo);
    EXPECT_EQ(combo->currentIndex(), 2);
    spin->setFocus();
    ASSERT_TRUE(spin->hasFocus());
    Roteste(spin);
    EXPECT_EQ(spin->value(), 4);
}

// A page that stores every change at once: the list the clerk just chose from keeps its value while she
// scrolls on with the wheel over it; only its open list scrolls.
TEST_F(Rotita, OnAPageThatSavesEveryChangeAFocusedClosedControlLeavesTheWheelToThePage)
{
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(pagina);
    QScrollBar *derulare = zona.verticalScrollBar();

    ecran::Clic(spin);
    ASSERT_TRUE(spin->hasFocus());
    int sus = derulare->value();
    ecran::Rotita(spin, -1);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_GT(derulare->value(), sus);

    for (int i = 0; i < 80; ++i)
        combo->addItem(QStringLiteral("Localitatea %1").arg(i));
    ecran::Clic(combo);   // opens its list
    QAbstractItemView *lista = combo->view();
    ASSERT_TRUE(lista->isVisible());
    ecran::Clic(lista->viewport(), lista->visualRect(lista->model()->index(2, 0)).center());
    ASSERT_FALSE(lista->isVisible());
    ASSERT_EQ(combo->currentIndex(), 2);
    ASSERT_TRUE(combo->hasFocus());
    sus = derulare->value();
    ecran::Rotita(combo, -1);
    ecran::Rotita(combo, 2);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_NE(derulare->value(), sus);

    // the open list scrolls under the wheel, and the value stays until a row is clicked
    ecran::Clic(combo);
    ASSERT_TRUE(lista->isVisible());
    ASSERT_GT(lista->verticalScrollBar()->maximum(), 0) << "a list longer than its popup";
    const int inceput = lista->verticalScrollBar()->value();
    ecran::Rotita(lista->viewport(), -1);
    EXPECT_GT(lista->verticalScrollBar()->value(), inceput);
    EXPECT_EQ(combo->currentIndex(), 2);
    ecran::Tasta(Qt::Key_Escape);
}

} // namespace
