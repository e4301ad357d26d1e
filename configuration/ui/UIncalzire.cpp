/*
 * Fills a read-only page with two lists, heating-aid scales above and the brackets of the selected
 * scale below. PopuleazaVT1 takes the scales from the cache into Scale, and PopuleazaVT2 takes the
 * matching brackets into Intervale, both after a reload and on each selection change. The list
 * views hold no values: they ask VT1GetText and VT2GetText for a cell by row number. So a vector
 * has to be filled and in its final order before Populeaza announces its row count.
 */
#include "UIncalzire.h"

#include "platform/ui/LatimiColoane.h"

#include "configuration/PerioadeValabilitate.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

using namespace UStructuriDate;

namespace {

// Thrown when a list asks for a column that has no value here, so a header added without its text
// shows up as an error and not as blank cells.
const QString kColoanaNoua = QStringLiteral("Aici a mai aparut o coloana, dar ai uitat sa-i implementezi codul?!?!");

QTreeView *Arbore(const char *nume, QWidget *parinte)
{
    auto *v = new QTreeView(parinte);
    v->setObjectName(QLatin1String(nume));
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setAlternatingRowColors(true);
    return v;
}

// The three disabled buttons under a grid.
QHBoxLayout *ButoaneInactive(QWidget *parinte)
{
    // The layout has no parent yet; it gets one when the caller adds it to its own. The buttons
    // belong to `parinte` from the start.
    auto *l = new QHBoxLayout;
    for (const char *t : {"Insert Record", "Edit", "Delete"}) {
        auto *b = new QPushButton(QLatin1String(t), parinte);
        b->setEnabled(false);
        l->addWidget(b);
    }
    l->addStretch();
    return l;
}

} // namespace

// Only builds the widgets and connects them; the rows come later, through InitializareFrame.
TConfigFrame_HCL_Incalzire::TConfigFrame_HCL_Incalzire()
{
    setObjectName(QStringLiteral("TConfigFrame_HCL_Incalzire"));
    VT1 = Arbore("VT1", this);
    VT2 = Arbore("VT2", this);
    m_lista1 = std::make_unique<ListaVirtuala>(VT1);
    m_lista2 = std::make_unique<ListaVirtuala>(VT2);
    m_lista1->SeteazaColoane(
        {QStringLiteral("Data start"), QStringLiteral("Data stop"), QStringLiteral("Legislatie")});
    const Qt::Alignment dreapta = Qt::AlignRight | Qt::AlignVCenter;
    m_lista2->SeteazaColoane(QList<ModelListaVirtuala::Coloana>{{QStringLiteral("Interval start"), dreapta},
                                                                {QStringLiteral("Interval stop"), dreapta},
                                                                {QStringLiteral("Interval stop fam MONO"), dreapta},
                                                                {QStringLiteral("Incalzire cu gaze"), dreapta},
                                                                {QStringLiteral("Incalizre cu lemne"), dreapta},
                                                                {QStringLiteral("Incalzire cu curent electric"), dreapta}});
    m_lista1->Model().SeteazaText([this](int r, int c) { return VT1GetText(r, c); });
    m_lista2->Model().SeteazaText([this](int r, int c) { return VT2GetText(r, c); });
    connect(m_lista1.get(), &ListaVirtuala::SelectieSchimbata, this,
            [this] { AfiseazaErorile([this] { VT1Change(); }); });

    auto *titlu = new QLabel(QStringLiteral("Valori impunere incalzire"), this);
    QFont f = titlu->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titlu->setFont(f);
    titlu->setWordWrap(true);
    auto *stanga = new QVBoxLayout;
    stanga->addWidget(VT1, 1);
    stanga->addLayout(ButoaneInactive(this));
    auto *dreaptaL = new QVBoxLayout;
    dreaptaL->addWidget(VT2, 1);
    dreaptaL->addLayout(ButoaneInactive(this));
    // the scales above their lines: side by side their buttons alone are wider than the pane
    auto *rand = new QVBoxLayout;
    // The stretch factors 1 and 2 give the brackets twice the height of the scales: 600 spare
    // pixels split into 200 and 400.
    rand->addLayout(stanga, 1);
    rand->addLayout(dreaptaL, 2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titlu);
    l->addLayout(rand, 1);
}

