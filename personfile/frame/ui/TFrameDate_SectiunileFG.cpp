// Sections F and G of the person-data frame (housing and assets) and the worked-abroad answers.
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TabeleSectiuni.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/frame/CampuriDatePersonale.h"
#include "personfile/frame/CampuriLocuinta.h"
#include "personfile/frame/ui/BifaCuTextLung.h"
#include "personfile/frame/ui/GrupButoane.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace CampuriLocuinta;
using UStructuriDate::RandBaza;

namespace {

// Builds and loads the housing and assets tabs from descriptor tables, and shows or hides the
// fields that depend on an answer. Each table entry names a control and a model column; the
// handlers look the column up by name, write the new value and call anunta. The layout helpers
// serve both clicks and loading, so some of them run before the test of FacModificarileInitiale.
// That flag must be set while building or loading, because the same signals and helpers would
// otherwise write into the model. The household answer is shared with tab H and is kept equal on
// both.
const QDate ZiuaZero = TDateTime::Epoch();
// Each row holds the control name, the caption and the model column, in that order; the code below
// picks them by position.
const char *const DateAsigurare[2][3] = {{"FAsigurareDataStart", "Valabila din data:", "F_ASIGURARE_D_START"},
                                         {"FAsigurareDataStop", "Valabila pana in data:", "F_ASIGURARE_D_STOP"}};

// The cast is unchecked, so this may only be given a group whose layout is a QGridLayout.
QGridLayout *Grila(QGroupBox *g) { return static_cast<QGridLayout *>(g->layout()); }

// Keeps the order of g.Butoane, so a position in the result is also the position used for
// g.Coduri. The buttons must already be registered under their names.
QList<QRadioButton *> Butoane(const GrupRadio &g, const std::function<QWidget *(const QString &)> &control)
{
    QList<QRadioButton *> r;
    for (const char *b : g.Butoane)
        r << static_cast<QRadioButton *>(control(QLatin1String(b)));
    return r;
}

} // namespace

