#pragma once

#include <QSize>
#include <QStringList>

class QAbstractItemView;
class QWidget;

// What a clerk sees of a window, judged as she would: a field she types in that cannot hold its value, a value
// or a caption cut at the right by whatever holds it, a field or caption lower than its text, a list column
// narrower than what it holds or than its heading, a page wider than its pane. Each problem is one line naming the widget (its objectName, else its class and caption) and
// the pixels it has and needs; an empty list when the window shows everything whole.
namespace latimi {

// Fields (edits, date and number boxes, combo boxes) narrower than their text; an empty field a clerk types in
// narrower than `CaractereGoale` digits.
QStringList CampuriStramte(QWidget *radacina);
// Fields, labels, check boxes and buttons cut at the right by a parent (a page wider than its pane included),
// outside lists.
QStringList TaiateDeParinte(QWidget *radacina);
// Fields, labels, check boxes and buttons lower than their text, or whose text a parent cuts at the top or the
// bottom (a scroll area's page scrolls up and down: that is not a cut), outside lists.
QStringList InaltimiStramte(QWidget *radacina);
// Visible columns of visible lists narrower than their heading or the widest visible cell of theirs; a list
// whose columns are wider than it and that does not scroll sideways.
QStringList ColoaneStramte(QWidget *radacina);
// Scroll areas that scroll sideways (only a list may).
QStringList PaginiLate(QWidget *radacina);
// All five.
QStringList Probleme(QWidget *radacina);

// The room an empty typed field must have: this many digits.
constexpr int CaractereGoale = 6;

// True when the offscreen screen has this size. Otherwise the current gtest case runs again in a process
// whose offscreen screen has it (the platform takes its screens only as the application starts), its outcome
// becomes this one's, and false is returned: the caller returns at once.
bool PeEcranul(QSize marime);

// What a list shows, one line a row, its cells joined by " | ".
QStringList Randuri(const QAbstractItemView *v);

// Shows the window and lets its layouts settle.
void Afiseaza(QWidget &w);

} // namespace latimi
