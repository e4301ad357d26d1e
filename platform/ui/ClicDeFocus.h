#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QPlainTextEdit;
class QWidget;

// The first click into a box only focuses it: its whole value is selected, as Tab selects it, so that typing
// replaces it; a second click places the caret. A box waits for that first click from the moment it gets the
// focus other than by the keyboard (its own press, the window opening on it, a message box closing, the window
// being activated again) until the clerk clicks or types in it; a press into an inactive window is a first
// click too, whenever the desktop then activates it. A box entered by Tab, Backtab or a shortcut keeps Qt's way:
// selected by the focus, a click places the caret. A drag from the first press selects from where it fell; a
// double click selects all. A date edit is selected as by Tab: its first section.
//
// This is the one copy of the rule. A filter on the application follows the focus, the keys and the presses of
// every window; it holds the first press itself for Qt's line edits, spin boxes, editable combo boxes and date
// edits and for the multi-line boxes given to SelecteazaTotLaPrimulClic; the in-house edits (TKebCustomTextEdit)
// ask PrimulClic from their own press handler.
class ClicDeFocus : public QObject
{
public:
    // Once per application: the window conventions and every in-house edit call it.
    static void Instaleaza();
    // True while `w` handles the left press that only focuses it.
    static bool PrimulClic(const QWidget *w);
    // A multi-line box holding a text nobody typed (a suggestion) selects it whole at its first click while `da`.
    static void SelecteazaTotLaPrimulClic(QPlainTextEdit *e, bool da);

protected:
    bool eventFilter(QObject *obiect, QEvent *eveniment) override;

private:
    explicit ClicDeFocus(QObject *parinte) : QObject(parinte) {}
    void LaFocus(QWidget *w, Qt::FocusReason motiv);
    void LaApasare(QWidget *w, Qt::MouseButton buton, QPoint global);

    QPointer<QWidget> m_asteapta;          // focused other than by the keyboard, not yet clicked or typed in
    QPointer<QWidget> m_apasatInactiv;     // pressed in an inactive window: the focus its activation brings is that click's
    QPointer<QWidget> m_primulClic;        // handling the press that only focuses it
    QPointer<QWidget> m_fereastraTastei;   // the window of the key being pressed (a Tab moves the focus within it)
    QPointer<QWidget> m_tinut;             // a Qt box whose press must leave the selection as the first click made it
    QPoint m_undeApasat;                   // global
    bool m_dublu = false;                  // the held press is a double click: no move changes the selection
    bool m_tras = false;                   // moved far enough to be a drag that selects
};
