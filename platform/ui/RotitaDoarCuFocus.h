#pragma once

#include <QObject>

class QWidget;

// A combo box or a spin box takes the mouse wheel only while it has the focus; otherwise the wheel scrolls the
// page under it. On a page that stores every change at once, a closed one never takes it, focused or not: a
// clerk scrolling past the list she just chose from would store another value without seeing it. A combo
// box's open list still scrolls under the wheel.
class RotitaDoarCuFocus : public QObject
{
public:
    using QObject::QObject;

    // Installed once on the application, for every window it shows.
    static void Instaleaza();
    // `pagina` stores every change at once: its combo and spin boxes leave the wheel to the page. Installs
    // the rule too, so that it holds wherever the page is shown.
    static void SalveazaLaFiecareSchimbare(QWidget *pagina);

protected:
    bool eventFilter(QObject *obiect, QEvent *eveniment) override;
};
