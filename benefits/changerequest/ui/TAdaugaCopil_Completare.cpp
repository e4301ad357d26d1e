/*
 * Lets the clerk add a child, change one, move one to the dependants or, in the deletion view,
 * give only a reason. InitializareForm fills the boxes from a line or with blanks, and the change
 * handlers then derive which rows are shown and which texts are cleared. Both closing buttons pass
 * through valideaza, and Scrie copies the boxes into a line. Copil is a working copy that also
 * keeps answers the boxes alone cannot tell, such as a question never answered.
 * AccesPentruStergere must be set before InitializareForm, which already lays the dialog out by
 * it.
 */
#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"

#include "benefits/changerequest/ui/ComboNomenclator.h"
#include "benefits/changerequest/ui/LungimiColoane.h"
#include "casemodel/UAsistentaInput_CNP.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdrese.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"
#include "platform/ui/ZonaPeMasuraEcranului.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <tuple>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UStructuriDate;
using namespace ControaleDialog;

namespace {

const QString Prompt = QStringLiteral("   ---== Selectati ==---");
const QString PromptScurt = QStringLiteral("---== Selectati ==---");
const QString PromptSelectat = QStringLiteral("   ---== Selectat ==---");
// where a child is kept: the boxes take what its columns hold
const QString TabelaCopii = QStringLiteral("COPIII_SOLICITANTULUI");

// Puts the prompt at index 0, so the first text gets index 1. For the identity documents this
// makes BI 1, CI 2 and CN 3, the values stored in the line.
QStringList Cu(const QString &prompt, std::initializer_list<const char *> texte)
{
    QStringList l{prompt};
    for (const char *t : texte)
        l << QLatin1String(t);
    return l;
}

// Used for both the age and the CNP; the limit is the length of the named column in the children's
// table.
TKebNumEdit *Numar(QWidget *p, const char *nume, const char *coloana)
{
    auto *e = new TKebNumEditLimitat(p, LungimiColoane::Lungime(TabelaCopii, QLatin1String(coloana)));
    e->setObjectName(QLatin1String(nume));
    e->SetNrCifreDupaVirgula(0);
    e->SetNoDots(true);
    e->setMinimumHeight(22);
    return e;
}

// Checks one of two answers, or neither.
void Raspunde(QRadioButton *da, QRadioButton *nu, int care)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is off while
    // the states are set. Without this, a value of -1 could not clear an earlier answer.
    for (QRadioButton *b : {da, nu}) {
        b->setAutoExclusive(false);
        b->setChecked((b == da && care == 1) || (b == nu && care == 0));
        b->setAutoExclusive(true);
    }
}

}  // namespace

