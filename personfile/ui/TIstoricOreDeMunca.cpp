/*
 * Runs a dialog with one person's work hours for the current month and a summary computed from
 * them. The constructor builds the widgets and ends with FormCreate, which leaves the tables
 * empty; the caller then passes the person to InitializareForm, which loads them. Each table is a
 * ListaVirtuala that asks VTCurentGetText or VTInfoGetText for its cells, so the vectors are
 * filled first and the row count is announced afterwards. Adding, changing and deleting all end by
 * reloading both tables, the month before the summary, because the summary takes the month's lines
 * as input.
 */
#include "personfile/ui/TIstoricOreDeMunca.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "personfile/TAdaugaOreMunciteEfectivLogica.h"
#include "personfile/ui/TAdaugaOreMunciteEfectiv.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

// The object name is set from a Latin-1 literal, the same text as the member that will hold the
// button.
QPushButton *Buton(const QString &text, const char *nume, QWidget *parinte)
{
    auto *b = new QPushButton(text, parinte);
    b->setObjectName(QLatin1String(nume));
    return b;
}

QTreeView *Tabel(const char *nume, QWidget *parinte)
{
    auto *t = new QTreeView(parinte);
    t->setObjectName(QLatin1String(nume));
    t->setRootIsDecorated(false);
    t->setAlternatingRowColors(true);
    return t;
}

} // namespace

TIstoricOreDeMunca::TIstoricOreDeMunca(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IstoricOreDeMunca"));
    setWindowTitle(QStringLiteral("Istoricul orelor de munca"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    GroupBox1 = new QGroupBox(QStringLiteral("   Persoana apta de munca   "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = new QLabel(QStringLiteral("Presoana apta de munca de munca (din familia titularului) este:"), GroupBox1);
    EditPersoana = new QLineEdit(GroupBox1);
    EditPersoana->setObjectName(QStringLiteral("EditPersoana"));
    EditPersoana->setReadOnly(true);
    BtnSelectatiPersoana = Buton(QStringLiteral("Selectati persoana"), "BtnSelectatiPersoana", GroupBox1);
    auto *lg1 = new QHBoxLayout(GroupBox1);
    lg1->addWidget(Label1);
    lg1->addWidget(EditPersoana, 1);
    lg1->addWidget(BtnSelectatiPersoana);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *pagina1 = new QWidget;
    pagina1->setObjectName(QStringLiteral("TabSheet1"));
    auto *pagina2 = new QWidget;
    pagina2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(pagina1, QStringLiteral("Istoricul activitatilor din luna curenta"));
    PageControl1->addTab(pagina2, QStringLiteral("Istoricul activitatilor pentru anul in curs"));

    LabelLuna = new QLabel(pagina1);
    LabelLuna->setObjectName(QStringLiteral("LabelLuna"));
    VTCurent = Tabel("VTCurent", pagina1);
    // The tree view holds no text itself: the list wrapper gets a row count from Populeaza and
    // fetches each cell through the callback set below.
    m_curent = new ListaVirtuala(VTCurent);
    m_curent->SeteazaColoane(QList<ModelListaVirtuala::Coloana>{
        {QStringLiteral("Data")},
        {QStringLiteral("Nr. ore"), Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("Activitatea prestata")}});
    m_curent->Model().SeteazaText([this](int r, int c) { return VTCurentGetText(r, c); });
    // the activity takes what the date and the hours leave, none narrower than it holds
    VTCurent->header()->setStretchLastSection(false);
    // Column 2 is the one that stretches; 140 and 70 are the widths given for the date and the
    // hours.
    auto aranjeazaCurent = [this] { PotrivesteColoanele(VTCurent, {140, 70}, {2}); };
    LaRedimensionare(VTCurent, aranjeazaCurent);
    // The widths depend on the content as well as on the window, so they are fitted again after
    // each model reset, not just on resize.
    connect(VTCurent->model(), &QAbstractItemModel::modelReset, this, aranjeazaCurent);
    BtnAdauga = Buton(QStringLiteral("Adauga"), "BtnAdauga", pagina1);
    BtnModifica = Buton(QStringLiteral("Modifica"), "BtnModifica", pagina1);
    BtnSterge = Buton(QStringLiteral("Sterge"), "BtnSterge", pagina1);

    GroupBox2 = new QGroupBox(QStringLiteral("   Total ore de munca inregistrate pentru luna curenta   "), pagina1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    VTInfo = Tabel("VTInfo", GroupBox2);
    m_info = new ListaVirtuala(VTInfo);
    m_info->SeteazaColoane(QList<ModelListaVirtuala::Coloana>{
        {QStringLiteral("Tip dosar")}, {QStringLiteral("Nr ore lunar"), Qt::AlignRight | Qt::AlignVCenter}});
    m_info->Model().SeteazaText([this](int r, int c) { return VTInfoGetText(r, c); });
    // the first column takes what the hours leave
    VTInfo->header()->setStretchLastSection(false);
    // Here the stretching column is the first, so its own width is given as 0 and the hours get
    // 110.
    auto aranjeazaInfo = [this] { PotrivesteColoanele(VTInfo, {0, 110}, {0}); };
    LaRedimensionare(VTInfo, aranjeazaInfo);
    connect(VTInfo->model(), &QAbstractItemModel::modelReset, this, aranjeazaInfo);
    VTInfo->setMinimumHeight(110);
    auto *lg2 = new QVBoxLayout(GroupBox2);
    lg2->addWidget(VTInfo);

    auto *butoane = new QHBoxLayout;
    butoane->addWidget(BtnAdauga);
    butoane->addWidget(BtnModifica);
    butoane->addWidget(BtnSterge);
    butoane->addStretch();
    auto *lp1 = new QVBoxLayout(pagina1);
    lp1->addWidget(LabelLuna);
    lp1->addWidget(VTCurent, 1);
    lp1->addLayout(butoane);
    lp1->addWidget(GroupBox2);

    BtnInchide = Buton(QStringLiteral("Inchide"), "BtnInchide", this);
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BtnInchide);
    auto *l = new QVBoxLayout(this);
    l->addWidget(GroupBox1);
    l->addWidget(PageControl1, 1);
    l->addLayout(jos);
    resize(760, 560);

    // The handlers open dialogs and touch the data, so they may throw; AfiseazaErorile keeps the
    // exception from passing through Qt's signal dispatch.
    connect(BtnAdauga, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnAdaugaClick(); }); });
    connect(BtnModifica, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnModificaClick(); }); });
    connect(BtnSterge, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnStergeClick(); }); });
    connect(BtnSelectatiPersoana, &QPushButton::clicked, this,
            [this] { AfiseazaErorile([this] { BtnSelectatiPersoanaClick(); }); });
    connect(BtnInchide, &QPushButton::clicked, this, [this] { BtnInchideClick(); });
    // The row number sent with the double click is ignored, because BtnModificaClick takes the
    // selected line, with the same message when there is none.
    connect(m_curent, &ListaVirtuala::DubluClick, this,
            [this](int) { AfiseazaErorile([this] { BtnModificaClick(); }); });

    // Must stay last: it uses the page control, the label and both list wrappers created above.
    FormCreate();
}

