// The household dialogs on a laptop's screen: each keeps its frame and its buttons inside what the
// screen shows, and on a screen with room it still opens whole, without a scroll bar.
#include "tests/personfile/FixturaListe.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "platform/ui/ZonaPeMasuraEcranului.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <functional>

namespace {

using namespace testliste;

// One dialog to try: a name for the failure messages and a factory. Each call of the factory gives
// a new, initialised dialog, so no size or typing passes from one test to the next.
struct Dialog
{
    const char *Nume;
    std::function<std::unique_ptr<QDialog>()> Deschide;
};

const std::vector<Dialog> &DialoguriFamilie()
{
    // Built once and shared by the tests. It holds factories only and no widget, so nothing in it
    // depends on the application object still being alive.
    static const std::vector<Dialog> d = {
        {"child",
         [] {
             auto x = std::make_unique<TAdaugaCopil>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"dependant",
         [] {
             auto x = std::make_unique<TAdaugaPersoanaInIntretinere>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"change request's child",
         [] {
             auto x = std::make_unique<TAdaugaCopil_Completare>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"change request's dependant",
         [] {
             auto x = std::make_unique<TAdaugaPersoanaInIntretinere_Suplimentar>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"change request's child made a dependant",
         [] {
             auto x = std::make_unique<TSincDateMutareCopilLaPersInIntretinere>();
             x->InitializareForm(QStringLiteral("Pop Ana"));
             return std::unique_ptr<QDialog>(std::move(x));
         }},
    };
    return d;
}

void Afiseaza(QDialog &d)
{
    latimi::Afiseaza(d);
}

class IncapeEcranului : public FixturaListe
{
};

// When the work area equals the whole screen, 40 pixels are taken off: 768 - 40 = 728. When a
// panel is reported, the work area's own height counts, wherever the panel sits: 738 with the
// panel on top, and 1040 on a second monitor whose origin is at x = 1366.
TEST(InaltimeUtila, TheWorkAreaOrTheScreenLessATaskbar)
{
    const QRect laptop(0, 0, 1366, 768);
    EXPECT_EQ(InaltimeUtilaPeEcran(laptop, laptop), 728) << "a display that reports no panel";
    EXPECT_EQ(InaltimeUtilaPeEcran(laptop, QRect(0, 0, 1366, 728)), 728) << "a taskbar at the bottom";
    EXPECT_EQ(InaltimeUtilaPeEcran(laptop, QRect(0, 30, 1366, 738)), 738) << "a panel at the top";
    EXPECT_EQ(InaltimeUtilaPeEcran(QRect(1366, 0, 1920, 1080), QRect(1366, 0, 1920, 1040)), 1040)
        << "a second monitor";
}

TEST_F(IncapeEcranului, OnA1366x768ScreenEveryHouseholdDialogShowsItsFrameAndItsButtons)
{
    // A false answer ends the test here, with none of its checks made.
    if (!latimi::PeEcranul({1366, 768}))
        return;
    const QScreen *s = QGuiApplication::primaryScreen();
    // The real work area of the test display, used for positions; `zonaLaptop` below is the
    // stricter limit, used for the height alone.
    const QRect vizibil = s->availableGeometry();
    // a laptop's taskbar takes 40 pixels of this screen, where this display reports none
    const QRect zonaLaptop(0, 0, 1366, 728);
    for (const Dialog &x : DialoguriFamilie()) {
        const std::unique_ptr<QDialog> d = x.Deschide();
        Afiseaza(*d);
        const QRect cadru = d->frameGeometry();
        EXPECT_TRUE(vizibil.contains(cadru)) << x.Nume << ": " << cadru.x() << "," << cadru.y() << " "
                                              << cadru.width() << "x" << cadru.height();
        // with a window manager's title bar, where this display draws none
        const int titlu = std::max(30, cadru.height() - d->height());
        // Where no frame is drawn the difference is 0 and 30 pixels are assumed, which leaves the
        // dialog at most 728 - 30 = 698 pixels of its own.
        EXPECT_LE(d->height() + titlu, zonaLaptop.height()) << x.Nume;
        for (const char *nume : {"RzBitBtn1", "RzBitBtn2"}) {
            auto *b = d->findChild<QPushButton *>(QLatin1String(nume));
            ASSERT_NE(b, nullptr) << x.Nume << " " << nume;
            EXPECT_TRUE(b->isVisible()) << x.Nume << " " << nume;
            // The button is checked in two coordinate systems: on the screen here, and inside the
            // dialog below. A button lying past the dialog's edge would be clipped although its
            // position is still on the screen.
            const QRect peEcran(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(vizibil.contains(peEcran)) << x.Nume << " " << nume << " at " << peEcran.y();
            EXPECT_TRUE(d->rect().contains(QRect(b->mapTo(d.get(), QPoint(0, 0)), b->size()))) << x.Nume << " " << nume;
        }
        // what does not fit scrolls, its fields neither squeezed nor cut at the right
        auto *zona = d->findChild<ZonaPeMasuraEcranului *>();
        // A dialog without the scrolling zone has already passed the checks of frame and buttons;
        // only the scrolling ones do not apply to it.
        if (!zona)
            continue;
        const QSize continut = zona->widget()->sizeHint();
        EXPECT_GE(zona->widget()->height(), continut.height()) << x.Nume;
        // The scroll range must be exactly the hidden part: a content of 900 pixels in a viewport
        // of 600 has to scroll by 300, or its last rows could not be reached.
        EXPECT_EQ(zona->verticalScrollBar()->maximum(), zona->widget()->height() - zona->viewport()->height())
            << x.Nume;
        // The vertical scroll bar takes its width from the viewport, so the width is compared
        // after the dialog is shown.
        EXPECT_GE(zona->viewport()->width(), continut.width()) << x.Nume;
    }
}

TEST_F(IncapeEcranului, OnA1920x1080ScreenTheyOpenWholeAndStayStill)
{
    if (!latimi::PeEcranul({1920, 1080}))
        return;
    for (const Dialog &x : DialoguriFamilie()) {
        const std::unique_ptr<QDialog> d = x.Deschide();
        Afiseaza(*d);
        auto *zona = d->findChild<ZonaPeMasuraEcranului *>();
        if (!zona)
            continue;
        EXPECT_FALSE(zona->verticalScrollBar()->isVisible()) << x.Nume;
        EXPECT_GE(zona->viewport()->height(), zona->widget()->sizeHint().height()) << x.Nume;
    }
    // the child's optional rows keep their place: nothing moves as they show
    TAdaugaCopil d;
    d.InitializareForm(nullptr);
    Afiseaza(d);
    // Taken once the dialog is shown and laid out, so that a later difference can come only from
    // the two changes below.
    const QRect g = d.geometry();
    d.EDVarsta->setText(QStringLiteral("15"));
    d.CBAltaAsistenta->setCurrentIndex(3);
    // Layout requests are delivered as events; without this the geometry would be compared before
    // a resize had its chance to happen.
    QApplication::processEvents();
    EXPECT_FALSE(d.GBActIdentitate->isHidden());
    EXPECT_EQ(d.geometry(), g);
}

} // namespace
