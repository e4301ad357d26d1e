/*
 * Builds the person-data frame from the field tables of CampuriDatePersonale, loads a case model
 * into its controls and writes the clerk's edits back as they are made. construieste creates the
 * groups and controls, and leaga ties each control's change signal to campSchimbat or to a handler
 * of its own. InitializareFrame must supply a model before an edit can be stored. While
 * FacModificarileInitiale is raised, handlers store nothing, which lets the frame fill its own
 * controls. Detail rows appear, vanish and are emptied with the selector they hang on. The list
 * views are made here, while their contents and buttons belong to TListeDatePersonale.
 */
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/EConvertError.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/frame/CampuriDatePersonale.h"
#include "personfile/frame/ui/ListeDatePersonale.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace CampuriDatePersonale;
using namespace UStructuriDate;
using UAsistentaInput::TPersoana_InFisaPersonala;

namespace {

// The empty date of the date edits: day 0 of the stored dates.
const QDate ZiuaZero(1899, 12, 30);

// Raises a flag for the length of a scope, also when the scope is left by an exception. It holds a
// reference, so the flag must outlive the object.
class Muteaza
{
public:
    explicit Muteaza(bool &f) : m_f(f), m_vechi(f) { m_f = true; }
    // Puts back the value found and not simply false: an inner Muteaza within an outer one leaves
    // the flag raised until the outer one ends.
    ~Muteaza() { m_f = m_vechi; }

private:
    bool &m_f;
    bool m_vechi;
};

// c.Text is itself a pointer to a member, and .* binds after the dot, so this reads as
// r.*(c.Text). The caller must pick the accessor that fits the column's type and pass the row the
// column belongs to.
QString &Text(RandBaza &r, const Coloana &c) { return r.*c.Text; }
int &Intreg(RandBaza &r, const Coloana &c) { return r.*c.Intreg; }

// The cached row, not the start-up copy: a county set after login shows at once, as the printed
// application shows it.
int IdJudetPrimarie()
{
    return Cache ? Cache->Configurari->CONFIGURARE.ID_JUDET : -1;
}

// The person list of a certificate tab above the legend of the certificates' three states.
QWidget *CuLegendaAdeverinte(QTreeView *persoane)
{
    // The layout makes w the parent of persoane, whatever parent it had. w itself has none until
    // the caller adds it to a layout.
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(persoane, 1);
    const struct
    {
        QColor culoare;
        const char *text;
    } legenda[] = {{Qt::black, "Adeverinta este in termen"},
                   {QColor(0x80, 0, 0), "Adv. expira in urmatoarele 7 zile"},
                   {Qt::red, "Persoana are adeverinta expirata"}};
    for (const auto &r : legenda) {
        auto *rand = new QHBoxLayout;
        auto *culoare = new QFrame(w);
        culoare->setFixedSize(12, 12);
        // A QFrame does not paint its palette's Window colour by itself; without this the small
        // square would show no colour.
        culoare->setAutoFillBackground(true);
        QPalette pal = culoare->palette();
        pal.setColor(QPalette::Window, r.culoare);
        culoare->setPalette(pal);
        rand->addWidget(culoare);
        rand->addWidget(new QLabel(QString::fromLatin1(r.text), w), 1);
        l->addLayout(rand);
    }
    return w;
}

// The object name is more than a label: construieste files the list's ListaVirtuala in m_liste
// under it. A null parent is allowed for a list that goes straight into a tab, which then becomes
// its owner.
QTreeView *ListaNoua(QWidget *parinte, const char *nume)
{
    auto *v = new QTreeView(parinte);
    v->setObjectName(QLatin1String(nume));
    v->setRootIsDecorated(false);
    return v;
}

// Adds a scrolling page to tab and hands back, through coloana, the layout that the page's
// contents go into. The tab owns the page.
QWidget *PaginaDerulata(QTabWidget *tab, const QString &titlu, QVBoxLayout *&coloana)
{
    auto *s = new QScrollArea;
    // Lets the contents follow the page's width; otherwise they would stay at their own size.
    s->setWidgetResizable(true);
    auto *w = new QWidget;
    coloana = new QVBoxLayout(w);
    s->setWidget(w);
    tab->addTab(s, titlu);
    return w;
}

} // namespace

TFrameDate_DatePersonale::TFrameDate_DatePersonale(QWidget *parent) : TFrameDate(parent)
{
    // Held for the whole constructor: building checks buttons and arranges rows while there is no
    // model yet for a handler to write to.
    Muteaza m(FacModificarileInitiale);
    setObjectName(QStringLiteral("FrameDate_DatePersonale"));
    construieste();
    // Made after construieste, because it is given the frame and works on widgets that must
    // already exist.
    Liste = new TListeDatePersonale(this);
    RzPageControl3->setCurrentIndex(0);
    RzPageControl4->setCurrentIndex(0);
    RzPageControl5->setCurrentIndex(0);
    RzBitBtn11->hide();
    StabilesteInaltimea();
    // Index -1 means an unanswered selector, so each detail row starts in the state it has without
    // an answer. aranjeazaB(0) does the same for section B and copes with the model still missing.
    for (const RandDetaliu &r : RanduriDetaliu())
        aranjeazaDetaliu(r, -1);
    aranjeazaB(0);
    RzRadioButton4->setChecked(true);
    // shown by the housing section when its legal regime is "other"
    Control(QStringLiteral("RzEdit3"))->hide();
    m_etichete.value(QStringLiteral("RzEdit3"))->hide();
    RzPageControl2->setCurrentIndex(0);
}

TFrameDate_DatePersonale::~TFrameDate_DatePersonale() = default;

QLineEdit *TFrameDate_DatePersonale::Edit(const QString &nume) const
{
    // Null when the control is of another kind, such as RzMemo1, which is a QPlainTextEdit.
    // Callers here use the result untested, so the name must be that of a real line edit; the same
    // goes for Combo.
    return qobject_cast<QLineEdit *>(Control(nume));
}

QComboBox *TFrameDate_DatePersonale::Combo(const QString &nume) const
{
    return qobject_cast<QComboBox *>(Control(nume));
}

