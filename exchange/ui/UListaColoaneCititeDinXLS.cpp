/*
 * Lets the user pick one column name out of a list and hands the choice back as a pointer. The
 * caller adds names with QuickAdd, calls PopuleazaVT to show them, and reads Out_ElementSelectat
 * once the dialog is accepted. A row number in the view is also the index in ListaColoaneDinXLS.
 */
#include "UListaColoaneCititeDinXLS.h"

#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

TListaColoaneCititeDinXLS::TListaColoaneCititeDinXLS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaColoaneCititeDinXLS"));
    setWindowTitle(QStringLiteral("Selectati coloana atribuita"));
    // no title-bar buttons: a double click on a column is the way to choose
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT->header()->setStretchLastSection(false);
    LaRedimensionare(VT, [this] { ImparteLatimea(VT, {0}); });
    m_lista = new ListaVirtuala(VT);
    m_lista->SeteazaColoane(QStringList{QStringLiteral("Denumire coloana")});
    m_lista->Model().SeteazaText([this](int rand, int) { return ListaColoaneDinXLS[rand].DenumireXLS; });
    connect(m_lista, &ListaVirtuala::DubluClick, this, [this](int) { VTDblClick(); });
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(10, 10, 10, 10);
    l->addWidget(VT);
    resize(284, 462);
    CentreazaForma(this);
}

void TListaColoaneCititeDinXLS::QuickAdd(const QString &Denumire)
{
    // The view learns of the new entry at the next PopuleazaVT.
    ListaColoaneDinXLS.append({Denumire});
}

void TListaColoaneCititeDinXLS::PopuleazaVT()
{
    m_lista->Populeaza(int(ListaColoaneDinXLS.size()));
    ImparteLatimea(VT, {0});
}

void TListaColoaneCititeDinXLS::Selecteaza(int rand)
{
    m_lista->Selecteaza(rand);
}

void TListaColoaneCititeDinXLS::VTDblClick()
{
    const int rand = m_lista->RandSelectat();
    // With no row selected the dialog stays open and Out_ElementSelectat keeps its value.
    if (rand < 0)
        return;
    // This points into the list's own storage, so read it before the list changes or the dialog is
    // destroyed.
    Out_ElementSelectat = &ListaColoaneDinXLS[rand];
    accept();
}
