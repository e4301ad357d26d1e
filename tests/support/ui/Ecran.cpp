/*
 * Drives the user interface through its windows instead of calling widgets directly. Mouse
 * functions first activate the window that holds the widget, then translate the point into that
 * window's coordinates and send the event there. Key functions take no widget: they go to the
 * window that is active at that moment, so a click or Activeaza normally comes before them.
 * Pending events are processed before the input functions return, so their queued effects can be
 * checked at once.
 */
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QWheelEvent>

namespace ecran {

namespace {

// A top-level widget has a window handle only once its native window exists, so a hidden one is
// shown before the handle is asked for.
QWindow *Fereastra(QWidget *w)
{
    QWidget *sus = w->window();
    if (!sus->isVisible())
        sus->show();
    QWindow *f = sus->windowHandle();
    if (!f)
        throw std::logic_error("widget without a window");
    return f;
}

QPoint InFereastra(QWidget *w, QPoint punct)
{
    // The point (-1, -1) stands for "not given". For a widget of 100 by 20 px the centre comes out
    // as (49, 9), since QRect counts its last pixel as inside.
    if (punct == QPoint(-1, -1))
        punct = w->rect().center();
    return w->mapTo(w->window(), punct);
}

QWindow *Activa()
{
    QWidget *a = QApplication::activeWindow();
    // When no window is reported active, the window of the widget that has the focus is used
    // instead.
    if (!a && QApplication::focusWidget())
        a = QApplication::focusWidget()->window();
    return a ? a->windowHandle() : nullptr;
}

} // namespace

void InVedere(QWidget *w)
{
    // A tab page's parent is the QStackedWidget inside the QTabWidget, so the tab widget is two
    // levels above the page. The climb goes on to the top, so nested tabs are switched as well.
    for (QWidget *p = w; p->parentWidget(); p = p->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget());
            t && qobject_cast<QStackedWidget *>(p->parentWidget()) && t->indexOf(p) >= 0)
            t->setCurrentWidget(p);
    latimi::Afiseaza(*w->window());
    // Scrolling waits until the tabs are switched and laid out, because a page that was hidden may
    // not have its final geometry yet. Each enclosing scroll area is moved, from the innermost
    // outwards.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *z = qobject_cast<QScrollArea *>(p))
            z->ensureWidgetVisible(w);
    latimi::Afiseaza(*w->window());
}

void Activeaza(QWidget *w)
{
    QWindow *f = Fereastra(w);
    // Exposure is awaited before activation is requested. Each wait lasts up to 2 seconds and
    // throws on failure, so no input is sent to a window that is not ready.
    if (!QTest::qWaitForWindowExposed(f, 2000))
        throw std::runtime_error("window never exposed");
    w->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(f, 2000))
        throw std::runtime_error("window never active");
}

void Clic(QWidget *w, QPoint punct, Qt::KeyboardModifiers mod)
{
    Activeaza(w);
    QTest::mouseClick(Fereastra(w), Qt::LeftButton, mod, InFereastra(w, punct));
    QCoreApplication::processEvents();
}

void DubluClic(QWidget *w, QPoint punct)
{
    Activeaza(w);
    QWindow *f = Fereastra(w);
    const QPoint p = InFereastra(w, punct);
    // press, release, then the double click and its release, as the window system sends them
    QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(f, Qt::LeftButton, Qt::NoModifier, p);
    QCoreApplication::processEvents();
}

void Scrie(const QString &text)
{
    QWindow *f = Activa();
    if (!f)
        throw std::logic_error("no active window to type into");
    for (const QChar c : text) {
        // Qt's codes for letters are those of the capitals, so "a" is sent as Key_A with the text
        // "a". A character beyond ASCII has code 0 and reaches the widget through its text alone.
        const Qt::Key cod = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode())
                                                                      : Qt::Key(c.unicode() < 128 ? c.unicode() : 0);
        QTest::sendKeyEvent(QTest::Press, f, cod, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, f, cod, QString(c), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
}

void Tasta(Qt::Key tasta, Qt::KeyboardModifiers mod)
{
    QWindow *f = Activa();
    if (!f)
        throw std::logic_error("no active window to type into");
    QTest::keyClick(f, tasta, mod);
    QCoreApplication::processEvents();
}

void Rotita(QWidget *w, int crestaturi, QPoint punct)
{
    Activeaza(w);
    QWindow *f = Fereastra(w);
    // One notch is 120 units of angle, so crestaturi = -2 sends -240 and scrolls down. The event
    // carries both the window position and the screen position of the same point.
    const QPoint p = InFereastra(w, punct);
    // the window hands the wheel to the widget under the pointer, as the window system's delivery does
    QWheelEvent e(QPointF(p), QPointF(f->mapToGlobal(p)), QPoint(), QPoint(0, 120 * crestaturi), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f, &e);
    QCoreApplication::processEvents();
}

} // namespace ecran
