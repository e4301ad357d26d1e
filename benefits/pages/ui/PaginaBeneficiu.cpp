/*
 * Shows one case file on a benefit page: its number and date above a flat list of applications,
 * inquiries and calculation sheets. The constructor builds the widgets from a DescrierePagina, and
 * Initializeaza then loads the current case file and fills the rows. PopuleazaVT flattens the
 * three document lists into m_noduri, whose index is the row number used by the text callback, the
 * selection and the menu. A right click selects a row, the menu is rebuilt for that node as it
 * opens, and the chosen caption is cleaned and passed to Executa. Edits to number and date go
 * straight into the case file's row.
 */
#include "PaginaBeneficiu.h"

#include "benefits/calculation/ui/FereastraFisaCalcul.h"
#include "benefits/documents/ui/CampuriCerere.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QApplication>
#include <algorithm>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UAsistentaInput;
using namespace paginibeneficii;

PaginaBeneficiu::PaginaBeneficiu(const DescrierePagina &d, QWidget *parent) : TPaginaDosar(parent), Descriere(d)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    auto *antet = new QHBoxLayout;
    antet->addWidget(new QLabel(QStringLiteral("Dosarul nrumarul:"), this));
    RzNumericEdit1 = new TKebNumEdit(this);
    RzNumericEdit1->setObjectName(QStringLiteral("RzNumericEdit1"));
    RzNumericEdit1->SetNrCifreDupaVirgula(0);
    RzNumericEdit1->SetNoDots(true);
    RzNumericEdit1->SetAutoSelectOnEnter(true);
    RzNumericEdit1->SetRightAlignNonEdit(true);
    RzNumericEdit1->setFixedWidth(100);
    antet->addWidget(RzNumericEdit1);
    antet->addWidget(new QLabel(QStringLiteral("Inregistrat din data:"), this));
    RzDateTimeEdit1 = campuricerere::CreeazaData(this);
    antet->addWidget(RzDateTimeEdit1);
    antet->addStretch();
    v->addLayout(antet);

    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setSelectionBehavior(QAbstractItemView::SelectRows);
    VT->header()->setSectionsMovable(true);
    VT->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(VT);
    m_lista = new ListaVirtuala(VT);
    m_lista->SeteazaColoane(d.DouaColoane ? QStringList{QStringLiteral("Numar"), QStringLiteral("Denumire")}
                                          : QStringList{QStringLiteral("Denumire")});
    // The list holds no texts of its own: it asks for them by row and column, so m_noduri must be
    // filled before the row count is set.
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    if (d.DouaColoane) {
        // the second column keeps its design width while the first follows the tree's
        VT->header()->setStretchLastSection(false);
        VT->header()->resizeSection(1, 300);
    }
    VT->setSortingEnabled(false);

    Meniu = new QMenu(this);
    Meniu->setObjectName(QStringLiteral("Meniu"));
    // Rebuilt each time it opens, so the rows follow the current selection and scan state.
    connect(Meniu, &QMenu::aboutToShow, this, [this] { AfiseazaErorile([this] { PopuleazaMeniu(); }); });
    connect(Meniu, &QMenu::triggered, this, [this](QAction *a) { AfiseazaErorile([this, a] { MeniuLaClick(a); }); });
    // A click outside the rows leaves the selection alone, so the menu then concerns the row
    // selected earlier. The view position is translated to a row number first, because the
    // selection works with rows.
    connect(VT, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const QModelIndex i = VT->indexAt(p);
        if (i.isValid())
            m_lista->Selecteaza(m_lista->Model().RandLaPozitia(i.row()));
        Meniu->popup(VT->viewport()->mapToGlobal(p));
    });
    // Connected before any value is loaded, so filling the boxes fires these handlers too;
    // PopulareInitialaGUI keeps them quiet during that time.
    connect(RzNumericEdit1, &TKebCustomTextEdit::OnChange, this, [this] { RzNumericEdit1Change(); });
    connect(RzDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { RzDateTimeEdit1Change(); });
    InitializareGrafica();
    // Only the kindergarten page declares this table, for its explanatory sheet. Just the layout
    // is set up here, with the amounts as text and the counts as integers; no row is appended.
    if (d.Pagina == Fel::Prescolari) {
        using report::FieldKind;
        dsDateFisaCalcul.AddField(QStringLiteral("titular"), FieldKind::Text, 512)
            .AddField(QStringLiteral("nr_total_persoane"), FieldKind::Integer)
            .AddField(QStringLiteral("venit_total_familie"), FieldKind::Text, 32)
            .AddField(QStringLiteral("venit_per_membru"), FieldKind::Text, 32)
            .AddField(QStringLiteral("limita_venit_per_membru"), FieldKind::Text, 32)
            .AddField(QStringLiteral("se_propune_acordarea"), FieldKind::Text, 128)
            .AddField(QStringLiteral("nr_total_copii"), FieldKind::Integer)
            .AddField(QStringLiteral("copii_eligibili"), FieldKind::Integer)
            .AddField(QStringLiteral("valoare_per_tichet"), FieldKind::Text, 32)
            .AddField(QStringLiteral("val_totala_tichete"), FieldKind::Text, 32)
            .AddField(QStringLiteral("text_de_final"), FieldKind::Text, 512)
            .AddField(QStringLiteral("azi_in_litere"), FieldKind::Text, 64)
            .AddField(QStringLiteral("denumire_primarie"), FieldKind::Text, 256)
            .AddField(QStringLiteral("cif"), FieldKind::Text, 64)
            .AddField(QStringLiteral("adresa_unitate"), FieldKind::Text, 512);
    }
}

