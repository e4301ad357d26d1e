/*
 * Shows the holders of case files in a filterable list and starts the other windows of the program
 * from buttons, shortcuts and menus. The rows come from Cache->ListaPERSOANE: the filter sets the
 * Afisez flags there, PopuleazaVT collects the ids of the flagged persons into m_iduri, and the
 * view asks VTGetText for each cell by row number. Two tables drive the menus, one saying where an
 * entry stands and one saying what it opens, joined by the entry's object name. A command that
 * changes a person asks for the right itself, then clears the filter and refills the list. The
 * cache and the database must be ready before the dialog is built, because its constructor already
 * counts and fills.
 */
#include "UListaPersoane.h"

#include "MeniuPrincipal.h"
#include "UActualizareVersiuniViewer.h"
#include "UListaPersoaneLogica.h"
#include "UStructuriDate_AIV.h"
#include "benefits/calculation/ui/TRecalculeGenerale_2.h"
#include "benefits/tools/ui/TGenDisareIncalizrePtToateVMG.h"
#include "benefits/tools/ui/TListaCompletaCereri.h"
#include "configuration/ui/UFormUrmarireActvitate.h"
#include "configuration/ui/UOperatiuniService.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "decisions/ui/TForm_Raport_CentralizatorNumarDosare.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_ExportCentralizat.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "decisions/ui/TInchidereLuna.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "exchange/ui/TExportXML_ANPIS.h"
#include "exchange/ui/UImportDateAJEPIS.h"
#include "exchange/ui/UPreluareAdeverinte_AJOFM_ANAF.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/ui/CadreMici.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TFRM_rap_NomenclatorStradal.h"
#include "reports/ui/TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite.h"
#include "reports/ui/TRaport_Anexa13.h"
#include "reports/ui/TRaport_Anexa16.h"
#include "reports/ui/TRaport_Anexa21.h"
#include "reports/ui/TRaport_Form_AvertizareExpirareAdeverinte.h"
#include "reports/ui/TRaport_Form_AvertizareVarstaCopii.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"
#include "reports/ui/TRaport_Statistic1.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UForm_Raport_ListaCopiilorCuSuplimentEducational.h"
#include "worktime/ui/UIstoricOrareActivitateZilnice.h"
#include "worktime/ui/UListaCuPrezenteLaGradinita.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"
#include "worktime/ui/UMacrouriOrareZilnice.h"
#include "platform/ui/Controale.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

// Windows are called through these members, and each is tested before use. They must be set before
// a TListaPersoane is built: construiesteMeniuri reads them once, and an empty one leaves its
// button or entry disabled.
FerestreListaPersoane FerestrePersoane;

