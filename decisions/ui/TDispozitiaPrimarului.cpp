/*
 * Runs the decisions workbench for one month. InitializareForm checks that the month and year may
 * be decided, recalculates the case files into a working set and builds ListaDosareN from it; on
 * the clerk's path it then fills the ten tabs. The tabs hold plain pointers into ListaDosareN, so
 * the views are emptied before that list is replaced. RzBitBtn9Click hands the lists to the
 * documents dialog and takes back what must wait for the caller's commit. The save folder selects
 * the path: empty for the clerk, set for the monthly closing.
 */
#include "decisions/ui/TDispozitiaPrimarului.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "benefits/calculation/ui/TRecalculeGenerale.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "decisions/DocumenteDispozitii.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/VerificareDeciziiConcurente.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "reports/DateRaportSQL.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UHelper_DispozitiaPrimarului_N;
using namespace UStructuriDate;

// Starts empty; the double click on the unfinished files tests it before calling, so without a
// handler nothing opens.
std::function<bool(QWidget *, int)> DeschideFisaPersonalaDinDispozitii;

namespace {

// Names what a cell shows independently of its column, since the same value stands at different
// positions on different tabs. cGol gives a column that has a title but empty cells.
enum Camp { cNume, cCNP, cNrPersoane, cGol, cTip, cValoare, cMotiv, cLipsa };

struct ColoanaDispozitii
{
    const char *Titlu;
    Camp Ce;
};

// Everything that distinguishes one tab from another, so that building, filling and sizing share
// one code path for all ten.
struct DescriereTab
{
    const char *Titlu;
    const char *Vedere;
    TLista Lista;
    const char *Total;
    std::vector<ColoanaDispozitii> Coloane;
    int Elastica;   // the column that takes the width left
};

const std::vector<ColoanaDispozitii> &ColoaneStandard()
{
    static const std::vector<ColoanaDispozitii> c{{"Nume si prenume", cNume},
                                        {"CNP", cCNP},
                                        {"Nr. persoane", cNrPersoane},
                                        {"Tip ajutor social", cTip},
                                        {"Valoare ajutor", cValoare}};
    return c;
}

// Takes the columns by value and extends that copy; the shared standard set stays at five columns
// for the other tabs.
std::vector<ColoanaDispozitii> Plus(std::vector<ColoanaDispozitii> c, ColoanaDispozitii ultima)
{
    c.push_back(ultima);
    return c;
}

// The position in this array is the tab index used throughout the class, in Vederi, Totaluri,
// m_liste and m_randuri. Elastica counts columns from 0: for cessation the five standard columns
// take 0 to 4, so the added "Motiv incetare" is 5.
const std::array<DescriereTab, TDispozitiaPrimarului::NrTaburi> &Taburi()
{
    static const std::array<DescriereTab, TDispozitiaPrimarului::NrTaburi> t{{
        {"Lista dosarelor in asteptare", "VT", TLista::InAsteptare, "Total sume in asteptare ", ColoaneStandard(), 0},
        {"Lista dosarelor pentru suspendare", "VTListaDosarePtSuspendare", TLista::Suspendare,
         "Total sume pentru suspendare: ",
         {{"Nume si prenume titular", cNume},
          {"CNP", cCNP},
          {"Tip dosar", cTip},
          {"Valoare lunara", cValoare},
          {"Motiv suspendare", cMotiv}},
         4},
        {"Lista dosarelor pentru modificare", "VTModificari", TLista::Modificare, "Total sume modificate: ",
         ColoaneStandard(), 0},
        {"Lista dosarelor pentru incetare", "VT_Incetare", TLista::Incetare, "Total sume incetate: ",
         Plus(ColoaneStandard(), {"Motiv incetare", cMotiv}), 5},
        {"Dosare noi, nefinalizate", "VT_NoiNefinalizate", TLista::Nefinalizate, "Total sume: ",
         {{"Nume si prenume titular", cNume},
          {"CNP", cCNP},
          {"Tip dosar", cTip},
          {"Valoare", cValoare},
          {"Elemente lipsa la dosar", cLipsa}},
         4},
        {"Repuneri in plata", "VT_RepunereInPlata", TLista::RepunereInPlata, "Total sume repulse in plata: ",
         ColoaneStandard(), 0},
        {"Repuneri in plata cu modificare", "VT_RepunereInPlataCuModificare", TLista::RepunereInPlataSiModificare,
         "Total sume: ", ColoaneStandard(), 0},
        {"Neacordare", "VT_Neacordare", TLista::Neacordare, "Total sume: ", ColoaneStandard(), 0},
        {"Respingere", "VT_Respingere", TLista::PtRespingere, "Total sume: ", ColoaneStandard(), 0},
        {"Istoric activitate", "VTIstoric", TLista::Istoric, "Total sume in plata: ",
         {{"Nume si prenume", cNume},
          {"CNP", cCNP},
          {"Nr. persoane", cGol},
          {"Tip ajutor social", cTip},
          {"Valoare ajutor", cValoare},
          {"Activitate", cMotiv}},
         0},
    }};
    return t;
}

// These must follow the order of Taburi(): moving an entry there without changing them would give
// the filters, the double click or the context menu to the wrong tab.
constexpr int TabAsteptare = 0;
constexpr int TabNefinalizate = 4;
constexpr int TabIstoric = 9;

QString Bani(Currency c) { return GrupConversiiNumerice::CurrToStr(c, 2); }

// Turns one record into the text of one cell. The same field feeds cMotiv on the suspension,
// cessation and history tabs, under a different title on each.
QString Celula(const TDosar &d, Camp c)
{
    switch (c) {
    case cNume: return d.NumeSiPrenume;
    case cCNP: return d.CNP;
    case cNrPersoane: return QString::number(d.NrPersoane);
    case cGol: return QString();
    case cTip: return d.TipDosar;
    case cValoare: return Bani(d.CuantumAjutor_CalculatCurent);
    case cMotiv: return d.MotivSuspendare_Incetare;
    case cLipsa: return d.ElementeLipsaLaDosar;
    }
    return QString();
}

} // namespace

