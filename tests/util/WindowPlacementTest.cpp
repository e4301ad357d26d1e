/*
 * Checks where windows are put on the screen, first as arithmetic on rectangles and then on real
 * widgets. The widget tests reuse PozitieCentrata for their expected position, so they rely on its
 * table of cases being right. They need a running QApplication.
 */
#include "platform/ui/PlasareFereastra.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowPlacement, CentredInTheWorkAreaNeverBeforeItsEdge)
{
    struct Case { QRect zone; QSize form; QPoint expected; };
    // Half of the free space goes before the form: (1920 - 800) / 2 = 560, and the odd 1121 also
    // gives 560. The zone's own corner is added, so -1920 + 560 = -1360. Negative free space
    // counts as none, in each direction separately.
    const Case cases[] = {
        {{0, 0, 1920, 1040}, {800, 600}, {560, 220}},
        {{0, 0, 1921, 1041}, {800, 600}, {560, 220}},
        {{-1920, 40, 1920, 1000}, {800, 600}, {-1360, 240}},
        {{0, 0, 1024, 768}, {1300, 600}, {0, 84}},   // wider than the work area: at its left edge
        {{100, 50, 1024, 768}, {1300, 900}, {100, 50}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PozitieCentrata(c.zone, c.form), c.expected) << c.zone.x() << "," << c.form.width();
    // A margin of 15 on every side takes 30 from each dimension: 1920 becomes 1890 and 1040
    // becomes 1010.
    EXPECT_EQ(GeometrieAproapeMaximizata({0, 0, 1920, 1040}), QRect(15, 15, 1890, 1010));
}

TEST(WindowPlacement, CentreazaFormaMovesTheForm)
{
    QWidget form;
    form.resize(200, 100);
    CentreazaForma(&form);
    // The work area is asked for again here, so the mouse must stay on the same screen between the
    // two calls.
    EXPECT_EQ(form.pos(), PozitieCentrata(ZonaDeLucruSubMouse(), form.frameGeometry().size()));

    // a dialog whose layout gives it its size: centred by that size, not by the one before its showing
    QWidget dialog;
    auto *l = new QVBoxLayout(&dialog);
    auto *lat = new QLabel(QStringLiteral("x"));
    lat->setFixedSize(780, 300);
    l->addWidget(lat);
    l->setSizeConstraint(QLayout::SetFixedSize);
    CentreazaForma(&dialog);
    EXPECT_GE(dialog.width(), 780);
    EXPECT_EQ(dialog.pos(), PozitieCentrata(ZonaDeLucruSubMouse(), dialog.frameGeometry().size()));
}

TEST(WindowPlacement, MaximisedOnceShown)
{
    QWidget form;
    MaximizeazaForma(&form);
    // Maximising a form that is still hidden takes effect once it is shown, so the state must not
    // change yet.
    EXPECT_FALSE(form.isMaximized());
    form.show();
    // The state may arrive through the event loop, so up to ten rounds are allowed before the
    // check below decides.
    for (int i = 0; i < 10 && !form.isMaximized(); ++i)
        QApplication::processEvents();
    EXPECT_TRUE(form.isMaximized());

    QWidget shown;
    shown.show();
    MaximizeazaForma(&shown);
    EXPECT_TRUE(shown.isMaximized());
}
