#include "platform/ui/RotitaDoarCuFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QVariant>
#include <QWheelEvent>

namespace {

// The combo box or spin box that the wheel reaches through `obiect` (a spin box's edit is its child).
QWidget *ControlCuValoare(QObject *obiect)
{
    auto *w = qobject_cast<QWidget *>(obiect);
    for (int i = 0; w && i < 2; ++i, w = w->parentWidget())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            return w;
    return nullptr;
}

const char *const kSalvareImediata = "velorSalvareImediata";

// The control sits on a page that stores every change at once (its own window only).
bool PePaginaCuSalvareImediata(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->property(kSalvareImediata).toBool())
            return true;
    return false;
}

} // namespace

void RotitaDoarCuFocus::Instaleaza()
{
    static RotitaDoarCuFocus *filtru = nullptr;
    if (filtru || !qApp)
        return;
    filtru = new RotitaDoarCuFocus(qApp);
    qApp->installEventFilter(filtru);
}

void RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(QWidget *pagina)
{
    Instaleaza();
    pagina->setProperty(kSalvareImediata, true);
}

bool RotitaDoarCuFocus::eventFilter(QObject *obiect, QEvent *eveniment)
{
    if (eveniment->type() == QEvent::Polish) {
        // the wheel must not hand the focus over first, or every control it passes would take it
        if (auto *w = qobject_cast<QWidget *>(obiect); w && w == ControlCuValoare(obiect) &&
                                                        w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (eveniment->type() != QEvent::Wheel)
        return false;
    QWidget *control = ControlCuValoare(obiect);
    if (!control)
        return false;
    const bool areFocus = control->hasFocus() || control->isAncestorOf(QApplication::focusWidget());
    if (areFocus && !PePaginaCuSalvareImediata(control))
        return false;
    // the page under it scrolls: the nearest ancestor that takes the wheel, as Qt itself passes an ignored one on
    auto *r = static_cast<QWheelEvent *>(eveniment);
    const QPointF global = r->globalPosition();
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        QWheelEvent mutat(p->mapFromGlobal(global), global, r->pixelDelta(), r->angleDelta(), r->buttons(),
                          r->modifiers(), r->phase(), r->inverted(), r->source());
        mutat.ignore();
        QCoreApplication::sendEvent(p, &mutat);
        if (mutat.isAccepted() || p->isWindow())
            break;
    }
    return true;
}