TDispozitiaPrimarului::TDispozitiaPrimarului(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DispozitiaPrimarului"));
    setWindowTitle(QStringLiteral("Dispozitia primarului"));
    auto *asezare = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Dispozitiile primarului"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPointSize(14);
    f.setBold(true);
    Label1->setFont(f);
    asezare->addWidget(Label1);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    asezare->addWidget(RzPageControl1, 1);
    for (int t = 0; t < NrTaburi; ++t)
        ConstruiesteTab(t);
    RzBitBtn9 = new QPushButton(QStringLiteral("Solutionare favorabila completa"), this);
    RzBitBtn9->setObjectName(QStringLiteral("RzBitBtn9"));
    asezare->addWidget(RzBitBtn9, 0, Qt::AlignRight);
    connect(RzBitBtn9, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn9Click(); }); });
    RzPageControl1->setCurrentIndex(0);
    // The default recalculation, kept in a member so it can be replaced before InitializareForm
    // runs. The calculating object lives only for the call; its results remain in Set, which the
    // caller owns and then passes to ListaDosareN.
    RecalculGeneral = [](TDateTime LaData, UProceduriCalcul::TListaDosareLoco &Set, db::Query *Q1, db::Query *Q2) {
        TRecalculeGenerale recalcul;
        recalcul.RecalculGeneral(LaData, &Set, false, Q1, Q2);
    };
    MaximizeazaForma(this);
}

TDispozitiaPrimarului::~TDispozitiaPrimarului() = default;

