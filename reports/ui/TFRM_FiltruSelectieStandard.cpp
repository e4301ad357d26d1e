/*
 * Runs a seven-step wizard that narrows down and orders a list of persons, then previews the
 * result. PaginaCurenta is the state everything follows: the two buttons change it and
 * AmSchimbatPagina brings page, titles and captions in line. Entering step 2 loads the streets of
 * the chosen localities; entering step 7 turns all the choices into a SelectieStandard and its SQL
 * texts, then fills the preview. The last click calls AmTerminatTreaba, if set, and the frame
 * removes itself.
 */
#include "TFRM_FiltruSelectieStandard.h"

#include "CadruRaport.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"

#include <QButtonGroup>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UFRM_FiltruSelectieStandard;

namespace {

// Indexed by PaginaCurenta, so the rows have to follow the order in which construiestePagini adds
// the pages. A new page needs a row here as well, because AmSchimbatPagina checks the number only
// against the page count.
const char *const Titluri[7][2] = {
    {"Pasul 1: Selectia persoanelor dupa adresa", "Filtrare dupa localitate"},
    {"Pasul 2: Selectia persoanelor dupa adresa", "Filtrare dupa strazi"},
    {"Pasul 3: Selectia persoanelor dupa adresa", "Filtrare dupa numarul din adresa"},
    {"Pasul 4: Alte modalitati de filtrare persoane", ""},
    {"Pasul 5: Alte modalitati de filtrare persoane speciale", ""},
    {"Pasul 6: Modalitati de ornonare a persoanelor in lista", "Criterii de ordonare"},
    {"Pasul 7: Validare lista finala", "Rezultare informative"},
};

// These are more than captions: RzBitBtn1Click compares the button's text with them to tell the
// last step from the others.
const QString Inainte = QStringLiteral("Inainte"), Finalizeaza = QStringLiteral("Finalizeaza");

// One page: its radio buttons (the first checked) in one group, then whatever the caller adds.
QVBoxLayout *Pagina(QStackedWidget *stiva, std::initializer_list<QRadioButton **> butoane,
                    std::initializer_list<const char *> texte, const char *nume)
{
    auto *p = new QWidget(stiva);
    p->setObjectName(QLatin1String(nume));
    auto *l = new QVBoxLayout(p);
    auto *grup = new QButtonGroup(p);
    // One text is taken per button, so texte needs at least as many entries as butoane. butoane
    // cannot be empty either, because its first button is checked below.
    auto t = texte.begin();
    for (QRadioButton **b : butoane) {
        *b = new QRadioButton(QLatin1String(*t++), p);
        grup->addButton(*b);
        l->addWidget(*b);
    }
    (**butoane.begin())->setChecked(true);
    stiva->addWidget(p);
    return l;
}

// The list starts disabled because Pagina has already checked the "all" choice before the caller
// connects toggled, so no signal arrives to set the first state. Adding it to the layout gives it
// the page as parent.
QListWidget *ListaBife(QVBoxLayout *l, const char *nume)
{
    auto *w = new QListWidget;
    w->setObjectName(QLatin1String(nume));
    w->setEnabled(false);
    l->addWidget(w);
    return w;
}

QLineEdit *Editare(QVBoxLayout *l, const char *nume)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nume));
    e->setVisible(false);
    l->addWidget(e);
    return e;
}

} // namespace