void TFrameDate_DatePersonale::construieste()
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    l->addWidget(RzPageControl1);

    // The position in this list is the Tab number used by the field groups and also the index into
    // coloane, so an entry cannot be moved without changing both.
    const QStringList tab{"A 1 - 5", "B", "C1, C2", "In calutate de reprezentant al", "D 1 - 7", "E1", "F", "G",
                          "H", "I", "Adeverinte", "Lista persoanelor care muncesc", "Observatii suplimentare"};
    std::vector<QVBoxLayout *> coloane(tab.size(), nullptr);
    // Tab 4, section D, is passed over because it is no plain scrolling page. E1 therefore stands
    // at position 4 until insertTab(4) below pushes it and those after it back to their numbers.
    for (int i = 0; i < tab.size(); ++i)
        if (i != 4)
            PaginaDerulata(RzPageControl1, tab[i], coloane[size_t(i)]);

    // D: family type, then the partner and the dependants
    {
        auto *p = new QWidget;
        auto *v = new QVBoxLayout(p);
        auto *tip = new QGroupBox(QStringLiteral("   Membrii familiei   "), p);
        tip->setObjectName(QStringLiteral("RzGroupBoxTipFamilie"));
        auto *h = new QHBoxLayout(tip);
        // The four buttons share tip as their parent, which is what makes them exclude one
        // another.
        auto radio = [&](const char *nume, const char *text) {
            auto *r = new QRadioButton(QString::fromUtf8(text), tip);
            r->setObjectName(QLatin1String(nume));
            h->addWidget(r);
            return r;
        };
        RzRadioButton4 = radio("RzRadioButton4", "Titularul este singur");
        RzRadioButton5 = radio("RzRadioButton5", "Titularul are partener(a)");
        RzRadioButton6 = radio("RzRadioButton6", "Doar persoana in intretinere");
        RzRadioButton7 = radio("RzRadioButton7", "Partener si persoane in intretinere");
        v->addWidget(tip);
        GrupFamilie = new QGroupBox(QStringLiteral("   Informatii despre componenta familiei (persoane adulte)   "), p);
        GrupFamilie->setObjectName(QStringLiteral("RzGroupBox1"));
        auto *gv = new QVBoxLayout(GrupFamilie);
        RzPageControl3 = new QTabWidget(GrupFamilie);
        RzPageControl3->setObjectName(QStringLiteral("RzPageControl3"));
        gv->addWidget(RzPageControl3);
        v->addWidget(GrupFamilie, 1);
        // Takes the place of section D in coloane, so groups with Tab 4 land on the partner's page
        // and not on the D page around it.
        PaginaDerulata(RzPageControl3, QStringLiteral("Partenerul persoanei indreptatite"), coloane[4]);
        auto *alte = new QWidget;
        auto *av = new QVBoxLayout(alte);
        VT_AltePersoane = ListaNoua(alte, "VT_AltePersoane");
        av->addWidget(VT_AltePersoane);
        // The order matters: the partner is page 0 and the dependants page 1, and both
        // schimbaForma and aranjeazaFamilia address them by these numbers.
        RzPageControl3->addTab(alte, QStringLiteral("Alte persoane in intretinere"));
        RzPageControl1->insertTab(4, p, tab[4]);
    }

    // the field groups, stacked from the top of their tab
    for (const auto &g : Grupuri()) {
        // All entries of coloane are filled by now, including number 4, so a group may name any of
        // the tabs.
        auto *box = new QGroupBox(g.Titlu, coloane[size_t(g.Tab)]->parentWidget());
        box->setObjectName(QLatin1String(g.Nume));
        m_grupuri.insert(QLatin1String(g.Nume), box);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(8, 2, 8, 2);
        grid->setVerticalSpacing(2);
        // the edits share the section's width, the first of a row (a name, the account holder) the most,
        // so that a long value shows whole
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(3, 1);
        grid->setColumnStretch(5, 1);
        const bool strainatate = QByteArray(g.Nume).endsWith("Strainatate");
        // an account's holder, number and bank each need a long line
        const bool unulPeRand = QByteArray(g.Nume) == "RzGroupBoxI";
        // A grid row holds three pairs of label and control. Pair col uses grid columns col * 2
        // and col * 2 + 1: the third pair, col 2, goes to columns 4 and 5, after which col returns
        // to 0 and the row advances. In the "Strainatate" groups row 0 is kept for the NU and DA
        // buttons.
        int rand = strainatate ? 1 : 0, col = 0;
        // The whole field table is walked for each group, so fields appear in the order of the
        // table.
        for (const Camp &c : Campuri()) {
            if (qstrcmp(c.Grup, g.Nume) != 0)
                continue;
            QWidget *w = creeazaControl(c, box);
            if (c.Tip == Fel::Bifa) {   // the box carries its own caption
                // Takes both columns of its pair. It gets no QLabel and so has no entry in
                // m_etichete.
                grid->addWidget(w, rand, col * 2, 1, 2);
                if (++col == 3) {
                    col = 0;
                    ++rand;
                }
                continue;
            }
            if (c.Titlu.isEmpty()) {
                // A control without a caption spans all six columns. If the current row already
                // holds something, it starts a new one; the row is then closed behind it.
                if (col > 0)
                    ++rand;
                grid->addWidget(w, rand++, 0, 1, 6);
                col = 0;
                continue;
            }
            auto *e = new QLabel(c.Titlu, box);
            e->setObjectName(c.Eticheta ? QLatin1String(c.Eticheta) : QStringLiteral("Label_") + QLatin1String(c.Control));
            // Filed under the control's name and not the label's own, so that hiding a control
            // finds its label.
            m_etichete.insert(QLatin1String(c.Control), e);
            grid->addWidget(e, rand, col * 2);
            if (unulPeRand && col == 0 && c.Tip == Fel::Text) {
                // Spans columns 1 to 5 and ends the row, so col stays at 0 and the next field
                // starts a new line.
                grid->addWidget(w, rand++, 1, 1, 5);
                continue;
            }
            grid->addWidget(w, rand, col * 2 + 1);
            if (++col == 3) {
                col = 0;
                ++rand;
            }
        }
        if (strainatate) {
            auto *nu = new QRadioButton(QStringLiteral("NU"), box);
            auto *da = new QRadioButton(QStringLiteral("DA"), box);
            // The group keeps the two exclusive, and alegeRaspuns later reaches it through
            // nu->group() to show neither as checked.
            auto *grup = new QButtonGroup(box);
            grup->addButton(nu);
            grup->addButton(da);
            grid->addWidget(nu, 0, 0);
            grid->addWidget(da, 0, 1);
            // Tab 4 is the partner's section, so the same code gives the partner buttons 10 and 11
            // and the applicant buttons 8 and 9.
            const bool partener = g.Tab == 4;
            nu->setObjectName(partener ? QStringLiteral("RzRadioButton10") : QStringLiteral("RzRadioButton8"));
            da->setObjectName(partener ? QStringLiteral("RzRadioButton11") : QStringLiteral("RzRadioButton9"));
            (partener ? RzRadioButton10 : RzRadioButton8) = nu;
            (partener ? RzRadioButton11 : RzRadioButton9) = da;
            // the button the clerk checks writes its answer: with none checked (never answered) either may be
            // the first
            for (auto [buton, valoare] : {std::pair{nu, 0}, std::pair{da, 1}})
                connect(buton, &QRadioButton::toggled, this, [this, partener, valoare = valoare](bool bifat) {
                    // Runs before the check below, so the layout follows the buttons during
                    // loading too, when nothing may be stored.
                    aranjeazaStrainatate(partener);
                    // Moving from NU to DA fires toggled twice, once for each button. Skipping the
                    // one that became unchecked stores the answer once and notifies the host once.
                    if (FacModificarileInitiale || !bifat)
                        return;
                    auto &m = *Persoana_InFisaPersonala;
                    (partener ? m.InfoPersoana->PERSOANE_D->A_LUCRAT_IN_AFARA_TARII
                              : m.Persoana->A_LUCRAT_IN_AFARA_TARII) = valoare;
                    anunta();
                });
        }
        coloane[size_t(g.Tab)]->addWidget(box);
    }

    // the lists, whose contents the household pages give
    auto liste = [&](int t) {
        auto *w = coloane[size_t(t)]->parentWidget();
        return w;
    };
    VTCopii = ListaNoua(liste(5), "VTCopii");
    coloane[5]->addWidget(VTCopii, 1);
    RzPageControl4 = new QTabWidget;
    RzPageControl4->setObjectName(QStringLiteral("RzPageControl4"));
    RzPageControl5 = new QTabWidget;
    RzPageControl5->setObjectName(QStringLiteral("RzPageControl5"));
    auto *finante = new QWidget;
    auto *fv = new QHBoxLayout(finante);
    VT_PersoanePtAdeverinteFinante = ListaNoua(finante, "VT_PersoanePtAdeverinteFinante");
    VTAdeverinteFinante = ListaNoua(finante, "VTAdeverinteFinante");
    fv->addWidget(CuLegendaAdeverinte(VT_PersoanePtAdeverinteFinante));
    fv->addWidget(VTAdeverinteFinante);
    RzPageControl4->addTab(finante, QStringLiteral("Adeverinte de la administratia financiara"));
    // The labour-office page is itself a tab set: RzPageControl5 sits inside RzPageControl4 and
    // holds certificates, refusals and employments side by side.
    RzPageControl4->addTab(RzPageControl5, QStringLiteral("Adeverinte de la fortele de munca"));
    auto *fm = new QWidget;
    auto *fmv = new QHBoxLayout(fm);
    VT_PersoanePtAdeverinteForteleDeMunca = ListaNoua(fm, "VT_PersoanePtAdeverinteForteleDeMunca");
    VTAdeverinteForteleDeMunca = ListaNoua(fm, "VTAdeverinteForteleDeMunca");
    fmv->addWidget(CuLegendaAdeverinte(VT_PersoanePtAdeverinteForteleDeMunca));
    fmv->addWidget(VTAdeverinteForteleDeMunca);
    RzPageControl5->addTab(fm, QStringLiteral("Adeverinte"));
    // The tuples carry the addresses of the frame's own members, so the loop assigns them. The
    // lists are made without a parent, which addTab then supplies.
    for (auto [v, nume, titlu] : {std::tuple{&VTRefuzLocDeMunca, "VTRefuzLocDeMunca", "Refuz loc de munca"},
                                  std::tuple{&VTAngajari, "VTAngajari", "Angajari"},
                                  std::tuple{&VTRefuzCurs, "VTRefuzCurs", "Refuz curs"}}) {
        *v = ListaNoua(nullptr, nume);
        RzPageControl5->addTab(*v, QString::fromUtf8(titlu));
    }
    coloane[10]->addWidget(RzPageControl4, 1);
    VT_ListaMersoaleCareMuncesc = ListaNoua(liste(11), "VT_ListaMersoaleCareMuncesc");
    coloane[11]->addWidget(VT_ListaMersoaleCareMuncesc, 1);

    // A list must have an entry here to get its columns and its ListaVirtuala; the loop that
    // follows this one relies on each view having a model.
    const std::pair<QTreeView *, QStringList> coloaneListe[] = {
        {VTCopii, {"Nume", "Prenume", "CNP"}},
        {VT_AltePersoane, {"Nume si prenume", "CNP", "Gradul de rudenie"}},
        {VT_ListaMersoaleCareMuncesc, {"Nume si prenume", "Statut", "Apt de munca", "Munceste"}},
        {VT_PersoanePtAdeverinteFinante, {"Tip", "Persoana"}},
        {VT_PersoanePtAdeverinteForteleDeMunca, {"Tip", "Persoana"}},
        {VTAdeverinteFinante, {"Data eliberarii", "Serie", "Numar", "Emisa de"}},
        {VTAdeverinteForteleDeMunca, {"Data emiterii", "Serie", "Numar", "Emisa de"}},
        {VTRefuzLocDeMunca, {"Refuz inregistrat la data"}},
        {VTAngajari, {"Refuz inregistrat la data"}},
        {VTRefuzCurs, {"Refuz inregistrat la data"}},
    };
    for (const auto &[v, titluri] : coloaneListe) {
        auto *lv = new ListaVirtuala(v);
        lv->SeteazaColoane(titluri);
        lv->Populeaza(0);
        // The widths are worked out in ajusteazaLista, and a last column stretched by the header
        // would override them.
        v->header()->setStretchLastSection(false);
        m_liste.insert(v->objectName(), lv);
    }
    // Each list is watched for Show and Resize through eventFilter and for new rows through
    // modelReset. A list added to the frame has to be entered here, in AjusteazaLatimi and in
    // ajusteazaLista.
    for (QTreeView *v : {VTCopii, VT_PersoanePtAdeverinteFinante, VTAdeverinteFinante,
                         VT_PersoanePtAdeverinteForteleDeMunca, VTAdeverinteForteleDeMunca, VT_AltePersoane,
                         VT_ListaMersoaleCareMuncesc, VTRefuzLocDeMunca, VTAngajari, VTRefuzCurs}) {
        v->installEventFilter(this);
        // what a column needs changes with the rows it shows
        connect(v->model(), &QAbstractItemModel::modelReset, this, [this, v] { ajusteazaLista(v); });
    }

    construiesteSectiuneaF(coloane[6]);
    construiesteSectiuneaG(coloane[7]);
    construiesteSectiuneaH(coloane[8]);

    // The stretch keeps the groups at the top of their page. Pages 5, 10 and 11 go without it
    // because their list or tab set was added with a stretch of its own and should take all the
    // height.
    for (size_t i = 0; i < coloane.size(); ++i)
        if (coloane[i] && i != 5 && i != 8 && i != 10 && i != 11 && i != 12)
            coloane[i]->addStretch();
}