TAdaugaCopil_Completare::TAdaugaCopil_Completare(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaCopil_Completare"));
    auto *v = new QVBoxLayout(this);
    auto *zona = new ZonaPeMasuraEcranului(this);
    v->addWidget(zona);
    // two columns: every section shown at once still fits a 1000-pixel screen
    QVBoxLayout *stanga, *dreapta;
    std::tie(stanga, dreapta) = zona->DouaColoane();
    // Names the column that receives the next group; the lambda below captures it by reference, so
    // reassigning it between groups is what places them left or right.
    QVBoxLayout *coloana = stanga;
    auto grup = [&](const char *titlu) {
        auto *g = new QGroupBox(QStringLiteral("   ") + QLatin1String(titlu) + QStringLiteral("   "), this);
        new QFormLayout(g);
        coloana->addWidget(g);
        return g;
    };
    // The cast holds only for boxes made by `grup`, which gives each one a QFormLayout.
    auto forma = [](QGroupBox *g) { return static_cast<QFormLayout *>(g->layout()); };
    // Both buttons have the group box as parent, which is what makes them exclude each other, so
    // each question needs a box of its own. `nuIntai` changes only the order on screen.
    auto daNu = [&](QGroupBox *g, QRadioButton *&da, const char *nDa, QRadioButton *&nu, const char *nNu,
                    bool nuIntai) {
        da = new QRadioButton(QStringLiteral("DA"), g);
        da->setObjectName(QLatin1String(nDa));
        nu = new QRadioButton(QStringLiteral("NU"), g);
        nu->setObjectName(QLatin1String(nNu));
        auto *h = new QHBoxLayout;
        h->addWidget(nuIntai ? nu : da);
        h->addWidget(nuIntai ? da : nu);
        h->addStretch();
        forma(g)->addRow(h);
    };

    GDateCopil = grup("Datele copilului");
    RzEdit1 = Text(GDateCopil, "RzEdit1", 64);
    forma(GDateCopil)->addRow(QStringLiteral("Nume:"), RzEdit1);
    RzEdit2 = Text(GDateCopil, "RzEdit2", 64);
    forma(GDateCopil)->addRow(QStringLiteral("Prenume:"), RzEdit2);
    RzNumericEdit1 = Numar(GDateCopil, "RzNumericEdit1", "VARSTA");
    forma(GDateCopil)->addRow(QStringLiteral("Varsta:"), RzNumericEdit1);
    DataNasterii = Data(GDateCopil, "DataNasterii");
    forma(GDateCopil)->addRow(QStringLiteral("Data nasterii"), DataNasterii);
    RzNumericEdit2 = Numar(GDateCopil, "RzNumericEdit2", "CNP");
    forma(GDateCopil)->addRow(QStringLiteral("CNP:"), RzNumericEdit2);

    GActIdentitate = grup("Act identitate");
    RzComboBox1 = Lista(GActIdentitate, "RzComboBox1", Cu(PromptScurt, {"BI", "CI", "CN"}));
    forma(GActIdentitate)->addRow(QStringLiteral("Tip act:"), RzComboBox1);
    RzEdit3 = Text(GActIdentitate, "RzEdit3", 2);
    forma(GActIdentitate)->addRow(QStringLiteral("Seria:"), RzEdit3);
    RzEdit4 = Text(GActIdentitate, "RzEdit4", 10);
    forma(GActIdentitate)->addRow(QStringLiteral("Nr:"), RzEdit4);
    edBuletinEliberatDe = Text(GActIdentitate, "edBuletinEliberatDe", 64);
    forma(GActIdentitate)->addRow(QStringLiteral("Eliberat de:"), edBuletinEliberatDe);
    edBuletinEliberatLaData = Data(GActIdentitate, "edBuletinEliberatLaData");
    forma(GActIdentitate)->addRow(QStringLiteral("Eliberat la data:"), edBuletinEliberatLaData);

    GFrecventeaza = grup("Frecventeaza scoala");
    daNu(GFrecventeaza, RzRadioButton3, "RzRadioButton3", RzRadioButton4, "RzRadioButton4", false);

    coloana = dreapta;
    GSituatiaScolara = grup("Situatia scolara");
    // Indexes 2 to 4 are the real schools; 1 ("Fara studii") and 5 ("Prescolar") need no school
    // name or class. RzComboBox2Change and Erori both depend on these positions.
    RzComboBox2 = Lista(GSituatiaScolara, "RzComboBox2",
                        Cu(PromptScurt, {"Fara studii", "Scoala generala", "Liceu", "Scoala profesionala", "Prescolar"}));
    forma(GSituatiaScolara)->addRow(QStringLiteral("Tip unitate de\rinvatamant curenta:"), RzComboBox2);
    RzEdit5 = Text(GSituatiaScolara, "RzEdit5", 64);
    LScoala = new QLabel(QStringLiteral("Scoala:"), GSituatiaScolara);
    forma(GSituatiaScolara)->addRow(LScoala, RzEdit5);
    RzEdit6 = Text(GSituatiaScolara, "RzEdit6", 10);
    LClasa = new QLabel(QStringLiteral("Clasa:"), GSituatiaScolara);
    forma(GSituatiaScolara)->addRow(LClasa, RzEdit6);
    // Starts empty; PopuleazaLocalitati fills it once the school's locality is known.
    LocalitateaScolii = Lista(GSituatiaScolara, "LocalitateaScolii", {});
    RzBitBtn3 = Buton(GSituatiaScolara, "RzBitBtn3", QStringLiteral("Localitati"));
    auto *hl = new QHBoxLayout;
    hl->addWidget(LocalitateaScolii, 1);
    hl->addWidget(RzBitBtn3);
    forma(GSituatiaScolara)->addRow(QStringLiteral("Localitatea:"), hl);

    coloana = stanga;
    GRepeta = grup("Repeta anul scolar");
    daNu(GRepeta, RzRadioButton5, "RzRadioButton5", RzRadioButton6, "RzRadioButton6", false);
    GVenituri = grup("Realizeaza venituri din munca");
    // Mind the numbers: here RzRadioButton2 is DA and RzRadioButton1 is NU, the reverse of the
    // other pairs, and NU stands first.
    daNu(GVenituri, RzRadioButton2, "RzRadioButton2", RzRadioButton1, "RzRadioButton1", true);

    coloana = dreapta;
    GAltaAsistenta = grup("Beneficiaza de unele drepturi de asistenta sociala");
    // Indexes 3 and 4 are the two foreign answers, the ones that bring up the country box.
    RzComboBox3 = Lista(GAltaAsistenta, "RzComboBox3",
                        Cu(Prompt, {"Nu", "Da, din Romanaia", "Da, din alta tara UE", "Da, din alta tara Non UE"}));
    forma(GAltaAsistenta)->addRow(RzComboBox3);
    RzEdit7 = Text(GAltaAsistenta, "RzEdit7", 64);
    LDinTara = new QLabel(QStringLiteral("Din tara:"), GAltaAsistenta);
    forma(GAltaAsistenta)->addRow(LDinTara, RzEdit7);

    GRudenie = grup("Relatia de rudenie cu persoana indreptatita");
    RzComboBox4 = Lista(GRudenie, "RzComboBox4",
                        Cu(Prompt, {"Copil natural", "Copil in tutela", "Copil adoptat", "Copil in curatela",
                                    "Copil in plasament familial", "Copil incredintat spre adoptie"}));
    forma(GRudenie)->addRow(RzComboBox4);
    GDizabilitate = grup("Grad dizabilitate");
    // Stored as letters rather than as the index: 1 becomes "N" and 2 becomes "D" in Scrie.
    RzComboBox5 = Lista(GDizabilitate, "RzComboBox5", Cu(PromptSelectat, {"Nu", "Da"}));
    forma(GDizabilitate)->addRow(RzComboBox5);
    GGradinita = grup("Copilul merge la gradinita");
    daNu(GGradinita, RzRadioButton7, "RzRadioButton7", RzRadioButton8, "RzRadioButton8", false);
    stanga->addStretch();
    dreapta->addStretch();

    const std::pair<QLineEdit *, const char *> coloane[] = {
        {RzEdit1, "NUME"},    {RzEdit2, "PRENUME"}, {RzEdit3, "SERIE_ACT_IDENTITATE"}, {RzEdit4, "NR_ACT_IDENTITATE"},
        {edBuletinEliberatDe, "BULETIN_ELIBERAT_DE"}, {RzEdit5, "SCOALA"}, {RzEdit6, "CLASA"},
        {RzEdit7, "TARA_ALTA_ASISTENTA"},
    };
    // These replace the need to keep the lengths given above in step with the table. The age and
    // the CNP already got their limits in Numar.
    for (const auto &[e, coloana] : coloane)
        LimiteazaLa(e, LungimiColoane::Lungime(TabelaCopii, QLatin1String(coloana)));

    // Kept outside the ten groups so that aseaza can hide all of those in the deletion view and
    // still leave the reason.
    PanouMotiv = new QWidget(this);
    auto *fm = new QFormLayout(PanouMotiv);
    ComboMotivulSchimbarii =
        Lista(PanouMotiv, "ComboMotivulSchimbarii",
              Cu(PromptSelectat, {"Nou nascut", "Deces", "Casatorie", "Despartit in fapt", "Angajat",
                                  "Plecat la munca in strainatate"}));
    fm->addRow(QStringLiteral("Motivul adaugarii copilului:"), ComboMotivulSchimbarii);
    zona->Continut()->addWidget(PanouMotiv);

    ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    RzBitBtn4 = Buton(this, "RzBitBtn4", QStringLiteral("Muta copil la persoane mature in intretinere"));
    auto *b = new QHBoxLayout;
    b->addWidget(RzBitBtn4);
    b->addStretch();
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    v->addLayout(b);

    // Turns a member function into a slot that runs inside AfiseazaErorile. The slot takes no
    // arguments, so it fits signals that carry an index as well as those that carry nothing. A new
    // handler that can fail should be connected the same way.
    auto sigur = [this](void (TAdaugaCopil_Completare::*f)()) {
        return [this, f] { AfiseazaErorile([&] { (this->*f)(); }); };
    };
    connect(RzBitBtn1, &QPushButton::clicked, this, sigur(&TAdaugaCopil_Completare::RzBitBtn1Click));
    connect(RzBitBtn3, &QPushButton::clicked, this, sigur(&TAdaugaCopil_Completare::RzBitBtn3Click));
    connect(RzBitBtn4, &QPushButton::clicked, this, sigur(&TAdaugaCopil_Completare::RzBitBtn4Click));
    connect(RzNumericEdit1, &TKebNumEdit::OnChange, this, sigur(&TAdaugaCopil_Completare::RzNumericEdit1Change));
    connect(RzNumericEdit2, &TKebNumEdit::OnChange, this, sigur(&TAdaugaCopil_Completare::RzNumericEdit2Change));
    connect(RzComboBox2, &QComboBox::currentIndexChanged, this, sigur(&TAdaugaCopil_Completare::RzComboBox2Change));
    connect(RzComboBox3, &QComboBox::currentIndexChanged, this, sigur(&TAdaugaCopil_Completare::RzComboBox3Change));
    connect(LocalitateaScolii, &QComboBox::currentIndexChanged, this,
            sigur(&TAdaugaCopil_Completare::LocalitateaScoliiChange));
    // `clicked` comes from the user and not from setChecked, so Raspunde can set these buttons
    // without running raspuns. The income pair is missing because Scrie reads it straight from the
    // buttons.
    for (QRadioButton *r : {RzRadioButton3, RzRadioButton4, RzRadioButton5, RzRadioButton6, RzRadioButton7,
                            RzRadioButton8})
        connect(r, &QRadioButton::clicked, this, &TAdaugaCopil_Completare::raspuns);
    PazaRenuntare::Instaleaza(this);
}