// Builds the page of one tab from its description and stores the widgets under the tab's index. No
// records exist yet at this point; the rows come later through PopuleazaTab.
void TDispozitiaPrimarului::ConstruiesteTab(int tab)
{
    const DescriereTab &d = Taburi()[size_t(tab)];
    auto *pagina = new QWidget(RzPageControl1);
    auto *asezare = new QVBoxLayout(pagina);
    if (tab == TabAsteptare) {
        // The number is the code passed to FiltreazaAsteptare, not the button's position: "Pentru
        // incalzire" stands fifth and carries 5, while "ASF" stands sixth and carries 4.
        // Reordering the buttons is possible as long as each keeps its code.
        static const std::pair<const char *, int> filtre[] = {
            {"Toate", 0}, {"VMG", 1}, {"Ajutorul de urgenta", 2}, {"Ajutorul de inmormantare", 3},
            {"Pentru incalzire", 5}, {"ASF", 4}, {"Supliment educational", 6}, {"Supliment pentru energie", 7}};
        auto *rand = new QHBoxLayout;
        for (size_t i = 0; i < FiltreAsteptare.size(); ++i) {
            auto *b = new QRadioButton(QString::fromLatin1(filtre[i].first), pagina);
            b->setObjectName(QStringLiteral("RzRadioButton%1").arg(i + 1));
            const int ce = filtre[i].second;
            // Choosing another button emits toggled twice, once for the button going off and once
            // for the one going on; reacting only to the latter filters once per choice.
            connect(b, &QRadioButton::toggled, this, [this, ce](bool on) {
                if (on)
                    AfiseazaErorile([this, ce] { FiltreazaAsteptare(ce); });
            });
            rand->addWidget(b);
            FiltreAsteptare[i] = b;
        }
        rand->addStretch(1);
        // This already fires the handler connected above, while ListaDosareN is still null;
        // FiltreazaAsteptare returns early for that case.
        FiltreAsteptare[0]->setChecked(true);
        asezare->addLayout(rand);
    }
    auto *vedere = new QTreeView(pagina);
    vedere->setObjectName(QLatin1String(d.Vedere));
    vedere->header()->setStretchLastSection(false);
    vedere->setRootIsDecorated(false);
    vedere->setUniformRowHeights(true);
    vedere->setSortingEnabled(true);
    auto *lista = new ListaVirtuala(vedere);
    QStringList titluri;
    for (const ColoanaDispozitii &c : d.Coloane)
        titluri << QString::fromLatin1(c.Titlu);
    lista->SeteazaColoane(titluri);
    // Cells are read from m_randuri when the view asks for them, not copied in. The row count
    // given to the list must therefore match m_randuri[tab], and the records must live as long as
    // they are shown.
    lista->Model().SeteazaText([this, tab](int rand, int coloana) {
        return Celula(*m_randuri[tab][size_t(rand)], Taburi()[size_t(tab)].Coloane[size_t(coloana)].Ce);
    });
    asezare->addWidget(vedere, 1);
    auto *total = new QLabel(pagina);
    total->setObjectName(QStringLiteral("Total_") + QLatin1String(d.Vedere));
    asezare->addWidget(total);
    Vederi[tab] = vedere;
    Totaluri[tab] = total;
    m_liste[tab] = lista;
    LaRedimensionare(vedere, [this, tab] { AranjeazaColoane(tab); });
    if (tab == TabNefinalizate)
        connect(lista, &ListaVirtuala::DubluClick, this,
                [this](int rand) { AfiseazaErorile([this, rand] { VT_NoiNefinalizateDblClick(rand); }); });
    if (tab == TabIstoric) {
        vedere->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(vedere, &QWidget::customContextMenuRequested, this, [this, vedere, lista](const QPoint &p) {
            const QModelIndex i = vedere->indexAt(p);
            // The view can be sorted, so the clicked position is translated to the record's index
            // in m_randuri. A click below the last row gives -1, which MeniuIstoric accepts.
            const int rand = i.isValid() ? lista->Model().RandLaPozitia(i.row()) : -1;
            QMenu meniu(vedere);
            const char *comenzi[] = {"Tipareste duplicat dispozitie", "Suspendare drept ajutor",
                                     "Reinstituire dosar in plata", "Incetare acordare"};
            // The number stored with each action is the command that MeniuIstoric switches on, so
            // the order of the captions matters.
            for (int i = 0; i < 4; ++i)
                meniu.addAction(QString::fromLatin1(comenzi[i]))->setData(i);
            // exec waits for the choice and returns null when the menu is dismissed, in which case
            // no command runs.
            if (QAction *a = meniu.exec(vedere->viewport()->mapToGlobal(p))) {
                const int comanda = a->data().toInt();
                AfiseazaErorile([this, comanda, rand] { MeniuIstoric(comanda, rand); });
            }
        });
    }
    RzPageControl1->addTab(pagina, QString::fromLatin1(d.Titlu));
}