TIstoricOreDeMunca::~TIstoricOreDeMunca() = default;

// Brings the dialog to its empty state. The vectors are cleared before the tables are told they
// have 0 rows, so both sides agree.
void TIstoricOreDeMunca::FormCreate()
{
    PageControl1->setCurrentIndex(0);
    LabelLuna->setText(QStringLiteral("Istoricul activitatilor pentru luna ")
                       + NumeLunaIstoric(QDate::currentDate().month()));
    ListaLiniiTabelLunaCurenta.clear();
    ListaLiniiVTInfo.clear();
    ListaLiniiTabelIstoric.clear();
    m_curent->Populeaza(0);
    m_info->Populeaza(0);
    CentreazaForma(this);
}

// Loads the dialog for one person and can be called again for another. The tables come in this
// order because the summary is computed from the month's lines.
void TIstoricOreDeMunca::InitializareForm(int id_persoana_)
{
    id_persoana = id_persoana_;
    // The lookup below receives the text already in this field, so a name left from an earlier
    // person must be gone first.
    EditPersoana->clear();
    StabiliestePersoanaCareMuncestiDinDB();
    PopuleazaVTCurent();
    PopuleazaVTInfo();
}

void TIstoricOreDeMunca::StabiliestePersoanaCareMuncestiDinDB()
{
    EditPersoana->setText(StabilestePersoanaCareMunceste(*Cache, id_persoana, EditPersoana->text()));
}

// Takes the month from today's date at each call, not from the label set in FormCreate.
void TIstoricOreDeMunca::PopuleazaListaLiniiTabelLunaCurenta()
{
    ListaLiniiTabelLunaCurenta = LiniiLunaCurenta(*Cache, id_persoana, QDate::currentDate());
}

// Uses ListaLiniiTabelLunaCurenta as it stands, so that list has to be refreshed beforehand or the
// totals follow old hours.
void TIstoricOreDeMunca::PopuleazaListaVTInfo()
{
    ListaLiniiVTInfo = LiniiVTInfo(*Cache, id_persoana, ListaLiniiTabelLunaCurenta);
}

void TIstoricOreDeMunca::PopuleazaVTCurent()
{
    PopuleazaListaLiniiTabelLunaCurenta();
    // The selection is dropped before the rows change; an index kept from the old list could point
    // at a different record, which Modifica or Sterge would then act on.
    m_curent->Selecteaza(-1);
    m_curent->Populeaza(static_cast<int>(ListaLiniiTabelLunaCurenta.size()));
}

void TIstoricOreDeMunca::PopuleazaVTInfo()
{
    PopuleazaListaVTInfo();
    m_info->Populeaza(static_cast<int>(ListaLiniiVTInfo.size()));
}