// A null `c` means a new child. Otherwise the line is copied into Copil and stays untouched until
// Scrie is called on it.
void TAdaugaCopil_Completare::InitializareForm(const TCopilCM *c)
{
    // the rows that the clerk's choices show keep their place while hidden: the dialog opens at its full
    // height and does not move under the mouse (the deletion view hides them for good)
    for (QWidget *w : std::initializer_list<QWidget *>{GActIdentitate, GGradinita, LScoala, RzEdit5, LClasa, RzEdit6,
                                                       LDinTara, RzEdit7}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(!AccesPentruStergere);
        w->setSizePolicy(p);
    }
    // Hidden until the age is known; RzNumericEdit1Change below decides.
    GActIdentitate->setVisible(false);
    if (c) {
        Copil = *c;
        RzBitBtn1->setText(QStringLiteral("Modifica"));
        setWindowTitle(QStringLiteral("Modifica informatii copil"));
        // never declared: the prompt, until the clerk chooses
        RzComboBox5->setCurrentIndex(Copil.GRAD_DIZABILITATE == u"D"                ? 2
                                     : Copil.GRAD_DIZABILITATE.trimmed().isEmpty() ? 0
                                                                                   : 1);
        RzEdit1->setText(Copil.NUME);
        RzEdit2->setText(Copil.PRENUME);
        RzNumericEdit1->SetFaraZecimale(Copil.VARSTA);
        ScrieData(DataNasterii, Copil.DATA_NASTERII);
        RzNumericEdit2->SetText(Copil.CNP);
        // A code outside the list, such as the -1 of an unset value, falls back to the prompt.
        RzComboBox1->setCurrentIndex(Copil.TIP_ACT_IDENTITATE >= 0 && Copil.TIP_ACT_IDENTITATE < RzComboBox1->count()
                                         ? Copil.TIP_ACT_IDENTITATE
                                         : 0);
        RzEdit3->setText(Copil.SERIE_ACT_IDENTITATE);
        RzEdit4->setText(Copil.NR_ACT_IDENTITATE);
        edBuletinEliberatDe->setText(Copil.BULETIN_ELIBERAT_DE);
        ScrieData(edBuletinEliberatLaData, Copil.BULETIN_ELIBERAT_LA_DATA);
        // Unset codes may be -1, while the prompt is item 0; the clamp joins the two.
        RzComboBox2->setCurrentIndex(std::max(0, Copil.TIP_SCOALA));
        RzComboBox4->setCurrentIndex(std::max(0, Copil.GRAD_RUDENIE));
        PopuleazaLocalitati(Copil.ID_LOCALITATE_SCOALA);
        Raspunde(RzRadioButton3, RzRadioButton4, Copil.FRECVENTEAZA_SCOALA);
        Raspunde(RzRadioButton5, RzRadioButton6, Copil.REPETENT);
        RzEdit5->setText(Copil.SCOALA);
        RzEdit6->setText(Copil.CLASA);
        // Any value other than 0 checks DA, and Scrie writes it back as 1.
        Raspunde(RzRadioButton2, RzRadioButton1, Copil.REALIZEAZA_VENITURI_DIN_MUNCA == 0 ? 0 : 1);
        RzEdit7->setText(Copil.TARA_ALTA_ASISTENTA);
        RzComboBox3->setCurrentIndex(std::max(0, Copil.BENEFICIAZA_DE_ALTA_ASISTENTA));
        // "D" checks DA and "N" checks NU; another value, such as "X", leaves both unchecked.
        Raspunde(RzRadioButton7, RzRadioButton8,
                 Copil.MERGE_LA_GRADINITA == u"D" ? 1 : Copil.MERGE_LA_GRADINITA == u"N" ? 0 : -1);
        ComboMotivulSchimbarii->setCurrentIndex(std::max(0, Copil.MOTIVUL_SCHIMBARII));
    } else {
        Copil = DateCopilCM();
        // -1 marks keys and answers that do not exist yet, because 0 is a real answer for several
        // of these fields, for example "not repeating the year".
        Copil.ID_COPIL = Copil.ID_PERSOANA = -1;
        Copil.TIP_ACT_IDENTITATE = Copil.TIP_SCOALA = Copil.REALIZEAZA_VENITURI_DIN_MUNCA = -1;
        Copil.BENEFICIAZA_DE_ALTA_ASISTENTA = Copil.GRAD_RUDENIE = Copil.ID_LOCALITATE_SCOALA = -1;
        Copil.FRECVENTEAZA_SCOALA = Copil.REPETENT = -1;
        RzBitBtn1->setText(QStringLiteral("Adauga"));
        setWindowTitle(QStringLiteral("Adauga copil"));
        for (QComboBox *cb : {RzComboBox1, RzComboBox2, RzComboBox3, RzComboBox4, RzComboBox5, ComboMotivulSchimbarii})
            cb->setCurrentIndex(0);
        // Neither button is checked, so Erori makes the clerk answer the income question.
        Raspunde(RzRadioButton2, RzRadioButton1, -1);
        PopuleazaLocalitati(-1);
        // A new child starts as attending school and not repeating the year, and no check asks the
        // clerk to confirm either.
        Raspunde(RzRadioButton3, RzRadioButton4, 1);
        Raspunde(RzRadioButton5, RzRadioButton6, 0);
        // Moving applies to a child already in the list, so a new one does not get the button.
        RzBitBtn4->setVisible(false);
    }
    // The handlers are called directly because a box that already held the value sends no change
    // signal, and the visible rows must match the answers in that case too.
    RzComboBox2Change();
    RzComboBox3Change();
    RzNumericEdit1Change();
    if (!c)
        GGradinita->setVisible(false);
    aseaza();
    // Centred only before it is first shown, so a later call does not pull the window from where
    // the user left it.
    if (!isVisible())
        CentreazaForma(this);
    // From here on raspuns accepts clicks; until now it returned at once.
    PopulariInitiale = false;
}