// Defaulted here and not in the header, because deleting the ListaVirtuala members needs the
// complete type, which only this side includes.
TConfigFrame_HCL_Incalzire::~TConfigFrame_HCL_Incalzire() = default;

void TConfigFrame_HCL_Incalzire::resizeEvent(QResizeEvent *e)
{
    TConfigFrame::resizeEvent(e);
    AranjareGrafica();
}

void TConfigFrame_HCL_Incalzire::AranjareGrafica()
{
    // the law takes what the dates leave; the brackets a sixth each, but never less than they hold
    PotrivesteColoanele(VT1, {}, {2});
    PotrivesteColoanele(VT2, {}, {0, 1, 2, 3, 4, 5});
}

void TConfigFrame_HCL_Incalzire::PopuleazaVT1()
{
    auto &lista = Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE;
    Scale.clear();
    {
        // The pause covers just the copying; it ends with the block, before the sort and before
        // PopuleazaVT2 reads its own list. Scale shares ownership of the rows, so a row on show
        // stays alive even if the cache drops it.
        PauzaValidare<TListaCFG_AJUTOR_INCALZIRE> p(lista);
        for (const auto &r : lista.Lista())
            Scale.push_back(r);
    }
    // Keys 1, 3, 2 come out as 3, 2, 1; rows with equal keys would keep their cache order.
    std::stable_sort(Scale.begin(), Scale.end(), [](const auto &a, const auto &b) {
        return a->ID_CFG_AJUTOR_INCALZIRE > b->ID_CFG_AJUTOR_INCALZIRE;
    });
    m_lista1->Populeaza(static_cast<int>(Scale.size()));
    PotrivesteColoanele(VT1, {}, {2});
    // Called directly, so that the brackets match the new Scale even if the refill brings no
    // selection signal.
    PopuleazaVT2();
}

void TConfigFrame_HCL_Incalzire::PopuleazaVT2()
{
    Intervale.clear();
    const int i = m_lista1->RandSelectat();
    // With no row selected, or one past the end, Intervale stays empty and the lower list is shown
    // with zero rows.
    if (i >= 0 && i < static_cast<int>(Scale.size())) {
        const int scala = Scale[static_cast<size_t>(i)]->ID_CFG_AJUTOR_INCALZIRE;
        auto &lista = Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE_LINII;
        PauzaValidare<TListaCFG_AJUTOR_INCALZIRE_LINII> p(lista);
        for (const auto &r : lista.Lista())
            if (r->ID_CFG_AJUTOR_INCALZIRE == scala)
                Intervale.push_back(r);
    }
    m_lista2->Populeaza(static_cast<int>(Intervale.size()));
    PotrivesteColoanele(VT2, {}, {0, 1, 2, 3, 4, 5});
}

QString TConfigFrame_HCL_Incalzire::VT1GetText(int rand, int coloana) const
{
    // at() turns a row number that no longer fits the vector into an exception instead of a read
    // past its end.
    const TCFG_AJUTOR_INCALZIRE &r = *Scale.at(static_cast<size_t>(rand));
    switch (coloana) {
    case 0: return TextDataStartScurt(r.DATA_START);
    case 1: return TextDataStopScurt(r.DATA_STOP, SfarsitDeschisLung());
    case 2: return r.LEGEA;
    }
    throw EroareAplicatie(kColoanaNoua);
}

QString TConfigFrame_HCL_Incalzire::VT2GetText(int rand, int coloana) const
{
    const TCFG_AJUTOR_INCALZIRE_LINII &r = *Intervale.at(static_cast<size_t>(rand));
    // The order must follow the headers set in the constructor, since the column number is the
    // index: column 3 is AJUTOR_GAZE, and column 4, the wood heating, is AJUTOR_ACORDAT.
    const Currency v[6] = {r.VALOARE_START, r.VALOARE_STOP, r.VALOARE_STOP_FAM_MONO,
                           r.AJUTOR_GAZE,   r.AJUTOR_ACORDAT, r.ELECTRIC};
    if (coloana < 0 || coloana >= 6)
        throw EroareAplicatie(kColoanaNoua);
    return GrupConversiiNumerice::CurrToStr(v[coloana], 2);
}
