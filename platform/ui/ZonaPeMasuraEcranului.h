#pragma once

#include <QRect>
#include <QScrollArea>
#include <utility>

class QVBoxLayout;

// The height a window's frame may take on a screen: its work area, less room for a taskbar where the work
// area is the whole screen (a display that reports no panel).
int InaltimeUtilaPeEcran(const QRect &ecran, const QRect &zonaDeLucru);

// A dialog's content that is as big as it needs where the screen has room, and scrolls where it has not:
// the dialog then keeps its buttons, which stay below the area, on a small laptop screen. The area is an
// item of its window's vertical layout; the caller fills `Continut()`.
class ZonaPeMasuraEcranului : public QScrollArea
{
public:
    explicit ZonaPeMasuraEcranului(QWidget *parinte);

    QVBoxLayout *Continut() const { return m_continut; }
    // Two columns side by side in the content, the left one first: a tall form seen mostly without scrolling.
    std::pair<QVBoxLayout *, QVBoxLayout *> DouaColoane();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *obiect, QEvent *eveniment) override;

private:
    int inaltimeMaxima() const;

    QVBoxLayout *m_continut;
};