QWidget *TFrameDate_DatePersonale::creeazaControl(const Camp &c, QWidget *parinte)
{
    const QString nume = QLatin1String(c.Control);
    // Stays null if a field type has no case below, and the lines after the switch use it
    // untested. A new Fel value therefore needs a case here as well as in campSchimbat and
    // incarcaCamp.
    QWidget *w = nullptr;
    switch (c.Tip) {
    case Fel::Text:
    case Fel::IntregText:
        // The notes are the one multi-line text. QPlainTextEdit has no length limit of its own, so
        // campSchimbat cuts the text to Latime instead.
        if (nume == QLatin1String("RzMemo1")) {
            auto *m = new QPlainTextEdit(parinte);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setMinimumHeight(400);
            w = m;
        } else {
            auto *e = new QLineEdit(parinte);
            // A Latime of 0 sets no limit of its own; the length of the database column is passed
            // on in either case.
            if (c.Latime > 0)
                e->setMaxLength(c.Latime);
            LimiteazaLa(e, LungimiColoane::Lungime(Tabela(c.Sursa), c.Coloana.Nume));
            w = e;
        }
        break;
    case Fel::TextElement:
    case Fel::Index:
    case Fel::DaNu:
    case Fel::Id:
    case Fel::Adresa: {
        auto *b = new QComboBox(parinte);
        b->addItems(Elemente(nume));
        w = b;
        break;
    }
    case Fel::Bifa:
        w = new QCheckBox(c.Titlu, parinte);
        break;
    case Fel::Data: {
        auto *d = new QDateEdit(parinte);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // Qt shows the special text in place of the minimum date. With ZiuaZero as the minimum, an
        // empty date looks blank. The text is a space because an empty one would switch this
        // feature off.
        d->setMinimumDate(ZiuaZero);
        d->setSpecialValueText(QStringLiteral(" "));
        d->setCalendarPopup(true);
        d->setDate(ZiuaZero);
        w = d;
        break;
    }
    }
    w->setObjectName(nume);
    m_controale.insert(nume, w);
    // Connected last, so that filling the combo box, which makes its first item current, and
    // setting the empty date reach no handler.
    leaga(c, w);
    return w;
}