// Runs after the handlers have changed visibility, because they may have shown a group again. In
// the deletion view it hides all ten groups and the move button, leaving the reason and the two
// closing buttons.
void TAdaugaCopil_Completare::aseaza()
{
    if (AccesPentruStergere) {
        for (QWidget *g : {static_cast<QWidget *>(GDateCopil), static_cast<QWidget *>(GActIdentitate),
                           static_cast<QWidget *>(GFrecventeaza), static_cast<QWidget *>(GSituatiaScolara),
                           static_cast<QWidget *>(GRepeta), static_cast<QWidget *>(GVenituri),
                           static_cast<QWidget *>(GAltaAsistenta), static_cast<QWidget *>(GRudenie),
                           static_cast<QWidget *>(GDizabilitate), static_cast<QWidget *>(GGradinita)})
            g->setVisible(false);
        RzBitBtn4->setVisible(false);
    }
    adjustSize();
}

void TAdaugaCopil_Completare::RzNumericEdit1Change()
{
    const bool gol = RzNumericEdit1->Text().isEmpty();
    // Identity papers count from the age of 14: at 13 the group is hidden and type, series and
    // number are cleared, at 14 it appears. An empty age counts as below the limit. Erori repeats
    // the same test, so change both together.
    const bool act = !gol && RzNumericEdit1->FaraZecimale() >= 14;
    GActIdentitate->setVisible(act && !AccesPentruStergere);
    if (!act) {
        RzComboBox1->setCurrentIndex(0);
        RzEdit3->clear();
        RzEdit4->clear();
    }
    // Tests the age kept in Copil, not the number in the box. That age comes from the loaded line
    // or from the CNP; 3 and 8 are both inside the range.
    const bool gradinita = !gol && Copil.VARSTA >= 3 && Copil.VARSTA <= 8;
    GGradinita->setVisible(gradinita && !AccesPentruStergere);
    if (!gradinita) {
        Raspunde(RzRadioButton7, RzRadioButton8, -1);
        // "X" records that the question does not apply. With an empty age box nothing is known, so
        // the stored answer stays.
        if (!gol)
            Copil.MERGE_LA_GRADINITA = QStringLiteral("X");
    }
    aseaza();
}