// Goes through the radio groups in table order and puts each group's buttons, free texts and dates
// into its box. The handlers keep pointers to the table entries, so the tables must stay in place
// as long as the controls live.
void TFrameDate_DatePersonale::construiesteSectiuneaF(QVBoxLayout *coloana)
{
    // Every call puts the box at the end of the column, whether it is new or reused, so the order
    // of the calls is the order on the page.
    auto grupNou = [&](const char *nume, const QString &titlu) {
        QGroupBox *g = Grup(QLatin1String(nume));
        if (g) {
            coloana->removeWidget(g);   // built with the free texts; moved into its place
        } else {
            g = new QGroupBox(titlu);
            g->setObjectName(QLatin1String(nume));
            auto *grid = new QGridLayout(g);
            grid->setContentsMargins(8, 2, 8, 2);
            grid->setVerticalSpacing(2);
            m_grupuri.insert(g->objectName(), g);
        }
        coloana->addWidget(g);
        return g;
    };
    // The label is stored under its control's name, so that code hiding a control can find and
    // hide its caption too.
    auto eticheta = [&](const QString &control, const QString &text, QWidget *parinte) {
        auto *e = new QLabel(text, parinte);
        e->setObjectName(QStringLiteral("Label_") + control);
        m_etichete.insert(control, e);
        return e;
    };
    auto inregistreaza = [&](QWidget *w, const QString &nume) {
        w->setObjectName(nume);
        m_controale.insert(nume, w);
        return w;
    };

    for (const GrupRadio &g : GrupuriRadio()) {
        QGroupBox *box = grupNou(g.Grup, g.Titlu);
        auto *cutie = new QWidget(box);
        // the two construction types are a sentence each
        const bool fraze = QByteArray(g.Coloana) == "F_TIP_LOCUINTA";
        QBoxLayout *cl = fraze ? static_cast<QBoxLayout *>(new QVBoxLayout(cutie)) : new QHBoxLayout(cutie);
        cl->setContentsMargins(0, 0, 0, 0);
        const GrupRadio *gr = &g;
        const auto butoane = ButoaneRadio(cutie, cl, QList<const char *>(g.Butoane.begin(), g.Butoane.end()), g.Texte,
                                          [this, gr](int i) { AfiseazaErorile([=, this] { radioFSchimbat(*gr, i); }); },
                                          fraze);
        for (QRadioButton *b : butoane)
            m_controale.insert(b->objectName(), b);
        cl->addStretch();
        // Columns 0 and 1 of the first row are left to the free text and its caption; the buttons
        // take columns 2 to 5. Other groups get their buttons in a new row across the full width.
        if (g.EditAlte)   // beside the free text
            Grila(box)->addWidget(cutie, 0, 2, 1, 4);
        else
            Grila(box)->addWidget(cutie, Grila(box)->rowCount(), 0, 1, 6);

        if (QByteArray(g.Grup) == "RzGroupBoxFGospodareste") {
            // the dwelling kinds follow the household question
            QGroupBox *sl = grupNou("RzGroupBoxFSituatiaLocativa", QStringLiteral("   Situatia locativa   "));
            // Counts grid rows and, for the dwelling kinds, also gives the index into
            // FeluriLocuinta. The kinds must therefore start at row 0, and the single checkboxes
            // added later carry on below them.
            int rand = 0;
            for (const FelLocuinta &f : FeluriLocuinta()) {
                auto *b = static_cast<QCheckBox *>(inregistreaza(new QCheckBox(f.Text, sl), QLatin1String(f.Bifa)));
                Grila(sl)->addWidget(b, rand, 0);
                int col = 1;
                for (const auto &[nume, text] : {std::pair{f.Camere(), QStringLiteral("Nr camere:")},
                                                 std::pair{f.Suprafata(), QStringLiteral("Suprafata:")}}) {
                    // The column name is the dwelling's own column plus a suffix, the same rule
                    // the change handler and the loader use. All three have to change together.
                    const QString coloana = QString::fromLatin1(f.Coloana) +
                                            QLatin1String(nume == f.Camere() ? "_CAMERE" : "_SUPRAFATA");
                    const int cifre = LungimiColoane::Lungime(UStructuriDate::TPERSOANE_F::Descriere().Tabela, coloana);
                    auto *e = static_cast<TKebNumEdit *>(inregistreaza(new TKebNumEditLimitat(sl, cifre), nume));
                    e->setFixedSize(86, 22);
                    if (nume == f.Camere())
                        e->SetNrCifreDupaVirgula(0);
                    static_cast<TKebNumEditLimitat *>(e)->SetFaraMinus(true);
                    Grila(sl)->addWidget(eticheta(nume, text, sl), rand, col++);
                    Grila(sl)->addWidget(e, rand, col++);
                    const bool camere = nume == f.Camere();
                    const FelLocuinta *fp = &f;
                    connect(e, &TKebNumEdit::OnChange, this, [this, e, fp, camere] {
                        if (FacModificarileInitiale)
                            return;
                        RandBaza &r = *Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F;
                        const QString col = QString::fromLatin1(fp->Coloana) + QLatin1String(camere ? "_CAMERE" : "_SUPRAFATA");
                        if (camere)
                            Intreg(r, ColoanaF(col)) = int(e->FaraZecimale());
                        else
                            r.*ColoanaF(col).Bani = e->AsCurrency();
                        anunta();
                    });
                }
                Grila(sl)->setColumnStretch(5, 1);
                // A copy is needed, because rand goes on counting while the handler must keep the
                // index of its own dwelling kind.
                const int fel = rand;
                connect(b, &QCheckBox::toggled, this, [this, fel](bool on) { aranjeazaLocuinta(fel, on); });
                ++rand;
            }
            for (const Bifa &x : BifeF()) {
                auto *b = static_cast<QCheckBox *>(inregistreaza(new QCheckBox(x.Text, sl), QLatin1String(x.Control)));
                Grila(sl)->addWidget(b, rand++, 0, 1, 5);
                const Bifa *xp = &x;
                connect(b, &QCheckBox::toggled, this, [this, xp](bool on) {
                    // Comes before the test of FacModificarileInitiale, so that loading a ticked
                    // box folds the groups as well.
                    if (QByteArray(xp->Control) == "FNuAreLocuinta")
                        pliazaGrupurile(on);
                    if (FacModificarileInitiale)
                        return;
                    Intreg(*Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F, ColoanaF(QLatin1String(xp->Coloana))) =
                        on ? 1 : 0;
                    anunta();
                });
            }
        }
        for (const CampText &t : CampuriTextF()) {
            if (qstrcmp(t.Grup, g.Grup) != 0)
                continue;
            auto *e = static_cast<QLineEdit *>(inregistreaza(new QLineEdit(box), QLatin1String(t.Control)));
            e->setMaxLength(t.Latime);
            LimiteazaLa(e, LungimiColoane::Lungime(UStructuriDate::TPERSOANE_F::Descriere().Tabela, QLatin1String(t.Coloana)));
            const int r = Grila(box)->rowCount();
            Grila(box)->addWidget(eticheta(e->objectName(), t.Titlu, box), r, 0);
            Grila(box)->addWidget(e, r, 1, 1, 5);
            const CampText *tp = &t;
            connect(e, &QLineEdit::textChanged, this, [this, tp](const QString &text) {
                if (FacModificarileInitiale)
                    return;
                Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F.get()->*ColoanaF(QLatin1String(tp->Coloana)).Text =
                    text;
                anunta();
            });
        }
        if (QByteArray(g.Grup) == "RzGroupBoxFAsigurare")
            for (const auto &d : DateAsigurare) {
                auto *e = static_cast<QDateEdit *>(inregistreaza(new QDateEdit(box), QLatin1String(d[0])));
                e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
                e->setMinimumDate(ZiuaZero);
                e->setSpecialValueText(QStringLiteral(" "));
                e->setCalendarPopup(true);
                e->setDate(ZiuaZero);
                const int r = Grila(box)->rowCount();
                Grila(box)->addWidget(eticheta(e->objectName(), QLatin1String(d[1]), box), r, 0);
                Grila(box)->addWidget(e, r, 1);
                // Points at a string literal from DateAsigurare, so it stays valid in the handler
                // after the loop has ended.
                const char *coloanaData = d[2];
                connect(e, &QDateEdit::dateChanged, this, [this, coloanaData](const QDate &z) {
                    if (FacModificarileInitiale)
                        return;
                    Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F.get()->*ColoanaF(QLatin1String(coloanaData)).Moment =
                        z <= ZiuaZero ? TDateTime() : TDateTime::FromDate(z);
                    anunta();
                });
            }
    }
    // Gives the new controls their unanswered look. aranjeazaLocuinta writes to the model unless
    // FacModificarileInitiale is set, and Persoana_InFisaPersonala starts as nullptr, so the flag
    // has to be set while the section is built.
    for (int i = 0; i < int(FeluriLocuinta().size()); ++i)
        aranjeazaLocuinta(i, false);
    aranjeazaAsigurarea(false);
}