void TFrameDate_DatePersonale::leaga(const Camp &c, QWidget *w)
{
    const QString nume = QLatin1String(c.Control);
    // The lambdas keep this address as long as the widget lives, so the Camp must outlive the
    // frame; a temporary must not be passed in.
    const Camp *camp = &c;
    // Handlers run inside AfiseazaErorile because some can throw, as the conversion in
    // D2CodPostalChange may, and an exception must not escape through a Qt signal.
    auto ruleaza = [](auto f) { AfiseazaErorile(f); };
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (nume == QLatin1String("A1Nume") || nume == QLatin1String("A1Prenume"))
            connect(e, &QLineEdit::textChanged, this, [=, this] { ruleaza([=, this] { campSchimbat(*camp); }); });
        else if (nume == QLatin1String("D1Nume"))
            connect(e, &QLineEdit::textChanged, this, [=, this] { ruleaza([this] { D1NumeChange(true); }); });
        else if (nume == QLatin1String("D1Prenume"))
            connect(e, &QLineEdit::textChanged, this, [=, this] { ruleaza([this] { D1NumeChange(false); }); });
        else if (c.Tip == Fel::IntregText)
            connect(e, &QLineEdit::textChanged, this, [=, this] { ruleaza([this] { D2CodPostalChange(); }); });
        else
            connect(e, &QLineEdit::textChanged, this, [=, this] { ruleaza([=, this] { campSchimbat(*camp); }); });
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        connect(m, &QPlainTextEdit::textChanged, this, [=, this] { ruleaza([=, this] { campSchimbat(*camp); }); });
    } else if (auto *b = qobject_cast<QComboBox *>(w)) {
        // Exactly one branch fills f. The boxes with a handler of their own are tested first:
        // A6Cetatenie has a detail row too, and the general test for detail rows would otherwise
        // take it.
        std::function<void()> f;
        if (nume == QLatin1String("A2Localitate"))
            f = [this] { A2LocalitateChange(); };
        else if (nume == QLatin1String("A2Strada"))
            f = [this] { A2StradaChange(); };
        else if (nume == QLatin1String("A6Cetatenie"))
            f = [this] { A6CetatenieChange(); };
        else if (nume == QLatin1String("BBeneficiazaDeAltaAsistenta"))
            f = [this] { BBeneficiazaDeAltaAsistentaChange(); };
        else if (CautaRandDetaliu(nume))
            f = [=, this] { selectorSchimbat(*camp); };
        else
            f = [=, this] { campSchimbat(*camp); };
        connect(b, &QComboBox::currentIndexChanged, this, [=] { AfiseazaErorile(f); });
    } else if (auto *x = qobject_cast<QCheckBox *>(w)) {
        connect(x, &QCheckBox::toggled, this, [=, this] { ruleaza([=, this] { campSchimbat(*camp); }); });
    } else if (auto *d = qobject_cast<QDateEdit *>(w)) {
        connect(d, &QDateEdit::dateChanged, this, [=, this] { ruleaza([=, this] { campSchimbat(*camp); }); });
    }
}

void TFrameDate_DatePersonale::anunta()
{
    if (AmSchimbatCeva)
        AmSchimbatCeva(this);
}

// ---- handlers

void TFrameDate_DatePersonale::campSchimbat(const Camp &c)
{
    // Controls being filled by the frame also fire their change signals. Without this check a load
    // would write values back and announce a change, and construction would dereference a missing
    // model.
    if (FacModificarileInitiale)
        return;
    QWidget *w = Control(QLatin1String(c.Control));
    // c.Sursa tells which of the model's rows the field lives in, and c.Coloana which column of
    // it.
    RandBaza &r = RandModel(*Persoana_InFisaPersonala, c.Sursa);
    switch (c.Tip) {
    case Fel::Text:
        if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            // Setting the shortened text fires textChanged again, and that nested call does the
            // storing. With Latime 5 and "abcdefg" typed, the nested call stores "abcde"; the
            // return spares a second store and notification.
            if (c.Latime > 0 && m->toPlainText().size() > c.Latime) {
                m->setPlainText(m->toPlainText().left(c.Latime));   // stores through its own change
                return;
            }
            Text(r, c.Coloana) = m->toPlainText();
        } else {
            // The static casts here rest on creeazaControl, which picks the widget's class from
            // the same Tip.
            Text(r, c.Coloana) = static_cast<QLineEdit *>(w)->text();
        }
        break;
    case Fel::TextElement: Text(r, c.Coloana) = static_cast<QComboBox *>(w)->currentText(); break;
    case Fel::Index: Intreg(r, c.Coloana) = static_cast<QComboBox *>(w)->currentIndex(); break;
    case Fel::DaNu:
        // IndexDa is the list position that means yes. If it is 1, index 1 stores "D", while 0, 2
        // and -1 all store "N".
        Text(r, c.Coloana) = static_cast<QComboBox *>(w)->currentIndex() == c.IndexDa ? QStringLiteral("D")
                                                                                      : QStringLiteral("N");
        break;
    case Fel::Bifa:
        Text(r, c.Coloana) = static_cast<QCheckBox *>(w)->isChecked() ? QStringLiteral("D") : QStringLiteral("N");
        break;
    case Fel::Data: {
        const QDate z = static_cast<QDateEdit *>(w)->date();
        // ZiuaZero is the blank of the edit and becomes an empty TDateTime. The next day,
        // 31.12.1899, is the first that counts as a date, in step with the Days() > 0 test of
        // incarcaCamp.
        r.*c.Coloana.Moment = z <= ZiuaZero ? TDateTime() : TDateTime::FromDate(z);
        break;
    }
    case Fel::Id:
        // A field without a column name has nowhere to be stored. For the others the id comes from
        // the item's data; index 0 is the prompt and gives -1, as does an item without data.
        if (!c.Coloana.Nume.isEmpty()) {
            auto *b = static_cast<QComboBox *>(w);
            const QVariant id = b->currentData();
            Intreg(r, c.Coloana) = id.isValid() && b->currentIndex() > 0 ? id.toInt() : -1;
        }
        break;
    // IntregText is stored by D2CodPostalChange, and for Adresa nothing is stored at this point.
    case Fel::IntregText:
    case Fel::Adresa: break;
    }
    // The applicant is also a line of the household, so a change to either name is carried over
    // there, after the column itself has been stored.
    if (QLatin1String(c.Control) == QLatin1String("A1Nume") || QLatin1String(c.Control) == QLatin1String("A1Prenume"))
        A1NumeChange();
    anunta();
}

void TFrameDate_DatePersonale::A1NumeChange()
{
    // Has no loading check of its own and relies on the one in campSchimbat, its caller. Both
    // names are passed, whichever was edited.
    Persoana_InFisaPersonala->InfoPersoana->ComponentaFamilie.ModificaInfoTitular(Edit(QStringLiteral("A1Nume"))->text(),
                                                                                 Edit(QStringLiteral("A1Prenume"))->text());
}

void TFrameDate_DatePersonale::D1NumeChange(bool cuVenituri)
{
    if (FacModificarileInitiale)
        return;
    auto &info = *Persoana_InFisaPersonala->InfoPersoana;
    // Both names are read from the edits, whichever one changed, and then passed to the household
    // list, so that the partner's line there stays in step with PERSOANE_D.
    info.PERSOANE_D->D1_NUME = Edit(QStringLiteral("D1Nume"))->text();
    info.PERSOANE_D->D1_PRENUME = Edit(QStringLiteral("D1Prenume"))->text();
    info.ComponentaFamilie.ModificaInfoPartener(info.PERSOANE_D->D1_NUME, info.PERSOANE_D->D1_PRENUME, info.PERSOANE_D);
    if (cuVenituri)
        AfiseazaVenituriTotale();
    anunta();
}

void TFrameDate_DatePersonale::D2CodPostalChange()
{
    if (FacModificarileInitiale)
        return;
    // An empty edit is stored as -1, which incarcaCamp shows as an empty edit again.
    const QString t = Edit(QStringLiteral("D2CodPostal"))->text();
    const int v = t.isEmpty() ? -1 : StrToIntStrict(t);   // a refused text keeps the stored code
    Persoana_InFisaPersonala->InfoPersoana->PERSOANE_D->D2_COD_POSTAL = v;
    anunta();
}

