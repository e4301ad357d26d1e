/*
 * Builds the lower part of the request window and handles its buttons: children, dependants,
 * family composition, new case files and saving. The handlers mostly follow one path: take the
 * selected row, run a modal dialog, change the working copy in Obiect, then redraw the view from
 * it. Deleted children and dependants are only marked, so their view rows are resolved through
 * m_copii and m_persoane, the filtered lists drawn last, while new case files are indexed directly
 * in Obiect->ListaDosareNoi. Both save buttons go through salveaza, which checks the number and
 * the date before it hands Obiect to SalveazaCererea.
 */
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"

#include "benefits/changerequest/SalvareCerere.h"
#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "benefits/changerequest/ui/GrupuriSituatiePersoana.h"
#include "benefits/changerequest/ui/LungimiColoane.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/db/Error.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UCerereDeModificareACereriiInitiale;
using namespace UStructuriDate;

namespace {

// The application number as its column holds it; the box refuses typing past that, as the number boxes do.
class CasetaNumarCerere : public TKebTextEdit
{
public:
    CasetaNumarCerere(QWidget *parinte, int lungime) : TKebTextEdit(parinte), m_lungime(lungime) {}
    bool AcceptText(QString &Text) override
    {
        // A length of 0 or less sets no limit, and the base class alone decides. With a length of
        // 10, "4576/2020" (9 characters) goes on to the base class, while a text of 11 characters
        // is refused before it gets there.
        return (m_lungime <= 0 || Text.size() <= m_lungime) && TKebTextEdit::AcceptText(Text);
    }

private:
    int m_lungime;
};

}  // namespace