PaginaBeneficiu::~PaginaBeneficiu() = default;

void PaginaBeneficiu::InitializareGrafica()
{
    if (Descriere.Pagina == Fel::SuplimentEnergie)
        return;
    // Leaves 22 pixels of the tree's width free and never goes below 40: a width of 400 gives 378,
    // while a width of 50 would give 28 and is raised to 40.
    VT->header()->resizeSection(0, std::max(VT->width() - 22, 40));
}

void PaginaBeneficiu::resizeEvent(QResizeEvent *e)
{
    TPaginaDosar::resizeEvent(e);
    // the kindergarten page sizes its column once
    if (Descriere.Pagina != Fel::Prescolari)
        InitializareGrafica();
}

// Loads the case file into the page. DosarN and PersoanaLoco must already be set, since both are
// used without a test.
void PaginaBeneficiu::Initializeaza()
{
    // The person data counts as complete when the list of missing items is empty. The answer is
    // kept for the menus, so later changes to the person show there only after this runs again.
    ListaDeInformatiiEsteCorecta = PersoanaLoco->EsteComplet()->Count() == 0;
    auto &r = *DosarN->DOSARE;
    PopulareInitialaGUI = true;
    try {
        // A file that already has a number keeps it. Otherwise the suggested number and today's
        // date are written into the row at once, without waiting for the clerk to type anything.
        if (r.NR_DOSAR > 0) {
            RzNumericEdit1->SetFaraZecimale(r.NR_DOSAR);
        } else {
            RzNumericEdit1->SetFaraZecimale(Cache->ListaCuDosare->SugestieNumarDosar());
            r.NR_DOSAR = int(RzNumericEdit1->FaraZecimale());
            r.DATA_DOSAR = TDateTime::FromDate(QDate::currentDate());
            // Only a file in state slVechi turns into slModificat. Any other state is left alone,
            // here and in both change handlers, so that it is not overwritten by a mere edit.
            if (DosarN->Stadiu == slVechi)
                DosarN->Stadiu = slModificat;
        }
        // A stored date of zero or less is shown as an empty date; otherwise the time of day is
        // cut off.
        campuricerere::SeteazaData(RzDateTimeEdit1, r.DATA_DOSAR.Days() > 0 ? r.DATA_DOSAR.DatePart() : TDateTime());
        PopuleazaVT();
    } catch (...) {
        // Without this reset an error while filling would leave the flag set, and both change
        // handlers would ignore whatever the clerk types afterwards.
        PopulareInitialaGUI = false;
        throw;
    }
    PopulareInitialaGUI = false;
    // Called by hand because the signals fired during filling were ignored. The flag must be
    // cleared first, or both calls return at once. They change the row only where the box ended up
    // showing something different from it.
    RzNumericEdit1Change();
    RzDateTimeEdit1Change();
}

// Only a real change marks the case file, so that showing a page does not rewrite its row.
void PaginaBeneficiu::RzNumericEdit1Change()
{
    if (PopulareInitialaGUI || !DosarN)
        return;
    const int nr = int(RzNumericEdit1->FaraZecimale());
    if (DosarN->DOSARE->NR_DOSAR == nr)
        return;
    DosarN->DOSARE->NR_DOSAR = nr;
    if (DosarN->Stadiu == slVechi)
        DosarN->Stadiu = slModificat;
}

