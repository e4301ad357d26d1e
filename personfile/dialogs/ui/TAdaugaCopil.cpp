/*
 * Runs the dialog that adds or edits a child. InitializareForm must come first: it makes a private
 * working copy in Copil, fills the controls from it and remembers both the row and the answers as
 * displayed. While the clerk types, the change handlers derive age and birth date from the CNP,
 * and show, hide and clear the dependent fields. The first button checks the input and accepts;
 * CitesteRand then builds the resulting row, keeping stored codes behind answers that did not
 * change. PopulariInitiale holds back re-layout and answer copying during the filling.
 */
#include "personfile/dialogs/ui/TAdaugaCopil.h"

#include "casemodel/UAsistentaInput_CNP.h"
#include "casemodel/UAsistentaInput_Linii.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/dialogs/VerificariDialoguri.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/ZonaPeMasuraEcranului.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace ControaleDialog;
using UAsistentaInput::TCopil;
using UStructuriDate::TCOPIII_SOLICITANTULUI;

namespace {

// An auto-exclusive radio button cannot be unchecked while it is the chosen one, so exclusivity is
// lifted for the moment. setChecked does not emit clicked, so raspunsSchimbat does not run.
void Debifeaza(QRadioButton *a, QRadioButton *b)
{
    for (QRadioButton *r : {a, b}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// Three-state answer as stored in MERGE_LA_GRADINITA: "X" when neither button is chosen.
QString DaNuX(const QRadioButton *da, const QRadioButton *nu)
{
    return da->isChecked() ? QStringLiteral("D") : nu->isChecked() ? QStringLiteral("N") : QStringLiteral("X");
}

// The same three states as numbers, 1, 0 and -1, used to compare displayed answers with current
// ones.
int Ales(const QRadioButton *da, const QRadioButton *nu)
{
    return da->isChecked() ? 1 : nu->isChecked() ? 0 : -1;
}

} // namespace

TAdaugaCopil::TAdaugaCopil(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaCopil"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    construieste();
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

// Defined here, where the row types are complete, since deleting through a unique_ptr needs the
// full type.
TAdaugaCopil::~TAdaugaCopil() = default;

// Builds the groups from top to bottom and connects the change handlers only at the end, so that
// setting up the lists does not trigger them.
void TAdaugaCopil::construieste()
{
    auto *v = new QVBoxLayout(this);
    // Ties the dialog to its layout's preferred size, so the clerk cannot resize it.
    v->setSizeConstraint(QLayout::SetFixedSize);
    auto *zona = new ZonaPeMasuraEcranului(this);
    v->addWidget(zona);
    auto grup = [&](const char *nume, const char *titlu) {
        auto *g = new QGroupBox(QString::fromUtf8(titlu), this);
        g->setObjectName(QLatin1String(nume));
        zona->Continut()->addWidget(g);
        return g;
    };
    // Places three label and field pairs per row, using columns 0-1, 2-3 and 4-5. The five fields
    // of the child's data thus give three on the first row and two on the second. An empty label
    // leaves its column unused.
    auto rand = [](QGroupBox *g, std::initializer_list<std::pair<const char *, QWidget *>> campuri) {
        auto *l = new QGridLayout(g);
        int c = 0, r = 0;
        for (const auto &[eticheta, w] : campuri) {
            if (*eticheta)
                l->addWidget(new QLabel(QString::fromUtf8(eticheta), g), r, c);
            l->addWidget(w, r, c + 1);
            c += 2;
            if (c == 6) {
                c = 0;
                ++r;
            }
        }
    };
    // Returns the buttons in the order given. Each pair has its own group box as parent, which
    // keeps its exclusivity apart from the other pairs.
    auto daNu = [&](QGroupBox *g, const char *n1, const char *t1, const char *n2, const char *t2) {
        auto *a = new QRadioButton(QString::fromUtf8(t1), g);
        a->setObjectName(QLatin1String(n1));
        auto *b = new QRadioButton(QString::fromUtf8(t2), g);
        b->setObjectName(QLatin1String(n2));
        auto *l = new QHBoxLayout(g);
        l->addWidget(a);
        l->addWidget(b);
        l->addStretch();
        // clicked, unlike toggled, fires only for the clerk's action, so checking a button from
        // code does not reach raspunsSchimbat.
        for (QRadioButton *x : {a, b})
            connect(x, &QRadioButton::clicked, this, [this] { raspunsSchimbat(); });
        return std::pair{a, b};
    };

    GBDateCopil = grup("GBDateCopil", "   Datele copilului   ");
    EDNume = Text(GBDateCopil, "EDNume", 64);
    EDPrenume = Text(GBDateCopil, "EDPrenume", 64);
    EDVarsta = Text(GBDateCopil, "EDVarsta", 3);
    EDVarsta->setValidator(new QIntValidator(0, 150, EDVarsta));
    EDCNP = Text(GBDateCopil, "EDCNP", 13);
    EDCNP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EDCNP));
    EDDataNasterii = Data(GBDateCopil, "EDDataNasterii");
    rand(GBDateCopil, {{"Nume:", EDNume}, {"Prenume:", EDPrenume}, {"Varsta:", EDVarsta}, {"CNP:", EDCNP},
                       {"Data nasterii", EDDataNasterii}});

    GBActIdentitate = grup("GBActIdentitate", "   Act identitate   ");
    // The index is stored as TIP_ACT_IDENTITATE: 0 is the prompt and "CI" is 2. The order of the
    // entries is therefore part of the data.
    CBTipAct = Lista(GBActIdentitate, "CBTipAct", {"---== Selectati ==---", "BI", "CI", "CN"});
    EDSeria = Text(GBActIdentitate, "EDSeria", 2);
    EDNr = Text(GBActIdentitate, "EDNr", 10);
    EDEliberatDe = Text(GBActIdentitate, "EDEliberatDe", 64);
    EDEliberatLaData = Data(GBActIdentitate, "EDEliberatLaData");
    rand(GBActIdentitate, {{"Tip act identitate:", CBTipAct}, {"Seria:", EDSeria}, {"Nr:", EDNr},
                           {"Eliberat de:", EDEliberatDe}, {"Eliberat la data:", EDEliberatLaData}});

    GBFrecventeazaScoala = grup("GBFrecventeazaScoala", "   Frecventeaza scoala   ");
    std::tie(RBFrecventeazaDa, RBFrecventeazaNu) =
        daNu(GBFrecventeazaScoala, "RBFrecventeazaDa", "DA", "RBFrecventeazaNu", "NU");

    GBSituatiaScolara = grup("GBSituatiaScolara", "   Situatia scolara   ");
    // The index is stored as TIP_SCOALA and tested by TipScoalaCuClasa, so new entries belong at
    // the end and need a decision there.
    RzComboBox2 = Lista(GBSituatiaScolara, "RzComboBox2",
                        {"---== Selectati ==---", "Fara studii", "Scoala generala", "Liceu", "Scoala profesionala",
                         "Prescolar"});
    EDScoala = Text(GBSituatiaScolara, "EDScoala", 64);
    EDClasa = Text(GBSituatiaScolara, "EDClasa", 10);
    CBLocalitate = Lista(GBSituatiaScolara, "CBLocalitate", {});
    BTLocalitati = Buton(GBSituatiaScolara, "BTLocalitati", QStringLiteral("Localitati"));
    {
        auto *l = new QGridLayout(GBSituatiaScolara);
        l->addWidget(new QLabel(QStringLiteral("Tip unitate de\ninvatamant curenta:"), GBSituatiaScolara), 0, 0);
        l->addWidget(RzComboBox2, 0, 1, 1, 3);
        LScoala = new QLabel(QStringLiteral("Scoala:"), GBSituatiaScolara);
        LClasa = new QLabel(QStringLiteral("Clasa:"), GBSituatiaScolara);
        l->addWidget(LScoala, 1, 0);
        l->addWidget(EDScoala, 1, 1);
        l->addWidget(LClasa, 1, 2);
        l->addWidget(EDClasa, 1, 3);
        l->addWidget(new QLabel(QStringLiteral("Din localitatea:"), GBSituatiaScolara), 2, 0);
        l->addWidget(CBLocalitate, 2, 1, 1, 2);
        l->addWidget(BTLocalitati, 2, 3);
    }

    GBRepeta = grup("GBRepeta", "   Repeta anul scolar   ");
    std::tie(RBRepetaDa, RBRepetaNu) = daNu(GBRepeta, "RBRepetaDa", "DA", "RBRepetaNu", "NU");
    GBVenituri = grup("GBVenituri", "   Realizeaza venituri din munca   ");
    // Here "NU" comes first, so the tie names the buttons in that order too; swapping only one
    // side would invert the stored answer.
    std::tie(RBVenituriNu, RBVenituriDa) = daNu(GBVenituri, "RBVenituriNu", "NU", "RBVenituriDa", "DA");

    GBAltaAsistenta = grup("GBAltaAsistenta", "   Beneficiaza de unele drepturi de asistenta sociala   ");
    // Entries 3 and 4 open the country field, here and in VerificaCopil.
    CBAltaAsistenta = Lista(GBAltaAsistenta, "CBAltaAsistenta",
                            {"   ---== Selectati ==---", "Nu", "Da, din Romanaia", "Da, din alta tara UE",
                             "Da, din alta tara Non UE"});
    EDDinTara = Text(GBAltaAsistenta, "EDDinTara", 64);
    {
        auto *l = new QGridLayout(GBAltaAsistenta);
        l->addWidget(CBAltaAsistenta, 0, 0, 1, 2);
        LDinTara = new QLabel(QStringLiteral("Din tara:"), GBAltaAsistenta);
        l->addWidget(LDinTara, 1, 0);
        l->addWidget(EDDinTara, 1, 1);
    }
    using C = UStructuriDate::TCOPIII_SOLICITANTULUI;
    // Pairs each edit with its column, so that typing cannot exceed the length known for that
    // column. A new text field needs an entry here.
    for (const auto &[e, m] : {std::pair{EDNume, &C::NUME}, {EDPrenume, &C::PRENUME}, {EDCNP, &C::CNP},
                               {EDSeria, &C::SERIE_ACT_IDENTITATE}, {EDNr, &C::NR_ACT_IDENTITATE},
                               {EDEliberatDe, &C::BULETIN_ELIBERAT_DE}, {EDScoala, &C::SCOALA}, {EDClasa, &C::CLASA},
                               {EDDinTara, &C::TARA_ALTA_ASISTENTA}})
        LimiteazaLa(e, LungimiColoane::Lungime(m));

    GBRudenie = grup("GBRudenie", "   Relatia de rudenie cu persoana indreptatita   ");
    CBGradRudenie = Lista(GBRudenie, "CBGradRudenie",
                          {"   ---== Selectati ==---", "Copil natural", "Copil in tutela", "Copil adoptat",
                           "Copil in curatela", "Copil in plasament familial", "Copil incredintat spre adoptie"});
    rand(GBRudenie, {{"", CBGradRudenie}});
    GBDizabilitate = grup("GBDizabilitate", "   Grad dizabilitate   ");
    CBGradDizabilitate = Lista(GBDizabilitate, "CBGradDizabilitate", {"   ---== Selectat ==---", "Nu", "Da"});
    rand(GBDizabilitate, {{"", CBGradDizabilitate}});
    GBGradinita = grup("GBGradinita", "   Copilul merge la gradinita   ");
    std::tie(RBGradinitaDa, RBGradinitaNu) = daNu(GBGradinita, "RBGradinitaDa", "DA", "RBGradinitaNu", "NU");

    ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    BTMutaCopil = Buton(this, "BTMutaCopil", QStringLiteral("Muta copil la persoane mature in intretinere"));
    auto *b = new QHBoxLayout;
    b->addWidget(BTMutaCopil);
    b->addStretch();
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    v->addLayout(b);

    // Wraps a member function so that it runs inside AfiseazaErorile; Qt does not support
    // exceptions leaving a slot. The lambda takes no arguments, so it fits signals with and
    // without a parameter.
    auto sigur = [this](void (TAdaugaCopil::*f)()) { return [this, f] { AfiseazaErorile([&] { (this->*f)(); }); }; };
    connect(RzBitBtn1, &QPushButton::clicked, this, sigur(&TAdaugaCopil::RzBitBtn1Click));
    connect(BTMutaCopil, &QPushButton::clicked, this, sigur(&TAdaugaCopil::MutaCopilClick));
    connect(BTLocalitati, &QPushButton::clicked, this, sigur(&TAdaugaCopil::LocalitatiClick));
    connect(EDVarsta, &QLineEdit::textChanged, this, sigur(&TAdaugaCopil::VarstaChange));
    connect(EDCNP, &QLineEdit::textChanged, this, sigur(&TAdaugaCopil::CNPChange));
    connect(RzComboBox2, &QComboBox::currentIndexChanged, this, sigur(&TAdaugaCopil::TipScoalaChange));
    connect(CBAltaAsistenta, &QComboBox::currentIndexChanged, this, sigur(&TAdaugaCopil::AltaAsistentaChange));
    connect(CBLocalitate, &QComboBox::currentIndexChanged, this, sigur(&TAdaugaCopil::LocalitateChange));

    // the rows that the clerk's choices show keep their place while hidden: the dialog opens at its full
    // height and does not move under the mouse
    for (QWidget *w : std::initializer_list<QWidget *>{GBActIdentitate, GBGradinita, LScoala, EDScoala, LClasa,
                                                       EDClasa, LDinTara, EDDinTara}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

// A null c means a new child. The order matters throughout: a field is filled before the handler
// that may clear it, and the snapshot is taken after the last handler.
void TAdaugaCopil::InitializareForm(const TCopil *c)
{
    PopulariInitiale = true;
    // Everything later changes this copy, so the caller's child stays intact if the dialog is
    // cancelled.
    Copil = std::make_unique<TCopil>();
    if (c) {
        *Copil->COPIII_SOLICITANTULUI = *c->COPIII_SOLICITANTULUI;
        Copil->Stadiu = c->Stadiu;
    }
    // A reference, not a copy: what VarstaChange writes into the working row is visible in the
    // reads further down.
    const TCOPIII_SOLICITANTULUI &r = *Copil->COPIII_SOLICITANTULUI;
    setWindowTitle(c ? QStringLiteral("Modifica informatii copil") : QStringLiteral("Adauga copil"));
    RzBitBtn1->setText(c ? QStringLiteral("Modifica") : QStringLiteral("Adauga"));
    {
        // the stored birth date and age stay as stored: the CNP derives them only when typed
        QSignalBlocker b(EDCNP);
        EDCNP->setText(c ? r.CNP : QString());
    }
    EDNume->setText(c ? r.NUME : QString());
    EDPrenume->setText(c ? r.PRENUME : QString());
    ScrieData(EDDataNasterii, c ? r.DATA_NASTERII : TDateTime());
    // A stored code outside the list shows the prompt. This has to come before the age is set,
    // because VarstaChange empties the identity fields under 14.
    CBTipAct->setCurrentIndex(c && r.TIP_ACT_IDENTITATE > 0 && r.TIP_ACT_IDENTITATE < CBTipAct->count()
                                  ? r.TIP_ACT_IDENTITATE
                                  : 0);
    EDSeria->setText(c ? r.SERIE_ACT_IDENTITATE : QString());
    EDNr->setText(c ? r.NR_ACT_IDENTITATE : QString());
    EDEliberatDe->setText(c ? r.BULETIN_ELIBERAT_DE : QString());
    ScrieData(EDEliberatLaData, c ? r.BULETIN_ELIBERAT_LA_DATA : TDateTime());
    EDVarsta->setText(c ? QString::number(r.VARSTA) : QString());
    VarstaChange();   // also for an unchanged text

    auto index = [](QComboBox *b, int i) { b->setCurrentIndex(i > 0 && i < b->count() ? i : 0); };
    index(RzComboBox2, c ? r.TIP_SCOALA : 0);
    // Filled first and then cleared by TipScoalaChange if the school type has no class, so a
    // hidden field keeps no text.
    EDScoala->setText(c ? r.SCOALA : QString());
    EDClasa->setText(c ? r.CLASA : QString());
    TipScoalaChange();
    index(CBAltaAsistenta, c ? r.BENEFICIAZA_DE_ALTA_ASISTENTA : 0);
    EDDinTara->setText(c ? r.TARA_ALTA_ASISTENTA : QString());
    AltaAsistentaChange();
    index(CBGradRudenie, c ? r.GRAD_RUDENIE : 0);
    // An existing child shows "Da" for "D" and "Nu" for anything else; only a new one starts on
    // the prompt.
    CBGradDizabilitate->setCurrentIndex(!c ? 0 : r.GRAD_DIZABILITATE == QLatin1String("D") ? 2 : 1);

    if (c) {
        (r.FRECVENTEAZA_SCOALA == 1 ? RBFrecventeazaDa : RBFrecventeazaNu)->setChecked(true);
        (r.REPETENT == 1 ? RBRepetaDa : RBRepetaNu)->setChecked(true);
        // a stored NULL is no answer: neither is shown, and the clerk is asked for one
        if (r.REALIZEAZA_VENITURI_DIN_MUNCA < 0)
            Debifeaza(RBVenituriNu, RBVenituriDa);
        else
            (r.REALIZEAZA_VENITURI_DIN_MUNCA != 0 ? RBVenituriDa : RBVenituriNu)->setChecked(true);
        if (r.MERGE_LA_GRADINITA == QLatin1String("D"))
            RBGradinitaDa->setChecked(true);
        else if (r.MERGE_LA_GRADINITA == QLatin1String("N"))
            RBGradinitaNu->setChecked(true);
        else
            Debifeaza(RBGradinitaDa, RBGradinitaNu);
    } else {
        // A new child starts as attending school and not repeating. Work income starts unanswered,
        // and VerificaCopil refuses it until chosen; the kindergarten answer may stay open.
        RBFrecventeazaDa->setChecked(true);
        RBRepetaNu->setChecked(true);
        Debifeaza(RBVenituriNu, RBVenituriDa);
        Debifeaza(RBGradinitaDa, RBGradinitaNu);
    }
    PopuleazaLocalitati(c ? r.ID_LOCALITATE_SCOALA : -1);
    // Taken last, when the handlers have settled the controls, so that raspunsuri() records what
    // the clerk really sees. For a new child both stay empty and CitesteRand has nothing to
    // restore.
    m_citit = c ? std::make_unique<TCOPIII_SOLICITANTULUI>(r) : nullptr;
    m_aratat = c ? std::optional(raspunsuri()) : std::nullopt;
    // Lowered before the single layout pass that replaces those the handlers skipped.
    PopulariInitiale = false;
    aseaza();
}

void TAdaugaCopil::aseaza()
{
    BTMutaCopil->hide();   // moving a child to the dependants is not offered
    // Fits the window to the visible fields. It is centred only before it is shown, so it does not
    // jump while the clerk works.
    adjustSize();
    if (!isVisible())
        CentreazaForma(this);
}

// Two ages are at work here: the typed one decides on the identity group, the one in the working
// row on the kindergarten group.
void TAdaugaCopil::VarstaChange()
{
    const QString t = EDVarsta->text();
    bool ok = false;
    const int v = t.toInt(&ok);
    // "14" shows the group; "13", an empty text or one that is not a number hides it and clears
    // type, series and number.
    const bool act = !t.isEmpty() && ok && v >= 14;
    GBActIdentitate->setVisible(act);
    if (!act) {
        CBTipAct->setCurrentIndex(0);
        EDSeria->clear();
        EDNr->clear();
    }
    // Copil is null until InitializareForm runs, and then there is no age to judge by.
    if (Copil) {
        const int stocata = Copil->COPIII_SOLICITANTULUI->VARSTA;
        // Ages 3 to 8 inclusive show the kindergarten question, provided the age field is not
        // empty.
        const bool gradinita = !t.isEmpty() && stocata >= 3 && stocata <= 8;
        GBGradinita->setVisible(gradinita);
        // Outside that range the answer is withdrawn and stored as "X". An emptied field, as while
        // retyping the age, only hides the group and keeps the answer.
        if (!t.isEmpty() && !gradinita) {
            Debifeaza(RBGradinitaDa, RBGradinitaNu);
            Copil->COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA = QStringLiteral("X");
        }
    } else {
        GBGradinita->hide();
    }
    if (!PopulariInitiale)
        aseaza();
}

void TAdaugaCopil::CNPChange()
{
    const QString cnp = EDCNP->text();
    // A CNP opens with one digit for sex and century and six for the birth date as YYMMDD, so
    // fewer than seven characters cannot give a date. The age becomes 0 and the birth date stays
    // as it was.
    if (cnp.size() < 7) {
        EDVarsta->setText(QStringLiteral("0"));
        return;
    }
    // For example, a CNP starting with 5100315 stands for 15 March 2010; the age is then counted
    // up to today.
    const TDateTime nastere = GrupConversiiData::GetDataNarteriiDinCNP(cnp);
    ScrieData(EDDataNasterii, nastere);
    const int varsta = GrupConversiiData::AreVarstaLaData(nastere, TDateTime::FromDate(QDate::currentDate()));
    // Must precede the setText below, whose textChanged runs VarstaChange, which reads this stored
    // age for the kindergarten group.
    if (Copil)
        Copil->COPIII_SOLICITANTULUI->VARSTA = varsta;
    EDVarsta->setText(QString::number(varsta));
}

void TAdaugaCopil::TipScoalaChange()
{
    const bool arata = TipScoalaCuClasa(RzComboBox2->currentIndex());
    for (QWidget *w : std::initializer_list<QWidget *>{LScoala, EDScoala, LClasa, EDClasa})
        w->setVisible(arata);
    // Clearing the hidden fields keeps a school typed for an earlier choice from being saved with
    // a type that has none.
    if (!arata) {
        EDScoala->clear();
        EDClasa->clear();
    }
    if (!PopulariInitiale)
        aseaza();
}

void TAdaugaCopil::AltaAsistentaChange()
{
    const bool arata = CBAltaAsistenta->currentIndex() >= 3;
    LDinTara->setVisible(arata);
    EDDinTara->setVisible(arata);
    // As with the school, a country hidden by the new answer is not saved.
    if (!arata)
        EDDinTara->clear();
    if (!PopulariInitiale)
        aseaza();
}

// Copies the school, repetition and kindergarten answers to the working row as soon as the clerk
// clicks. Work income is read only in CitesteRand.
void TAdaugaCopil::raspunsSchimbat()
{
    if (PopulariInitiale || !Copil)
        return;
    TCOPIII_SOLICITANTULUI &r = *Copil->COPIII_SOLICITANTULUI;
    r.FRECVENTEAZA_SCOALA = RBFrecventeazaDa->isChecked() ? 1 : 0;
    r.REPETENT = RBRepetaDa->isChecked() ? 1 : 0;
    r.MERGE_LA_GRADINITA = DaNuX(RBGradinitaDa, RBGradinitaNu);
}

// Rebuilds the list and selects id_localitate; an id that is not found, -1 included, leaves the
// prompt selected. Without a Cache only the prompt is listed.
void TAdaugaCopil::PopuleazaLocalitati(int id_localitate)
{
    {
        // Clearing and adding would otherwise run LocalitateChange for passing states; it is
        // called once at the end instead, even if the index did not change.
        QSignalBlocker b(CBLocalitate);
        CBLocalitate->clear();
        CBLocalitate->addItem(QStringLiteral("   ---== Selectati localitatea ==---"), -1);
        int ales = 0;
        if (Cache) {
            auto &lista = Cache->NomenclaturaAdrese->ListaLOCALITATI;
            UStructuriDate::PauzaValidare p(lista);
            for (const auto &l : lista.Lista()) {
                // The count before the insertion is the index the row is about to get: with only
                // the prompt present, the first locality gets 1.
                if (l->ID_LOCALITATE == id_localitate)
                    ales = CBLocalitate->count();
                CBLocalitate->addItem(l->DENUMIRE, l->ID_LOCALITATE);
            }
        }
        CBLocalitate->setCurrentIndex(ales);
    }
    LocalitateChange();
}

// Keeps the two output fields in step with the list; the prompt gives -1 and an empty name.
void TAdaugaCopil::LocalitateChange()
{
    const bool aleasa = CBLocalitate->currentIndex() > 0;
    out_id_localitate_selectata = aleasa ? CBLocalitate->currentData().toInt() : -1;
    out_denumire_localitate = aleasa ? CBLocalitate->currentText() : QString();
}

void TAdaugaCopil::LocalitatiClick()
{
    TGestionareListaLocalitatiProgram f(this);
    ArataFereastraModala(f);
    // Refilled whichever way the other dialog closed, as the localities may have changed there;
    // its selection becomes the selection here.
    PopuleazaLocalitati(f.out_id_localitate_selectata);
}

// Gathers the controls into plain values for VerificaCopil and shows all failures in one message.
// List indexes are passed as they are, 0 being the unanswered prompt.
bool TAdaugaCopil::valid()
{
    DateCopilIntroduse d;
    d.Nume = EDNume->text();
    d.Prenume = EDPrenume->text();
    d.Varsta = EDVarsta->text();
    d.CNP = EDCNP->text();
    d.AreDataNasterii = CitesteData(EDDataNasterii).Days() > 0;
    d.GradRudenie = CBGradRudenie->currentIndex();
    d.TipAct = CBTipAct->currentIndex();
    d.SerieAct = EDSeria->text();
    d.NrAct = EDNr->text();
    d.TipScoala = RzComboBox2->currentIndex();
    d.Scoala = EDScoala->text();
    d.Clasa = EDClasa->text();
    // True for either answer: what is checked is that one was given, not which.
    d.VenituriDinMunca = RBVenituriNu->isChecked() || RBVenituriDa->isChecked();
    d.AltaAsistenta = CBAltaAsistenta->currentIndex();
    d.DinTara = EDDinTara->text();
    const QStringList linii = VerificaCopil(d);
    if (!linii.isEmpty())
        ShowMessage(MesajCopil(linii));
    return linii.isEmpty();
}

void TAdaugaCopil::RzBitBtn1Click()
{
    if (valid())
        accept();
}

void TAdaugaCopil::MutaCopilClick()
{
    if (!valid())
        return;
    // Set only after the checks pass and before accept(), so it already holds its value when the
    // dialog closes.
    out_AmMutatCopilulInListaPersoanelorInIntretinere = true;
    accept();
}

// Starts from the working row, so columns without a control keep their values. Copil is used
// without a test, hence only after InitializareForm.
TCOPIII_SOLICITANTULUI TAdaugaCopil::CitesteRand() const
{
    TCOPIII_SOLICITANTULUI r = *Copil->COPIII_SOLICITANTULUI;
    r.NUME = EDNume->text();
    r.PRENUME = EDPrenume->text();
    r.VARSTA = EDVarsta->text().toInt();
    r.DATA_NASTERII = CitesteData(EDDataNasterii);
    r.CNP = UAsistentaInput::DoarCifre(EDCNP->text());
    r.TIP_ACT_IDENTITATE = CBTipAct->currentIndex();
    r.SERIE_ACT_IDENTITATE = EDSeria->text();
    r.NR_ACT_IDENTITATE = EDNr->text();
    r.BULETIN_ELIBERAT_LA_DATA = CitesteData(EDEliberatLaData);
    r.BULETIN_ELIBERAT_DE = EDEliberatDe->text();
    r.TIP_SCOALA = RzComboBox2->currentIndex();
    r.SCOALA = EDScoala->text();
    r.CLASA = EDClasa->text();
    // valid() refuses a pair without an answer, so after it anything but "NU" means "DA".
    r.REALIZEAZA_VENITURI_DIN_MUNCA = RBVenituriNu->isChecked() ? 0 : 1;
    r.BENEFICIAZA_DE_ALTA_ASISTENTA = CBAltaAsistenta->currentIndex();
    r.TARA_ALTA_ASISTENTA = EDDinTara->text();
    r.GRAD_RUDENIE = CBGradRudenie->currentIndex();
    // Both the prompt and "Nu" are stored as "N".
    r.GRAD_DIZABILITATE = CBGradDizabilitate->currentIndex() == 2 ? QStringLiteral("D") : QStringLiteral("N");
    r.ID_LOCALITATE_SCOALA = out_id_localitate_selectata;
    r.FRECVENTEAZA_SCOALA = RBFrecventeazaDa->isChecked() ? 1 : 0;
    r.REPETENT = RBRepetaDa->isChecked() ? 1 : 0;
    r.MERGE_LA_GRADINITA = DaNuX(RBGradinitaDa, RBGradinitaNu);
    // Some stored values have no exact counterpart on screen, and reading the controls back would
    // replace them. Both snapshots exist only when an existing child was opened.
    if (m_aratat && m_citit) {
        const Raspunsuri acum = raspunsuri();
        const TCOPIII_SOLICITANTULUI &v = *m_citit;
        // Puts the stored value back when the answer equals the one first displayed. A child of 10
        // stored with identity type 2 is shown the prompt, index 0; if it is still 0 here, the
        // column gets 2 again. An answer changed and then changed back counts as unchanged.
        auto pastreaza = [&](int Raspunsuri::*camp, auto &coloana, const auto &stocat) {
            if (acum.*camp == (*m_aratat).*camp)
                coloana = stocat;
        };
        pastreaza(&Raspunsuri::TipAct, r.TIP_ACT_IDENTITATE, v.TIP_ACT_IDENTITATE);
        pastreaza(&Raspunsuri::TipScoala, r.TIP_SCOALA, v.TIP_SCOALA);
        pastreaza(&Raspunsuri::AltaAsistenta, r.BENEFICIAZA_DE_ALTA_ASISTENTA, v.BENEFICIAZA_DE_ALTA_ASISTENTA);
        pastreaza(&Raspunsuri::Rudenie, r.GRAD_RUDENIE, v.GRAD_RUDENIE);
        pastreaza(&Raspunsuri::Dizabilitate, r.GRAD_DIZABILITATE, v.GRAD_DIZABILITATE);
        pastreaza(&Raspunsuri::Frecventeaza, r.FRECVENTEAZA_SCOALA, v.FRECVENTEAZA_SCOALA);
        pastreaza(&Raspunsuri::Repeta, r.REPETENT, v.REPETENT);
        pastreaza(&Raspunsuri::Venituri, r.REALIZEAZA_VENITURI_DIN_MUNCA, v.REALIZEAZA_VENITURI_DIN_MUNCA);
        pastreaza(&Raspunsuri::Gradinita, r.MERGE_LA_GRADINITA, v.MERGE_LA_GRADINITA);
    }
    return r;
}

// The values must follow the field order of Raspunsuri; they are all int, so a misplaced one would
// compile and make CitesteRand compare the wrong answers.
TAdaugaCopil::Raspunsuri TAdaugaCopil::raspunsuri() const
{
    return {CBTipAct->currentIndex(),
            RzComboBox2->currentIndex(),
            CBAltaAsistenta->currentIndex(),
            CBGradRudenie->currentIndex(),
            CBGradDizabilitate->currentIndex(),
            Ales(RBFrecventeazaDa, RBFrecventeazaNu),
            Ales(RBRepetaDa, RBRepetaNu),
            Ales(RBVenituriDa, RBVenituriNu),
            Ales(RBGradinitaDa, RBGradinitaNu)};
}