void TFrameDate_DatePersonale::selectorSchimbat(const Camp &c)
{
    // Never null here, because leaga connects this handler only to boxes for which
    // CautaRandDetaliu found a row.
    const RandDetaliu *r = CautaRandDetaliu(QLatin1String(c.Control));
    const int i = Combo(QLatin1String(c.Control))->currentIndex();
    aranjeazaDetaliu(*r, i);
    // The country starts out empty each time its row is opened by the clerk. A stored country is
    // not lost on loading, since the load sets the selector with its signals blocked and never
    // comes through here.
    if (QLatin1String(c.Control) == QLatin1String("C2LucreazaInAfaraTarii") && r->Arata(i))
        seteazaText(QStringLiteral("C2AltaTara"), QString());
    campSchimbat(c);
}

void TFrameDate_DatePersonale::A6CetatenieChange()
{
    const int i = Combo(QStringLiteral("A6Cetatenie"))->currentIndex();
    aranjeazaDetaliu(*CautaRandDetaliu(QStringLiteral("A6Cetatenie")), i);
    if (FacModificarileInitiale)
        return;
    // One choice fills two columns, Romanian and UE. Index 1 gives "D" and "N", index 2 gives "N"
    // and "D", index 3 gives "N" for both, and the prompt at 0 leaves both empty.
    TPERSOANE &p = *Persoana_InFisaPersonala->Persoana;
    // the prompt is no answer, not "Non UE"
    p.A_CETATENIE_ROMANA = i <= 0 ? QString() : i == 1 ? QStringLiteral("D") : QStringLiteral("N");
    p.A_CETATENIE_UE = i <= 0 ? QString() : i == 2 ? QStringLiteral("D") : QStringLiteral("N");
    anunta();
}

void TFrameDate_DatePersonale::BBeneficiazaDeAltaAsistentaChange()
{
    if (FacModificarileInitiale)
        return;
    const int i = Combo(QStringLiteral("BBeneficiazaDeAltaAsistenta"))->currentIndex();
    // Leaving index 3 makes aranjeazaB empty the country, and hiding a checked box unchecks it;
    // both changes reach the model through the controls' own handlers.
    aranjeazaB(i);
    Persoana_InFisaPersonala->InfoPersoana->PERSOANE_B->BENEFICIAZA_DE_ALTA_ASISTENTA = i;
    anunta();
}

void TFrameDate_DatePersonale::A2LocalitateChange()
{
    QComboBox *b = Combo(QStringLiteral("A2Localitate"));
    // Item 0 is the prompt, so only a later item carries an id; -1 means that no locality is
    // chosen.
    const int id = b->currentIndex() > 0 ? b->currentData().toInt() : -1;
    if (id != -1) {
        PopuleazaStrazi(id, -1);
    } else {
        PopuleazaStrazi(-1, -1);
        PopuleazaCoduriPostale(-1, -1);
    }
    if (FacModificarileInitiale)
        return;
    Persoana_InFisaPersonala->Persoana->ID_LOCALITATE = id;
    anunta();
}

void TFrameDate_DatePersonale::A2StradaChange()
{
    QComboBox *b = Combo(QStringLiteral("A2Strada"));
    const int id = b->currentIndex() > 0 ? b->currentData().toInt() : -1;
    if (!FacModificarileInitiale)
        Persoana_InFisaPersonala->Persoana->ID_STRADA = id;
    // Refills the codes for this street with none selected. With -1 the box falls back to the
    // single line asking for a street.
    PopuleazaCoduriPostale(id, -1);
    if (!FacModificarileInitiale)
        anunta();
}

// ---- layout of the detail rows

void TFrameDate_DatePersonale::aranjeazaDetaliu(const RandDetaliu &r, int index)
{
    // The row itself decides from the selector's index whether its details show. Controls and
    // labels are then switched together.
    const bool arata = r.Arata(index);
    for (const QString &c : r.Controale) {
        Control(c)->setVisible(arata);
        // Not each control has a label: check boxes and fields without a caption have none, and
        // value() then gives null.
        if (QLabel *e = m_etichete.value(c))
            e->setVisible(arata);
    }
    // An InaltimeAfisat of 0 leaves the group's height alone. Otherwise the group that holds the
    // selector is fixed to one of two heights, so the rows must fit the shown one.
    if (r.InaltimeAfisat > 0)
        Grup(QLatin1String(CautaCamp(QLatin1String(r.Selector))->Grup))
            ->setFixedHeight(arata ? r.InaltimeAfisat : r.InaltimeAscuns);
    // Outside loading, this empties the model as well: seteazaText fires the edit's change signal
    // and campSchimbat stores the empty text. During loading only the screen is affected.
    if (!arata)
        for (const QString &c : r.GolitLaAscundere)
            seteazaText(c, QString());
}

void TFrameDate_DatePersonale::aranjeazaB(int index)
{
    QGroupBox *g = Grup(QStringLiteral("RzGroupBoxB"));
    // Index 3 shows the country and the three boxes at height 91, index 2 the boxes alone at 67,
    // and other answers hide both at 43.
    const bool tara = index == 3;
    const bool bife = index == 2 || index == 3;
    Control(QStringLiteral("BAltaTara"))->setVisible(tara);
    m_etichete.value(QStringLiteral("BAltaTara"))->setVisible(tara);
    // Hiding the country empties it, in the model too when the frame is not loading. Showing it
    // fetches the text from the model, or nothing while there is no model.
    if (!tara)
        seteazaText(QStringLiteral("BAltaTara"), QString());
    else
        seteazaText(QStringLiteral("BAltaTara"),
                    Persoana_InFisaPersonala ? Persoana_InFisaPersonala->InfoPersoana->PERSOANE_B->BENEFICIAZA_DE_ALTA_AS_TARA
                                             : QString());
    g->setFixedHeight(tara ? 91 : bife ? 67 : 43);
    // The constructor calls this before a model exists, so b may be null; the value pointers below
    // are then null and the boxes end up unchecked.
    const TPERSOANE_B *b = Persoana_InFisaPersonala ? Persoana_InFisaPersonala->InfoPersoana->PERSOANE_B.get() : nullptr;
    const std::pair<const char *, const QString *> bifeB[] = {
        {"RzCheckBox2", b ? &b->B_AJUTOR_SOCIAL : nullptr},
        {"RzCheckBox3", b ? &b->B_ASF : nullptr},
        {"RzCheckBox4", b ? &b->B_AJUTOR_INCALZIRE : nullptr}};
    for (const auto &[nume, valoare] : bifeB) {
        // The values are read through pointers, not copies, at the moment each box is set.
        auto *x = static_cast<QCheckBox *>(Control(QLatin1String(nume)));
        x->setVisible(bife);
        // unchecking a box that was checked stores "N" through its own handler
        x->setChecked(bife && valoare && *valoare == QLatin1String("D"));
    }
}

void TFrameDate_DatePersonale::aranjeazaFamilia(const QString &tip)
{
    // Comes out as 0, the partner's page; the dependants are page 1.
    const int partener = RzPageControl3->indexOf(RzPageControl3->widget(0));
    // tip is the household shape as text, "1" being the applicant alone. Then no partner data is
    // loaded and section D is only emptied on the screen.
    if (tip == QLatin1String("1")) {
        RzRadioButton4->setChecked(true);
        GrupFamilie->hide();
        golesteSectiuneaD();
        return;
    }
    QRadioButton *b = tip == QLatin1String("2") ? RzRadioButton5
                      : tip == QLatin1String("3") ? RzRadioButton6
                      : tip == QLatin1String("4") ? RzRadioButton7
                                                  : nullptr;
    // A value other than "1" to "4" changes nothing, so the arrangement stays as it was.
    if (!b)
        return;
    b->setChecked(true);
    GrupFamilie->show();
    // Shape "3" has no partner and opens on the dependants, shape "2" has no dependants, and "4"
    // shows both pages.
    RzPageControl3->setTabVisible(partener, tip != QLatin1String("3"));
    RzPageControl3->setTabVisible(1, tip != QLatin1String("2"));
    RzPageControl3->setCurrentIndex(tip == QLatin1String("3") ? 1 : 0);
    incarcaSectiuneaD();
}