void TAdaugaCopil_Completare::RzNumericEdit2Change()
{
    const QString cnp = RzNumericEdit2->Text();
    // A CNP has one leading digit and then six for the birth date, so with fewer than 7 characters
    // there is no date to read and the age shows 0.
    if (cnp.size() < 7) {
        RzNumericEdit1->SetText(QStringLiteral("0"));
        return;
    }
    const TDateTime nastere = GrupConversiiData::GetDataNarteriiDinCNP(cnp);
    ScrieData(DataNasterii, nastere);
    // Stored before the box is written, since RzNumericEdit1Change reads Copil.VARSTA for the
    // kindergarten range. The age is counted to today, not to the date of the request.
    Copil.VARSTA = GrupConversiiData::AreVarstaLaData(nastere, TDateTime::FromDate(QDate::currentDate()));
    RzNumericEdit1->SetFaraZecimale(Copil.VARSTA);
}

void TAdaugaCopil_Completare::RzComboBox2Change()
{
    const int i = RzComboBox2->currentIndex();
    const bool scoala = i >= 2 && i <= 4;
    for (QWidget *w : {static_cast<QWidget *>(LScoala), static_cast<QWidget *>(RzEdit5),
                       static_cast<QWidget *>(LClasa), static_cast<QWidget *>(RzEdit6)})
        w->setVisible(scoala);
    // Clearing along with hiding keeps a school typed for an earlier choice from being saved:
    // going from "Liceu" (3) to "Prescolar" (5) empties both boxes.
    if (!scoala) {
        RzEdit5->clear();
        RzEdit6->clear();
    }
}