namespace {

// The menu entries that open windows of other subsystems. Paths are submenus joined by '|'
// ("" the menu itself, nullptr not in that menu). An entry without a window stays disabled.
struct IntrareMeniu
{
    // Becomes the QAction's object name and is the key into Deschideri. An entry present in both
    // menus yields two actions with the same name, so one lookup by name finds both.
    const char *Nume;
    const char *Text;
    const char *Principal;
    const char *Context;
};

// Rows are added in table order, so this order is also the order inside each submenu. A new entry
// needs a row here and one with exactly the same name in Deschideri; a misspelt name leaves it
// greyed. Anexa13_1, with nullptr as its context path, appears in the main menu alone.
const IntrareMeniu Intrari[] = {
    {"RecalculareDosare1", "Recalculare dosare", "Alte optiuni", ""},
    {"Anexa5_1", "Anexa 5 - Borderou documente stabilire plati drepturi noi", "Rapoarte|VMG", "Rapoarte|VMG"},
    {"Anexa6_1", "Anexa 6 - Situatie centralizatoare plati VMG", "Rapoarte|VMG", "Rapoarte|VMG"},
    {"Anexa7_1", "Anexa 7 - Lista persoanelor apte de munca din familiile beneficiare de ajutor social",
     "Rapoarte|VMG", "Rapoarte|VMG"},
    {"Anexa14_1", "Anexa 14 - Borderou dispozitii modificare", "Rapoarte|VMG", "Rapoarte|VMG"},
    {"Anexa3_1", "Anexa 3 - Borderou stabilire plati drepturi noi", "Rapoarte|ASF", "Rapoarte|ASF"},
    {"Anexa4_1", "Anexa 4 - Borderou modificari cuantum", "Rapoarte|ASF", "Rapoarte|ASF"},
    {"Anexa1a_1", "Anexa 1 a", "Rapoarte|Incalzire", "Rapoarte|Incalzire"},
    {"Anexa1b_1", "Anexa 1 b", "Rapoarte|Incalzire", "Rapoarte|Incalzire"},
    {"Anexa1c_1", "Anexa 1 c", "Rapoarte|Incalzire", "Rapoarte|Incalzire"},
    {"Anexa1d_1", "Anexa 1 d", "Rapoarte|Incalzire", "Rapoarte|Incalzire"},
    {"Anexa13_1", "Anexa 13", "Rapoarte|Incalzire", nullptr},
    {"Anexa17_1", "Anexa 17", "Rapoarte|Incalzire", nullptr},
    {"Anexa21_1", "Anexa 21", "Rapoarte|Incalzire", nullptr},
    {"Anexa16_1", "Anexa 16", "Rapoarte|Supliment energie", nullptr},
    {"ListaPersoanelorInregistrate1", "Lista persoanelor inregistrate", "Rapoarte|Alte rapoarte",
     "Rapoarte|Alte rapoarte"},
    {"NomenclaturaAdrese1", "Nomenclatura adrese", "Rapoarte|Alte rapoarte", "Rapoarte|Alte rapoarte"},
    {"RaportStatistic1", "Raport statistic 1", "Rapoarte|Alte rapoarte", nullptr},
    {"VarstaCopii1", "Varsta copii", "Rapoarte|Avertizari", "Rapoarte|Avertizari"},
    {"AdeverinteFinanteExpira1", "Adeverintele eliberate de finante si care sunt pe punctul de a expira",
     "Rapoarte|Avertizari", "Rapoarte|Avertizari"},
    {"AdeverinteMuncaExpira1", "Adeverinte eliberate de Fortele de munca si care sunt pe punctul de a expira",
     "Rapoarte|Avertizari", "Rapoarte|Avertizari"},
    {"SuplimentEducational1", "Lista copiilor care pot beneficia de suplimentul educational",
     "Rapoarte|Pentru suplimentul educational", "Rapoarte|Pentru suplimentul educational"},
    {"CentralizatorDosare1", "Centralizator numar dosare per titulari de dosare", "Rapoarte|Centralizatoare",
     "Rapoarte|Centralizatoare"},
    {"PersoaneApteDeMunca1", "Persoanele apte de munca si activitatile prestate pentru luna ...", nullptr,
     "Rapoarte generale"},
    {"BorderouASF1", "(ASF) - Borderou documente stabilire plati noi", nullptr, "Rapoarte generale"},
    {"UrmarireActivitate1", "Urmarire activitate", "Rapoarte", nullptr},
    {"StimulentePrescolari1", "Lista titularilor cu copii pentru primirea stimulentelor pentru prescolari",
     "Operatiuni masive", nullptr},
    {"Centralizat1", "Centralizat", "Exporturi", "Exporturi"},
    {"ListaPrezentelor1", "Lista prezentelor", "Alte optiuni|Dosare pentru stimulente educationale",
     "Alte optiuni|Dosare pentru stimulente educationale"},
    {"OrarZilnic1", "Orar zilnic", "Alte optiuni|Orele de munca", "Alte optiuni|Orele de munca"},
    {"IstoricOrareZilnice1", "Istoric orare zilnice", "Alte optiuni|Orele de munca", "Alte optiuni|Orele de munca"},
    {"MacrouriOrareZilnice1", "Macrouri orare zilnice", "Alte optiuni|Orele de munca", "Alte optiuni|Orele de munca"},
    {"OperatiuniService1", "Operatiuni rezervate service", "Alte optiuni", nullptr},
    {"InchidereLuna1", "Inchidere luna", "Alte optiuni", nullptr},
    {"ImportAJEPIS1", "De la AJEPIS", "Importuri date", nullptr},
    {"ImportAJOFM1", "De la AJOFM", "Importuri date|Preluare adeverinte", nullptr},
    {"ImportANAF1", "De la ANAF", "Importuri date|Preluare adeverinte", nullptr},
};

// The submenu of `radacina` at that path, created at the end when missing.
QMenu *Submeniu(QWidget *radacina, const QString &cale)
{
    // The root must be a QMenuBar or a QMenu, since the casts below rely on it. For "Importuri
    // date|Preluare adeverinte" the first entry finds "Importuri date" and creates the second
    // level; the next entry with that path finds both and creates nothing.
    QWidget *curent = radacina;
    // Skipping empty parts makes the path "" produce no steps, so the root itself is the result.
    for (const QString &titlu : cale.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        QMenu *gasit = nullptr;
        // A submenu is recognised by its title alone, so a path must repeat the title letter for
        // letter or a second submenu appears beside the first.
        for (QAction *a : curent->actions())
            if (a->menu() && a->text() == titlu)
                gasit = a->menu();
        if (!gasit) {
            // The menu is given its parent here because addMenu does not take ownership of an
            // existing QMenu.
            gasit = new QMenu(titlu, curent);
            if (auto *bara = qobject_cast<QMenuBar *>(curent))
                bara->addMenu(gasit);
            else
                static_cast<QMenu *>(curent)->addMenu(gasit);
        }
        curent = gasit;
    }
    // The cast gives nullptr when the path is empty and the root is a menu bar; Intrare relies on
    // that to tell the two kinds of root apart.
    return qobject_cast<QMenu *>(curent);
}

// Adds a disabled entry at the given path. The caller enables it when it connects what the entry
// opens, so an entry that nobody wires cannot be clicked.
QAction *Intrare(QWidget *radacina, const char *cale, const char *nume, const QString &text)
{
    QAction *a = nullptr;
    // A null result can only mean a menu bar with an empty path, which is what makes the
    // static_cast in the other branch correct.
    if (QMenu *m = Submeniu(radacina, QLatin1String(cale)))
        a = m->addAction(text);
    else
        a = static_cast<QMenuBar *>(radacina)->addAction(text);
    a->setObjectName(QLatin1String(nume));
    a->setEnabled(false);
    return a;
}

// For windows that need nothing beyond a parent. The window lives on the stack, so it is destroyed
// as soon as ArataFereastraModala returns, and each opening starts from a new object. Windows that
// need a setup call have their own function below.
template <class Fereastra>
void Deschide(QWidget *parinte)
{
    Fereastra f(parinte);
    ArataFereastraModala(f);
}

// Initializare has to come before the window is shown, and the window is shown by its own
// ShowModal instead of ArataFereastraModala.
void DeschideRecalculareDosare(QWidget *parinte)
{
    TRecalculeGenerale_2 f(parinte);
    f.Initializare(false);
    f.ShowModal();
}

// FormCreate is a separate call between construction and display, which is why the plain Deschide
// template cannot serve this window.
void DeschideListaSpecialaCereri(QWidget *parinte)
{
    TListaSpecialaCereri f(parinte);
    f.FormCreate();
    ArataFereastraModala(f);
}

void DeschideExportXML(QWidget *parinte)
{
    TExportXML_ANPIS f(parinte);
    ArataFereastraModala(f);
}

void DeschideDosareIncalzirePentruVMG(QWidget *parinte)
{
    TGenDisareIncalizrePtToateVMG f(parinte);
    f.FormCreate();
    ArataFereastraModala(f);
}

// The text is a template argument, so each instance is a plain function with the signature that
// Deschideri stores; a lambda with a capture would not convert to that pointer type.
template <const char *Pentru>
void DeschidePreluareAdeverinte(QWidget *parinte)
{
    TPreluareAdeverinte_AJOFM_ANAF f(parinte);
    f.InitilaizareForm(QLatin1String(Pentru));
    ArataFereastraModala(f);
}
// Named arrays at namespace scope are needed because a string literal cannot be a template
// argument.
constexpr char kAJOFM[] = "AJOFM";
constexpr char kANAF[] = "ANAF";

// Genereaza is the whole job here: the object is not passed to ArataFereastraModala and ends with
// this function.
void DeschideAnexa7(QWidget *parinte)
{
    TAnexa7 f(parinte);
    f.Genereaza(QString());
}

void DeschidePersoaneApteDeMunca(QWidget *parinte)
{
    TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate f(parinte);
    f.InitializareRaport(QStringLiteral("Normal"), QString());
    ArataFereastraModala(f);
}

void DeschideBorderouASF(QWidget *parinte)
{
    TRaport_Anexa4 f(parinte);
    f.Initializare(QStringLiteral("Normal"), QString(), QStringLiteral("ASF"));
    ArataFereastraModala(f);
}

void DeschideListaPersoanelorInregistrate(QWidget *parinte)
{
    TFRM_rap_ListaPersoanelorInregistrate f(parinte, false);
    f.GenereazaRaport_FN(1);
}

// One window serves four annexes and the number selects which. Anexa1c_1, for example, is mapped
// to DeschideAnexa1<3>, which calls InitialziareForm(3) before the window is shown.
template <int Tip>
void DeschideAnexa1(QWidget *parinte)
{
    TRaport_Incalzire_Anexa1b f(parinte);
    f.InitialziareForm(Tip);
    ArataFereastraModala(f);
}

void DeschideAnexa21(QWidget *parinte)
{
    TRaport_Anexa21 f(parinte);
    f.GenereazaRaport();
}

void DeschideListaCopiilorCuSuplimentEducational(QWidget *parinte)
{
    TForm_Raport_ListaCopiilorCuSuplimentEducational f(parinte);
    f.GenereazaRaport();
}

void DeschideNomenclatorStradal(QWidget *parinte)
{
    TFRM_rap_NomenclatorStradal f(parinte);
    f.GenereazaRaport();
}

// The member function to run is the template argument, so the two lists of unassigned certificates
// share this body and still give two ordinary function pointers for Deschideri.
template <void (TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::*Lista)()>
void DeschideAdeverinteNeatribuite(QWidget *parinte)
{
    TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite f(parinte);
    (f.*Lista)();
}

// The entries whose windows are built, with what opens them.
const std::pair<const char *, void (*)(QWidget *)> Deschideri[] = {
    {"RecalculareDosare1", &DeschideRecalculareDosare},
    {"Anexa5_1", &Deschide<TAnexa5>},
    {"Anexa6_1", &Deschide<TAnexa6>},
    {"Anexa7_1", &DeschideAnexa7},
    {"Anexa14_1", &Deschide<TAnexa14>},
    {"Anexa3_1", &Deschide<TRaport_ASF_Anexa3>},
    {"Anexa4_1", &Deschide<TRaport_ASF_Anexa4>},
    {"Anexa1a_1", &DeschideAnexa1<1>},
    {"Anexa1b_1", &DeschideAnexa1<2>},
    {"Anexa1c_1", &DeschideAnexa1<3>},
    {"Anexa1d_1", &DeschideAnexa1<4>},
    {"ListaPersoanelorInregistrate1", &DeschideListaPersoanelorInregistrate},
    {"Anexa13_1", &Deschide<TRaport_Anexa13>},
    {"Anexa17_1", &Deschide<TRaport_Anexa17>},
    {"Anexa21_1", &DeschideAnexa21},
    {"Anexa16_1", &Deschide<TRaport_Anexa16>},
    {"NomenclaturaAdrese1", &DeschideNomenclatorStradal},
    {"RaportStatistic1", &Deschide<TRaport_Statistic1>},
    {"VarstaCopii1", &Deschide<TRaport_Form_AvertizareVarstaCopii>},
    {"AdeverinteFinanteExpira1", &Deschide<TRaport_Form_AvertizareExpirareAdeverinteFinante>},
    {"AdeverinteMuncaExpira1", &Deschide<TRaport_Form_AdeverinteEpxirare_ForteleDeMunca>},
    {"CentralizatorDosare1", &Deschide<TForm_Raport_CentralizatorNumarDosare>},
    {"PersoaneApteDeMunca1", &DeschidePersoaneApteDeMunca},
    {"BorderouASF1", &DeschideBorderouASF},
    {"Centralizat1", &Deschide<TRaport_Form_ExportCentralizat>},
    {"ListaAdeverinteFinante1",
     &DeschideAdeverinteNeatribuite<&TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::GenereazaListaPersoaneCuAdeverinteFiante>},
    {"ListaAdeverinteForteleDeMunca1",
     &DeschideAdeverinteNeatribuite<
         &TRAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite::GenereazaListaPersoaneCuAdeverinteForteleDeMunca>},
    {"OrarZilnic1", &Deschide<TForm_CompuneOrarZilnic>},
    {"IstoricOrareZilnice1", &Deschide<TForm_IstoricOrareActivitateZilnice>},
    {"MacrouriOrareZilnice1", &Deschide<TMacrouriOrareZilnice>},
    {"ListaPrezentelor1", &Deschide<TListaCuPrezenteLaGradinita>},
    {"StimulentePrescolari1", &Deschide<TListaTitulariPtStimulentePrescolari>},
    {"SuplimentEducational1", &DeschideListaCopiilorCuSuplimentEducational},
    {"UrmarireActivitate1", &Deschide<TFormUrmarireActvitate>},
    {"OperatiuniService1", &DeschideOperatiuniService},   // the service gate, then the console
    {"InchidereLuna1", &Deschide<TInchidereLuna>},
    {"ImportAJEPIS1", &Deschide<TImportDateAJEPIS>},
    {"ImportAJOFM1", &DeschidePreluareAdeverinte<kAJOFM>},
    {"ImportANAF1", &DeschidePreluareAdeverinte<kANAF>},
};

// The entries whose windows write holders' rows (their certificates, employments, refusals): enabled
// with the right to change holders, which the windows' saves ask again.
bool ScrieRanduriTitulari(const char *nume)
{
    // qstrcmp compares the characters. Comparing the pointers would not do, since equal literals
    // in different tables need not share an address.
    for (const char *n : {"ImportAJEPIS1", "ImportAJOFM1", "ImportANAF1"})
        if (qstrcmp(n, nume) == 0)
            return true;
    return false;
}

} // namespace

