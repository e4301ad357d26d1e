#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// Mouse and keys as a real screen delivers them: through the window system into the window that holds the
// widget, so that the application gives the focus first and only then hands the press to the widget. Sending
// events to a widget directly skips that order and hides what a clerk meets.
namespace ecran {

// Brings `w` into view as a clerk does: the tabs that hold it made current, the pages that scroll it scrolled to it.
void InVedere(QWidget *w);
// Shows the widget's window (when hidden), makes it the active window and waits until it is.
void Activeaza(QWidget *w);
// A left click at `punct` of `w` (its own coordinates; the middle when omitted).
void Clic(QWidget *w, QPoint punct = QPoint(-1, -1), Qt::KeyboardModifiers mod = Qt::NoModifier);
void DubluClic(QWidget *w, QPoint punct = QPoint(-1, -1));
// Keys to whatever holds the focus in the active window.
void Scrie(const QString &text);
void Tasta(Qt::Key tasta, Qt::KeyboardModifiers mod = Qt::NoModifier);
// Wheel notches (positive up) over `punct` of `w`.
void Rotita(QWidget *w, int crestaturi, QPoint punct = QPoint(-1, -1));

} // namespace ecran
