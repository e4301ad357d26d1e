#include "ZonaPeMasuraEcranului.h"

#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int Bara = 40;            // a taskbar
constexpr int BaraDeTitlu = 40;     // a title bar and the frame's borders, before the window has a frame
constexpr int InaltimeMinima = 120;

QScreen *EcranSubMouse()
{
    QScreen *ecran = QGuiApplication::screenAt(QCursor::pos());
    return ecran ? ecran : QGuiApplication::primaryScreen();
}

// The window's layout items other than `zona`, with their spacing and the layout's margins.
int RestulFerestrei(const QWidget *zona)
{
    const auto *l = qobject_cast<const QBoxLayout *>(zona->window()->layout());
    if (!l)
        return 0;
    const QMargins m = l->contentsMargins();
    const int spatiu = std::max(0, l->spacing());
    int rest = m.top() + m.bottom() - spatiu;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        if (item->isEmpty())
            continue;
        rest += spatiu;
        if (item->widget() != zona)
            rest += item->sizeHint().height();
    }
    return rest;
}

} // namespace

int InaltimeUtilaPeEcran(const QRect &ecran, const QRect &zonaDeLucru)
{
    return zonaDeLucru == ecran ? ecran.height() - Bara : zonaDeLucru.height();
}

ZonaPeMasuraEcranului::ZonaPeMasuraEcranului(QWidget *parinte) : QScrollArea(parinte)
{
    setObjectName(QStringLiteral("ZonaPeMasuraEcranului"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *w = new QWidget(this);
    m_continut = new QVBoxLayout(w);
    m_continut->setContentsMargins(0, 0, 0, 0);
    setWidget(w);
    // a section shown or hidden changes what the dialog's layout asks of the area
    w->installEventFilter(this);
}

int ZonaPeMasuraEcranului::inaltimeMaxima() const
{
    const QScreen *s = EcranSubMouse();
    if (!s)
        return QWIDGETSIZE_MAX;
    const QWidget *f = window();
    const int titlu = std::max(BaraDeTitlu, f->frameGeometry().height() - f->geometry().height());
    return std::max(InaltimeMinima,
                    InaltimeUtilaPeEcran(s->geometry(), s->availableGeometry()) - titlu - RestulFerestrei(this));
}

std::pair<QVBoxLayout *, QVBoxLayout *> ZonaPeMasuraEcranului::DouaColoane()
{
    auto *coloane = new QHBoxLayout;
    auto *stanga = new QVBoxLayout;
    auto *dreapta = new QVBoxLayout;
    coloane->addLayout(stanga);
    coloane->addLayout(dreapta);
    m_continut->addLayout(coloane);
    return {stanga, dreapta};
}

QSize ZonaPeMasuraEcranului::sizeHint() const
{
    const QSize c = widget()->sizeHint();
    const int max = inaltimeMaxima();
    if (c.height() <= max)
        return c;
    return {c.width() + verticalScrollBar()->sizeHint().width(), max};
}

// what fits the screen: a window's first size is held to two thirds of its screen otherwise
QSize ZonaPeMasuraEcranului::minimumSizeHint() const { return sizeHint(); }

bool ZonaPeMasuraEcranului::eventFilter(QObject *obiect, QEvent *eveniment)
{
    if (obiect == widget() && eveniment->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(obiect, eveniment);
}