// The three boxes are registered first, because the checkboxes find theirs by name through Grup.
// Checkboxes store 1 or 0, quantities a decimal amount.
void TFrameDate_DatePersonale::construiesteSectiuneaG(QVBoxLayout *coloana)
{
    auto *titlu = new QLabel(QStringLiteral("Familia / persoana indreptatita detine in proprietate / folosinta"));
    coloana->addWidget(titlu);
    const std::pair<const char *, const char *> grupuri[] = {
        {"RzGroupBoxGImobile", "   Bunuri imobile   "},
        {"RzGroupBoxGMobile", "   Bunuri mobile, aflate in stare de functionare   "},
        {"RzGroupBoxGTerenuri", "   Terenuri, animale si pasari din gospodarie   "}};
    for (const auto &[nume, text] : grupuri) {
        auto *g = new QGroupBox(QLatin1String(text));
        g->setObjectName(QLatin1String(nume));
        m_grupuri.insert(g->objectName(), g);
        auto *grid = new QGridLayout(g);
        grid->setVerticalSpacing(2);
        coloana->addWidget(g);
    }
    for (const Bifa &x : BifeG()) {
        QGroupBox *g = Grup(QLatin1String(x.Grup));
        auto *b = new BifaCuTextLung(x.Text, g);
        b->setObjectName(QLatin1String(x.Control));
        m_controale.insert(b->objectName(), b);
        Grila(g)->addWidget(b, Grila(g)->rowCount(), 0, 1, 2);
        const char *col = x.Coloana;
        connect(b, &QCheckBox::toggled, this, [this, col](bool on) {
            if (FacModificarileInitiale)
                return;
            Intreg(*Persoana_InFisaPersonala->InfoPersoana->PERSOANE_G, ColoanaG(QLatin1String(col))) = on ? 1 : 0;
            anunta();
        });
    }
    QGroupBox *terenuri = Grup(QStringLiteral("RzGroupBoxGTerenuri"));
    Grila(terenuri)->setColumnStretch(0, 1);
    // The names count from 1 and the captions and grid rows from 0: G2_1 takes caption 0 and row
    // 0. The same name serves as control name and as column name.
    for (int n = 1; n <= Cantitati().size(); ++n) {
        const QString nume = QStringLiteral("G2_%1").arg(n);
        auto *e = new TKebNumEditLimitat(terenuri, LungimiColoane::Lungime(UStructuriDate::TPERSOANE_G::Descriere().Tabela, nume));
        e->setObjectName(nume);
        e->SetNrCifreDupaVirgula(4);
        e->SetFaraMinus(true);   // a quantity held is never below zero
        e->setFixedSize(86, 22);
        m_controale.insert(nume, e);
        Grila(terenuri)->addWidget(new QLabel(Cantitati().at(n - 1), terenuri), n - 1, 0);
        Grila(terenuri)->addWidget(e, n - 1, 1);
        connect(e, &TKebNumEdit::OnChange, this, [this, e, nume] {
            if (FacModificarileInitiale)
                return;
            // An emptied field is stored as zero, and incarcaSectiunileGF shows zero as an empty
            // field, so the two directions agree.
            Persoana_InFisaPersonala->InfoPersoana->PERSOANE_G.get()->*ColoanaG(nume).Bani =
                e->Text().isEmpty() ? Currency() : e->AsCurrency();
            anunta();
        });
    }
}

