#pragma once

#include <QObject>

// A combo box or a spin box takes the mouse wheel only while it has the focus; otherwise the wheel scrolls the
// page under it. A page that saves on every edit would else take a value changed in passing while scrolling.
class RotitaDoarCuFocus : public QObject
{
public:
    using QObject::QObject;

    // Installed once on the application, for every window it shows.
    static void Instaleaza();

protected:
    bool eventFilter(QObject *obiect, QEvent *eveniment) override;
};