// Puts two group boxes side by side in a strip of fixed height, then a row with the number, the
// date and the three closing buttons. GrupInPlataSuport stays empty here: creeazaBifeDosareInPlata
// adds its tick boxes at load time and casts this layout to QVBoxLayout, so the layout type must
// not change.
void TCerereDeModificareACereriiInitiale::construiesteJos(QVBoxLayout *l)
{
    auto *jos = new QWidget(this);
    jos->setFixedHeight(300);
    l->addWidget(jos);
    auto *h = new QHBoxLayout(jos);
    GrupInPlataSuport = new QGroupBox(QStringLiteral("   Lista dosarelor in plata   "), jos);
    GrupInPlataSuport->setObjectName(QStringLiteral("GrupInPlataSuport"));
    auto *lp = new QVBoxLayout(GrupInPlataSuport);
    lp->setAlignment(Qt::AlignTop);
    h->addWidget(GrupInPlataSuport, 1);

    GrupNoiSuport = new QGroupBox(QStringLiteral("   Lista dosarelor noi   "), jos);
    GrupNoiSuport->setObjectName(QStringLiteral("GrupNoiSuport"));
    auto *ln = new QVBoxLayout(GrupNoiSuport);
    VT_DosareNoi = new QTreeView(GrupNoiSuport);
    VT_DosareNoi->setObjectName(QStringLiteral("VT_DosareNoi"));
    VT_DosareNoi->setRootIsDecorated(false);
    ListaDosareNoi = new ListaVirtuala(VT_DosareNoi);
    // The order of the columns is a contract with AfiseazaDosareleNoi, which answers by index: 0
    // is the type, 1 the number, 2 the date.
    ListaDosareNoi->SeteazaColoane({QStringLiteral("Tip dosar"), QStringLiteral("Nr. dosar"), QStringLiteral("Din data")});
    ln->addWidget(VT_DosareNoi);
    auto *bn = new QHBoxLayout;
    ln->addLayout(bn);
    QPushButton *b7 = ControaleDialog::Buton(GrupNoiSuport, "RzBitBtn7", QStringLiteral("Adauga dosar nou"));
    connect(b7, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn7Click(); }); });
    bn->addWidget(b7);
    for (const auto &[n, t, h] :
         {std::tuple{"RzBitBtn8", "Modifica", &TCerereDeModificareACereriiInitiale::RzBitBtn8Click},
          std::tuple{"RzBitBtn9", "Sterge dosar", &TCerereDeModificareACereriiInitiale::RzBitBtn9Click}}) {
        QPushButton *b = ControaleDialog::Buton(GrupNoiSuport, n, QLatin1String(t));
        // The init-capture h = h is needed because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        connect(b, &QPushButton::clicked, this, [this, h = h] { AfiseazaErorile([this, h = h] { (this->*h)(); }); });
        bn->addWidget(b);
    }
    h->addWidget(GrupNoiSuport, 1);

    auto *r = new QHBoxLayout;
    l->addLayout(r);
    r->addWidget(new QLabel(QStringLiteral("Numar cerere:"), this));
    // a registry number as the registry writes it ("4576/2020"), up to what its column holds
    const int lungimeNumar = LungimiColoane::Lungime(QStringLiteral("CERERI_DOSAR"), QStringLiteral("NR_CERERE"));
    // One length drives both the typing limit and the minimum width below. With 20 characters and
    // a zero 7 pixels wide the width is 20 * 7 + 16 = 156; with a length of 0 the sum is only 16,
    // so the floor of 100 applies.
    KebNumEdit1 = new CasetaNumarCerere(this, lungimeNumar);
    KebNumEdit1->setObjectName(QStringLiteral("KebNumEdit1"));
    // wide enough for all it takes: the box refuses typing it could not show
    KebNumEdit1->setMinimumSize(
        std::max(100, KebNumEdit1->fontMetrics().horizontalAdvance(QString(lungimeNumar, u'0')) + 16), 22);
    r->addWidget(KebNumEdit1);
    r->addWidget(new QLabel(QStringLiteral("Data de intocmire a cerereii:"), this));
    RzDateTimeEdit1 = ControaleDialog::Data(this, "RzDateTimeEdit1");
    r->addWidget(RzDateTimeEdit1);
    r->addStretch();
    RzBitBtn4 = ControaleDialog::Buton(this, "RzBitBtn4", QStringLiteral("Tipareste (si salveaza)"));
    RzBitBtn5 = ControaleDialog::Buton(this, "RzBitBtn5", QStringLiteral("Salveaza"));
    RzBitBtn6 = ControaleDialog::Buton(this, "RzBitBtn6", QStringLiteral("Renunt"));
    for (QPushButton *b : {RzBitBtn4, RzBitBtn5, RzBitBtn6})
        r->addWidget(b);
    connect(RzBitBtn4, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn4Click(); }); });
    connect(RzBitBtn5, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn5Click(); }); });
    connect(RzBitBtn6, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- children ----

void TCerereDeModificareACereriiInitiale::RzBitBtn1Click()
{
    // The line is built only after the dialog is accepted, so a cancel leaves the list of children
    // as it was.
    TAdaugaCopil_Completare d(this);
    d.InitializareForm(nullptr);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    auto c = std::make_unique<TCopilCM>();
    d.Scrie(*c, true);
    // Set after Scrie, so that nothing the dialog wrote can replace them: a child added here has
    // no key of its own yet, and -1 says so in both places.
    c->ID_COPIL = -1;
    c->ID_PERSOANA = -1;
    c->PERSOANA_NOUA = true;
    c->SetStadiuLinieNou();
    Obiect->ListeDate->ListaCopii.Adauga(std::move(c));
    AfiseazaCopiii();
}

void TCerereDeModificareACereriiInitiale::RzBitBtn2Click()
{
    const int r = ListaCopii->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat copilul caruia doriti sa-i modificati informatiile"));
        return;
    }
    // The selected row counts displayed children only, so it is looked up in m_copii and not in
    // the full list, which still holds the deleted lines. With the second of three children
    // deleted, row 1 is the third child.
    TCopilCM &c = *m_copii[static_cast<size_t>(r)];
    TAdaugaCopil_Completare d(this);
    d.InitializareForm(&c);
    if (ArataFereastraModala(d) == QDialog::Accepted) {
        // the keys, the state and the new-person mark stay the line's
        DateCopilCM v = c;
        d.Scrie(v, false);
        v.ID_COPIL = c.ID_COPIL;
        v.ID_PERSOANA = c.ID_PERSOANA;
        v.PERSOANA_NOUA = c.PERSOANA_NOUA;
        // Only the DateCopilCM part is assigned; whatever TCopilCM adds on top of it is left
        // alone. The dialog writes into the copy v, so the three values put back above are never
        // lost on the line itself.
        static_cast<DateCopilCM &>(c) = v;
        // The move has to follow the assignment, because mutaCopil copies the name, the CNP and
        // the identity papers from c and must see what was just typed.
        if (d.out_AmMutatCopilulInListaPersoanelorInIntretinere) {
            mutaCopil(c);
            schimbaComponentaDupaMutare();
        }
        AfiseazaCopiii();
        AfiseazaPersoaneleInIntretinere();
    }
    // Reached after a cancelled dialog as well; only a missing selection returns earlier.
    AfiseazaVenituri();
}