// Builds the widgets first, then the menus, then the connections, and fills the list last.
// construiesteMeniuri enables and connects buttons, so they must exist by then; FormCreate needs
// both the list and the menu entries whose visibility depends on the certificate counts.
TListaPersoane::TListaPersoane(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaPersoane"));
    setWindowTitle(QStringLiteral("Lista persoane asistate social") + LinieAutor());
    // Replaces the dialog window type with that of an ordinary top-level window.
    setWindowFlags(Qt::Window);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(tab, QStringLiteral("Lista titularilor de dosare"));

    auto *filtru = new QLabel(QStringLiteral("Filtrare:"), tab);
    RzEdit1 = new QLineEdit(tab);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzEdit1->setClearButtonEnabled(true);

    BtnAdauga = ButonNumit(QStringLiteral("Adauga"), "BtnAdauga", tab);
    BtnModifica = ButonNumit(QStringLiteral("Modifica"), "BtnModifica", tab);
    BtnSterge = ButonNumit(QStringLiteral("Sterge"), "BtnSterge", tab);
    BtnEvidentaOre = ButonNumit(QStringLiteral("Evidenta orelor de munca"), "BtnEvidentaOre", tab);
    BtnCautareAvansata = ButonNumit(QStringLiteral("Cautare avansata"), "BtnCautareAvansata", tab);
    BtnAlteOperatiuni = ButonNumit(QStringLiteral("Alte operatiuni"), "BtnAlteOperatiuni", tab);
    BtnListaCompletaCereri = ButonNumit(QStringLiteral("Lista completa cereri"), "BtnListaCompletaCereri", tab);
    // Its parent is the dialog and not the tab, because it sits under the tab control, in the
    // bottom row.
    BtnExportXML = ButonNumit(QStringLiteral("Export XML\n-ajutoare incalzire si supliment energie-"), "BtnExportXML",
                         this);
    // The caption has two lines, so the minimum height is taken from the size hint of the text,
    // with 6 pixels added.
    BtnExportXML->setMinimumHeight(BtnExportXML->sizeHint().height() + 6);

    VT = new QTreeView(tab);
    VT->setObjectName(QStringLiteral("VT"));
    m_lista = new ListaVirtuala(VT);
    m_lista->SeteazaColoane(QStringList{QStringLiteral("CNP"), QStringLiteral("Nume si prenume"),
                                        QStringLiteral("Adresa")});
    // The model holds no cell text: it calls back with a row and a column, and VTGetText looks the
    // person up at that moment. A change in the cache therefore shows at the next repaint without
    // copying texts.
    m_lista->Model().SeteazaText([this](int rand, int coloana) { return VTGetText(rand, coloana); });
    VT->header()->setSectionsMovable(true);
    VT->header()->setSectionResizeMode(QHeaderView::Interactive);
    VT->header()->setStretchLastSection(false);
    VT->setAlternatingRowColors(true);
    // With this policy the view emits customContextMenuRequested and opens nothing itself, which
    // leaves room to adjust the entries before the menu appears.
    VT->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the resize events of the list itself.
    VT->installEventFilter(this);

    auto *baraFiltru = new QVBoxLayout;
    baraFiltru->setSpacing(2);
    baraFiltru->addWidget(filtru);
    baraFiltru->addWidget(RzEdit1);
    auto *baraButoane = new QHBoxLayout;
    for (QPushButton *b : {BtnAdauga, BtnModifica, BtnSterge, BtnEvidentaOre, BtnCautareAvansata, BtnAlteOperatiuni,
                           BtnListaCompletaCereri})
        baraButoane->addWidget(b);
    baraButoane->addStretch();
    auto *lt = new QVBoxLayout(tab);
    lt->addLayout(baraFiltru);
    lt->addLayout(baraButoane);
    lt->addWidget(VT, 1);

    auto *jos = new QHBoxLayout;
    jos->addWidget(BtnExportXML);
    jos->addStretch();
    auto *l = new QVBoxLayout(this);
    l->setMenuBar(MainMenu1);
    l->addWidget(PageControl1, 1);
    l->addLayout(jos);

    // Must precede FormCreate, which goes on to hide or show actions created here.
    construiesteMeniuri();

    connect(RzEdit1, &QLineEdit::textChanged, this, [this] { AfiseazaErorile([this] { RzEdit1Change(); }); });
    connect(BtnAdauga, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { AdaugaPersoana(); }); });
    connect(BtnModifica, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { ModificaPersoana(); }); });
    connect(BtnSterge, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { StergePersoana(); }); });
    connect(BtnEvidentaOre, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { EvidentaOrelorDeMunca(); }); });
    connect(BtnCautareAvansata, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { CautareAvansata(); }); });
    // The entries are adjusted before exec, which blocks until the menu closes. The position is
    // mapped from the viewport because scroll areas report it in viewport coordinates, below the
    // header.
    connect(VT, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupMenu1Popup();
        PopupMenu1->exec(VT->viewport()->mapToGlobal(p));
    });
    // The key is captured by value, as the loop variable is gone when the shortcut fires. The
    // shortcut passes through FormKeyDown and not straight to the command, so it follows the
    // enabled state of the matching menu action.
    for (int tasta : {Qt::Key_A, Qt::Key_M, Qt::Key_S, Qt::Key_O}) {
        auto *s = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(tasta)), this);
        connect(s, &QShortcut::activated, this, [this, tasta] {
            AfiseazaErorile([&] { FormKeyDown(tasta, Qt::ControlModifier | Qt::AltModifier); });
        });
    }

    FormCreate();
}