// ---- loading

void TFrameDate_DatePersonale::alegeFaraSemnal(QComboBox *box, int index)
{
    // With signals blocked, neither the model is written nor a detail row rearranged. A caller
    // that sets a selector this way has to arrange its details itself.
    QSignalBlocker b(box);
    box->setCurrentIndex(index);
}

void TFrameDate_DatePersonale::alegeTipAct(QComboBox *box, const QString &tip)
{
    // the stored kind itself, an older one ("B.I.") too; none stored, none shown
    int i = tip.isEmpty() ? -1 : box->findText(tip);
    // A kind that the box does not offer is added at the end, at index count - 1. It stays in the
    // box, so a later load finds it there and does not add it twice.
    if (i < 0 && !tip.isEmpty()) {
        box->addItem(tip);
        i = box->count() - 1;
    }
    alegeFaraSemnal(box, i);
}

void TFrameDate_DatePersonale::alegeRaspuns(QRadioButton *nu, QRadioButton *da, int valoare)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted to
    // show no answer and restored afterwards. -1 checks neither button, 0 checks NU and 1 checks
    // DA.
    QButtonGroup *g = nu->group();
    if (valoare < 0 && g)
        g->setExclusive(false);
    nu->setChecked(valoare == 0);
    da->setChecked(valoare > 0);
    if (g)
        g->setExclusive(true);
}

void TFrameDate_DatePersonale::seteazaText(const QString &control, const QString &text)
{
    // Signals are not blocked here: unless the frame is loading, the new text is stored through
    // the edit's own handler. Controls that are neither kind of text edit are left alone.
    QWidget *w = Control(control);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(text);
}

void TFrameDate_DatePersonale::incarcaCamp(const Camp &c)
{
    // The reverse of campSchimbat. Texts, check boxes and dates are set with their signals on, so
    // it should run while FacModificarileInitiale is raised.
    QWidget *w = Control(QLatin1String(c.Control));
    RandBaza &r = RandModel(*Persoana_InFisaPersonala, c.Sursa);
    switch (c.Tip) {
    case Fel::Text: seteazaText(QLatin1String(c.Control), Text(r, c.Coloana)); break;
    case Fel::IntregText: {
        // -1 (and the 0 older databases hold) is no code: the edit stays empty
        const int v = Intreg(r, c.Coloana);
        seteazaText(QLatin1String(c.Control), v > 0 ? QString::number(v) : QString());
        break;
    }
    case Fel::TextElement: alegeTipAct(static_cast<QComboBox *>(w), Text(r, c.Coloana)); break;
    case Fel::Index:
        alegeFaraSemnal(static_cast<QComboBox *>(w), IndexAfisat(QLatin1String(c.Control), Intreg(r, c.Coloana)));
        break;
    case Fel::DaNu: alegeFaraSemnal(static_cast<QComboBox *>(w), IndexDaNu(c, Text(r, c.Coloana))); break;
    case Fel::Bifa: static_cast<QCheckBox *>(w)->setChecked(Text(r, c.Coloana) == QLatin1String("D")); break;
    case Fel::Data: {
        const TDateTime d = r.*c.Coloana.Moment;
        // Day 0 and earlier count as no date and show as the blank ZiuaZero.
        static_cast<QDateEdit *>(w)->setDate(d.Days() > 0 ? d.ToDate() : ZiuaZero);
        break;
    }
    case Fel::Id:
    case Fel::Adresa: break;
    }
    // A selector brings its detail row along. incarcaDetaliu calls back here for details that are
    // not plain text, so a row must not list its own selector among its Controale, or the two
    // would call each other endlessly.
    if (const RandDetaliu *d = CautaRandDetaliu(QLatin1String(c.Control)))
        incarcaDetaliu(*d, static_cast<QComboBox *>(w)->currentIndex());
}

void TFrameDate_DatePersonale::incarcaDetaliu(const RandDetaliu &d, int index)
{
    // Arranging comes first, because it empties texts when the row is hidden; the loop then fills
    // each detail from the model. Run it with the loading flag raised, or that emptying would be
    // stored.
    aranjeazaDetaliu(d, index);
    for (const QString &detaliu : d.Controale) {
        const Camp *dc = CautaCamp(detaliu);
        if (dc->Tip == Fel::Text)
            seteazaText(detaliu, d.Arata(index) ? Text(RandModel(*Persoana_InFisaPersonala, dc->Sursa), dc->Coloana)
                                                : QString());
        else
            incarcaCamp(*dc);
    }
}

void TFrameDate_DatePersonale::golesteSectiuneaD()
{
    // Clears the partner's texts and dates on the screen. The model keeps its values because the
    // load that leads here holds the loading flag.
    for (const Camp &c : Campuri()) {
        const QByteArray g(c.Grup);
        if (!g.startsWith("RzGroupBoxD1") && !g.startsWith("RzGroupBoxD2"))
            continue;
        const QString n = QLatin1String(c.Control);
        if (c.Tip == Fel::Text && n != QLatin1String("D2Localitate") && n != QLatin1String("D2Strada"))
            seteazaText(n, QString());
        else if (c.Tip == Fel::Data)
            static_cast<QDateEdit *>(Control(n))->setDate(ZiuaZero);
    }
    // the partner's document kind shows the one the model holds
    if (Persoana_InFisaPersonala)
        incarcaCamp(*CautaCamp(QStringLiteral("D1TipBuletin")));
    // Fixed heights fold the partner's groups. DesfasoaraSectiuneaD must lift those of D1, D2 and
    // D8 before a partner can be shown in them.
    Grup(QStringLiteral("RzGroupBoxD1"))->setFixedHeight(81);
    Grup(QStringLiteral("RzGroupBoxD2"))->setFixedHeight(125);
    for (const char *g : {"RzGroupBoxD3", "RzGroupBoxD4", "RzGroupBoxD5", "RzGroupBoxD6", "RzGroupBoxD7", "RzGroupBoxD8"})
        Grup(QLatin1String(g))->setFixedHeight(43);
    // The selectors keep showing the answers the model keeps, so that a partner added later prints
    // what the screen shows: "Nu" of D3 is an answer, so an unanswered D3 shows nothing; D4 to D7
    // show their prompt for no answer, D8 its "Nu" as the load does.
    for (const char *s : {"D3ResedintaAfara", "D4SituatiaScolara", "D5BeneficiazaDeAltaAsistenta",
                          "D6SituatiaProfesionala", "D7LucreazaInAfaraTarii"}) {
        const QString nume = QLatin1String(s);
        QComboBox *b = Combo(nume);
        const Camp &c = *CautaCamp(nume);
        const int v = Persoana_InFisaPersonala ? Intreg(RandModel(*Persoana_InFisaPersonala, c.Sursa), c.Coloana) : -1;
        // For D3, 0 and 1 are answers and anything else gives -1, an empty box. For the others, a
        // value inside the list is kept and the rest falls back to the prompt at 0: in a box of
        // five entries, 2 stays 2, while 9 and -1 become 0.
        const int index = nume == QLatin1String("D3ResedintaAfara") ? (v == 0 || v == 1 ? v : -1)
                                                                    : (v > 0 && v < b->count() ? v : 0);
        alegeFaraSemnal(b, index);
        // With a model the detail texts are loaded as well; without one the rows are only
        // arranged.
        if (Persoana_InFisaPersonala)
            incarcaDetaliu(*CautaRandDetaliu(nume), index);
        else
            aranjeazaDetaliu(*CautaRandDetaliu(nume), index);
    }
    if (Persoana_InFisaPersonala)
        incarcaCamp(*CautaCamp(QStringLiteral("D8GradDizabilitate")));
}