void TCerereDeModificareACereriiInitiale::RzBitBtn3Click()
{
    const int r = ListaCopii->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Selectati copilul pe care doriti sa-l stergeti!"));
        return;
    }
    if (MessageDlg(QStringLiteral("ATENTIE!\r\nSunteti pe cale sa stergeti copilul selectat.\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    TCopilCM &c = *m_copii[static_cast<size_t>(r)];
    TAdaugaCopil_Completare d(this);
    // Set before InitializareForm, so that the form can already take it into account while it
    // loads the child.
    d.AccesPentruStergere = true;
    d.InitializareForm(&c);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // The reason is the only value taken from this dialog; other edits made in it are dropped,
    // since Scrie is not called.
    c.MOTIVUL_SCHIMBARII = d.ComboMotivulSchimbarii->currentIndex();
    // The line is marked and stays in ListaCopii; copiiAfisati is what keeps it off the screen
    // from now on.
    c.SetStadiuLinieSters();
    c.PERSOANA_NOUA = false;
    AfiseazaCopiii();
}

void TCerereDeModificareACereriiInitiale::RzBitBtn10Click()
{
    int mutati = 0;
    // copiiAfisati returns a vector of its own, so marking lines as deleted inside the loop does
    // not disturb the iteration. A child of 18 is moved, one of 17 stays.
    for (TCopilCM *c : copiiAfisati())
        if (c->VARSTA > 17) {
            mutaCopil(*c);
            ++mutati;
        }
    // The composition is adjusted once for the whole batch, and not at all when no child was old
    // enough.
    if (mutati > 0)
        schimbaComponentaDupaMutare();
    AfiseazaCopiii();
    AfiseazaPersoaneleInIntretinere();
}

// Turns a child into a dependant: the child's line is marked deleted and a new dependant is
// appended, filled from the child, from a cached person row and from a short dialog. There is no
// way back out of it: cancelling the dialog skips only its own values, and the dependant is still
// added. Callers must redraw both lists and call schimbaComponentaDupaMutare afterwards.
void TCerereDeModificareACereriiInitiale::mutaCopil(TCopilCM &c)
{
    c.SetStadiuLinieSters();
    auto p = std::make_unique<TPersoanaInIntretinereCM>();
    p->SetStareNou();
    p->ID_PERSOANA_IN_INTRETINERE = -1;
    p->ID_PERSOANA = -1;
    p->NUME = c.NUME;
    p->PRENUME = c.PRENUME;
    p->CNP = c.CNP;
    p->TIP_BULETIN = QStringLiteral("CI");
    p->SERIE_BULETIN = c.SERIE_ACT_IDENTITATE;
    p->NR_BULETIN = c.NR_ACT_IDENTITATE;
    p->BULETIN_ELIBERAT_DE = c.BULETIN_ELIBERAT_DE;
    p->BULETIN_ELIBERAT_LA_DATA = c.BULETIN_ELIBERAT_LA_DATA;
    TListaPERSOANE::PtrRand titular;
    // The address comes from the person row that the child line's ID_PERSOANA points to. If the
    // cache has no such row, the address fields keep the values the new object started with.
    if (Cache->ListaPERSOANE->GetPERSOANE(c.ID_PERSOANA, titular)) {
        auto &n = *Cache->NomenclaturaAdrese;
        TListaLOCALITATI::PtrRand loc;
        // The person row holds ids while the dependant holds texts, so each id is resolved on its
        // own; one that is not found leaves just its own field unfilled.
        if (n.ListaLOCALITATI.Get(titular->ID_LOCALITATE, loc))
            p->LOCALITATE = loc->DENUMIRE;
        TListaSTRAZI::PtrRand str;
        if (n.ListaSTRAZI.Get(titular->ID_STRADA, str))
            p->STRADA = str->DENUMIRE;
        TListaCODURI_POSTALE::PtrRand cod;
        if (n.ListaCODURI_POSTALE.Get(titular->ID_COD_POSTAL, cod))
            p->COD_POSTAL = QString::number(cod->COD_POSTAL);
        p->NR = titular->NR;
        p->BLOC = titular->BL;
        p->SC = titular->SC;
        p->ETAJ = titular->ET;
        p->AP = titular->AP;
        // the holder's post office may be longer than a dependant's column holds: the copy takes what fits
        const int oficiu = LungimiColoane::Lungime(GrupuriSituatiePersoana::TabelaPersoane, QStringLiteral("OFICIU_POSTAL"));
        // A length of 0 or less means no limit is known and the text is copied whole. With a
        // length of 20, a text of 25 characters loses its last 5.
        p->OFICIU_POSTAL = oficiu > 0 ? titular->OFICIUL_POSTAL.left(oficiu) : titular->OFICIUL_POSTAL;
    }
    TSincDateMutareCopilLaPersInIntretinere d(this);
    d.InitializareForm(c.NUME + QLatin1Char(' ') + c.PRENUME);
    // The order decides who wins: the dialog may overwrite the values copied above, while the
    // fields assigned after it, such as ID_JUDET and RELATIE_RUDENIE, overwrite whatever it wrote.
    if (ArataFereastraModala(d) == QDialog::Accepted)
        d.Scrie(*p);
    p->ID_JUDET = Cache->Configurari->CONFIGURARE.ID_JUDET;
    // the child's own answer, "D" or "N", carries over as it is
    p->GRAD_DIZABILITATE = c.GRAD_DIZABILITATE == u"D" ? QStringLiteral("D") : QStringLiteral("N");
    p->PERSOANA_NOUA = true;
    p->RELATIE_RUDENIE = 2;
    p->MOTIVUL_SCHIMBARII = 0;
    Obiect->ListeDate->ListaPersoaneInIntretinere.Adauga(std::move(p));
}

// Moving a child creates a dependant, so a composition without dependants becomes its counterpart
// with them: "1" turns into "3" and "2" into "4". Codes "3" and "4" already allow dependants and
// stay as they are, which makes a repeated call harmless.
void TCerereDeModificareACereriiInitiale::schimbaComponentaDupaMutare()
{
    const QString cod = Obiect->d_titularul_este_singur.Valoare();
    if (cod == u"1") {
        Obiect->d_titularul_este_singur = QStringLiteral("3");
        bifaComponenta(QStringLiteral("3"));
        // Called by hand because ticking a button from code does not emit clicked in Qt. It shows
        // the tabs for the new code and recalculates the incomes.
        RzRadioButton6Click();
    } else if (cod == u"2") {
        Obiect->d_titularul_este_singur = QStringLiteral("4");
        bifaComponenta(QStringLiteral("4"));
        RzRadioButton7Click();
    }
}

// ---- dependants ----

void TCerereDeModificareACereriiInitiale::RzBitBtn12Click()
{
    TAdaugaPersoanaInIntretinere_Suplimentar d(this);
    d.InitializareForm(nullptr);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    auto p = std::make_unique<TPersoanaInIntretinereCM>();
    p->SetStareNou();
    d.Scrie(*p);
    // The keys are written after the dialog's values so that they prevail: no stored row yet, and
    // ID_PERSOANA is that of the person the request is for.
    p->ID_PERSOANA_IN_INTRETINERE = -1;
    p->ID_PERSOANA = Obiect->id_persoana;
    Obiect->ListeDate->ListaPersoaneInIntretinere.Adauga(std::move(p));
    AfiseazaVenituri();
    AfiseazaPersoaneleInIntretinere();
}

void TCerereDeModificareACereriiInitiale::RzBitBtn13Click()
{
    const int r = ListaPersoane->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana careia doriti sa-i aduceti modificari!"));
        return;
    }
    TPersoanaInIntretinereCM &p = *m_persoane[static_cast<size_t>(r)];
    TAdaugaPersoanaInIntretinere_Suplimentar d(this);
    d.InitializareForm(&p);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // An accepted dialog marks the line as modified even if no value differs. Unlike the edit of a
    // child, there is no copy in between: Scrie writes straight into the line.
    p.SetStareModificat();
    p.ID_PERSOANA = Obiect->id_persoana;
    d.Scrie(p);
    AfiseazaPersoaneleInIntretinere();
}

void TCerereDeModificareACereriiInitiale::RzBitBtn14Click()
{
    const int r = ListaPersoane->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana pe care doriti sa o stergeti!"));
        return;
    }
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti persoana selectata din lista!\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // The dependant stays in the list with a deleted state; persoaneAfisate leaves it out at the
    // redraw below, which also renumbers the rows in m_persoane.
    m_persoane[static_cast<size_t>(r)]->SetStareSters();
    AfiseazaVenituri();
    AfiseazaPersoaneleInIntretinere();
}