TListaPersoane::~TListaPersoane() = default;

// Builds the main menu, the context menu of the list and the menu of BtnAlteOperatiuni, and sets
// what is enabled from the user's rights and from the windows present in FerestrePersoane. It runs
// once, from the constructor, so a right gained later does not enable an entry until the dialog is
// built again.
void TListaPersoane::construiesteMeniuri()
{
    const bool fisa = static_cast<bool>(FerestrePersoane.FisaPersonala);
    const bool ore = static_cast<bool>(FerestrePersoane.IstoricOreDeMunca);

    // the shortcut after a tab only shows it: the window's own shortcuts run the commands
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AdaugaPersoana1 = PopupMenu1->addAction(QStringLiteral("Adauga persoana\tCtrl+Alt+A"));
    AdaugaPersoana1->setObjectName(QStringLiteral("AdaugaPersoana1"));
    ModificaPersoana1 = PopupMenu1->addAction(QStringLiteral("Modifica informatii persoana\tCtrl+Alt+M"));
    ModificaPersoana1->setObjectName(QStringLiteral("ModificaPersoana1"));
    StergePersoana1 = PopupMenu1->addAction(QStringLiteral("Sterge persoana\tCtrl+Alt+S"));
    StergePersoana1->setObjectName(QStringLiteral("StergePersoana1"));
    // Kept in a member because PopupMenu1Popup hides it together with the entries that need a
    // selected person.
    Separator1 = PopupMenu1->addSeparator();
    CerereDeModificare1 = PopupMenu1->addAction(QStringLiteral("Adauga cerere de modificare"));
    CerereDeModificare1->setObjectName(QStringLiteral("CerereDeModificare1"));
    EvidentaOre1 = PopupMenu1->addAction(QStringLiteral("Evidenta orelor de munca\tCtrl+Alt+O"));
    EvidentaOre1->setObjectName(QStringLiteral("EvidentaOre1"));
    PopupMenu1->addSeparator();

    // the commands themselves ask these rights again, for any path that does not pass an entry
    const bool adaugaModificaTitulari = AreDrept(Sectiune::AdaugaModificaTitulari);
    // Adding and modifying need two things at once: the person file window must be present and the
    // user must hold the right. Deleting opens no such window, so it depends on its right alone.
    const bool adaugaModifica = fisa && adaugaModificaTitulari;
    const bool sterge = AreDrept(Sectiune::StergeTitulari);
    AdaugaPersoana1->setEnabled(adaugaModifica);
    BtnAdauga->setEnabled(adaugaModifica);
    ModificaPersoana1->setEnabled(adaugaModifica);
    BtnModifica->setEnabled(adaugaModifica);
    StergePersoana1->setEnabled(sterge);
    BtnSterge->setEnabled(sterge);
    BtnExportXML->setEnabled(AreDrept(Sectiune::ExportAJEPIS));
    EvidentaOre1->setEnabled(ore);
    BtnEvidentaOre->setEnabled(ore);
    CerereDeModificare1->setEnabled(FerestrePersoane.CerereDeModificare && adaugaModificaTitulari);
    BtnCautareAvansata->setEnabled(static_cast<bool>(FerestrePersoane.CautarePersoana));
    connect(BtnListaCompletaCereri, &QPushButton::clicked, this,
            [this] { AfiseazaErorile([this] { DeschideListaSpecialaCereri(this); }); });
    connect(BtnExportXML, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { ExportXML(); }); });
    connect(AdaugaPersoana1, &QAction::triggered, this, [this] { AfiseazaErorile([this] { AdaugaPersoana(); }); });
    connect(ModificaPersoana1, &QAction::triggered, this, [this] { AfiseazaErorile([this] { ModificaPersoana(); }); });
    connect(StergePersoana1, &QAction::triggered, this, [this] { AfiseazaErorile([this] { StergePersoana(); }); });
    connect(EvidentaOre1, &QAction::triggered, this, [this] { AfiseazaErorile([this] { EvidentaOrelorDeMunca(); }); });
    connect(CerereDeModificare1, &QAction::triggered, this, [this] { AfiseazaErorile([this] { CerereDeModificare(); }); });

    // the submenus in the order the clerk knows them
    for (const char *m : {"Rapoarte", "Operatiuni masive", "Exporturi", "Importuri date", "Alte optiuni"})
        Submeniu(MainMenu1, QLatin1String(m));
    // Creating the submenus now fixes their order; the table rows below then find them by title.
    // It also places them ahead of entries put directly in the context menu, such as "Recalculare
    // dosare", whose context path is "".
    for (const char *m : {"Rapoarte", "Rapoarte generale", "Rapoarte individuale", "Exporturi", "Alte optiuni",
                          "Versiuni de program"})
        Submeniu(PopupMenu1, QLatin1String(m));
    Submeniu(PopupMenu1, QStringLiteral("Rapoarte individuale"))->setEnabled(false);

    // Text goes through fromUtf8, while paths and names are read as Latin-1, so those two must
    // stay plain ASCII to match.
    for (const auto &e : Intrari) {
        const QString text = QString::fromUtf8(e.Text);
        if (e.Principal)
            Intrare(MainMenu1, e.Principal, e.Nume, text);
        if (e.Context)
            Intrare(PopupMenu1, e.Context, e.Nume, text);
    }
    for (const auto &[nume, deschide] : Deschideri)
        for (QAction *a : findChildren<QAction *>(QLatin1String(nume))) {
            // Only the three import entries depend on the right to change holders. Without it
            // ImportANAF1 stays greyed, while Anexa5_1 is enabled for any user.
            a->setEnabled(adaugaModificaTitulari || !ScrieRanduriTitulari(nume));
            // The pointer is copied into d because a structured binding cannot be captured
            // directly before C++20. The dialog is passed as the parent of the window opened.
            connect(a, &QAction::triggered, this, [this, d = deschide] { AfiseazaErorile([this, d] { d(this); }); });
        }
    QAction *versiuni = Intrare(PopupMenu1, "Versiuni de program", "AfiseazaActualizari1",
                                QStringLiteral("Afisaza lista de actualizari din versiune in versiune"));
    // The entry needs the version list to exist when the menu is built; AfiseazaActualizari tests
    // the pointer again when it runs.
    versiuni->setEnabled(ListaVersiuni != nullptr);
    connect(versiuni, &QAction::triggered, this, [this] { AfiseazaErorile([this] { AfiseazaActualizari(); }); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // The empty path places the entry in PopupMenu2 itself, above the submenu. Intrare returns it
    // disabled, so it is enabled by hand below.
    QAction *dosareIncalzire =
        Intrare(PopupMenu2, "", "DosareIncalzirePentruVMG1",
                QStringLiteral("Inregistreaza dosare de incalzire pentru toate dosarele VMG (care inca nu au "
                               "inregistrat un dosar aferent)"));
    dosareIncalzire->setEnabled(true);
    connect(dosareIncalzire, &QAction::triggered, this,
            [this] { AfiseazaErorile([this] { DeschideDosareIncalzirePentruVMG(this); }); });
    AlteOptiuniCorectii = Submeniu(PopupMenu2, QStringLiteral("Alte optiuni corectii"));
    // These two actions are created after the loop over Deschideri has run, so that loop has not
    // connected them. Moving them above it would connect each one twice, and a click would open
    // the window twice.
    ListaAdeverinteFinante = Intrare(PopupMenu2, "Alte optiuni corectii", "ListaAdeverinteFinante1",
                                     QStringLiteral("Lista cu titularii de dosar care mai au adeverinte de la finante "
                                                    "neatribuite persoanelor din familie"));
    ListaAdeverinteForteleDeMunca =
        Intrare(PopupMenu2, "Alte optiuni corectii", "ListaAdeverinteForteleDeMunca1",
                QStringLiteral("Lista cu titularii de dosar care mai au adeverinte de la fortele de munca neatribuite "
                               "persoanelor din familie"));
    // Same lookup by object name as for the main entries, limited to these two actions and with no
    // right asked.
    for (QAction *a : {ListaAdeverinteFinante, ListaAdeverinteForteleDeMunca})
        for (const auto &[nume, deschide] : Deschideri)
            if (a->objectName() == QLatin1String(nume)) {
                a->setEnabled(true);
                connect(a, &QAction::triggered, this, [this, d = deschide] { AfiseazaErorile([this, d] { d(this); }); });
            }
    // The button opens this menu on a click, so it needs no clicked connection of its own.
    BtnAlteOperatiuni->setMenu(PopupMenu2);
}

// The start-up steps that need data. The counts come before the first fill, and -1 tells
// PopuleazaVT that there is no person to look for.
void TListaPersoane::FormCreate()
{
    MaximizeazaForma(this);
    numaraAdeverintele();
    PopuleazaVT(-1);
    AranjareGrafica();
}

// Counts the rows of the two certificate tables to decide whether the entries listing unassigned
// certificates are worth showing. It runs once at start-up, so rows added later do not change the
// menu while the dialog stays open.
void TListaPersoane::numaraAdeverintele()
{
    // Takes only the database from GlobalTR and reads in a transaction of its own, so the shared
    // transaction is neither started nor ended here.
    db::Database &baza = *GlobalTR->Db();
    db::Transaction tr(baza);
    db::Query q(baza, tr);
    // Covers a query that throws. Being declared last, it is destroyed first, while the
    // transaction it refers to still exists.
    db::RollbackGuard g(tr);
    tr.StartTransaction();
    // The table name is pasted into the SQL because a table cannot be a query parameter; it comes
    // only from the two literals below. The query is closed after each count so that the same
    // object can take the next statement.
    auto numar = [&](const char *tabela) {
        q.SetSQL(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)));
        q.Open();
        const int n = q.Fields(0).AsInteger();
        q.Close();
        return n;
    };
    const int finante = numar("ADEVERINTE_FINANTE");
    const int munca = numar("ADEVERINTE_FORTELE_DE_MUNCA");
    // Nothing was written, so ending with a rollback loses nothing.
    tr.Rollback();
    ListaAdeverinteFinante->setVisible(finante != 0);
    ListaAdeverinteForteleDeMunca->setVisible(munca != 0);
    AlteOptiuniCorectii->menuAction()->setVisible(finante != 0 && munca != 0);
}

