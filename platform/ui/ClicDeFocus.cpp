#include "platform/ui/ClicDeFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

const char *const kTotLaPrimulClic = "velorTotLaPrimulClic";

QPointer<ClicDeFocus> &Instanta()
{
    static QPointer<ClicDeFocus> instanta;
    return instanta;
}

// The control a line edit is the text of (a spin box's, a combo box's), or the edit itself.
QWidget *Proprietar(QLineEdit *l)
{
    QWidget *p = l->parentWidget();
    if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p))
        return p;
    return l;
}

// The multi-line box whose viewport `w` is, when it selects all at its first click.
QPlainTextEdit *CasetaCuTotLaPrimulClic(QWidget *w)
{
    auto *c = w ? qobject_cast<QPlainTextEdit *>(w->parentWidget()) : nullptr;
    return c && c->viewport() == w && c->property(kTotLaPrimulClic).toBool() ? c : nullptr;
}

// The presses this filter holds itself; the in-house edits hold theirs.
bool SeTine(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || CasetaCuTotLaPrimulClic(w);
}

// As Tab selects: a date its first section (an empty date shows its blank text and is left so), a spin box
// its number without prefix or suffix, any other edit its whole text.
void SelecteazaCaLaTab(QWidget *w)
{
    if (QPlainTextEdit *c = CasetaCuTotLaPrimulClic(w)) {
        c->selectAll();
        return;
    }
    auto *l = qobject_cast<QLineEdit *>(w);
    if (!l)
        return;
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

bool DoarModificator(int tasta)
{
    switch (tasta) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

} // namespace

void ClicDeFocus::Instaleaza()
{
    QPointer<ClicDeFocus> &f = Instanta();
    if (f || !qApp)
        return;
    f = new ClicDeFocus(qApp);
    qApp->installEventFilter(f);
}

bool ClicDeFocus::PrimulClic(const QWidget *w)
{
    const ClicDeFocus *f = Instanta();
    return f && w && f->m_primulClic == w;
}

void ClicDeFocus::SelecteazaTotLaPrimulClic(QPlainTextEdit *e, bool da)
{
    Instaleaza();
    e->setProperty(kTotLaPrimulClic, da);
}

void ClicDeFocus::LaFocus(QWidget *w, Qt::FocusReason motiv)
{
    if (motiv == Qt::PopupFocusReason)
        return;   // a menu or an open list gives back what it took: the box is as it was
    if (m_apasatInactiv && (m_apasatInactiv == w || w->isAncestorOf(m_apasatInactiv))) {
        // the activation that follows a press into an inactive window: that press was the first click
        m_apasatInactiv = nullptr;
        m_asteapta = nullptr;
        return;
    }
    // a window opening gives its first box the focus for "Tab" too: only a key of the same window is the keyboard
    const bool tastatura = (motiv == Qt::TabFocusReason || motiv == Qt::BacktabFocusReason
                            || motiv == Qt::ShortcutFocusReason)
        && m_fereastraTastei && m_fereastraTastei == w->window();
    m_asteapta = tastatura ? nullptr : w;
    // Tab selects a line edit's value; a suggestion nobody typed is taken the same way
    if (auto *c = qobject_cast<QPlainTextEdit *>(w); tastatura && c && c->property(kTotLaPrimulClic).toBool())
        c->selectAll();
}

void ClicDeFocus::LaApasare(QWidget *w, Qt::MouseButton buton, QPoint global)
{
    if (m_primulClic && w->isAncestorOf(m_primulClic))
        return;   // the same press passed on to a parent
    m_primulClic = nullptr;
    m_tinut = nullptr;
    const bool inactiva = !w->isActiveWindow();
    const bool asteapta = m_asteapta && (m_asteapta == w || m_asteapta->isAncestorOf(w));
    if (asteapta)
        m_asteapta = nullptr;
    if (inactiva)
        m_apasatInactiv = w;
    if (buton != Qt::LeftButton || !(asteapta || inactiva))
        return;
    m_primulClic = w;
    if (!SeTine(w))
        return;
    // the box takes its press as usual; its release selects again what the first click selects
    m_tinut = w;
    m_undeApasat = global;
    m_dublu = false;
    m_tras = false;
}

bool ClicDeFocus::eventFilter(QObject *obiect, QEvent *eveniment)
{
    // the windows and the style hear of these events too: only the widgets count
    if (!obiect->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(obiect);
    switch (eveniment->type()) {
    case QEvent::FocusIn:
        LaFocus(w, static_cast<QFocusEvent *>(eveniment)->reason());
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(eveniment)->reason() != Qt::PopupFocusReason && m_asteapta == w)
            m_asteapta = nullptr;
        break;
    case QEvent::ShortcutOverride:
        m_fereastraTastei = w->window();
        break;
    case QEvent::KeyPress:
        m_fereastraTastei = w->window();
        if (!DoarModificator(static_cast<QKeyEvent *>(eveniment)->key()))
            m_asteapta = nullptr;
        break;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(eveniment)->isAutoRepeat())
            m_fereastraTastei = nullptr;
        break;
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(eveniment);
        LaApasare(w, m->button(), m->globalPosition().toPoint());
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
            break;   // a real drag selects from where the press fell, as on a focused box
        const int drum = (m->globalPosition().toPoint() - m_undeApasat).manhattanLength();
        if (m_dublu || drum < QApplication::startDragDistance())
            return true;
        m_tras = true;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(eveniment)->button() != Qt::LeftButton)
            break;
        if (m_tinut && obiect == m_tinut && !m_dublu && !m_tras)
            SelecteazaCaLaTab(m_tinut);
        m_tinut = nullptr;
        m_primulClic = nullptr;
        break;
    default:
        break;
    }
    return false;
}