TFRM_FiltruSelectieStandard::TFRM_FiltruSelectieStandard(QWidget *owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("FRM"));
    auto *l = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    l->addWidget(Label1);
    l->addWidget(Label2);
    RzPageControl1 = new QStackedWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    l->addWidget(RzPageControl1, 1);
    construiestePagini();
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    RzBitBtn2 = new QPushButton(QStringLiteral("Inapoi"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn1 = new QPushButton(Inainte, this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    jos->addWidget(RzBitBtn2);
    jos->addWidget(RzBitBtn1);
    l->addLayout(jos);
    // The handlers can throw EroareAplicatie, and Qt does not support exceptions leaving a slot,
    // hence the wrapper around both.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { CuMesajLaEroare([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { CuMesajLaEroare([this] { RzBitBtn2Click(); }); });

    // Localities are read here, streets only on reaching their page. AmSchimbatPagina comes last
    // because it needs the pages, labels and buttons made above.
    ListaLocalitati.PopuleazaLista();
    PopuleazaListaLocalitati();
    AmSchimbatPagina();
}

TFRM_FiltruSelectieStandard::~TFRM_FiltruSelectieStandard() = default;

// Pages are added in step order because their index is the step: 0 is TabSheet1 and 6 is
// TabSheet7. On the first three, the "only" choice enables or shows its input through toggled.
void TFRM_FiltruSelectieStandard::construiestePagini()
{
    QVBoxLayout *p = Pagina(RzPageControl1, {&ToateLocalitatile, &DoarLocalitatile},
                            {"Toate localitatile", "Doar localitatile selectate"}, "TabSheet1");
    ListaBifeLocalitati = ListaBife(p, "ListaLocalitati");
    connect(DoarLocalitatile, &QRadioButton::toggled, ListaBifeLocalitati, &QWidget::setEnabled);

    p = Pagina(RzPageControl1, {&ToateStrazile, &DoarStrazile}, {"Toate strazile", "Doar strazile selectate"}, "TabSheet2");
    ListaBifeStrazi = ListaBife(p, "ListaStrazi");
    connect(DoarStrazile, &QRadioButton::toggled, ListaBifeStrazi, &QWidget::setEnabled);

    p = Pagina(RzPageControl1, {&ToateNumerele, &DoarNumerele},
               {"Toate numerele de casa", "Filtru numar casa specificat aici"}, "TabSheet3");
    PanouNrCasa = new QWidget;
    PanouNrCasa->setObjectName(QStringLiteral("PanouNrCasa"));
    auto *pn = new QVBoxLayout(PanouNrCasa);
    pn->addWidget(new QLabel(QStringLiteral("(Se scriu numerele de casa cu virgula intre ele)")));
    FiltruNrCasa = new QLineEdit;
    FiltruNrCasa->setObjectName(QStringLiteral("FiltruNrCasa"));
    pn->addWidget(FiltruNrCasa);
    PanouNrCasa->setVisible(false);
    p->addWidget(PanouNrCasa);
    p->addStretch();
    connect(DoarNumerele, &QRadioButton::toggled, PanouNrCasa, &QWidget::setVisible);

    p = Pagina(RzPageControl1, {&ToatePersoanele, &DoarRomania, &DoarAfara},
               {"Toate persoanele", "Doar persoanele cu resedinta in Romania",
                "Doar persoanele cu resedinta in afara romaniei"},
               "TabSheet4");
    p->addStretch();

    p = Pagina(RzPageControl1, {&ToateSituatiile, &CnpContine, &NumeleContine},
               {"Toate situatiile", "CNP contine", "Numele contine"}, "TabSheet5");
    FiltruCNP = Editare(p, "FiltruCNP");
    FIltruNume = Editare(p, "FIltruNume");
    // a pasted text longer than the column is cut where the column ends
    FiltruCNP->setMaxLength(SelectieStandard::LungimeCnp);
    FIltruNume->setMaxLength(SelectieStandard::LungimeNume);
    p->addStretch();
    // Hiding a box does not clear its text, so CompuneSQL passes the state of the radio button
    // along with each fragment.
    connect(CnpContine, &QRadioButton::toggled, FiltruCNP, &QWidget::setVisible);
    connect(NumeleContine, &QRadioButton::toggled, FIltruNume, &QWidget::setVisible);

    p = Pagina(RzPageControl1, {&DupaAdresa, &DupaNume, &DupaCNP},
               {"Ordonare dupa adresa", "Ordonare dupa nume", "Ordonare dupa CNP"}, "TabSheet6");
    p->addStretch();

    // This page is built by hand because Pagina needs at least one radio button and there is none
    // here.
    auto *p7 = new QWidget(RzPageControl1);
    p7->setObjectName(QStringLiteral("TabSheet7"));
    auto *l7 = new QVBoxLayout(p7);
    LabelRezultat = new QLabel(p7);
    LabelRezultat->setObjectName(QStringLiteral("LabelRezultat"));
    VTInfo = new QTreeView(p7);
    VTInfo->setObjectName(QStringLiteral("VTInfo"));
    VTInfo->setRootIsDecorated(false);
    l7->addWidget(LabelRezultat);
    l7->addWidget(VTInfo, 1);
    RzPageControl1->addWidget(p7);
    m_model = new ModelListaVirtuala(this);
    m_model->SeteazaColoane(QStringList{QStringLiteral("Nume"), QStringLiteral("CNP"), QStringLiteral("Adresa")});
    // Text is read from ListaPersoane when the model asks for it, so the model's row count must
    // not exceed the list's size. PopuleazaVTInfo keeps the two in step.
    m_model->SeteazaText([this](int r, int c) {
        const TPersoana &p = *ListaPersoane.Lista[size_t(r)];
        return c == 0 ? p.nume : c == 1 ? p.CNP : p.adresa;
    });
    VTInfo->setModel(m_model);
    LaRedimensionare(VTInfo, [this] { latimeAdresa(); });
}

// Item i of the widget stands for ListaLocalitati.Lista[i]. bifate relies on this, so the widget
// must not be sorted or filtered on its own.
void TFRM_FiltruSelectieStandard::PopuleazaListaLocalitati()
{
    ListaBifeLocalitati->clear();
    for (const auto &l : ListaLocalitati.Lista) {
        auto *i = new QListWidgetItem(l->Denumire, ListaBifeLocalitati);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
}

// Turns checked positions into ids: with items 0 and 2 checked, it returns the ids of Lista[0] and
// Lista[2]. Any widget other than ListaBifeLocalitati is taken for the streets list.
QList<int> TFRM_FiltruSelectieStandard::bifate(QListWidget *lista) const
{
    QList<int> r;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            r << (lista == ListaBifeLocalitati ? ListaLocalitati.Lista[size_t(i)]->id_localitate
                                               : ListaStrazi.Lista[size_t(i)]->id_strada);
    return r;
}

// Rebuilds the list from the choice made at step 1 and so drops earlier street ticks, also when
// the clerk comes back from step 3.
void TFRM_FiltruSelectieStandard::PopuleazaListaStrazi()
{
    if (ToateLocalitatile->isChecked())
        ListaStrazi.PopuleazaListaStraziGlobala();
    else
        ListaStrazi.PopuleazaListaStraziDupaListaIdLocalitateSelectateAnterior(bifate(ListaBifeLocalitati));
    ListaBifeStrazi->clear();
    for (const auto &s : ListaStrazi.Lista) {
        auto *i = new QListWidgetItem(s->Denumire, ListaBifeStrazi);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
}

// Has to be called after each change of PaginaCurenta. The range check comes first because the
// number then indexes Titluri.
void TFRM_FiltruSelectieStandard::AmSchimbatPagina()
{
    if (PaginaCurenta < 0 || PaginaCurenta >= RzPageControl1->count())
        throw EroareAplicatie(QStringLiteral("Nu stiu sa scriu textele din header pentru pagina cu nr. %1").arg(PaginaCurenta));
    RzPageControl1->setCurrentIndex(PaginaCurenta);
    RzBitBtn2->setEnabled(PaginaCurenta != 0);
    RzBitBtn1->setText(PaginaCurenta + 1 == RzPageControl1->count() ? Finalizeaza : Inainte);
    Label1->setText(QLatin1String(Titluri[PaginaCurenta][0]));
    Label2->setText(QLatin1String(Titluri[PaginaCurenta][1]));
    // Streets depend on the localities, which may have changed since the last visit, so they are
    // reloaded on each entry. At the last step CompuneSQL goes first because the preview reads the
    // Selectie it stores.
    if (PaginaCurenta == 1)
        PopuleazaListaStrazi();
    else if (PaginaCurenta == 6) {
        CompuneSQL();
        PopuleazaVTInfo();
    }
}

// A failed check shows its message and returns before PaginaCurenta changes, so the clerk stays on
// the page. The checks apply only when the "only" choice is on; the "all" choices pass with
// nothing ticked.
void TFRM_FiltruSelectieStandard::RzBitBtn1Click()
{
    const QString t = RzBitBtn1->text();
    if (t == Finalizeaza) {
        // the embedding frame copies the texts; the frame goes once this click has been handled
        if (AmTerminatTreaba)
            AmTerminatTreaba(RzBitBtn1);
        hide();
        deleteLater();
        return;
    }
    if (t != Inainte)
        throw EroareAplicatie(QStringLiteral("Exista si o a 3-a stare pt. butonul 1??????????? (%1)").arg(t));
    if (PaginaCurenta == 0 && DoarLocalitatile->isChecked() && bifate(ListaBifeLocalitati).isEmpty()) {
        ShowMessage(QStringLiteral("Nu a fost selectata nicio localitate!"));
        return;
    }
    if (PaginaCurenta == 1 && DoarStrazile->isChecked() && bifate(ListaBifeStrazi).isEmpty()) {
        ShowMessage(QStringLiteral("Nu a fost selectata nicio strada!"));
        return;
    }
    if (PaginaCurenta == 2 && DoarNumerele->isChecked() && FiltruNrCasa->text().isEmpty()) {
        ShowMessage(QStringLiteral("Ati optat pentru filtrarea manuala a numarului de casa din adresa, dar nu ati "
                                   "exprimat niciun numar de casa!"));
        return;
    }
    // One over-long number is enough to hold the step back. The message quotes at most 20
    // characters: a number of 25 shows its first 20 and "...", with 25 given as its length.
    if (PaginaCurenta == 2 && DoarNumerele->isChecked()) {
        for (const QString &nr : NumereCasa(FiltruNrCasa->text()))
            if (nr.size() > SelectieStandard::LungimeNrCasa) {
                ShowMessage(QStringLiteral("Numarul de casa \"%1\" are %2 caractere, dar un numar din adresa are cel mult "
                                           "%3. Corectati numerele de casa scrise (cu virgula intre ele).")
                                .arg(nr.left(20) + (nr.size() > 20 ? QStringLiteral("...") : QString()))
                                .arg(nr.size())
                                .arg(SelectieStandard::LungimeNrCasa));
                return;
            }
    }
    ++PaginaCurenta;
    AmSchimbatPagina();
}

// No lower limit is tested here because AmSchimbatPagina disables this button on page 0.
void TFRM_FiltruSelectieStandard::RzBitBtn2Click()
{
    --PaginaCurenta;
    AmSchimbatPagina();
}

// Gathers the choices of all the steps into one SelectieStandard, kept in Selectie for the
// preview, and copies its four texts into members. Ids and house numbers are read only when their
// "only" choice is on, so ticks left over after a switch back to "all" do not reach the selection.
void TFRM_FiltruSelectieStandard::CompuneSQL()
{
    SelectieStandard s;
    s.DoarLocalitati = DoarLocalitatile->isChecked();
    if (s.DoarLocalitati)
        s.Localitati = bifate(ListaBifeLocalitati);
    s.DoarStrazi = DoarStrazile->isChecked();
    if (s.DoarStrazi)
        s.Strazi = bifate(ListaBifeStrazi);
    s.DoarNumereCasa = DoarNumerele->isChecked();
    if (s.DoarNumereCasa)
        s.NumereCasa = NumereCasa(FiltruNrCasa->text());
    // The "all" choice is what remains when neither of the other two is checked; the order below
    // falls back to the address in the same way.
    s.resedinta = DoarRomania->isChecked() ? SelectieStandard::ResedintaRomania
                  : DoarAfara->isChecked() ? SelectieStandard::ResedintaAfara
                                           : SelectieStandard::ResedintaOricare;
    s.CnpContine = CnpContine->isChecked();
    s.FragmentCnp = FiltruCNP->text().trimmed();
    s.NumeleContine = NumeleContine->isChecked();
    s.FragmentNume = FIltruNume->text();
    s.ordonare = DupaNume->isChecked() ? SelectieStandard::DupaNume
                 : DupaCNP->isChecked() ? SelectieStandard::DupaCNP
                                        : SelectieStandard::DupaAdresa;
    Selectie = s;
    const TexteFiltru t = s.Texte();
    TOTAL_CONDITIE = t.TOTAL_CONDITIE;
    TOTAL_ORDERBY = t.TOTAL_ORDERBY;
    OUT_SQL = t.OUT_SQL;
    OUT_SQL_DE_COMPETITIE = t.OUT_SQL_DE_COMPETITIE;
}

// The row count drops to 0 before the list is refilled, so the view cannot ask for a person the
// list no longer holds. The new count is set once the list is complete.
void TFRM_FiltruSelectieStandard::PopuleazaVTInfo()
{
    m_model->Populeaza(0);
    // The leading :: selects the free function; without it the name would find this method, which
    // takes no arguments.
    LabelRezultat->setText(::PopuleazaVTInfo(Selectie, ListaPersoane));
    m_model->Populeaza(int(ListaPersoane.Lista.size()));
    latimeAdresa();
}

void TFRM_FiltruSelectieStandard::latimeAdresa()
{
    // the clerk checks who is on the list by name and CNP: both whole, the address takes what is left
    PotrivesteColoanele(VTInfo, {}, {2});
}