void TFrameDate_DatePersonale::DesfasoaraSectiuneaD()
{
    // Undoes setFixedHeight, which sets the minimum and the maximum together, so both have to be
    // reset. QWIDGETSIZE_MAX is Qt's value for no limit.
    for (const char *g : {"RzGroupBoxD1", "RzGroupBoxD2", "RzGroupBoxD8"}) {
        Grup(QLatin1String(g))->setMinimumHeight(0);
        Grup(QLatin1String(g))->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TFrameDate_DatePersonale::incarcaSectiuneaD()
{
    // Unfolds first, as golesteSectiuneaD may have folded the groups for the person shown before.
    DesfasoaraSectiuneaD();
    // Left out are the fields with a named label, which are details loaded along with their
    // selector, the abroad group, whose answer InitializareFrame sets, and Id fields such as a
    // county box.
    for (const Camp &c : Campuri())
        if (QByteArray(c.Grup).startsWith("RzGroupBoxD") && QByteArray(c.Grup) != "RzGroupBoxDStrainatate" &&
            c.Tip != Fel::Id && !c.Eticheta)
            incarcaCamp(c);
    // The box must already be filled. PopuleazaJudete preselects the town hall's county, and the
    // partner's stored one replaces it here if the list has it.
    SelecteazaJudet(Persoana_InFisaPersonala->InfoPersoana->PERSOANE_D->D2_ID_JUDET, Combo(QStringLiteral("D2Judet")));
}

void TFrameDate_DatePersonale::InitializareFrame(TPersoana_InFisaPersonala *model)
{
    {
        // Covers the block only. What follows the block, from IncarcaSectiuneaH on, runs with the
        // flag as it was before.
        Muteaza m(FacModificarileInitiale);
        // The frame keeps this pointer, and the handlers write into the same object, so the caller
        // sees edits at once.
        Persoana_InFisaPersonala = model;
        RzPageControl1->setCurrentIndex(0);
        auto &info = *model->InfoPersoana;
        // A person without a key is new and gets a household line as "TITULAR", so that the
        // applicant is in the family list before a name is typed.
        if (model->Persoana->ID_PERSOANA == -1) {
            auto l = std::make_unique<UAsistentaInput::TLinieComponentaFamilie>();
            l->Stadiu = UAsistentaInput::slNou;
            l->COMPONENTA_PERSOANE->InitializarePozitieNoua();
            l->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("TITULAR");
            info.ComponentaFamilie.Add(std::move(l), nullptr, nullptr, true, false, nullptr);
        }
        // Comes before the first control is filled, so that the screen shows the values this call
        // leaves in the model.
        Normalizeaza(*model);
        TPERSOANE &p = *model->Persoana;
        // a stored NULL (-1) was never answered: neither button
        alegeRaspuns(RzRadioButton8, RzRadioButton9, p.A_LUCRAT_IN_AFARA_TARII);
        alegeRaspuns(RzRadioButton10, RzRadioButton11, info.PERSOANE_D->A_LUCRAT_IN_AFARA_TARII);
        // Called for both people explicitly, because the layout otherwise depends on toggled,
        // which does not fire if no button changes.
        aranjeazaStrainatate(false);   // no button toggled when neither is checked
        aranjeazaStrainatate(true);

        // Filled from the top down, each list limited by the stored id above it where it has such
        // a limit. The fill functions block their box's signals; otherwise selecting the locality
        // would run A2LocalitateChange and refill the streets with none chosen.
        PopuleazaJudete(Combo(QStringLiteral("A2Judet")));
        PopuleazaJudete(Combo(QStringLiteral("D2Judet")));
        PopuleazaLocalitati(p.ID_LOCALITATE);
        PopuleazaStrazi(p.ID_LOCALITATE, p.ID_STRADA);
        PopuleazaCoduriPostale(p.ID_STRADA, p.ID_COD_POSTAL);

        // sections A to C, the representative and I; D by the family type
        for (const Camp &c : Campuri()) {
            const QByteArray g(c.Grup);
            // Section D is loaded by aranjeazaFamilia below, which decides whether there is
            // anything to load.
            if (g.startsWith("RzGroupBoxD") && g != "RzGroupBoxDStrainatate")
                continue;
            // The address boxes were filled above, and the fields of row F belong to
            // incarcaSectiunileGF.
            if (c.Tip == Fel::Id || c.Tip == Fel::Adresa || c.Sursa == Rand::F)
                continue;
            if (QLatin1String(c.Control) == QLatin1String("A6Cetatenie")) {
                // 0 and 1 are no answer and Romanian, so only an index above 1 has a country to
                // show. The text is set after the row is arranged, since arranging may empty it.
                const int i = IndexCetatenie(p.A_CETATENIE_ROMANA, p.A_CETATENIE_UE);
                const bool strain = i > 1;
                alegeFaraSemnal(Combo(QStringLiteral("A6Cetatenie")), i);
                aranjeazaDetaliu(*CautaRandDetaliu(QStringLiteral("A6Cetatenie")), i);
                seteazaText(QStringLiteral("A6Tara"), strain ? p.A_CETATENIE_TARA : QString());
                continue;
            }
            if (QLatin1String(c.Control) == QLatin1String("BBeneficiazaDeAltaAsistenta")) {
                // The box is set with its signals blocked, so aranjeazaB is called by hand. It
                // also fills the three check boxes and the country, which is why the loop passes
                // over those fields.
                const int i = IndexAfisat(QLatin1String(c.Control), info.PERSOANE_B->BENEFICIAZA_DE_ALTA_ASISTENTA);
                alegeFaraSemnal(Combo(QStringLiteral("BBeneficiazaDeAltaAsistenta")), i);
                if (i <= 3)
                    aranjeazaB(i);
                continue;
            }
            if (c.Tip == Fel::Bifa || QByteArray(c.Control) == "BAltaTara")
                continue;   // laid out with B
            if (CautaCamp(QLatin1String(c.Control)) && c.Eticheta && c.Tip != Fel::Index &&
                QByteArray(c.Grup) != "RzGroupBoxI")
                continue;   // detail edits: loaded with their selector
            incarcaCamp(c);
        }
        // the account edits show their columns whether the row is shown or not
        for (const char *s : {"INumeTitularCont", "INumarCont", "IBanca"})
            incarcaCamp(*CautaCamp(QLatin1String(s)));
        aranjeazaFamilia(info.PERSOANE_D->D_TITULARUL_ESTE_SINGUR);
        incarcaSectiunileGF();
        incarcaInceputSectiuneaH();
        // Last in the block, when the household has been completed and normalised, so the lists
        // show the finished state.
        Liste->PopuleazaToate();
    }
    IncarcaSectiuneaH();
    AfiseazaVenituriTotale();
    AjusteazaLatimi();
}

int TFrameDate_DatePersonale::StabilesteInaltimea()
{
    // Sets a fixed height and keeps the width; hosts that ask get 647 instead of the base's -1.
    resize(width(), 647);
    return 647;
}

void TFrameDate_DatePersonale::resizeEvent(QResizeEvent *e)
{
    TFrameDate::resizeEvent(e);
    AjusteazaLatimi();
}

void TFrameDate_DatePersonale::AjusteazaLatimi()
{
    // The widths are set anew for all ten lists, including those on hidden pages, whose turn comes
    // again in eventFilter.
    for (QTreeView *v : {VTCopii, VT_PersoanePtAdeverinteFinante, VTAdeverinteFinante,
                         VT_PersoanePtAdeverinteForteleDeMunca, VTAdeverinteForteleDeMunca, VT_AltePersoane,
                         VT_ListaMersoaleCareMuncesc, VTRefuzLocDeMunca, VTAngajari, VTRefuzCurs})
        ajusteazaLista(v);
}

void TFrameDate_DatePersonale::ajusteazaLista(QTreeView *v)
{
    // a CNP's column holds 13 digits even before a row shows one
    const int cnp = v->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 16;
    // The first list gives the least width per column, the second the columns that share the spare
    // room. The CNP is column 2 of the children, hence {0, 0, cnp}, and column 1 of the other
    // dependants, hence {0, cnp}.
    if (v == VTCopii) {
        PotrivesteColoanele(v, {0, 0, cnp}, {0, 1});
    } else if (v == VT_PersoanePtAdeverinteFinante || v == VT_PersoanePtAdeverinteForteleDeMunca) {
        PotrivesteColoanele(v, {}, {1});
    } else if (v == VTAdeverinteFinante || v == VTAdeverinteForteleDeMunca) {
        // the issuer takes the room the others leave, never less than it holds: a narrow list scrolls
        PotrivesteColoanele(v, {}, {3});
    } else if (v == VT_AltePersoane) {
        PotrivesteColoanele(v, {0, cnp}, {0});
    } else if (v == VT_ListaMersoaleCareMuncesc) {
        PotrivesteColoanele(v, {}, {0});
    } else if (v == VTRefuzLocDeMunca || v == VTAngajari || v == VTRefuzCurs) {
        // These lists have one column, which takes the whole width. A view named in no branch
        // keeps the widths it has.
        ImparteLatimea(v, {0});
    }
}

bool TFrameDate_DatePersonale::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut)
        if (auto *suma = qobject_cast<TKebNumEdit *>(o)) {
            // an amount typed shows as its neighbours do, with its two decimals; the model already holds it
            const QSignalBlocker b(suma);
            // The amount is read and written back to itself, which only rewrites the text. The
            // blocker above keeps this from counting as an edit.
            suma->SetAsCurrency(suma->AsCurrency());
        }
    // a list on a tab never shown has no width yet when the frame resizes: it takes its widths when it
    // is shown or resized itself
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
        if (auto *v = qobject_cast<QTreeView *>(o))
            ajusteazaLista(v);
    // The filter only watches: the event is handed on, so the widgets still react to focus, show
    // and resize themselves.
    return TFrameDate::eventFilter(o, e);
}