void PaginaBeneficiu::RzDateTimeEdit1Change()
{
    if (PopulareInitialaGUI || !DosarN)
        return;
    const TDateTime d = campuricerere::Data(RzDateTimeEdit1);
    // Compared by day only, so a time of day in the stored value does not count as a change.
    if (DosarN->DOSARE->DATA_DOSAR.DatePart() == d)
        return;
    DosarN->DOSARE->DATA_DOSAR = d;
    if (DosarN->Stadiu == slVechi)
        DosarN->Stadiu = slModificat;
}

// Returns the objections to saving, each on its own line starting with a dash, or an empty text
// when there are none. Only the VMG page checks anything; the others return an empty text at once.
QString PaginaBeneficiu::PotSalva() const
{
    if (Descriere.Pagina != Fel::VMG || !DosarN)
        return QString();
    QString m;
    const QString nl = QStringLiteral("\r\n");
    // The empty box is tested before the value, so a missing number gives one message and not also
    // the one about an invalid number.
    if (RzNumericEdit1->Text().trimmed().isEmpty())
        m += nl + QStringLiteral(" - Nu ati specificat numarul de inregistrare pentru dosar!");
    else if (RzNumericEdit1->FaraZecimale() < 1)
        m += nl + QStringLiteral(" - Numarul de inregistrare al dosarului nu este unul valid!");
    if (campuricerere::Data(RzDateTimeEdit1).IsZero())
        m += nl + QStringLiteral(" - Nu ati specificat data de inregistrare a dosarului!");
    // The duplicate check runs only when the configuration is loaded and its setting is "D".
    if (ConfigurariAlternativ && ConfigurariAlternativ->Actuale().VALIDEZ_NR_DOSAR == QLatin1String("D")) {
        // the case file's own stored row is no duplicate of itself
        const QString dublura = Cache->ListaCuDosare->NumarulDeDosarEsteDuplicat(int(RzNumericEdit1->FaraZecimale()),
                                                                                 DosarN->DOSARE->ID_DOSAR);
        if (!dublura.isEmpty())
            m += nl + QStringLiteral(" - ") + dublura;
    }
    return m;
}

namespace {

// Appends one row per document that is not marked deleted; deleted ones stay in the list and are
// merely skipped. A null list adds nothing. Sorting reorders the case file's own list, not a copy.
// The callback stores the item in the pointer of the node that matches its kind.
template <class Lista, class F>
void Adauga(Lista *l, bool Sortat, TipNod tip, std::vector<PaginaBeneficiu::Nod> &noduri, F &&pune)
{
    if (!l)
        return;
    if (Sortat)
        l->Sortare();
    for (int i = 0; i < l->Count(); ++i)
        if (l->GetItem(i)->StareLinie != slSters) {
            PaginaBeneficiu::Nod n{tip, {}};
            pune(n, l->GetItem(i));
            noduri.push_back(n);
        }
}

QString Data(TDateTime d) { return GrupConversiiData::DateToTextRo(d); }

} // namespace

void PaginaBeneficiu::PopuleazaVT()
{
    // the kindergarten page shows the lists in the model's order
    const bool sortat = Descriere.Pagina != Fel::Prescolari;
    // The nodes hold plain pointers into the case file's lists, so this must run again after a
    // document is added or removed. With two applications and one inquiry the rows are: 0 group, 1
    // and 2 applications, 3 group, 4 inquiry, 5 group. The three groups appear even when they are
    // empty.
    m_noduri.clear();
    m_noduri.push_back({TipNod::Grup, GrupCereri});
    Adauga(DosarN->ListaCereri.get(), sortat, TipNod::Cerere, m_noduri, [](Nod &n, TCerereN *c) { n.Cerere = c; });
    m_noduri.push_back({TipNod::Grup, sortat ? GrupAnchete : GrupAnchetePrescolari});
    Adauga(DosarN->ListaAncheteSociale.get(), sortat, TipNod::Ancheta, m_noduri,
           [](Nod &n, TAnchetaSocialaN *a) { n.Ancheta = a; });
    m_noduri.push_back({TipNod::Grup, GrupFise});
    Adauga(DosarN->ListaFiseCalcul.get(), sortat, TipNod::Fisa, m_noduri, [](Nod &n, TFisaCalculN *f) { n.Fisa = f; });
    // The selection is cleared before the new row count is set, so that an old row number does not
    // end up pointing at a different document.
    m_lista->Selecteaza(-1);
    m_lista->Populeaza(int(m_noduri.size()));
}