void TDispozitiaPrimarului::InitializareForm(int Luna, const QString &Locatie, db::Query *Q1, db::Query *Q2,
                                             db::Query *Q3)
{
    // refused before the recalculation, which saves the sheets it changes: a right taken away meanwhile
    // writes no sheet either
    VerificaDrept(Sectiune::ContractePrimar);
    // Read once here and used for every check below and for AnDeLucru, so a year changed during
    // the run cannot mix two years in it.
    const int anCurent = AnDeLucruStocat();
    // With 2023 imposed and 2024 stored the run stops here; with 0 imposed the stored year is
    // accepted as it is.
    if (AnDeLucruImpus > 0 && anCurent != AnDeLucruImpus)
        throw EroareAplicatie(MesajAnDeLucruSchimbat(AnDeLucruImpus, anCurent));
    // An empty text means no refusal. This check holds for both paths, the clerk's and the
    // closing's.
    if (const QString refuz = UInchidereLuna::RefuzDispozitiiLunaVeche(
            codluna::Cod(anCurent, Luna), Cache->ListaLUNI_INCHISE->UltimaLunaInchisa(), anCurent);
        !refuz.isEmpty())
        throw EroareAplicatie(refuz);
    // a later month's decisions would keep the open month's closing from deciding its case files; the closing
    // (given its folder) decides the months it records
    if (Locatie.isEmpty())
        if (const QString refuz = UInchidereLuna::RefuzDispozitiiLunaUlterioara(
                codluna::Cod(anCurent, Luna), Cache->ListaLUNI_INCHISE->UltimaLunaInchisa(), anCurent);
            !refuz.isEmpty())
            throw EroareAplicatie(refuz);
    // Kept for RzBitBtn9Click, which passes them on to the documents dialog; on the closing's path
    // they must stay valid until then.
    Q1_Loco = Q1;
    Q2_Loco = Q2;
    Q3_Loco = Q3;
    LocatieSalvare = Locatie;
    UProceduriCalcul::TListaDosareLoco set;
    RecalculGeneral(TDateTime::FromDateTime(QDateTime::currentDateTime()), set, Q1, Q2);
    // Only a run with a save folder reports that the recalculation has ended, and only when a
    // handler was set.
    if (!LocatieSalvare.isEmpty() && AmTerminatRecalculele)
        AmTerminatRecalculele(this);
    // Set only once the recalculation has returned: if it throws, month and year still describe
    // the lists already on screen.
    PentruLuna = Luna;
    AnDeLucru = anCurent;
    // the clerk sees which month the lists decide, as the launcher's choice is not shown elsewhere
    Label1->setText(QStringLiteral("Dispozitiile primarului - luna %1 %2")
                        .arg(NumeLunaMajuscula(PentruLuna))
                        .arg(AnDeLucru));
    // the views must not keep pointing at the records of the run being replaced
    GolesteVederile();
    ListaDosareN = std::make_unique<TListaDosare>();
    ListaDosareN->Populeaza(PentruLuna, AnDeLucru, set);
    if (LocatieSalvare.isEmpty()) {
        for (int t = 0; t < NrTaburi; ++t)
            PopuleazaTab(t);
        // the closing logs it; the clerk at the workbench is told once per run
        if (ListaDosareN->NrDosareTip200() > 0)
            ShowMessage(ListaDosareN->TextDosareTip200());
        if (ListaDosareN->NrDosareDeciseUlterior() > 0)
            ShowMessage(ListaDosareN->TextDosareDeciseUlterior() + QLatin1Char('.'));
    }
}

// Drops the row pointers of all tabs along with the row counts and totals, so that no cell can ask
// for a record of the old list.
void TDispozitiaPrimarului::GolesteVederile()
{
    for (int t = 0; t < NrTaburi; ++t) {
        m_randuri[t].clear();
        m_liste[t]->Populeaza(0);
        Totaluri[t]->clear();
    }
}

// Rebuilds the rows of one tab from its list, then the row count, the total and the column widths.
// It can be called again for a single tab, as the waiting list's filter does.
void TDispozitiaPrimarului::PopuleazaTab(int tab)
{
    const DescriereTab &d = Taburi()[size_t(tab)];
    auto &randuri = m_randuri[tab];
    randuri.clear();
    Currency total;
    for (TDosar *dosar : ListaDosareN->Lista(d.Lista)) {
        // Only the waiting list can be filtered, so VIZIBIL is ignored on the other tabs.
        if (tab == TabAsteptare && !dosar->VIZIBIL)
            continue;
        randuri.push_back(dosar);
        total += dosar->CuantumAjutor_CalculatCurent;
    }
    // the other lists carry their own totals; the waiting list's counts only what is shown
    if (tab != TabAsteptare)
        total = ListaDosareN->TotalSume(d.Lista);
    // Repainting is held back while the rows are replaced, so the view is drawn once with the new
    // content.
    Vederi[tab]->setUpdatesEnabled(false);
    m_liste[tab]->Populeaza(int(randuri.size()));
    Vederi[tab]->setUpdatesEnabled(true);
    Totaluri[tab]->setText(QLatin1String(d.Total) + Bani(total) + QStringLiteral(" Lei"));
    AranjeazaColoane(tab);
}

void TDispozitiaPrimarului::FiltreazaAsteptare(int ce)
{
    if (!ListaDosareN)
        return;
    // The filter must be applied first, since PopuleazaTab picks its rows by the VIZIBIL flag.
    ListaDosareN->VizibilitateDosareInAsteptare(ce);
    PopuleazaTab(TabAsteptare);
}