// Rebuilds the rows from the persons flagged Afisez and clears the selection. Returns the row of
// the requested person, or -1 when that person is absent or filtered out. With 7, 12 and 30 shown,
// asking for 12 returns 1. It does not select the row; callers use SelecteazaPersoana for that.
int TListaPersoane::PopuleazaVT(int id_persoana_de_urmarit)
{
    TListaPERSOANE &l = *Cache->ListaPERSOANE;
    // Painting stops while the row count and m_iduri are being changed.
    VT->setUpdatesEnabled(false);
    struct Repictare
    {
        QWidget *w;
        // A destructor turns painting on again on each way out, an exception included; otherwise
        // the list would stay frozen.
        ~Repictare() { w->setUpdatesEnabled(true); }
    } repictare{VT};

    // The ids are gathered aside, so if reading the cache throws, m_iduri and the view still match
    // each other.
    std::vector<int> iduri;
    int gasit = -1;
    {
        // The inner block limits the pause to the loop: it has ended before the view is refilled.
        PauzaValidare<TListaPERSOANE> pauza(l);
        for (const auto &copie : l.Lista()) {
            TListaPERSOANE::PtrRand p;
            // The row is fetched again by id, and the flag is read from what GetPERSOANE returns.
            // A person who can no longer be fetched is skipped.
            if (!l.GetPERSOANE(copie->ID_PERSOANA, p) || !p->Afisez)
                continue;
            // The size before push_back is the index this person is about to get.
            if (p->ID_PERSOANA == id_persoana_de_urmarit)
                gasit = static_cast<int>(iduri.size());
            iduri.push_back(p->ID_PERSOANA);
        }
    }
    // rows are positions: a row of the old fill is another person now
    m_lista->Selecteaza(-1);
    // The ids are swapped in before the new count is announced, because the view may ask for texts
    // of the new rows from then on.
    m_iduri.swap(iduri);
    m_lista->Populeaza(static_cast<int>(m_iduri.size()));
    AranjareGrafica();
    return gasit;
}