void TAdaugaCopil_Completare::RzComboBox3Change()
{
    const int i = RzComboBox3->currentIndex();
    // 3 is another EU state and 4 a state outside it; for the other answers the country is
    // emptied, so Scrie stores none.
    const bool tara = i == 3 || i == 4;
    LDinTara->setVisible(tara);
    RzEdit7->setVisible(tara);
    if (!tara)
        RzEdit7->clear();
    aseaza();
}

void TAdaugaCopil_Completare::raspuns()
{
    // While the form is being filled, Copil holds the loaded answers and must not be overwritten
    // from half-set buttons.
    if (PopulariInitiale)
        return;
    // One click on any of the six buttons reads all three questions again. Scrie takes the first
    // two from Copil for an existing child, so they change only after such a click.
    Copil.FRECVENTEAZA_SCOALA = RzRadioButton3->isChecked() ? 1 : 0;
    Copil.REPETENT = RzRadioButton5->isChecked() ? 1 : 0;
    Copil.MERGE_LA_GRADINITA = RzRadioButton7->isChecked()   ? QStringLiteral("D")
                               : RzRadioButton8->isChecked() ? QStringLiteral("N")
                                                             : QStringLiteral("X");
}

// Refills the school localities and selects the given one. An id that is not in the list, such as
// -1, leaves the prompt selected.
void TAdaugaCopil_Completare::PopuleazaLocalitati(int id_localitate)
{
    {
        // Without the blocker, clearing the list and adding the prompt would run
        // LocalitateaScoliiChange on a half-built list.
        const QSignalBlocker b(LocalitateaScolii);
        LocalitateaScolii->clear();
        LocalitateaScolii->addItem(QStringLiteral("   ---== Selectati localitatea ==---"), -1);
    }
    AdaugaRanduri(
        LocalitateaScolii, Cache->NomenclaturaAdrese->ListaLOCALITATI, id_localitate,
        [](const TLOCALITATI &) { return true; }, [](const TLOCALITATI &r) { return r.ID_LOCALITATE; },
        [](const TLOCALITATI &r) { return r.DENUMIRE; });
    // The refill is silent, so the two out_ values must be refreshed here or they would still
    // describe the former selection.
    LocalitateaScoliiChange();
}

