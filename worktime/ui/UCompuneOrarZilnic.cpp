/*
 * Composes the work schedule of one day in memory and saves or prints it on request. Orar holds
 * the lines with their states; the add, change, delete and template handlers alter it and then
 * call Reimprospateaza, which rebuilds the rows shown. Typing a date loads that day's saved lines
 * through EditDataChange, while the database is written through BtnSalveazaClick, which printing
 * also calls first. m_data is the date now in the box and m_dataIncarcata the one whose lines were
 * loaded, and the two differ while a date is being retyped.
 */
#include "UCompuneOrarZilnic.h"

#include "platform/ui/LatimiColoane.h"
#include "UAdaugaPozitieOrarZilnic.h"
#include "UTiparesteOrarZilnic.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "worktime/NumeMembru.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

// Shared by loading a day, adding a line and changing one, so a refused overlap reads the same in
// all three.
const QString MesajSuprapunere = QStringLiteral(
    "Intervalul specificat pentru aceasta operatiune se suprapune cu intervalul pentru alte operatiuni, la acelasi "
    "executant!\r\nPentru a inregistra aceasta operatiune, va rugam remediati intervalul orar!");

constexpr int LatimeOra = 80;

} // namespace

TForm_CompuneOrarZilnic::TForm_CompuneOrarZilnic(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_CompuneOrarZilnic"));
    setWindowTitle(QStringLiteral("Compune orarul zilnic de munca"));
    setWindowFlags(Qt::Window);

    EditData = new QLineEdit(this);
    EditData->setObjectName(QStringLiteral("EditData"));
    EditData->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    EditData->setMaximumWidth(120);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    m_lista = new ListaVirtuala(VT);
    // The order here is a contract: Reimprospateaza pushes its six texts in the same order, and
    // AranjareGrafica addresses the columns by number.
    m_lista->SeteazaColoane(QList<ModelListaVirtuala::Coloana>{
        {QStringLiteral("Titular dosar")},
        {QStringLiteral("Reprezentant legal")},
        {QStringLiteral("Activitatea prestata")},
        {QStringLiteral("De la ora"), Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("La ora"), Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("Locatie")}});
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });

    auto buton = [this](const char *text, const char *nume) {
        auto *b = new QPushButton(QLatin1String(text), this);
        b->setObjectName(QLatin1String(nume));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in the date box would
        // then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    BtnMacrou = buton("Preia date din macrou", "BtnMacrou");
    PopupMacrouri = new QMenu(this);
    PopupMacrouri->setObjectName(QStringLiteral("PopupMacrouri"));
    // A button with a menu opens it by itself, so BtnMacrou has no clicked handler; the entries
    // are filled on aboutToShow.
    BtnMacrou->setMenu(PopupMacrouri);
    BtnAdauga = buton("Adauga", "BtnAdauga");
    BtnModifica = buton("Modifica", "BtnModifica");
    BtnSterge = buton("Sterge", "BtnSterge");
    BtnSalveaza = buton("Salveaza", "BtnSalveaza");
    BtnTipareste = buton("Tipareste", "BtnTipareste");
    BtnInchide = buton("Inchide", "BtnInchide");

    auto *sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Se stabileste orarul pentru data:"), this));
    sus->addWidget(EditData);
    sus->addStretch();
    auto *jos = new QHBoxLayout;
    for (QPushButton *b : {BtnMacrou, BtnAdauga, BtnModifica, BtnSterge, BtnSalveaza, BtnTipareste})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(BtnInchide);
    auto *l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(VT, 1);
    l->addLayout(jos);

    LaRedimensionare(VT, [this] { AranjareGrafica(); });
    connect(EditData, &QLineEdit::textChanged, this, [this] { AfiseazaErorile([this] { EditDataChange(); }); });
    connect(PopupMacrouri, &QMenu::aboutToShow, this, [this] { AfiseazaErorile([this] { PopupMacrouriPopup(); }); });
    connect(BtnAdauga, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnAdaugaClick(); }); });
    connect(BtnModifica, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnModificaClick(); }); });
    connect(BtnSterge, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnStergeClick(); }); });
    // Not wrapped in AfiseazaErorile like its neighbours: the save handler catches its own errors,
    // since it also has to report success or failure to the print handler.
    connect(BtnSalveaza, &QPushButton::clicked, this, [this] { BtnSalveazaClick(); });
    connect(BtnTipareste, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnTiparesteClick(); }); });
    connect(BtnInchide, &QPushButton::clicked, this, [this] { BtnInchideClick(); });
    // Must come after the tree, the list model and the buttons exist, because it already refreshes
    // and lays out the list.
    FormCreate();
    // the date box only chooses the day shown: the work is the lines not yet saved
    PazaRenuntare *paza = PazaRenuntare::Instaleaza(this, [this] {
        // A deleted line counts only when its id is above 0, meaning it has a stored row. A line
        // added and removed again before any save leaves nothing to lose.
        for (const auto &l : Orar.Linii)
            if (l->Stare == TStareLinie::slNou || l->Stare == TStareLinie::slModificat ||
                (l->Stare == TStareLinie::slSters && l->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE > 0))
                return true;
        return false;
    });
    // Qt calls slots in the order they were connected, so this one runs after EditDataChange has
    // dealt with the new text.
    connect(EditData, &QLineEdit::textChanged, paza, &PazaRenuntare::Retine);
}

