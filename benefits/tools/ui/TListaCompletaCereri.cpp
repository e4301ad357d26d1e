/*
 * Shows holders and their applications as one flat list in a tree view and lets the clerk change
 * or delete an application. PopuleazaVT turns ListaPersoane into the rows of m_noduri, and the
 * view asks VTGetText for each cell. The rows hold plain pointers into ListaPersoane, so each
 * Populeaza must be followed at once by PopuleazaVT. Both button handlers pick the row through
 * CerereSelectata, leave the writing to UListaSpecialaCereri and then read the list again.
 */
#include "TListaCompletaCereri.h"

#include "BaraButoane.h"
#include "TModificareCerereMasiva.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/Eroare.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UListaSpecialaCereri;

TListaSpecialaCereri::TListaSpecialaCereri(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaSpecialaCereri"));
    setWindowTitle(QStringLiteral("Lista completa cereri"));
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista = new ListaVirtuala(VT);
    // the tree keeps its own order: holders sorted, each followed by his applications
    VT->setSortingEnabled(false);
    VT->header()->setSectionsClickable(false);
    VT->header()->setStretchLastSection(false);
    m_lista->SeteazaColoane(
        {QStringLiteral("Titular dosar / Info dosar"), QStringLiteral("CNP / Info cerere"),
         QStringLiteral("Adresa / Data cerere")});
    // The model stores no texts: it calls back here for each cell, so what it shows is whatever
    // m_noduri holds at that moment.
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    LaRedimensionare(VT, [this] { AranjeazaColoanele(); });

    QHBoxLayout *butoane =
        BaraButoane(this, RzBitBtn1, QStringLiteral("Modifica"), RzBitBtn2, QStringLiteral("Sterge"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(VT);
    l->addLayout(butoane);

    // Both handlers reach the database and may throw, so they run through AfiseazaErorile instead
    // of letting an exception out of a Qt slot.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn2Click(); }); });
}

TListaSpecialaCereri::~TListaSpecialaCereri() = default;

// The constructor leaves the list empty; the rows appear only once this is called.
void TListaSpecialaCereri::FormCreate()
{
    MaximizeazaForma(this);
    ListaPersoane.Populeaza();
    PopuleazaVT();
}

// a third of the width each, never less than a column holds: a narrow window scrolls sideways
void TListaSpecialaCereri::AranjeazaColoanele()
{
    PotrivesteColoanele(VT, {}, {0, 1, 2});
}

// Gives each holder a row with a null Cerere, followed by one row per application. Two holders
// with two and one applications make five rows: holders at 0 and 3, applications at 1, 2 and 4.
void TListaSpecialaCereri::PopuleazaVT()
{
    m_noduri.clear();
    for (int i = 0; i < ListaPersoane.Count(); ++i) {
        TPersoana *p = ListaPersoane[i];
        m_noduri.push_back({p, nullptr});
        for (int j = 0; j < p->ListaCereri.Count(); ++j)
            m_noduri.push_back({p, p->ListaCereri[j]});
    }
    // The row count is passed on only after m_noduri is complete, since the view may ask for any
    // of these rows from then on.
    m_lista->Populeaza(static_cast<int>(m_noduri.size()));
    // Row numbers may now stand for other applications, so no selection is carried over from
    // before the refill.
    m_lista->Selecteaza(-1);
    AranjeazaColoanele();
}

// A row outside m_noduri raises instead of giving an empty text. The same three columns mean
// different things for a holder and for an application, and the null Cerere tells them apart.
QString TListaSpecialaCereri::VTGetText(int Rand, int Coloana) const
{
    if (Rand < 0 || Rand >= static_cast<int>(m_noduri.size()))
        throw UStructuriDate::EroareDate(QStringLiteral("Oare, in lista asta as avea de afisat si o alta lista nou "
                                                        "adaugata si ai uitat sa-i implementezi codul?"));
    const Nod &n = m_noduri[static_cast<size_t>(Rand)];
    if (!n.Cerere) {
        switch (Coloana) {
        case 0: return n.Persoana->nume_si_prenume;
        case 1: return n.Persoana->cnp;
        default: return n.Persoana->adresa;
        }
    }
    const TCerere &c = *n.Cerere;
    switch (Coloana) {
    // Case file 15 of kind tdVMG reads "Dosar nr. 15, din", then its date, then "-> VMG".
    case 0:
        return QStringLiteral("Dosar nr. ") + QString::number(c.NR_DOSAR) + QStringLiteral(", din ")
               + GrupConversiiData::DateToTextRo(c.DATA_DOSAR) + QStringLiteral(" -> ") + c.TIP_DOSAR;
    case 1:
        return QStringLiteral("Cererea nr. ") + c.NR_CERERE + QStringLiteral(", din ")
               + GrupConversiiData::DateToTextRo(c.DATA_CERERE);
    default: return GrupConversiiData::DateToTextRo(c.DATA_CERERE);
    }
}

void TListaSpecialaCereri::Selecteaza(int Rand)
{
    m_lista->Selecteaza(Rand);
}

// Returns null after showing a message: Nimic when no row is selected, Persoana when the row is a
// holder's. The pointer belongs to ListaPersoane and is good only until the next Populeaza.
const TCerere *TListaSpecialaCereri::CerereSelectata(const QString &Nimic, const QString &Persoana) const
{
    const int r = m_lista->RandSelectat();
    const Nod *n = r < 0 || r >= static_cast<int>(m_noduri.size()) ? nullptr : &m_noduri[static_cast<size_t>(r)];
    if (!n || !n->Cerere)
        ShowMessage(n ? Persoana : Nimic);
    return n ? n->Cerere : nullptr;
}

void TListaSpecialaCereri::RzBitBtn1Click()
{
    const TCerere *selectata =
        CerereSelectata(QStringLiteral("Nu ati selectat nimic!"),
                        QStringLiteral("Nu ati specificat o cerere careia doriti sa-i aduceti modificari!"));
    if (!selectata)
        return;
    // A copy that stays as the dialog was opened: ModificaCerere finds the clerk's changes and the
    // row versions by it, however many times saving is tried.
    const TCerere c = *selectata;
    TModificareCerereMasiva d(this);
    d.SeteazaNumarCerere(c.NR_CERERE);
    d.KebNumEdit2->SetFaraZecimale(c.NR_DOSAR);
    d.SeteazaDataCerere(c.DATA_CERERE);
    d.SeteazaDataDosar(c.DATA_DOSAR);
    bool salvat = false;
    // Captures by reference, which holds because d, c and salvat all live until the modal dialog
    // has returned.
    d.Salvare = [&] {
        salvat = true;   // tried: a refusal reads the rows again, which the list then shows
        return ModificaCerere(c, d.KebNumEdit1->Text(), d.DataCerere(), static_cast<int>(d.KebNumEdit2->FaraZecimale()),
                              d.DataDosar());
    };
    ArataFereastraModala(d);
    // With no save tried the rows are as before, so the list and its selection are kept.
    if (!salvat)
        return;
    ListaPersoane.Populeaza();
    PopuleazaVT();
}

void TListaSpecialaCereri::RzBitBtn2Click()
{
    const TCerere *selectata = CerereSelectata(
        QStringLiteral("Nu ati selectat cererea pe care doriti sa o stergeti!"), QStringLiteral("Nu ati selectat o cerere!"));
    if (!selectata)
        return;
    // Only the id is kept from here on, so nothing below depends on the pointer into the list.
    const int id = selectata->ID_CERERE;
    if (!CerereaExista(id))
        return;
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti cererea selectata.\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu})
        != ButonMesaj::Da)
        return;
    // Looks for the application and its documents again in its own transaction, since either may
    // have changed while the question was open.
    const QString refuz = StergeCerere(id);
    if (!refuz.isEmpty())
        ShowMessage(refuz);
    // Also after a refusal: the application may be gone, and the list should then stop showing it.
    ListaPersoane.Populeaza();
    PopuleazaVT();
}