// ---- family composition ----

namespace {

// Clearing the dependants is asked first: a slip of the mouse must not drop the household.
bool ConfirmaStergereaPersoanelor(const TListeDate &l)
{
    // Dependants already marked as deleted do not count. If no others are left there is nothing to
    // lose, so the question is skipped and the answer is yes.
    bool are = false;
    for (const TPersoanaInIntretinereCM *p : l.ListaPersoaneInIntretinere.Ordine())
        are |= p->GetStareLinieC() != slCSters;
    return !are || MessageDlg(QStringLiteral("Persoanele in intretinere vor fi marcate pentru stergere. Continuati?"),
                              TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da;
}

}  // namespace

// Maps the code to what is visible: "1" hides the group box, "2" shows the first tab, "3" only the
// second, and "4" both, opening on the first. An empty or unknown code ends up like "1".
void TCerereDeModificareACereriiInitiale::arataComponenta(const QString &cod)
{
    RzGroupBox1->setVisible(cod == u"2" || cod == u"3" || cod == u"4");
    PaginiComponenta->setTabVisible(0, cod != u"3");
    PaginiComponenta->setTabVisible(1, cod == u"3" || cod == u"4");
    PaginiComponenta->setCurrentIndex(cod == u"3" ? 1 : 0);
}

// Marks every dependant deleted once the clerk agrees; on "Nu" the composition stays as it was.
bool TCerereDeModificareACereriiInitiale::alegeComponenta(const QString &cod, bool faraPersoane)
{
    if (faraPersoane && !ConfirmaStergereaPersoanelor(*Obiect->ListeDate)) {
        // The click has already moved the radio button while Obiect still holds the old code, so
        // the button and the tabs are put back from there.
        bifaComponenta(Obiect->d_titularul_este_singur.Valoare());
        arataComponenta(Obiect->d_titularul_este_singur.Valoare());
        return false;
    }
    Obiect->d_titularul_este_singur = cod;
    if (faraPersoane) {
        Obiect->ListeDate->Toti_ALTUL_IesDinLista();
        AfiseazaPersoaneleInIntretinere();
    }
    arataComponenta(cod);
    AfiseazaVenituri();
    return true;
}

// Alone among the four handlers, this one also acts during the load: umplePagini calls it to show
// the tabs of whichever code was loaded, not just of "1".
void TCerereDeModificareACereriiInitiale::RzRadioButton4Click()
{
    if (PopulareInitiala) {
        // a loaded composition shows its own tabs, as its button would
        arataComponenta(Obiect->d_titularul_este_singur.Valoare());
        return;
    }
    alegeComponenta(QStringLiteral("1"), true);
}

// While the window is being filled the handler does nothing, so a load can neither ask about
// deleting dependants nor rewrite the loaded code.
void TCerereDeModificareACereriiInitiale::RzRadioButton5Click()
{
    if (!PopulareInitiala)
        alegeComponenta(QStringLiteral("2"), true);
}

// Codes "3" and "4" keep the dependants, so alegeComponenta asks nothing and marks nobody. That is
// what lets schimbaComponentaDupaMutare call these two handlers right after adding a dependant.
void TCerereDeModificareACereriiInitiale::RzRadioButton6Click()
{
    if (!PopulareInitiala)
        alegeComponenta(QStringLiteral("3"), false);
}

void TCerereDeModificareACereriiInitiale::RzRadioButton7Click()
{
    if (!PopulareInitiala)
        alegeComponenta(QStringLiteral("4"), false);
}

// ---- new case files ----

#define VELOR_NR_DOSAR(nume)                                                                                    \
    int TCerereDeModificareACereriiInitiale::max_##nume()                                                       \
    {                                                                                                            \
        if (fmax.fmax_##nume <= 0)                                                                               \
            fmax = CalculeazaNrDosarUrmatoare();                                                                 \
        return fmax.fmax_##nume;                                                                                 \
    }
// Each expansion defines a getter that recalculates the whole of fmax when its own number is not
// yet positive, so one calculation serves the other getters too. A number that remains 0 or below
// is calculated again at each call.
VELOR_NR_DOSAR(nr_dosar_vmg)
VELOR_NR_DOSAR(nr_dosar_asf_monoparental)
VELOR_NR_DOSAR(nr_dosar_asf_complementara)
VELOR_NR_DOSAR(nr_dosar_urgenta)
VELOR_NR_DOSAR(nr_dosar_inmormantare)
VELOR_NR_DOSAR(nr_dosar_incalzire)
VELOR_NR_DOSAR(nr_dosar_supliment_educational)
VELOR_NR_DOSAR(nr_dosar_supliment_energie)
#undef VELOR_NR_DOSAR

bool TCerereDeModificareACereriiInitiale::dosarNou(int linie)
{
    // A negative linie adds a case file; any other value is the index of the one to edit. The view
    // shows this list unfiltered, so the selected row can be used as the index directly.
    if (!Obiect->ListaDosareNoi)
        Obiect->ListaDosareNoi = std::make_unique<TListaDosareNoi>();
    TListaDosareNoi &l = *Obiect->ListaDosareNoi;
    const TLinieDosarNou *vechi = linie >= 0 ? l[linie] : nullptr;
    TAdaugaDosarNouLaCerereSuplimentara d(this);
    // C++ leaves the order in which these arguments are evaluated open. It does not matter here,
    // since whichever getter runs first fills fmax for the rest.
    d.Preinitializare(max_nr_dosar_vmg(), max_nr_dosar_asf_monoparental(), max_nr_dosar_asf_complementara(),
                      max_nr_dosar_urgenta(), max_nr_dosar_inmormantare(), max_nr_dosar_incalzire(),
                      max_nr_dosar_supliment_educational(), max_nr_dosar_supliment_energie());
    d.InitializareForm(vechi ? vechi->tip_dosar : tdcmVMG, vechi ? vechi->nr_dosar : 0,
                       vechi ? vechi->DinData : TDateTime(), AreVMG, AreASF, AreIncalzire, AreStimulentEducational,
                       AreSuplimentEnergie);
    if (vechi) {
        d.RzCheckBox1->setChecked(vechi->SUPL_ENERGIE_ELECTICA_30);
        d.RzCheckBox2->setChecked(vechi->SUPL_COMBUSTIBILI_SOLIZI_20);
        d.RzCheckBox3->setChecked(vechi->SUPL_ENERGIE_TERMICA_CENTR_20);
        d.RzCheckBox4->setChecked(vechi->SUPL_ENERGIE_TERMICA_10);
    }
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return false;
    // The type is recovered from the text shown in the combo box, so the captions there and
    // TipDosarDinTextDialog must be changed together.
    const TTipDosarCM tip = TipDosarDinTextDialog(d.RzComboBox1->currentText());
    // told at once: the save would refuse the whole request for it
    if (!CereDrept(DreptTipDosarCM(tip)))
        return false;
    // The four supplement ticks count only for the energy type. A box left ticked after switching
    // to another type is stored as false.
    const bool energie = tip == tdcmEnergie;
    auto nou = TListaDosareNoi::Linie(tip, static_cast<int>(d.NumarDosar->FaraZecimale()), d.Data(),
                                      energie && d.RzCheckBox1->isChecked(), energie && d.RzCheckBox2->isChecked(),
                                      energie && d.RzCheckBox3->isChecked(), energie && d.RzCheckBox4->isChecked(),
                                      AreVMG, AreASF, AreIncalzire, AreStimulentEducational, AreSuplimentEnergie);
    if (vechi)
        l.Inlocuieste(linie, std::move(nou));
    else
        l.Add(std::move(nou));
    AfiseazaDosareleNoi();
    return true;
}

void TCerereDeModificareACereriiInitiale::RzBitBtn7Click() { dosarNou(-1); }

void TCerereDeModificareACereriiInitiale::RzBitBtn8Click()
{
    const int r = ListaDosareNoi->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat dosarul nou caruia doriti sa-i modificati informatiile!"));
        return;
    }
    dosarNou(r);
}

void TCerereDeModificareACereriiInitiale::RzBitBtn9Click()
{
    const int r = ListaDosareNoi->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat dosarul nou pe care doriti sa-l stergeti!"));
        return;
    }
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti dosarul nou selectat din lista!\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // The view filters nothing here, so the line has to leave the list itself; a deleted mark, as
    // used for children and dependants, would still be displayed.
    Obiect->ListaDosareNoi->Sterge(r);
    AfiseazaDosareleNoi();
}