QString PaginaBeneficiu::VTGetText(int Rand, int Coloana) const
{
    // Text goes into the first column only; on the page with two columns the second stays blank.
    // Rows outside m_noduri also give an empty text.
    if (Rand < 0 || size_t(Rand) >= m_noduri.size() || Coloana != 0)
        return QString();
    const Nod &n = m_noduri[size_t(Rand)];
    switch (n.Tip) {
    case TipNod::Grup:
        return n.Grup;
    case TipNod::Cerere:
        return TextDocument(Descriere, n.Tip, n.Cerere->CERERI_DOSAR->NR_CERERE, Data(n.Cerere->CERERI_DOSAR->DATA_CERERE));
    case TipNod::Ancheta:
        return TextDocument(Descriere, n.Tip, n.Ancheta->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT,
                            Data(n.Ancheta->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA));
    case TipNod::Fisa:
        return TextDocument(Descriere, n.Tip, QString::number(n.Fisa->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE),
                            Data(n.Fisa->LISTA_FISE_CALCUL_DOSAR->DATA_INTOCMIRII));
    }
    return QString();
}

void PaginaBeneficiu::Selecteaza(int Rand)
{
    m_lista->Selecteaza(Rand);
}

// The pointer leads into m_noduri and is valid only until the next PopuleazaVT, so take what is
// needed from it before refilling the list. Null means nothing is selected.
const PaginaBeneficiu::Nod *PaginaBeneficiu::NodSelectat() const
{
    const int r = m_lista->RandSelectat();
    return r >= 0 && size_t(r) < m_noduri.size() ? &m_noduri[size_t(r)] : nullptr;
}

// With nothing selected the menu stays empty, because it is cleared before the selection is
// tested.
void PaginaBeneficiu::PopuleazaMeniu()
{
    Meniu->clear();
    const Nod *n = NodSelectat();
    if (!n)
        return;
    bool scanat = false;
    // At most one of the three pointers is set, so the order of the tests does not matter. A group
    // node has none, which gives -1 here and a null scan holder below, and so counts as not
    // scanned.
    const int id = n->Cerere ? n->Cerere->CERERI_DOSAR->ID_CERERE
                   : n->Ancheta ? n->Ancheta->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA
                   : n->Fisa    ? n->Fisa->LISTA_FISE_CALCUL_DOSAR->ID_FISA_CALCUL
                                : -1;
    TDocumentScanat *s = n->Cerere ? n->Cerere->DocumentScanat.get()
                         : n->Ancheta ? n->Ancheta->DocumentScanat.get()
                         : n->Fisa    ? n->Fisa->DocumentScanat.get()
                                      : nullptr;
    if (s)
        scanat = s->AmDocumentScanat(id);
    // The order must match the codes in OptiuneMeniu::Imagine: 0 delete, 1 modify, 2 add. The code
    // is used directly as the index, so a new one needs its icon added here.
    static const QStyle::StandardPixmap imagini[] = {QStyle::SP_TrashIcon, QStyle::SP_FileDialogDetailedView,
                                                     QStyle::SP_FileDialogNewFolder};
    for (const OptiuneMeniu &o : OptiuniMeniu(Descriere, n->Tip, n->Grup, ListaDeInformatiiEsteCorecta, scanat)) {
        if (o.Text == QLatin1String("-")) {
            Meniu->addSeparator();
            continue;
        }
        QAction *a = Meniu->addAction(o.Text);
        a->setData(o.Imagine);
        if (o.Imagine >= 0)
            a->setIcon(QApplication::style()->standardIcon(imagini[o.Imagine]));
    }
}

// The node is read from the selection at the moment of the click, not remembered from when the
// menu was built. Separators and an empty selection are ignored.
void PaginaBeneficiu::MeniuLaClick(QAction *Sender)
{
    const Nod *n = NodSelectat();
    if (!Sender || !n || Sender->isSeparator())
        return;
    // the menu may insert accelerator marks into its captions
    Executa(TextOptiuneCurat(Sender->text()), *n);
}

// Never returns normally. An error raised during a menu click is caught by the AfiseazaErorile
// wrapper set up in the constructor. The emergency page uses a fixed text, while the others name
// the caption that was not recognised.
void PaginaBeneficiu::OptiuneNecunoscuta(const QString &Optiune) const
{
    if (Descriere.Pagina == Fel::Urgenta)
        throw EroareAplicatie(QStringLiteral("<Mesaj intern>\r\nAici ai uitat sa implementezi ceva!"));
    throw EroareAplicatie(QStringLiteral("Nu stiu ce sa fac cu optiunea: \"") + Optiune + u'"');
}