// Answers the month table cell by cell. A row outside the vector or an unknown column gives empty
// text; the case numbers follow the column order set in the constructor.
QString TIstoricOreDeMunca::VTCurentGetText(int rand, int coloana) const
{
    if (rand < 0 || rand >= static_cast<int>(ListaLiniiTabelLunaCurenta.size()))
        return QString();
    const TLinieTabel &l = ListaLiniiTabelLunaCurenta[static_cast<size_t>(rand)];
    switch (coloana) {
    case 0: return l.DataString;
    case 1: return QString::number(l.NrOre);
    case 2: return l.DenumireActivitatePrestata;
    }
    return QString();
}

QString TIstoricOreDeMunca::VTInfoGetText(int rand, int coloana) const
{
    if (rand < 0 || rand >= static_cast<int>(ListaLiniiVTInfo.size()))
        return QString();
    const TLinieVTInfo &l = ListaLiniiVTInfo[static_cast<size_t>(rand)];
    // The table has two columns, so whatever is not column 0 is the hours.
    return coloana == 0 ? l.Denumire : TextOre(l.NrOre);
}

int TIstoricOreDeMunca::LinieSelectata() const
{
    const int r = m_curent->RandSelectat();
    // The index is checked against the vector as well as the table, so callers may use a result of
    // 0 or more directly as a subscript.
    return r >= 0 && r < static_cast<int>(ListaLiniiTabelLunaCurenta.size()) ? r : -1;
}

void TIstoricOreDeMunca::SelecteazaLinia(int rand)
{
    m_curent->Selecteaza(rand);
}

void TIstoricOreDeMunca::BtnAdaugaClick()
{
    TAdaugaOreMunciteEfectiv d(this);
    // The id -1 stands for a new record; BtnModificaClick passes the id of the selected line
    // instead.
    d.InitializareForm(-1, id_persoana);
    // A cancelled dialog normally changes nothing and the tables stay. If it reports RandDisparut
    // they are reloaded all the same.
    if (ArataFereastraModala(d) != QDialog::Accepted && !d.RandDisparut())
        return;
    PopuleazaVTCurent();
    PopuleazaVTInfo();
}

void TIstoricOreDeMunca::BtnModificaClick()
{
    const int r = LinieSelectata();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat activitatea careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaOreMunciteEfectiv d(this);
    d.InitializareForm(ListaLiniiTabelLunaCurenta[static_cast<size_t>(r)].id_istoric_ore_muncite, id_persoana);
    // As when adding, a cancel skips the reload unless RandDisparut says that the displayed line
    // no longer matches the data.
    if (ArataFereastraModala(d) != QDialog::Accepted && !d.RandDisparut())
        return;
    PopuleazaVTCurent();
    // the remainder follows the hours: a change counts as much as an addition
    PopuleazaVTInfo();
}

// Deletes the selected record after a confirmation. Both tables are reloaded afterwards even if
// the deletion failed or the record was not found, so the dialog shows what the cache holds now.
void TIstoricOreDeMunca::BtnStergeClick()
{
    const int r = LinieSelectata();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea pe care doriti sa o stergeti!"));
        return;
    }
    // Any answer other than Da, including closing the message, leaves the record alone.
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti o inregistrare.\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu})
        != ButonMesaj::Da)
        return;
    TListaISTORIC_ORE_MUNCITE &lista = *Cache->ListaISTORIC_ORE_MUNCITE;
    TListaISTORIC_ORE_MUNCITE::PtrRand rand;
    // The line holds just the id, so the record is looked up in the cache again. When the lookup
    // returns false there is nothing to delete, and the reload below drops the stale line.
    if (lista.GetISTORIC_ORE_MUNCITE(ListaLiniiTabelLunaCurenta[static_cast<size_t>(r)].id_istoric_ore_muncite,
                                     rand)) {
        // Both failures are shown here instead of leaving the method, so the reload still runs.
        // EroareDate comes first to keep its own text; other exceptions get a prefix.
        try {
            StergeOreMuncite(lista, *rand);
        } catch (const UStructuriDate::EroareDate &e) {
            // a right taken away or the account deleted: its own text
            MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        } catch (const std::exception &e) {
            MessageDlg(QStringLiteral("Inregistrarea nu a putut fi stearsa:\n") + MesajEroare(e), TipMesaj::Eroare,
                       {ButonMesaj::Ok});
        }
    }
    PopuleazaVTCurent();
    PopuleazaVTInfo();
}

void TIstoricOreDeMunca::BtnSelectatiPersoanaClick()
{
    throw EroareAplicatie(QStringLiteral("Aici a mai ramas o coada!!!"));
}

void TIstoricOreDeMunca::BtnInchideClick()
{
    // The dialog ends as Rejected even after records were changed, so its result does not tell a
    // caller whether to refresh.
    reject();
}