// ---- saving ----

bool TCerereDeModificareACereriiInitiale::salveaza()
{
    // The text and the number read from it travel together: the text may hold more than a number,
    // as in "4576/2020", and both the check and the save receive the two forms.
    const QString text = KebNumEdit1->Text().trimmed();
    const int64_t numar = NumarDocumentSemnificativ(text);
    const QString mesaj = VerificaCererea(numar, text, ControaleDialog::CitesteData(RzDateTimeEdit1) == TDateTime(),
                                          *ListaDosare);
    // An empty message means the request passed the check. Otherwise the window stays open with
    // everything typed still in place.
    if (!mesaj.isEmpty()) {
        ShowMessage(mesaj);
        return false;
    }
    RezultatSalvare r;
    try {
        r = SalveazaCererea(*Obiect, id_persoana, numar, text, ControaleDialog::CitesteData(RzDateTimeEdit1));
    } catch (const db::ConflictError &e) {
        // Only the conflict that carries the standard text becomes a warning; a ConflictError with
        // another message is passed on unchanged to the caller.
        if (e.Message() != db::MesajConflict())
            throw;
        // changed meanwhile elsewhere: a warning, as "Modificare cerere" says it, and the typing stays
        MessageDlg(e.Message(), TipMesaj::Avertisment, {ButonMesaj::Ok});
        return false;
    }
    // Kept for RzBitBtn4Click, where a value below 1 means that no new request was registered and
    // there is nothing to print.
    id_cerere_salvata = r.id_cerere;
    if (!r.TextCerere.isEmpty())
        KebNumEdit1->SetText(r.TextCerere);   // as stored, the number given instead included, for the printout
    return true;
}

void TCerereDeModificareACereriiInitiale::RzBitBtn5Click()
{
    if (salveaza())
        accept();
}

void TCerereDeModificareACereriiInitiale::RzBitBtn4Click()
{
    if (!salveaza())
        return;
    // the request is stored: whatever the printout does, the window closes with OK, so that a
    // second save cannot file the new case files twice
    accept();
    if (id_cerere_salvata < 1) {
        ShowMessage(QStringLiteral("Nu a fost inregistrata nicio cerere noua; nu am ce tipari."));
        return;
    }
    // accept() hides the dialog without destroying it on the spot, so it can still be the parent
    // of the printing form and its number and date can still be read.
    TCerere_L416_VMG f(this);
    f.CalePdf = CalePdf;
    f.TiparesteCerereSuplimentare(id_cerere_salvata, id_persoana, KebNumEdit1->Text(),
                                  ControaleDialog::CitesteData(RzDateTimeEdit1));
}