// ---- the applicant's address

void TFrameDate_DatePersonale::PopuleazaJudete(QComboBox *box)
{
    // Declared before clear(), so that neither emptying nor filling the box reaches a handler; it
    // lasts until the function returns.
    QSignalBlocker b(box);
    box->clear();
    const int primarie = IdJudetPrimarie();
    // the applicant's county is printed as the town hall's: with none configured the box shows none,
    // not the first county of the list
    int ales = -1;
    auto &lista = Cache->NomenclaturaAdrese->ListaJUDETE;
    PauzaValidare p(lista);
    for (const auto &j : lista.Lista()) {
        // count() is read before the item is added, so it is the index the item is about to get:
        // with two counties in the box, a match gives 2.
        if (j->ID_JUDET == primarie)
            ales = box->count();
        box->addItem(TextJudet(*j), j->ID_JUDET);
    }
    // Needed even for -1, because adding the first item to an empty box makes it the current one.
    box->setCurrentIndex(ales);
    // The clerk cannot change the county, while SelecteazaJudet still can, as a disabled box
    // accepts changes from code.
    box->setEnabled(false);
}

void TFrameDate_DatePersonale::SelecteazaJudet(int id_judet, QComboBox *box)
{
    // the list has no prompt entry: the first county is a county too
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toInt() == id_judet) {
            // Only a match changes the box. An id that is not in the list leaves the county
            // selected before.
            alegeFaraSemnal(box, i);
            return;
        }
}

void TFrameDate_DatePersonale::PopuleazaLocalitati(int id)
{
    QComboBox *box = Combo(QStringLiteral("A2Localitate"));
    QSignalBlocker b(box);
    box->clear();
    box->addItem(QStringLiteral("   ---== Selectati localitatea ==---"));
    // 0 is the prompt and stays selected if id is -1 or no longer in the list.
    int ales = 0;
    auto &lista = Cache->NomenclaturaAdrese->ListaLOCALITATI;
    PauzaValidare p(lista);
    // The localities are not filtered; the whole cached list goes into the box.
    for (const auto &l : lista.Lista()) {
        if (l->ID_LOCALITATE == id)
            ales = box->count();
        box->addItem(l->DENUMIRE, l->ID_LOCALITATE);
    }
    box->setCurrentIndex(ales);
}

void TFrameDate_DatePersonale::PopuleazaStrazi(int id_localitate, int id_strada)
{
    QComboBox *box = Combo(QStringLiteral("A2Strada"));
    QSignalBlocker b(box);
    box->clear();
    // Without a locality the box holds one line that asks for it. It is item 0, which
    // A2StradaChange reads as no street.
    if (id_localitate == -1) {
        box->addItem(QStringLiteral("   ---== Selectati localitatea ==---"));
        box->setCurrentIndex(0);
        return;
    }
    box->addItem(QStringLiteral("   ---== Selectati strada ==---"));
    int ales = 0;
    auto &lista = Cache->NomenclaturaAdrese->ListaSTRAZI;
    PauzaValidare p(lista);
    for (const auto &s : lista.Lista()) {
        // Streets of other localities are skipped, so the position in the box differs from that in
        // the cached list; ales is therefore taken from count() and not from a loop counter.
        if (s->ID_LOCALITATE != id_localitate)
            continue;
        if (s->ID_STRADA == id_strada)
            ales = box->count();
        box->addItem(s->DENUMIRE, s->ID_STRADA);
    }
    box->setCurrentIndex(ales);
}

void TFrameDate_DatePersonale::PopuleazaCoduriPostale(int id_strada, int id_cod_postal)
{
    QComboBox *box = Combo(QStringLiteral("A2CodPostal"));
    QSignalBlocker b(box);
    box->clear();
    // Without a street there are no codes to offer, just the line asking for the street.
    if (id_strada == -1) {
        box->addItem(QStringLiteral("   ---== Selectati strada ==---"));
        box->setCurrentIndex(0);
        return;
    }
    box->addItem(QStringLiteral("   ---== Selectati codul postal ==---"));
    int ales = 0;
    auto &lista = Cache->NomenclaturaAdrese->ListaCODURI_POSTALE;
    PauzaValidare p(lista);
    for (const auto &c : lista.Lista()) {
        // Only this street's codes are listed. An id_cod_postal of -1, or one that belongs to
        // another street, leaves the prompt selected.
        if (c->ID_STRADA != id_strada)
            continue;
        if (c->ID_COD_POSTAL == id_cod_postal)
            ales = box->count();
        box->addItem(TextCodPostal(*c), c->ID_COD_POSTAL);
    }
    box->setCurrentIndex(ales);
}