// ---- handlers

void TFrameDate_DatePersonale::radioFSchimbat(const GrupRadio &g, int index)
{
    // In a group with a free text, the last button is the answer that needs it: with four buttons,
    // index 3 shows the edit and 0 to 2 hide it.
    const bool ultimul = index == int(g.Butoane.size()) - 1;
    if (g.EditAlte) {
        const QString edit = QLatin1String(g.EditAlte);
        seteazaText(edit, QString());
        Control(edit)->setVisible(ultimul);
        if (QLabel *e = m_etichete.value(edit))
            e->setVisible(ultimul);
    }
    const bool asigurare = QByteArray(g.Coloana) == "F_ASIGURARE";
    if (asigurare)
        aranjeazaAsigurarea(index == 1);
    if (FacModificarileInitiale)
        return;
    // This answer is stored in two places, so gospodarireAleasa does the writing and the callback.
    // When it then checks the buttons on both tabs, the flag is set and a nested call of this
    // method stops at the test above.
    if (QByteArray(g.Coloana) == "F_GOSPODARESTE") {
        gospodarireAleasa(g.Coduri.at(size_t(index)));
        return;
    }
    RandBaza &f = *Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F;
    Intreg(f, ColoanaF(QLatin1String(g.Coloana))) = g.Coduri.at(size_t(index));
    if (g.ColoanaAlte)
        f.*ColoanaF(QLatin1String(g.ColoanaAlte)).Text = ultimul ? Edit(QLatin1String(g.EditAlte))->text() : QString();
    // aranjeazaAsigurarea has blanked the controls for either answer, so the columns are blanked
    // as well. It is done directly because a control that was already blank sends no change
    // signal.
    if (asigurare) {
        for (const char *t : {"F_ASIGURARE_SOCIETATE", "F_ASIGURARE_NR_POLITA"})
            f.*ColoanaF(QLatin1String(t)).Text = QString();
        for (const auto &d : DateAsigurare)
            f.*ColoanaF(QLatin1String(d[2])).Moment = TDateTime();
    }
    anunta();
}

// Takes the stored code, counted from 1. Both columns are written before the buttons are updated,
// and anunta comes last, so the callback finds the model and both tabs in agreement.
void TFrameDate_DatePersonale::gospodarireAleasa(int cod)
{
    Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F->F_GOSPODARESTE = cod;
    Persoana_InFisaPersonala->Persoana->H0 = cod;
    arataGospodarirea(cod);
    anunta();
}

void TFrameDate_DatePersonale::arataGospodarirea(int cod)
{
    // the other tab follows without writing again or calling back twice
    QScopedValueRollback<bool> mut(FacModificarileInitiale, true);
    AlegeButon({RzRadioButton1, RzRadioButton2, RzRadioButton3}, cod - 1);
    // Relies on the codes following the button order on both tabs: code 2 checks index 1 in each.
    AlegeButon(Butoane(*CautaGrup("F_GOSPODARESTE"), [this](const QString &n) { return Control(n); }), cod - 1);
}

// Serves the clerk's click as well as building and loading, and with FacModificarileInitiale set
// it only shows or hides. Unticking stores 0 for the dwelling but does not touch its rooms and
// area columns; their fields are just hidden. fel must be a valid index into FeluriLocuinta.
void TFrameDate_DatePersonale::aranjeazaLocuinta(int fel, bool bifat)
{
    const FelLocuinta &f = FeluriLocuinta().at(size_t(fel));
    if (!FacModificarileInitiale) {
        Intreg(*Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F, ColoanaF(QLatin1String(f.Coloana))) = bifat ? 1 : 0;
    }
    for (const QString &c : {f.Camere(), f.Suprafata()}) {
        Control(c)->setVisible(bifat);
        m_etichete.value(c)->setVisible(bifat);
    }
    if (!FacModificarileInitiale)
        anunta();
}

