/*
 * Lists the dates of the saved day schedules and prints again the one selected. Populeaza briefly
 * reorders the shared cached list, copies each schedule's id and date into m_orare, then puts the
 * cached order back. From then on the rows and the print button work from m_orare alone, with the
 * row number as index, so later changes to the cached list don't shift what a row means.
 */
#include "UIstoricOrareActivitateZilnice.h"

#include "UTiparesteOrarZilnic.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

TForm_IstoricOrareActivitateZilnice::TForm_IstoricOrareActivitateZilnice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_IstoricOrareActivitateZilnice"));
    setWindowTitle(QStringLiteral("Istoricul activitatilor zilnice inregistrate"));
    setWindowFlags(Qt::Window);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    m_lista = new ListaVirtuala(VT);
    m_lista->SeteazaColoane(QStringList{QStringLiteral("Orarul din data")});
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    VT->header()->setStretchLastSection(false);
    LaRedimensionare(VT, [this] { ImparteLatimea(VT, {0}); });
    BtnTipareste = new QPushButton(QStringLiteral("Tipareste"), this);
    BtnTipareste->setObjectName(QStringLiteral("BtnTipareste"));
    BtnTipareste->setAutoDefault(false);
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BtnTipareste);
    auto *l = new QVBoxLayout(this);
    l->addWidget(VT, 1);
    l->addLayout(jos);
    connect(BtnTipareste, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnTiparesteClick(); }); });
    // Last, because it fills m_lista, which must already have its column and text callback.
    FormCreate();
}

TForm_IstoricOrareActivitateZilnice::~TForm_IstoricOrareActivitateZilnice() = default;

void TForm_IstoricOrareActivitateZilnice::FormCreate()
{
    MaximizeazaForma(this);
    AfiseazaErorile([this] { Populeaza(); });
}

void TForm_IstoricOrareActivitateZilnice::Populeaza()
{
    m_orare.clear();
    TOrar &orar = *Cache->Orar;
    {
        // The inner block keeps this guard alive through both reorderings; it is released only
        // after the list is back in its own order.
        PauzaValidare<TListaORAR_ZILNIC> p(orar.ListaORAR_ZILNIC);
        // the cached list goes back to its own order whatever happens; a failure of that step
        // is reported, except while another error is already on its way
        try {
            orar.Ordonare_OrarZilnic_Invers();
            for (const auto &o : orar.ListaORAR_ZILNIC.Lista())
                m_orare.push_back({o->ID_ORAR, o->DATA});
        } catch (...) {
            // An exception escaping from here would replace the one being handled; swallowing it
            // lets the throw below pass on the original error.
            try {
                orar.ListaORAR_ZILNIC.Sortare(false);
            } catch (...) {
            }
            throw;
        }
        // Outside the try, so a failure here reaches the caller and does not start a second sort.
        orar.ListaORAR_ZILNIC.Sortare(false);
    }
    // Reached only when both sorts succeeded; the row count must equal the size of m_orare, since
    // rows index it.
    m_lista->Populeaza(int(m_orare.size()));
}

QString TForm_IstoricOrareActivitateZilnice::VTGetText(int rand, int coloana) const
{
    if (rand < 0 || size_t(rand) >= m_orare.size() || coloana != 0)
        return QString();
    return GrupConversiiData::DateToTextRo(m_orare[size_t(rand)].DATA);
}

void TForm_IstoricOrareActivitateZilnice::SelecteazaRand(int rand)
{
    m_lista->Selecteaza(rand);
}

void TForm_IstoricOrareActivitateZilnice::BtnTiparesteClick()
{
    const int r = m_lista->RandSelectat();
    // Covers both no selection and a row beyond the copied schedules, before m_orare is indexed
    // below.
    if (r < 0 || size_t(r) >= m_orare.size()) {
        ShowMessage(QStringLiteral("Nu ati selectat orarul caruia doriti sa-i tipariti un duplicat!"));
        return;
    }
    TForm_TiparesteOrarZilnic t(this);
    t.CalePdf = CalePdf;
    t.GenereazaRaport(m_orare[size_t(r)].ID_ORAR, m_orare[size_t(r)].DATA);
}