void TAdaugaCopil_Completare::LocalitateaScoliiChange()
{
    // Item 0 is the prompt, reported as id -1 with an empty name.
    const bool ales = LocalitateaScolii->currentIndex() > 0;
    out_id_localitate_selectata = ales ? LocalitateaScolii->currentData().toInt() : -1;
    out_denumire_localitate = ales ? LocalitateaScolii->currentText() : QString();
}

void TAdaugaCopil_Completare::RzBitBtn3Click()
{
    TGestionareListaLocalitatiProgram f(this);
    ArataFereastraModala(f);
    // Refills after the dialog closes, so that rows changed there show up, and takes over the
    // locality it reports as selected.
    PopuleazaLocalitati(f.out_id_localitate_selectata);
}

// Collects all failed checks into one message, so the clerk sees them together. An empty result
// means the child can be saved.
QString TAdaugaCopil_Completare::Erori() const
{
    QStringList e;
    const bool act = !RzNumericEdit1->Text().isEmpty() && RzNumericEdit1->FaraZecimale() >= 14;
    const int scoala = RzComboBox2->currentIndex();
    const int asistenta = RzComboBox3->currentIndex();
    // All conditions are worked out before the first one is looked at, so none may rely on an
    // earlier one having passed. That is why the CNP validity check repeats the test for empty: a
    // missing CNP gives one message, not two.
    const std::pair<bool, const char *> verificari[] = {
        {RzEdit1->text().isEmpty(), "   - Nu ati introdus numele copilului"},
        {RzEdit2->text().isEmpty(), "   - Nu ati introdus prenumele copilului"},
        {RzNumericEdit1->Text().isEmpty(), "   - Nu ati introds varsta copilului"},
        {CitesteData(DataNasterii) == TDateTime(), "   - Nu ati introds data nasterii"},
        {RzNumericEdit2->Text().isEmpty(), "   - Nu ati introdus CNP-ul"},
        {!RzNumericEdit2->Text().isEmpty() && !UAsistentaInput::EsteCNPValid(RzNumericEdit2->Text()),
         "   - CNP-ul introdus nu este valid"},
        {RzComboBox4->currentIndex() <= 0,
         "   - Nu ati specificat gradul de rudenie al copilului fata de persoana indreptatita"},
        {act && RzComboBox1->currentIndex() <= 0, "   - Nu ati selectat tipul actului de identitate"},
        {act && RzEdit3->text().isEmpty(), "   - Copilul are act de identitate si nu ati introdus seria actului"},
        {act && RzEdit4->text().isEmpty(), "   - Copilul are act de identitate si nu ati introdus numarul actului"},
        {scoala <= 0, "   - Nu ati clarificat situatia scolara a copilului"},
        {scoala >= 2 && scoala <= 4 && RzEdit5->text().isEmpty(),
         "   - Nu ati introdus unitatea scolara la care invata copilul"},
        {scoala >= 2 && scoala <= 4 && RzEdit6->text().isEmpty(), "   - Nu ati introdus clasa in care invata copilul"},
        {!RzRadioButton1->isChecked() && !RzRadioButton2->isChecked(), "   - Copilul realizeaza venituri din munca?"},
        {asistenta <= 0, "   - Copilul beneficiaza de unele drepturi de asistena sociala?"},
        {(asistenta == 3 || asistenta == 4) && RzEdit7->text().isEmpty(),
         "   - Din ce alta tara beneficiaza copilul de asistenta sociala?"},
    };
    for (const auto &[esuat, linie] : verificari)
        if (esuat)
            e << QLatin1String(linie);
    if (e.isEmpty())
        return QString();
    return QStringLiteral("Nu pot inregistra datele copilului deoarece:\r\n"
                          "================================================\r\n") +
           e.join(QStringLiteral("\r\n"));
}

