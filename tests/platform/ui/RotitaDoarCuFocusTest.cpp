// The mouse wheel over a combo box or spin box without the focus scrolls the page and leaves the value alone.
#include "platform/ui/RotitaDoarCuFocus.h"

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

} // namespace
