#include "platform/ui/ClicDeFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace {

// The control a line edit is the text of (a spin box's, a combo box's), or the edit itself.
QWidget *Proprietar(QLineEdit *l)
{
    QWidget *p = l->parentWidget();
    if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p))
        return p;
    return l;
}

// As Tab selects: a date its first section (an empty date shows its blank text and is left so), a spin box
// its number without prefix or suffix, any other edit its whole text.
void SelecteazaCaLaTab(QLineEdit *l)
{
    QWidget *p = Proprietar(l);
    if (auto *d = qobject_cast<QDateTimeEdit *>(p)) {
        if (d->sectionCount() > 0 && l->text() != d->specialValueText()) {
            d->setCurrentSectionIndex(0);
            d->setSelectedSection(d->sectionAt(0));
        }
    } else if (auto *s = qobject_cast<QAbstractSpinBox *>(p)) {
        s->selectAll();
    } else {
        l->selectAll();
    }
}

} // namespace

bool ClicDeFocus::eventFilter(QObject *obiect, QEvent *eveniment)
{
    switch (eveniment->type()) {
    case QEvent::FocusIn:
        // the left button still held: the focus comes with a press that is yet to be delivered
        // (the style hears of the focus too: only the widget counts)
        if (obiect->isWidgetType() && static_cast<QFocusEvent *>(eveniment)->reason() == Qt::MouseFocusReason
            && QGuiApplication::mouseButtons() & Qt::LeftButton)
            m_focusatDeApasare = static_cast<QWidget *>(obiect);
        break;
    case QEvent::MouseButtonPress: {
        if (!obiect->isWidgetType())
            break;   // the window's own copy of the press, before any focus moves
        const QPointer<QWidget> focusat = std::exchange(m_focusatDeApasare, nullptr);
        auto *l = qobject_cast<QLineEdit *>(obiect);
        auto *m = static_cast<QMouseEvent *>(eveniment);
        m_tinut = nullptr;
        if (!l || m->button() != Qt::LeftButton || !focusat || (focusat != l && !focusat->isAncestorOf(l)))
            break;
        // the edit takes its press as usual; its release selects again what the focus should have selected
        m_tinut = l;
        m_undeApasat = m->globalPosition().toPoint();
        m_dublu = false;
        m_tras = false;
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto *l = qobject_cast<QLineEdit *>(obiect);
        if (!l || static_cast<QMouseEvent *>(eveniment)->button() != Qt::LeftButton
            || qobject_cast<QDateTimeEdit *>(Proprietar(l)))
            break;   // a date keeps Qt's double click: the section under the mouse
        if (auto *s = qobject_cast<QAbstractSpinBox *>(Proprietar(l)))
            s->selectAll();
        else
            l->selectAll();
        m_tinut = l;
        m_dublu = true;
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_tinut || obiect != m_tinut)
            break;
        auto *m = static_cast<QMouseEvent *>(eveniment);
        if (!(m->buttons() & Qt::LeftButton)) {
            m_tinut = nullptr;
            break;
        }
        if (m_tras)
            break;   // a real drag selects from where the press fell, as on a focused edit
        const int drum = (m->globalPosition().toPoint() - m_undeApasat).manhattanLength();
        if (m_dublu || drum < QApplication::startDragDistance())
            return true;
        m_tras = true;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_tinut && obiect == m_tinut) {
            if (!m_dublu && !m_tras)
                SelecteazaCaLaTab(m_tinut);
            m_tinut = nullptr;
        }
        break;
    default:
        break;
    }
    return false;
}