TForm_CompuneOrarZilnic::~TForm_CompuneOrarZilnic() = default;

void TForm_CompuneOrarZilnic::FormCreate()
{
    MaximizeazaForma(this);
    // This runs inside the constructor, so a failed refresh is shown to the clerk instead of
    // aborting the creation of the window.
    AfiseazaErorile([this] { Reimprospateaza(); });
}

void TForm_CompuneOrarZilnic::SeteazaData(const QDate &data)
{
    // When the text differs, setText emits textChanged, so the load happens through EditDataChange
    // and not here.
    EditData->setText(data.isValid() ? data.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

// Follows the text keystroke by keystroke. With 05.03.2024 loaded, deleting the last digit leaves
// no valid date: m_data becomes empty and the list goes blank, but Orar and m_dataIncarcata stay.
// Typing the 4 again gives the loaded date back, so the lines reappear without a question or a
// second load, edits included.
void TForm_CompuneOrarZilnic::EditDataChange()
{
    std::optional<QDate> noua;
    const QDate d = QDate::fromString(EditData->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (d.isValid())
        noua = d;
    if (noua == m_data)
        return;
    // a text on its way to a date (a typo being corrected) loads nothing and drops nothing
    if (noua && noua != m_dataIncarcata && m_dataIncarcata && Orar.AreModificariNesalvate() &&
        MessageDlg(QStringLiteral("Orarul din data de %1 are inregistrari modificate sau sterse care nu au fost "
                                  "salvate.\r\nDaca schimbati data, aceste modificari se pierd.\r\n\r\n"
                                  "Doriti sa schimbati data?")
                       .arg(m_dataIncarcata->toString(QStringLiteral("dd.MM.yyyy"))),
                   TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da) {
        const QDate inapoi = *m_dataIncarcata;
        m_data = inapoi;
        // Without the blocker, setText would re-enter this handler. That is why m_data is set by
        // hand above and the list refreshed below; it may have gone blank while the date was half
        // typed.
        const QSignalBlocker b(EditData);
        SeteazaData(inapoi);
        Reimprospateaza();
        return;
    }
    // An incomplete date is stored as no date, which makes the save and template handlers refuse
    // until it is complete.
    m_data = noua;
    int refuzate = 0;
    // the date's saved schedule joins the composition once, when the date is chosen
    if (m_data && m_data != m_dataIncarcata) {
        refuzate = Orar.IncarcaZiua(TDateTime::FromDate(*m_data));
        m_dataIncarcata = m_data;
    }
    Reimprospateaza();
    // Shown after the refresh, so the day's lines are already in the list behind the message.
    if (refuzate > 0)
        ShowMessage(MesajSuprapunere);
}

// Rebuilds m_afisate and m_texte row for row from Orar. The pointers in m_afisate are borrowed
// from Orar.Linii, so this must run after every change to the lines, or a selected row could lead
// to the wrong line or to one that is gone.
void TForm_CompuneOrarZilnic::Reimprospateaza()
{
    m_afisate.clear();
    m_texte.clear();
    if (m_data) {
        TInfoPersoane &info = *Cache->InfoPersoane;
        PauzaValidare<TListaPERSOANE> p1(*Cache->ListaPERSOANE);
        PauzaValidare<TListaCOMPONENTA_PERSOANE> p2(*info.ListaCOMPONENTA_PERSOANE);
        PauzaValidare<TListaACTIVITATI_PRESTATE> p3(*Cache->ListaACTIVITATI_PRESTATE);
        try {
            for (const auto &l : Orar.Linii) {
                // Deleted lines stay in Orar.Linii for the save but get no row, so row numbers are
                // not positions in Linii. With A, B deleted and C, row 1 is C.
                if (l->Stare == TStareLinie::slSters)
                    continue;
                const TORAR_ZILNIC_POZITII &p = l->ORAR_ZILNIC_POZITII;
                TListaCOMPONENTA_PERSOANE::PtrRand c;
                TListaACTIVITATI_PRESTATE::PtrRand a;
                // A member or activity that is not found leaves its cell empty and does not stop
                // the list.
                const QString membru = info.ListaCOMPONENTA_PERSOANE->GetCOMPONENTA_PERSOANE(p.ID_COMPONENTA_PERSOANE, c)
                                           ? NumeComponentaFamilie(*c)
                                           : QString();
                m_texte.push_back({NumeTitular(p.ID_PERSOANA), membru,
                                   Cache->ListaACTIVITATI_PRESTATE->GetACTIVITATI_PRESTATE(p.ID_ACTIVITATE, a)
                                       ? a->DENUMIRE
                                       : QString(),
                                   GrupConversiiData::TimeToStr(p.ORA_START), GrupConversiiData::TimeToStr(p.ORA_STOP),
                                   p.LOCATIE});
                m_afisate.push_back(l.get());
            }
        } catch (...) {
            // Both vectors and the row count are emptied together, so a failure halfway never
            // leaves rows without a line behind them.
            m_afisate.clear();
            m_texte.clear();
            m_lista->Populeaza(0);
            throw;
        }
    }
    m_lista->Populeaza(int(m_afisate.size()));
    AranjareGrafica();
}

QString TForm_CompuneOrarZilnic::VTGetText(int rand, int coloana) const
{
    // m_texte is cleared before the list learns its new row count, so a request for a row that no
    // longer exists has to get an empty text.
    if (rand < 0 || size_t(rand) >= m_texte.size() || coloana < 0 || coloana >= m_texte[size_t(rand)].size())
        return QString();
    return m_texte[size_t(rand)][coloana];
}

void TForm_CompuneOrarZilnic::SelecteazaRand(int rand)
{
    m_lista->Selecteaza(rand);
}

// Returns null when no row is selected. The pointer belongs to Orar and should not be kept past
// the next change of its lines.
TLinieOrarZilnic *TForm_CompuneOrarZilnic::linieSelectata() const
{
    const int r = m_lista->RandSelectat();
    return r >= 0 && size_t(r) < m_afisate.size() ? m_afisate[size_t(r)] : nullptr;
}

void TForm_CompuneOrarZilnic::PopupMacrouriPopup()
{
    if (!m_data) {
        ShowMessage(QStringLiteral("Nu ati specificat data pentru care se compune orarul!"));
        return;
    }
    // The menu is refilled at each opening, so it shows the templates as they are in the cache at
    // that moment.
    PopupMacrouri->clear();
    TListaMACROU_ORAR &macrouri = Cache->Orar->ListaMACROU_ORAR;
    PauzaValidare<TListaMACROU_ORAR> p(macrouri);
    for (const auto &m : macrouri.Lista()) {
        QAction *a = PopupMacrouri->addAction(m->DENUMIRE);
        // The action keeps the id by value and not the record, because the choice comes after this
        // loop and its pause have ended.
        const int id = m->ID_MACROU_ORAR;
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { AfiseazaErorile([this, id] { AplicaMacrou(id); }); });
    }
}

void TForm_CompuneOrarZilnic::AplicaMacrou(int id_macrou)
{
    const int luna = LunaCurentaServer();
    // A template may have added some lines before failing, so the list is refreshed before the
    // error goes on. That refresh handles its own errors, so the original one is what the caller
    // sees. The leading :: picks the free function; the member of the same name would hide it.
    try {
        ::AplicaMacrou(Orar, id_macrou, luna);
    } catch (...) {
        AfiseazaErorile([this] { Reimprospateaza(); });
        throw;
    }
    Reimprospateaza();
}

void TForm_CompuneOrarZilnic::BtnAdaugaClick()
{
    TAdaugaPozitieOrarZilnic d(this);
    d.InitializareForm(nullptr);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    auto l = std::make_unique<TLinieOrarZilnic>();
    l->ORAR_ZILNIC_POZITII.CloneazaDinElementul(d.ORAR_ZILNIC_POZITII);
    // The dialog has no field for the number of hours, so it is derived from the two times here
    // and again when a line is changed.
    l->ORAR_ZILNIC_POZITII.NR_ORE = OreIntregi(l->ORAR_ZILNIC_POZITII.ORA_START, l->ORAR_ZILNIC_POZITII.ORA_STOP);
    l->Stare = TStareLinie::slNou;
    if (!Orar.Add(l)) {
        ShowMessage(MesajSuprapunere);
        return;
    }
    Reimprospateaza();
}

void TForm_CompuneOrarZilnic::BtnModificaClick()
{
    TLinieOrarZilnic *linie = linieSelectata();
    if (!linie) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaPozitieOrarZilnic d(this);
    d.InitializareForm(&linie->ORAR_ZILNIC_POZITII);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    TORAR_ZILNIC_POZITII nou = d.ORAR_ZILNIC_POZITII;
    nou.NR_ORE = OreIntregi(nou.ORA_START, nou.ORA_STOP);
    // The check works on a copy while the line still holds its old values, so a refused change
    // leaves the schedule as it was.
    if (Orar.SeSuprapune(nou, linie)) {
        ShowMessage(MesajSuprapunere);
        return;
    }
    linie->ORAR_ZILNIC_POZITII = nou;
    linie->Stare = TStareLinie::slModificat;
    Reimprospateaza();
}

void TForm_CompuneOrarZilnic::BtnStergeClick()
{
    TLinieOrarZilnic *linie = linieSelectata();
    if (!linie) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea pe care doriti sa o eliminati din orarul curent!"));
        return;
    }
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti inregistrarea selectata.\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // The line is only marked: it has to stay in Orar so that the next save knows which stored row
    // to remove.
    linie->Stare = TStareLinie::slSters;
    Reimprospateaza();
}

bool TForm_CompuneOrarZilnic::BtnSalveazaClick()
{
    if (!m_data) {
        ShowMessage(QStringLiteral("Nu ati specificat data pentru care se compune orarul!"));
        return false;
    }
    // Caught here and returned as false, so that printing stops when the save did not succeed.
    try {
        IdOrarSalvat = Orar.SalveazaListaInDB(TDateTime::FromDate(*m_data));
    } catch (const std::exception &e) {
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        return false;
    }
    ShowMessage(QStringLiteral("Orarul a fost salvat cu succes in baza de date!"));
    // The data is already saved at this point, so a failure while refreshing is shown but does not
    // turn the result into false.
    AfiseazaErorile([this] { Reimprospateaza(); });
    return true;
}

void TForm_CompuneOrarZilnic::BtnTiparesteClick()
{
    // Saving first makes the report match the screen and sets IdOrarSalvat. It also guarantees
    // that m_data holds a date below, since the save returns false without one.
    if (!BtnSalveazaClick())
        return;
    TForm_TiparesteOrarZilnic t(this);
    t.CalePdf = CalePdf;
    t.GenereazaRaport(IdOrarSalvat, TDateTime::FromDate(*m_data));
}

void TForm_CompuneOrarZilnic::AranjareGrafica()
{
    QHeaderView *h = VT->header();
    // The header must not stretch the last column by itself, as the widths are shared out below:
    // 80 for each of the hour columns 3 and 4, the rest among columns 0, 1, 2 and 5.
    h->setStretchLastSection(false);
    PotrivesteColoanele(VT, {0, 0, 0, LatimeOra, LatimeOra}, {0, 1, 2, 5});
}
