#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QLineEdit;
class QWidget;

// A click into a line edit, a spin box or an editable combo box that gives it the focus only focuses it: the
// whole value is selected, as Tab does, so that typing replaces it. The window system hands the focus over
// before it delivers the press, so the edit's own press puts the caret where the mouse fell: its release selects
// again, and a tiny move in between is held back. A press on an edit that already had the focus places the
// caret; a drag selects; a double click selects all. A date edit is focused as by Tab too: its first section.
class ClicDeFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obiect, QEvent *eveniment) override;

private:
    QPointer<QWidget> m_focusatDeApasare;   // took the focus from the press being delivered
    QPointer<QLineEdit> m_tinut;            // the edit whose press must leave the selection as the focus made it
    QPoint m_undeApasat;                    // global
    bool m_dublu = false;                   // the held press is a double click: no move changes the selection
    bool m_tras = false;                    // moved far enough to be a drag that selects
};