// Blanks the insurance fields as well as showing or hiding them, so a loader has to fill them
// after this call. Outside loading, a date that really changes here also reaches the model through
// its own handler.
void TFrameDate_DatePersonale::aranjeazaAsigurarea(bool exista)
{
    // the insurer's fields start empty whichever answer is clicked
    for (const CampText &t : CampuriTextF())
        if (QByteArray(t.Grup) == "RzGroupBoxFAsigurare") {
            seteazaText(QLatin1String(t.Control), QString());
            Control(QLatin1String(t.Control))->setVisible(exista);
            m_etichete.value(QLatin1String(t.Control))->setVisible(exista);
        }
    for (const auto &d : DateAsigurare) {
        static_cast<QDateEdit *>(Control(QLatin1String(d[0])))->setDate(ZiuaZero);
        Control(QLatin1String(d[0]))->setVisible(exista);
        m_etichete.value(QLatin1String(d[0]))->setVisible(exista);
    }
}

void TFrameDate_DatePersonale::pliazaGrupurile(bool faraLocuinta)
{
    // folded groups keep their answers in the model
    for (const char *g : GrupurileFaraLocuinta())
        if (faraLocuinta)
            Grup(QLatin1String(g))->setFixedHeight(0);
        else {
            // setFixedHeight(0) pinned both the minimum and the maximum height, so both must be
            // released; with the maximum still at 0 the group would stay folded.
            Grup(QLatin1String(g))->setMinimumHeight(0);
            Grup(QLatin1String(g))->setMaximumHeight(QWIDGETSIZE_MAX);
        }
}

// Looks only at the DA button, so an unanswered question hides the fields just as NU does. It
// changes visibility alone; values and model are left as they are. Some fields may have no
// registered label, hence the test.
void TFrameDate_DatePersonale::aranjeazaStrainatate(bool partener)
{
    const bool da = (partener ? RzRadioButton11 : RzRadioButton9)->isChecked();
    const char *grup = partener ? "RzGroupBoxDStrainatate" : "RzGroupBoxAStrainatate";
    for (const CampuriDatePersonale::Camp &c : CampuriDatePersonale::Campuri())
        if (qstrcmp(c.Grup, grup) == 0) {
            Control(QLatin1String(c.Control))->setVisible(da);
            if (QLabel *e = m_etichete.value(QLatin1String(c.Control)))
                e->setVisible(da);
        }
}

// ---- loading

void TFrameDate_DatePersonale::incarcaGrupRadio(const GrupRadio &g)
{
    RandBaza &F = *Persoana_InFisaPersonala->InfoPersoana->PERSOANE_F;
    // Citeste turns the stored code into a button index. For the household question that index is
    // replaced when tab H's value and this column together give an answer.
    Alegere a = g.Citeste(Intreg(F, ColoanaF(QLatin1String(g.Coloana))));
    if (QByteArray(g.Coloana) == "F_GOSPODARESTE")
        if (const int raspuns = RaspunsGospodarire(Persoana_InFisaPersonala->Persoana->H0, Intreg(F, ColoanaF(QLatin1String(g.Coloana))));
            raspuns > 0)
            a.Index = raspuns - 1;   // the answer tab H shows, so that both tabs show one
    AlegeButon(Butoane(g, [this](const QString &n) { return Control(n); }), a.Index);
    // laid out here too: checking a button that was checked already runs no handler
    if (g.EditAlte) {
        const QString edit = QLatin1String(g.EditAlte);
        // The stored text is shown only with the last answer; for another one the edit is blank,
        // while the model keeps its text as long as FacModificarileInitiale is set.
        const bool alte = a.Index == int(g.Butoane.size()) - 1;
        seteazaText(edit, alte ? F.*ColoanaF(QLatin1String(g.ColoanaAlte)).Text : QString());
        Control(edit)->setVisible(alte);
        if (QLabel *e = m_etichete.value(edit))
            e->setVisible(alte);
    }
    if (QByteArray(g.Coloana) == "F_ASIGURARE")
        aranjeazaAsigurarea(a.Index == 1);
}