// Goes from row to id to cached person on each call. A row out of range, a missing cache or a
// person no longer found gives an empty text instead of an error, because painting can happen at
// any moment. A person removed from the cache thus shows as a blank row until the next
// PopuleazaVT.
QString TListaPersoane::VTGetText(int rand, int coloana) const
{
    if (rand < 0 || rand >= static_cast<int>(m_iduri.size()) || !Cache)
        return QString();
    TListaPERSOANE::PtrRand p;
    if (!Cache->ListaPERSOANE->GetPERSOANE(m_iduri[static_cast<size_t>(rand)], p))
        return QString();
    // The numbers follow the order of the titles given to SeteazaColoane; changing one means
    // changing the other.
    switch (coloana) {
    case 0: return p->CNP;
    case 1: return NumeSiPrenume(*p);
    case 2: return p->Adresa;
    default: return QString();
    }
}

// Works on the cached list only. The rows on screen change at the next PopuleazaVT, so callers
// follow it with a refill.
void TListaPersoane::SetAllOnTrue()
{
    MarcheazaToatePersoanele(*Cache->ListaPERSOANE);
}

void TListaPersoane::SetOnTrue(const QString &DupaTextul)
{
    MarcheazaPersoaneleDupaText(*Cache->ListaPERSOANE, DupaTextul);
}

