#pragma once

#include <QList>
#include <functional>

class QLineEdit;
class QString;
class QTreeView;

// A list's columns never narrower than what they hold; a list whose columns need more than its width scrolls
// sideways. A field never narrower than the value it shows.

// What column `c` needs to show whole: its heading and its widest visible cell.
int LatimeNecesara(const QTreeView *v, int c);

// Widens the column to what it holds when it is narrower.
void CelPutinCatCuprinde(QTreeView *v, int c);

// The columns of `impart` share what the other visible columns leave of the list's width (less 22 pixels for a
// scroll bar), each at least what it holds: the widest needs are served first, the rest share what remains.
// The list's own width is the base, not its viewport's, so the shares stay still as a scroll bar comes and goes.
void ImparteLatimea(QTreeView *v, const QList<int> &impart);

// Every visible column outside `impart` as wide as what it holds and at least its entry in `minime` (missing or
// 0: no minimum), then ImparteLatimea. A list too narrow for the entries of `minime` gives them up, evenly and
// down to what the columns hold, before it scrolls sideways.
void PotrivesteColoanele(QTreeView *v, const QList<int> &minime, const QList<int> &impart);

// What the visible columns of the list need together, with its frame and room for a scroll bar: the width at
// which it shows every column whole without scrolling sideways. `minime` as for PotrivesteColoanele.
int LatimeListaIntreaga(const QTreeView *v, const QList<int> &minime = {});

// The width a line edit needs to show `text` whole, as its style lays it out.
int LatimeCamp(const QLineEdit *e, const QString &text);

// Runs `aranjeaza` each time the list's visible area changes size: its width is known only once the window's
// layout has placed it.
void LaRedimensionare(QTreeView *v, std::function<void()> aranjeaza);