// Fills both tabs from the model and expects FacModificarileInitiale to be set by the caller;
// without it the checkboxes and aranjeazaLocuinta would write back into the model. Within section
// F the radio groups come first, because loading them resets fields that are filled afterwards.
void TFrameDate_DatePersonale::incarcaSectiunileGF()
{
    auto &info = *Persoana_InFisaPersonala->InfoPersoana;
    RandBaza &G = *info.PERSOANE_G;
    for (const Bifa &x : BifeG())
        static_cast<QCheckBox *>(Control(QLatin1String(x.Control)))->setChecked(Intreg(G, ColoanaG(QLatin1String(x.Coloana))) == 1);
    for (int n = 1; n <= Cantitati().size(); ++n) {
        const QString nume = QStringLiteral("G2_%1").arg(n);
        const Currency v = G.*ColoanaG(nume).Bani;
        auto *e = static_cast<TKebNumEdit *>(Control(nume));
        if (v == Currency())
            e->SetText(QString());
        else
            e->SetAsCurrency(v);
    }

    RandBaza &F = *info.PERSOANE_F;
    // Collected over all groups, so that the clerk gets one message, shown after every control has
    // been filled.
    QStringList necunoscute;
    for (const GrupRadio &g : GrupuriRadio()) {
        const int cod = Intreg(F, ColoanaF(QLatin1String(g.Coloana)));
        // a code the frame cannot show leaves its group without a choice and the model as stored
        if (!g.Citeste(cod).Cunoscut)
            necunoscute << g.MesajNecunoscut(cod);
        incarcaGrupRadio(g);
    }
    // Code 2 is the insured answer and belongs to the second button, the one for which
    // aranjeazaAsigurarea shows the fields. These values are loaded after incarcaGrupRadio, which
    // has just blanked them; without insurance they stay blank.
    const bool asigurare = Intreg(F, ColoanaF(QStringLiteral("F_ASIGURARE"))) == 2;
    for (const CampText &t : CampuriTextF())
        if (asigurare || QByteArray(t.Grup) != "RzGroupBoxFAsigurare")
            seteazaText(QLatin1String(t.Control), F.*ColoanaF(QLatin1String(t.Coloana)).Text);
    if (asigurare)
        for (const auto &d : DateAsigurare) {
            const TDateTime z = F.*ColoanaF(QLatin1String(d[2])).Moment;
            static_cast<QDateEdit *>(Control(QLatin1String(d[0])))->setDate(z.Days() > 0 ? z.ToDate() : ZiuaZero);
        }

    for (size_t i = 0; i < FeluriLocuinta().size(); ++i) {
        const FelLocuinta &f = FeluriLocuinta()[i];
        // Any positive value counts as ticked here, while the single checkboxes below need exactly
        // 1.
        const bool are = Intreg(F, ColoanaF(QLatin1String(f.Coloana))) > 0;
        static_cast<QCheckBox *>(Control(QLatin1String(f.Bifa)))->setChecked(are);
        // Called directly because setChecked sends no signal when the state does not change. With
        // the flag unset it would also replace a stored value such as 2 by 1.
        aranjeazaLocuinta(int(i), are);
        auto *camere = static_cast<TKebNumEdit *>(Control(f.Camere()));
        auto *suprafata = static_cast<TKebNumEdit *>(Control(f.Suprafata()));
        const int nrCamere = Intreg(F, ColoanaF(QLatin1String(f.Coloana) + QStringLiteral("_CAMERE")));
        if (are) {
            // a rooms count never given (NULL) shows empty
            if (nrCamere >= 0)
                camere->SetFaraZecimale(nrCamere);
            else
                camere->SetText(QString());
            suprafata->SetAsCurrency(F.*ColoanaF(QLatin1String(f.Coloana) + QStringLiteral("_SUPRAFATA")).Bani);
        } else {
            camere->SetText(QString());
            suprafata->SetText(QString());
        }
    }
    for (const Bifa &x : BifeF()) {
        const bool bifat = Intreg(F, ColoanaF(QLatin1String(x.Coloana))) == 1;
        auto *b = static_cast<QCheckBox *>(Control(QLatin1String(x.Control)));
        b->setChecked(bifat);
        // Folding is repeated here for the same reason: an unchanged checkbox would not run its
        // handler.
        if (QByteArray(x.Control) == "FNuAreLocuinta")
            pliazaGrupurile(bifat);
    }
    if (!necunoscute.isEmpty())
        MessageDlg(necunoscute.join(QStringLiteral("\r\n\r\n")), TipMesaj::Avertisment, {ButonMesaj::Ok});
}