// Runs on each change of the text, also when the code clears the field. An empty text must mark
// everybody again, since the flags from the previous filter remain in the cache. Refilling drops
// the selection, so typing in the filter deselects the person.
void TListaPersoane::RzEdit1Change()
{
    const QString text = RzEdit1->text();
    if (text.isEmpty())
        SetAllOnTrue();
    else
        SetOnTrue(text);
    PopuleazaVT(-1);
}

void TListaPersoane::AranjareGrafica()
{
    // the names keep a steady width while the filter narrows the list; the address takes the rest
    PotrivesteColoanele(VT, {0, 250}, {2});
}

// Only watches: the event still goes on to the base class, so the view handles its own resize as
// usual.
bool TListaPersoane::eventFilter(QObject *obj, QEvent *e)
{
    // the list gets its size from the layout after the window's own resize
    if (obj == VT && e->type() == QEvent::Resize)
        FormResize();
    return QDialog::eventFilter(obj, e);
}

// Accepts exactly Ctrl+Alt with A, M, S or O. The keypad flag is ignored, but a further modifier
// such as Shift makes it return false. The result says whether the key belongs to a command, not
// whether the command ran.
bool TListaPersoane::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & ~Qt::KeypadModifier) != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    QAction *comanda = nullptr;
    switch (key) {
    case Qt::Key_A: comanda = AdaugaPersoana1; break;
    case Qt::Key_M: comanda = ModificaPersoana1; break;
    case Qt::Key_S: comanda = StergePersoana1; break;
    case Qt::Key_O: comanda = EvidentaOre1; break;
    default: return false;
    }
    if (comanda->isEnabled())
        comanda->trigger();
    // A disabled command still counts as handled.
    return true;
}

// Called just before the context menu opens. It changes only visibility; whether an entry is
// enabled was settled from the rights and windows when the menus were built.
void TListaPersoane::PopupMenu1Popup()
{
    const bool selectat = IdPersoanaSelectata() >= 0;
    AdaugaPersoana1->setVisible(true);
    ModificaPersoana1->setVisible(selectat);
    StergePersoana1->setVisible(selectat);
    Separator1->setVisible(selectat);
    CerereDeModificare1->setVisible(selectat);
}

// Translates the selected row into a person id. -1 stands for no selection and also for a row
// beyond m_iduri, so callers need a single test.
int TListaPersoane::IdPersoanaSelectata() const
{
    const int r = m_lista->RandSelectat();
    if (r < 0 || r >= static_cast<int>(m_iduri.size()))
        return -1;
    return m_iduri[static_cast<size_t>(r)];
}

// Looks only among the rows now shown. For a person outside them it returns false and leaves the
// selection as it was.
bool TListaPersoane::SelecteazaPersoana(int id_persoana)
{
    for (size_t r = 0; r < m_iduri.size(); ++r) {
        if (m_iduri[r] != id_persoana)
            continue;
        m_lista->Selecteaza(static_cast<int>(r));
        const QModelIndex i = VT->currentIndex();
        // currentIndex is read after Selecteaza, so the scrolling goes to the row just chosen.
        VT->scrollTo(i, QAbstractItemView::PositionAtCenter);
        VT->setFocus();
        return true;
    }
    return false;
}

// After the person file saved a person: the filter is cleared and the person is shown, selected.
void TListaPersoane::dupaSchimbare(int id_persoana)
{
    TListaPERSOANE &l = *Cache->ListaPERSOANE;
    SetAllOnTrue();
    // Clearing a field that held text emits textChanged, and RzEdit1Change refills the list at
    // once. Clearing an empty field emits nothing, which is why PopuleazaVT is still called below.
    RzEdit1->clear();
    TListaPERSOANE::PtrRand p;
    if (!l.GetPERSOANE(id_persoana, p))
        return;
    // The address column shows Adresa straight from the cached row, so the text is composed again
    // from the address lists after a change.
    p->CompuneAdresaSiIdentificator(*Cache->NomenclaturaAdrese, false);
    p->Afisez = true;
    // The row goes back into the cache before the refill, because PopuleazaVT fetches each person
    // anew and would otherwise decide on the stored values.
    l.ModificaLinieDict(*p, true);
    PopuleazaVT(id_persoana);
    m_lista->Selecteaza(-1);
    SelecteazaPersoana(id_persoana);
}