bool TAdaugaCopil_Completare::valideaza()
{
    // The deletion view hides the boxes that Erori reads, so the clerk could not correct what it
    // would report.
    if (AccesPentruStergere)
        return true;
    const QString e = Erori();
    if (!e.isEmpty())
        ShowMessage(e);
    return e.isEmpty();
}

void TAdaugaCopil_Completare::RzBitBtn1Click()
{
    if (valideaza())
        accept();
}

void TAdaugaCopil_Completare::RzBitBtn4Click()
{
    if (!valideaza())
        return;
    // Both buttons end with the same accepted result, so this flag is what tells the caller to
    // move the child rather than save it in place. It is set only after validation, so a refused
    // move leaves it unchanged.
    out_AmMutatCopilulInListaPersoanelorInIntretinere = true;
    accept();
}

// Writes the answers into `c` and leaves its keys and PERSOANA_NOUA as they were, so the caller
// remains responsible for them. `adaugare` must be true for a new child, because it decides how
// unanswered questions are stored.
void TAdaugaCopil_Completare::Scrie(DateCopilCM &c, bool adaugare) const
{
    c.NUME = RzEdit1->text();
    c.PRENUME = RzEdit2->text();
    c.VARSTA = static_cast<int>(RzNumericEdit1->FaraZecimale());
    c.DATA_NASTERII = CitesteData(DataNasterii);
    c.CNP = RzNumericEdit2->Text();
    // An untouched list is stored as 0, the index of its prompt, and not as the -1 Copil started
    // with.
    c.TIP_ACT_IDENTITATE = RzComboBox1->currentIndex();
    c.SERIE_ACT_IDENTITATE = RzEdit3->text();
    c.NR_ACT_IDENTITATE = RzEdit4->text();
    c.BULETIN_ELIBERAT_LA_DATA = CitesteData(edBuletinEliberatLaData);
    c.BULETIN_ELIBERAT_DE = edBuletinEliberatDe->text();
    c.TIP_SCOALA = RzComboBox2->currentIndex();
    c.SCOALA = RzEdit5->text();
    c.CLASA = RzEdit6->text();
    // A new child may be saved without a click on these buttons, and then Copil still holds -1, so
    // the preset buttons are read instead. For an existing child the value in Copil is kept, which
    // preserves an answer that neither button can show.
    if (adaugare) {
        c.FRECVENTEAZA_SCOALA = RzRadioButton3->isChecked() ? 1 : 0;
        c.REPETENT = RzRadioButton5->isChecked() ? 1 : 0;
    } else {
        c.FRECVENTEAZA_SCOALA = Copil.FRECVENTEAZA_SCOALA;
        c.REPETENT = Copil.REPETENT;
    }
    // Reads the NU button: checked gives 0, otherwise 1.
    c.REALIZEAZA_VENITURI_DIN_MUNCA = RzRadioButton1->isChecked() ? 0 : 1;
    c.BENEFICIAZA_DE_ALTA_ASISTENTA = RzComboBox3->currentIndex();
    c.TARA_ALTA_ASISTENTA = RzEdit7->text();
    c.GRAD_RUDENIE = RzComboBox4->currentIndex();
    // the prompt declares nothing: what the line held stays
    if (RzComboBox5->currentIndex() > 0)
        c.GRAD_DIZABILITATE = RzComboBox5->currentIndex() == 2 ? QStringLiteral("D") : QStringLiteral("N");
    // Follows the last run of LocalitateaScoliiChange; -1 when no locality is chosen.
    c.ID_LOCALITATE_SCOALA = out_id_localitate_selectata;
    // With neither button checked, a new child gets "N" and an existing one "X". A new
    // two-year-old, for whom the group is hidden, is therefore stored as "N".
    c.MERGE_LA_GRADINITA = RzRadioButton7->isChecked()   ? QStringLiteral("D")
                           : RzRadioButton8->isChecked() || adaugare ? QStringLiteral("N")
                                                                     : QStringLiteral("X");
    // 0 when no reason was chosen; Erori does not ask for one.
    c.MOTIVUL_SCHIMBARII = ComboMotivulSchimbarii->currentIndex();
}