void TDispozitiaPrimarului::RzBitBtn9Click()
{
    // Short-circuits when no run has been made, which counts as no activity: the window then
    // closes as accepted and no document dialog opens.
    AmAvutActivitate = ListaDosareN && ListaDosareN->AmDosareDePusInInchidereaDeLuna();
    if (!AmAvutActivitate) {
        accept();
        return;
    }
    // the lists were made for their run's year: no decision is numbered or dated in another
    if (const int stocat = AnDeLucruStocat(); stocat != AnDeLucru)
        throw EroareAplicatie(MesajAnDeLucruSchimbat(AnDeLucru, stocat) +
                              QStringLiteral("\r\nDispozitiile nu au fost emise. Inchideti fereastra dispozitiilor si "
                                             "deschideti-o din nou: listele vor fi facute pentru anul %1.")
                                  .arg(stocat));
    TDispozitiaPrimarului_Documente documente(this);
    // Documents are dated on the last day of the decided month. Day 1 exists in every month, so it
    // is a valid starting point: month 2 of 2023 gives 28 February 2023.
    documente.SeteazaDataDocumente(UltimaZiDinLuna(TDateTime::EncodeDate(AnDeLucru, PentruLuna, 1)));
    documente.LocatieSalvare = LocatieSalvare;
    documente.InitializareForm(Q1_Loco, Q2_Loco, Q3_Loco, ListaDosareN.get());
    const int rezultat = ArataFereastraModala(documente);
    // a refusal in the caller's transaction ends the caller's run, which tells it
    if (documente.RefuzSalvare)
        std::rethrow_exception(documente.RefuzSalvare);
    // The documents dialog is a local object, so its queue and print list are taken over before it
    // is destroyed. This happens before the result is tested, hence also when the dialog was
    // cancelled; the workbench itself then stays open.
    CoadaPublicare.Preia(documente.CoadaPublicare);
    DeTiparitDupaCommit = documente.DeTiparitDupaCommit;
    if (rezultat == QDialog::Accepted)
        accept();
}

void TDispozitiaPrimarului::VT_NoiNefinalizateDblClick(int rand)
{
    if (rand < 0 || size_t(rand) >= m_randuri[TabNefinalizate].size())
        return;
    // Copied out before anything else runs, because a rerun of InitializareForm destroys the
    // record it comes from.
    const int titular = m_randuri[TabNefinalizate][size_t(rand)]->id_persoana;
    // Only a file closed with OK may have changed the case, so only then is everything
    // recalculated, for the same month. The null queries are those of the clerk's path.
    if (DeschideFisaPersonalaDinDispozitii && DeschideFisaPersonalaDinDispozitii(this, titular))
        InitializareForm(PentruLuna, LocatieSalvare, nullptr, nullptr, nullptr);
}

void TDispozitiaPrimarului::MeniuIstoric(int comanda, int rand)
{
    switch (comanda) {
    case 0: {
        const auto &randuri = m_randuri[TabIstoric];
        // Covers both -1, when no row was clicked, and an index past the end.
        if (rand < 0 || size_t(rand) >= randuri.size()) {
            ShowMessage(QStringLiteral("Selectati din lista dosarul a carui dispozitie doriti sa o tipariti."));
            break;
        }
        // A negative id means the case file has no decision yet; otherwise the latest one is
        // printed again.
        const int id = UltimaDispozitieADosarului(randuri[size_t(rand)]->id_dosar);
        if (id < 0)
            ShowMessage(QStringLiteral("Pentru dosarul selectat nu a fost emisa inca nicio dispozitie."));
        else
            TiparesteDuplicatulDispozitiei(id, this);
        break;
    }
    case 1:
        MessageDlg(QStringLiteral("Suspendare drept - doar pentru dosarele care sunt propuse pentru suspendare si "
                                  "pentru cele din istoric"),
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        break;
    case 2: ShowMessage(QStringLiteral("Repunere dosar in plata (pentru dosarele suspendate)")); break;
    case 3: ShowMessage(QStringLiteral("Incetare ajutor pentru dosarele din istoric si pentru cele propuse pentru incetare!!!")); break;
    default: break;
    }
}

// Runs after each fill and on each resize. The minimum widths need one entry per column: the
// standard set gives 250, 0, 0, 0, 0, where only the name has a floor.
void TDispozitiaPrimarului::AranjeazaColoane(int tab)
{
    constexpr int LatimeNume = 250;   // a holder's full name, so that the lists line up while they fill
    const DescriereTab &d = Taburi()[size_t(tab)];
    QList<int> minime;
    for (const ColoanaDispozitii &c : d.Coloane)
        minime << (c.Ce == cNume ? LatimeNume : 0);
    // each column whole; the reasons or the names take what is left, and a list wider than its tab scrolls
    PotrivesteColoanele(Vederi[tab], minime, {d.Elastica});
}