// Opens the person file for a new person. The right is asked here as well as in the menu, since
// the method can be called without passing a disabled entry.
void TListaPersoane::AdaugaPersoana()
{
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    if (!FerestrePersoane.FisaPersonala)
        return;
    // The -1 passed as the second argument stands for no existing person; the window writes the id
    // of the saved one into the variable. A false result leaves the list and the filter untouched.
    int id = -1;
    if (FerestrePersoane.FisaPersonala(this, -1, id))
        dupaSchimbare(id);
}

void TListaPersoane::ModificaPersoana()
{
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    const int id = IdPersoanaSelectata();
    if (id < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana careia doriti sa-i aduceti modificari!"));
        return;
    }
    if (!FerestrePersoane.FisaPersonala)
        return;
    // The shared signature wants an output id, so one is supplied, but the person edited is the
    // one selected and the refresh uses the original id.
    int iesire = id;
    if (FerestrePersoane.FisaPersonala(this, id, iesire))
        dupaSchimbare(id);
}

// Deletes the selected person after a confirmation, in a transaction on the shared GlobalTR. On
// success the filter is cleared and the list refilled; on failure the message is shown and the
// filter stays as it was.
void TListaPersoane::StergePersoana()
{
    if (!CereDrept(Sectiune::StergeTitulari))
        return;
    const int id = IdPersoanaSelectata();
    TListaPERSOANE &l = *Cache->ListaPERSOANE;
    TListaPERSOANE::PtrRand p;
    // No selection and a selected person no longer in the cache get the same message. Otherwise p
    // keeps the row for both the question and the delete.
    if (id < 0 || !l.GetPERSOANE(id, p)) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana pe care doriti sa o stergeti!"));
        return;
    }
    if (MessageDlg(TextConfirmareStergere(*p), TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu})
        != ButonMesaj::Da)
        return;
    // asked again: the administrator may have taken it away while the question waited
    if (!CereDrept(Sectiune::StergeTitulari))
        return;

    db::Transaction &tr = *GlobalTR;
    try {
        tr.StartTransaction();
        db::RollbackGuard g(tr);   // only a transaction of our own is rolled back
        l.FaDelete(*p, *GlobalQ);
        // An error from the delete or from the commit lands in the same handler. Unwinding
        // destroys the guard first, so the rollback is done before the message opens and the
        // transaction is not held while the user reads it.
        tr.Commit();
    } catch (const db::Error &e) {
        // a person still in use, or deleted elsewhere, would be refused again: no retry is offered
        const bool definitiv =
            dynamic_cast<const db::RowInUseError *>(&e) || dynamic_cast<const db::RowDeletedError *>(&e);
        // The retry sentence depends on the kind of error: a RowInUseError shows only its own
        // message, while another db::Error also gets the invitation to try again.
        MessageDlg(QStringLiteral("Stergerea titularului selectat nu a reusit:\n") + e.Message()
                       + (definitiv ? QString()
                                    : QStringLiteral("\n\nVa rugam sa incercati din nou stergerea titularului selectat.")),
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        // a commit refused after the delete: the list reads back what the rollback kept
        l.Lista();
        return;
    }
    // The explicit refill is needed because clearing an already empty filter emits no signal, and
    // the deleted person would remain as a blank row.
    SetAllOnTrue();
    RzEdit1->clear();
    PopuleazaVT(-1);
}

// Asks the right again before opening the window, although the button is already disabled without
// it.
void TListaPersoane::ExportXML()
{
    if (!CereDrept(Sectiune::ExportAJEPIS))
        return;
    DeschideExportXML(this);
}

void TListaPersoane::CerereDeModificare()
{
    // the request changes the holder as the person file does
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    const int id = IdPersoanaSelectata();
    if (id < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana!"));
        return;
    }
    // The window is tested before the call, and the list is refreshed only when it reports
    // success.
    if (FerestrePersoane.CerereDeModificare && FerestrePersoane.CerereDeModificare(this, id))
        dupaSchimbare(id);
}

// Opens the history of working hours for the selected person. The checks go from selection to
// recorded hours to the window, so a person with no hours on any calculation sheet gets a message
// and not an empty history.
void TListaPersoane::EvidentaOrelorDeMunca()
{
    const int id = IdPersoanaSelectata();
    if (id < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana!"));
        return;
    }
    if (!AreOreDeMuncaPeFiseDeCalcul(*Cache->ListaCuDosare, id)) {
        ShowMessage(QStringLiteral("Aceasta persoana NU are inregistrate ore de munca pe nicio fisa de calcul!"));
        return;
    }
    if (!FerestrePersoane.IstoricOreDeMunca)
        return;
    FerestrePersoane.IstoricOreDeMunca(this, id);
    SetAllOnTrue();
    // No explicit refill follows. If a filter was set, clearing it triggers RzEdit1Change, which
    // refills; if it was empty, everybody is already listed and the selection is kept.
    RzEdit1->clear();
}

// The search window returns the chosen id through its argument, and a false result leaves the
// current selection alone. Otherwise the old selection is dropped first and the person is looked
// up among the rows now shown.
void TListaPersoane::CautareAvansata()
{
    if (!FerestrePersoane.CautarePersoana)
        return;
    int id = -1;
    if (!FerestrePersoane.CautarePersoana(this, id))
        return;
    m_lista->Selecteaza(-1);
    SelecteazaPersoana(id);
}

void TListaPersoane::AfiseazaActualizari()
{
    // The pointer is tested before it is dereferenced, as the enabled state of the entry was fixed
    // when the menu was built.
    if (ListaVersiuni)
        VerificaSiAfiseazaActualizari(QStringLiteral("Velor"), *ListaVersiuni, true);
}
