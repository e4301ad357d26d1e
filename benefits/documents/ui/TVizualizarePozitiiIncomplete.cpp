/*
 * Shows the results of a completeness check in a modal window with three text columns. The entries
 * are not copied: PopuleazaVT keeps a pointer to the caller's list and gives the view its row
 * count, and VTGetText supplies the cell texts through a callback. Positions are computed by hand
 * in FormResize, which also refits the columns.
 */
#include "TVizualizarePozitiiIncomplete.h"

#include "casemodel/UAsistentaInput_helperStructuriDate.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

using namespace UAsistentaInput;

TVizualizarePozitiiIncomplete::TVizualizarePozitiiIncomplete(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TVizualizarePozitiiIncomplete"));
    setWindowTitle(QStringLiteral("Lista informatiilor incomplete"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT->header()->setSectionsMovable(true);
    VT->header()->setStretchLastSection(false);
    m_lista = new ListaVirtuala(VT);
    m_lista->SeteazaColoane({QStringLiteral("Tip verificare"), QStringLiteral("Sectiune"),
                             QStringLiteral("Explicatii detaliate")});
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    LaRedimensionare(VT, [this] { aranjeaza(); });
    RzBitBtn1 = new QPushButton(QStringLiteral("Inchide"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    resize(635, 299);
    CentreazaForma(this);
}

TVizualizarePozitiiIncomplete::~TVizualizarePozitiiIncomplete() = default;

// exec returns only when the window is closed, so the caller's list outlives its display here. The
// result is dropped because the window asks no question.
void TVizualizarePozitiiIncomplete::InitializareForm(const TListaPozitiiIncomplete &ListaPozitiiIncomplete)
{
    PopuleazaVT(ListaPozitiiIncomplete);
    exec();
}

// The pointer is set before the row count, so that a text request made during Populeaza already
// finds the new list. Whoever calls this directly must keep the list alive while the view can
// still ask for text.
void TVizualizarePozitiiIncomplete::PopuleazaVT(const TListaPozitiiIncomplete &ListaPozitiiIncomplete)
{
    m_pozitii = &ListaPozitiiIncomplete;
    m_lista->Populeaza(ListaPozitiiIncomplete.Count());
    aranjeaza();
}

void TVizualizarePozitiiIncomplete::aranjeaza()
{
    // the first two at least as wide as they were drawn, the explanations take what is left
    PotrivesteColoanele(VT, {100, 100}, {2});
}

// Gives empty text before the first PopuleazaVT, when m_pozitii is still null, and for a row or
// column outside the list.
QString TVizualizarePozitiiIncomplete::VTGetText(int rand, int coloana) const
{
    if (!m_pozitii || rand < 0 || rand >= m_pozitii->Count())
        return QString();
    const TPozitieIncompleta &p = *m_pozitii->GetItem(rand);
    switch (coloana) {
    case 0: return p.TipVerificare;
    case 1: return p.Sectiune;
    case 2: return p.Explicatie;
    default: return QString();
    }
}

// At the initial 635 x 299 the view takes 615 x 243 from (10, 10), ending at y 253, and the button
// sits at (535, 261), leaving 10 pixels to the right and bottom edges.
void TVizualizarePozitiiIncomplete::FormResize()
{
    VT->setGeometry(10, 10, width() - 20, height() - 56);
    RzBitBtn1->setGeometry(width() - 100, height() - 38, 90, 28);
    aranjeaza();
}

void TVizualizarePozitiiIncomplete::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TVizualizarePozitiiIncomplete::RzBitBtn1Click()
{
    reject();
}
