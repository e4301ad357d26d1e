#include "UConfigSec.h"

#include "PaginaConfigurare.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QEvent>
#include <QFrame>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

TConfigSec::TConfigSec(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ConfigSec"));
    setWindowTitle(QStringLiteral("Configurari"));
    setWindowFlags(Qt::Window);

    RzSplitter1 = new QSplitter(Qt::Horizontal, this);
    RzSplitter1->setObjectName(QStringLiteral("RzSplitter1"));
    VT = new QTreeWidget(RzSplitter1);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setColumnCount(1);
    VT->setHeaderLabels({QStringLiteral("Denumire")});
    // the longest section name is shown whole; the tree scrolls sideways when narrower
    VT->header()->setStretchLastSection(false);
    VT->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *dreapta = new QWidget(RzSplitter1);
    auto *banda = new QFrame(dreapta);
    banda->setFixedHeight(30);
    auto *linie = new QFrame(banda);
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    // a page wider or taller than the screen scrolls instead of pushing the window off it
    auto *derulare = new QScrollArea(dreapta);
    derulare->setObjectName(QStringLiteral("DerularePagina"));
    derulare->setWidgetResizable(true);
    derulare->setFrameShape(QFrame::NoFrame);
    RzPanel7 = new QWidget;
    RzPanel7->setObjectName(QStringLiteral("RzPanel7"));
    auto *gazda = new QVBoxLayout(RzPanel7);
    gazda->setContentsMargins(0, 0, 0, 0);
    derulare->setWidget(RzPanel7);
    auto *ld = new QVBoxLayout(dreapta);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(banda);
    ld->addWidget(derulare, 1);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(10, 41, 10, 10);
    l->addWidget(RzSplitter1);

    connect(VT, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *nod) { AfiseazaErorile([&] { VTChange(nod); }); });
    FormCreate();
}

TConfigSec::~TConfigSec()
{
    delete m_pagina;
}

TConfigFrame *TConfigSec::PaginaCurenta() const
{
    return m_pagina;
}

void TConfigSec::FormCreate()
{
    const QRect ecran = ZonaDeLucruSubMouse();
    resize(std::min(1000, ecran.width()), std::min(700, ecran.height()));
    setWindowState(windowState() | Qt::WindowMaximized);
    PopuleazaVT();
    AranjareGrafica();
}

void TConfigSec::AranjareGrafica()
{
    const int w = RzSplitter1->width();
    // a fifth of the width, or what the section names need, up to half of it
    const int nume =
        static_cast<QAbstractItemView *>(VT)->sizeHintForColumn(0) + VT->indentation() + 2 * VT->frameWidth() + 24;
    int stanga = std::min(std::max(w / 5, nume), w / 2);
    // but the open page keeps the room its fields and its lists need: the tree gives it back, down to its
    // fifth, and scrolls sideways
    if (m_pagina) {
        int pagina = m_pagina->LatimeDorita() + RzSplitter1->handleWidth();
        // a page taller than its pane shares the width with its scroll bar
        if (auto *d = findChild<QScrollArea *>(QStringLiteral("DerularePagina")); d && d->verticalScrollBar()->isVisible())
            pagina += d->verticalScrollBar()->width();
        stanga = std::max(w / 5, std::min(stanga, w - pagina));
    }
    RzSplitter1->setSizes({stanga, w - stanga});
}

void TConfigSec::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    AranjareGrafica();
}

void TConfigSec::PopuleazaVT()
{
    ListaElementeConfigurabileSortate.PopuleazaListaDirectSortata();
    const bool blocat = VT->blockSignals(true);
    VT->setUpdatesEnabled(false);
    try {
        VT->clear();
        const std::vector<int> parinti = ParintiArbore(ListaElementeConfigurabileSortate);
        std::vector<QTreeWidgetItem *> noduri(parinti.size(), nullptr);
        for (size_t i = 0; i < parinti.size(); ++i) {
            if (parinti[i] == -2)
                continue;
            auto *nod = parinti[i] == -1 ? new QTreeWidgetItem(VT)
                                         : new QTreeWidgetItem(noduri[static_cast<size_t>(parinti[i])]);
            nod->setData(0, Qt::UserRole, static_cast<int>(i));
            nod->setText(0, VTGetText(nod));
            noduri[i] = nod;
        }
        VT->expandAll();
    } catch (...) {
        VT->setUpdatesEnabled(true);
        VT->blockSignals(blocat);
        throw;
    }
    VT->setUpdatesEnabled(true);
    VT->blockSignals(blocat);
}

QString TConfigSec::VTGetText(QTreeWidgetItem *Node) const
{
    const int i = Node->data(0, Qt::UserRole).toInt();
    return PieseCale(ListaElementeConfigurabileSortate[i].Denumire).last();
}

void TConfigSec::VTChange(QTreeWidgetItem *Node)
{
    if (!Node)
        return;
    DeschideSectiunea(ListaElementeConfigurabileSortate[Node->data(0, Qt::UserRole).toInt()].Denumire);
}

void TConfigSec::DeschideSectiunea(const QString &cale)
{
    // the previous page goes first: a refused or unknown section leaves the right side empty
    delete m_pagina;
    const SectiuneConfigurare *s = GasesteSectiunea(cale);
    if (!s)
        throw EroareAplicatie(QStringLiteral("Nu cunosc frame-ul: \"%1\"").arg(cale));
    // the stored rights, not the login's copy: a right taken away elsewhere holds here too
    if (s->Acces != -1 && !CereDrept(static_cast<Sectiune>(s->Acces)))
        return;
    const FabricaPagina fabrica = FabricaPaginii(QLatin1String(s->Pagina));
    if (!fabrica)
        return;   // a page still to be built
    std::unique_ptr<TConfigFrame> pagina = fabrica();
    pagina->SeteazaDreptul(s->Acces);
    if (s->Initializata)
        pagina->InitializareFrame();
    pagina->setParent(RzPanel7);
    pagina->setGeometry(0, 0, 100, 100);
    RzPanel7->layout()->addWidget(pagina.get());
    pagina->setVisible(true);
    m_pagina = pagina.release();
    // a page whose fields or lists come to need more room (a picker filled) takes it from the tree
    m_pagina->installEventFilter(this);
    for (QTreeView *v : m_pagina->findChildren<QTreeView *>())
        connect(v->horizontalScrollBar(), &QScrollBar::rangeChanged, m_pagina, [this] { AranjareGrafica(); },
                Qt::QueuedConnection);
    AranjareGrafica();
}

bool TConfigSec::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_pagina && e->type() == QEvent::LayoutRequest)
        AranjareGrafica();
    return QDialog::eventFilter(o, e);
}
