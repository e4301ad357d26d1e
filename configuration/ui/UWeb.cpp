/*
 * Runs two configuration pages that save as the user changes them, and one list page with its
 * dialog. On the first two, a handler copies the changed control into the record returned by
 * ConfigurareCitita and then calls m_salvari.Salveaza. Their InitializareFrame loads the controls
 * from that same record, with FacInitializari raised so that handlers can tell loading from a
 * user's change. The activities page shows rows of a cache list instead; its dialog edits a copy
 * of one row, writes it in a transaction, and the page then rereads its rows.
 */
#include "UWeb.h"

#include "ElementeFormular.h"
#include "configuration/SetariConfigurare.h"
#include "datamodel/TCache.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "platform/ui/RotitaDoarCuFocus.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

// The size is relative to the font the label starts with, so a 9 point font gives a 15 point
// title.
QLabel *Titlu(const QString &text, QWidget *parinte)
{
    auto *t = new QLabel(text, parinte);
    QFont f = t->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    t->setFont(f);
    t->setWordWrap(true);
    return t;
}

// The web page's edits: the column each keeps and its caption.
struct EditWeb
{
    // Null only in entry 0 of the table, so loops that read a column start at 1.
    QString TCONFIGURARE::*Coloana;
    const char *Eticheta;
};

// The index is the edit's number, as in RzEdit[k]; entry 0 only holds the place so that numbering
// starts at 1. Moving an entry binds another column to that edit. The order on screen is set apart
// from this, in the constructor, where 7, 8 and 9 come before 5 and 6.
const EditWeb kEdituri[10] = {
    {nullptr, nullptr},
    {&TCONFIGURARE::FTP_LOCATIE, "Locatie:"},
    {&TCONFIGURARE::FTP_USER, "User acces:"},
    {&TCONFIGURARE::FTP_PAROLA, "Parola acces:"},
    {&TCONFIGURARE::WEB_LINK1_1, "Link de baza dupa care urmeaza denumirea fisierului (pentru a explicita locatia "
                                 "fisierului pdf in site):"},
    {&TCONFIGURARE::WEB_LINK2, "Link la care se concateneaza strict data generarii (in format MySQL):"},
    {&TCONFIGURARE::WEB_LINK3, "Link de acces fix (se foloseste eventual sub forma de trigger pentru alte actiuni "
                               "conexe):"},
    {&TCONFIGURARE::WEB_LINK1_2, "Continuare link cu parametrul pentru denumirea documentului in site (textul "
                                 "explicativ care apare pentru vizitatori):"},
    {&TCONFIGURARE::WEB_LINK1_3, "Parametrul pentru preluarea datei de emitere a documetului (preluat sub forma de "
                                 "string in formatul AAAA-MM-ZZ):"},
    {&TCONFIGURARE::WEB_LINK1_4, "Parametrul pentru preluarea datei de publicare a documetului pe site (preluat sub "
                                 "forma de string in formatul AAAA-MM-ZZ):"},
};

// The page fills while it lives: its handlers write nothing then, whatever ends the filling.
struct Umplere
{
    // Holds a reference to the page's own flag, so the flag must outlive this object.
    explicit Umplere(bool &f) : m_f(f) { m_f = true; }
    // Sets the flag to false rather than to its earlier value, so a guard nested in another would
    // end the outer filling early. Take it in the outermost function only.
    ~Umplere() { m_f = false; }
    Umplere(const Umplere &) = delete;
    Umplere &operator=(const Umplere &) = delete;
    bool &m_f;
};

// The three connection edits, which RzEditChange handles differently from the link edits 4 to 9
// while the page fills.
bool esteFtp(int k)
{
    return k >= 1 && k <= 3;
}

// The columns handed to m_salvari: the tick, the format and the nine edits, 11 in all. These are
// exactly the columns the page's handlers change, so a new control that saves needs its column
// here too.
std::vector<SalvariPeTasta::Coloana> coloaneWeb()
{
    std::vector<SalvariPeTasta::Coloana> c{&TCONFIGURARE::AM_CONFIGURARI_WEB, &TCONFIGURARE::WEB_FORMAT};
    for (int k = 1; k <= 9; ++k)
        c.emplace_back(kEdituri[k].Coloana);
    return c;
}

} // namespace

// ---- web publication

TConfigFrame_Configurar_WEB::TConfigFrame_Configurar_WEB()
    : m_salvari(QStringLiteral("Configurare WEB"), coloaneWeb())
{
    setObjectName(QStringLiteral("TConfigFrame_Configurar_WEB"));
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(this);
    RzCheckBox1 = new QCheckBox(QStringLiteral("Aplicatia se conecteaza la site-ul web al institutiei"), this);
    RzCheckBox1->setObjectName(QStringLiteral("RzCheckBox1"));
    for (int k = 1; k <= 9; ++k) {
        RzEdit[k] = EditText(QStringLiteral("RzEdit%1").arg(k).toLatin1().constData(), this);
        LimiteazaLa(RzEdit[k], LungimiColoane::Lungime(kEdituri[k].Coloana));
        // textChanged is emitted for setText as well as for typing, so filling the page also
        // reaches RzEditChange, which has to check FacInitializari. The number k is captured by
        // value because the slot runs long after the loop has ended.
        connect(RzEdit[k], &QLineEdit::textChanged, this, [this, k] { AfiseazaErorile([this, k] { RzEditChange(k); }); });
    }
    // shown as typed only as dots; the password never reaches a log or a message
    RzEdit[3]->setEchoMode(QLineEdit::Password);
    RzRadioButton1 = new QRadioButton(QStringLiteral("Sub forma de document continuu"), this);
    RzRadioButton1->setObjectName(QStringLiteral("RzRadioButton1"));
    RzRadioButton2 = new QRadioButton(QStringLiteral("Individual"), this);
    RzRadioButton2->setObjectName(QStringLiteral("RzRadioButton2"));

    // Builds one titled group from edit numbers. Adding a row moves the existing edit under the
    // group box, so hiding the group hides its edits; each group is also recorded in Grupuri for
    // arataGrupurile.
    auto grup = [this](const char *titlu, std::initializer_list<int> edituri) {
        auto *g = new QGroupBox(QLatin1String(titlu), this);
        auto *f = new QFormLayout(g);
        f->setRowWrapPolicy(QFormLayout::WrapAllRows);
        for (int k : edituri)
            f->addRow(new QLabel(QLatin1String(kEdituri[k].Eticheta), g), RzEdit[k]);
        Grupuri.push_back(g);
        return g;
    };
    auto *continut = new QWidget(this);
    auto *lc = new QVBoxLayout(continut);
    lc->addWidget(grup("   Conectare FTP   ", {1, 2, 3}));
    auto *format = new QGroupBox(QStringLiteral("   Format publicare online   "), continut);
    auto *lf = new QVBoxLayout(format);
    lf->addWidget(RzRadioButton1);
    auto *e1 = new QLabel(QStringLiteral("Toate documentele intra intr-un singur fisier PDF, publicat ca "
                                         "\"Dispozitiile primarului pentru luna X\"."),
                          format);
    e1->setWordWrap(true);
    lf->addWidget(e1);
    lf->addWidget(RzRadioButton2);
    auto *e2 = new QLabel(QStringLiteral("Fiecare dispozitie este un fisier PDF si o publicare separata, de exemplu "
                                         "\"Dispozitia de acordare a ajutorului VMG pentru familia lui Nume Prenume\"."),
                          format);
    e2->setWordWrap(true);
    lf->addWidget(e2);
    Grupuri.push_back(format);
    lc->addWidget(format);
    // Edits 4, 7, 8 and 9 keep the WEB_LINK1_1 to WEB_LINK1_4 columns, the pieces of a single
    // link, so they share a group; the links of 5 and 6 stand alone.
    lc->addWidget(grup("   Compunere link parametrizat pentru insert in baza de date   ", {4, 7, 8, 9}));
    lc->addWidget(grup("   Alte accese sub forma de link   ", {5}));
    lc->addWidget(grup("   Alte accese sub forma de link   ", {6}));
    lc->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(continut);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu(QStringLiteral("Configurare WEB"), this));
    l->addWidget(RzCheckBox1);
    l->addWidget(scroll, 1);

    // clicked is emitted for the user's action but not for setChecked, so loading the tick in
    // InitializareFrame does not run this handler.
    connect(RzCheckBox1, &QCheckBox::clicked, this, [this] { AfiseazaErorile([this] { RzCheckBox1Click(); }); });
    // toggled fires for both buttons when the choice moves, once with false and once with true.
    // Reacting only to true gives one save per change.
    connect(RzRadioButton1, &QRadioButton::toggled, this, [this](bool b) {
        if (b)
            AfiseazaErorile([this] { RzRadioButton1Click(); });
    });
    connect(RzRadioButton2, &QRadioButton::toggled, this, [this](bool b) {
        if (b)
            AfiseazaErorile([this] { RzRadioButton2Click(); });
    });
    // The groups stay hidden until InitializareFrame has read whether publication is on.
    arataGrupurile(false);
}

void TConfigFrame_Configurar_WEB::arataGrupurile(bool da)
{
    for (QGroupBox *g : Grupuri)
        g->setVisible(da);
}

// Loads the page in two stages: the tick and the FTP edits in every case, the format and links
// only when publication is on.
void TConfigFrame_Configurar_WEB::InitializareFrame()
{
    Umplere umplere(FacInitializari);
    arataGrupurile(false);
    const TCONFIGURARE &cfg = ConfigurareCitita();
    // Comes before the edits are filled, because filling edits 1 to 3 can already reach Salveaza
    // through RzEditChange.
    m_salvari.Citite();
    // Only "D" means on; an empty or other value leaves the box unticked.
    const bool web = cfg.AM_CONFIGURARI_WEB == u"D";
    RzCheckBox1->setChecked(web);
    for (int k = 1; k <= 3; ++k)
        RzEdit[k]->setText(cfg.*kEdituri[k].Coloana);
    // Edits 4 to 9 and the format are not loaded here when publication is off; RzCheckBox1Click
    // loads them once the box is ticked.
    if (!web)
        return;
    arataGrupurile(true);
    arataPublicarea(cfg);
}

// Call it only with FacInitializari raised: setChecked and setText emit the same signals as a
// user's change, and the handlers would otherwise save what is merely being shown.
void TConfigFrame_Configurar_WEB::arataPublicarea(const TCONFIGURARE &cfg)
{
    // a format never chosen shows as what is published: one file per decision
    (cfg.WEB_FORMAT == u"1" ? RzRadioButton1 : RzRadioButton2)->setChecked(true);
    for (int k = 4; k <= 9; ++k)
        RzEdit[k]->setText(cfg.*kEdituri[k].Coloana);
}

// Unticking only stores "N" and hides the groups; the links and FTP data remain in the record, and
// ticking again shows them.
void TConfigFrame_Configurar_WEB::RzCheckBox1Click()
{
    if (FacInitializari)
        return;
    const bool web = RzCheckBox1->isChecked();
    ConfigurareCitita().AM_CONFIGURARI_WEB = web ? QStringLiteral("D") : QStringLiteral("N");
    if (web) {
        // groups first shown now: they show what is stored, and showing it writes nothing
        Umplere umplere(FacInitializari);
        arataPublicarea(ConfigurareCitita());
    }
    // Runs after the controls are loaded, so the groups appear with their stored values already in
    // place.
    arataGrupurile(web);
    m_salvari.Salveaza();
}

void TConfigFrame_Configurar_WEB::RzEditChange(int k)
{
    // During filling, link edits stop here, while edits 1 to 3 go on: the text just loaded from
    // the column is put back into it and Salveaza is called.
    if (FacInitializari && !esteFtp(k))
        return;
    TCONFIGURARE &cfg = ConfigurareCitita();
    cfg.*kEdituri[k].Coloana = RzEdit[k]->text();
    m_salvari.Salveaza();
}

void TConfigFrame_Configurar_WEB::RzRadioButton1Click()
{
    if (FacInitializari)
        return;
    ConfigurareCitita().WEB_FORMAT = QStringLiteral("1");
    m_salvari.Salveaza();
}

void TConfigFrame_Configurar_WEB::RzRadioButton2Click()
{
    if (FacInitializari)
        return;
    ConfigurareCitita().WEB_FORMAT = QStringLiteral("2");
    m_salvari.Salveaza();
}

// ---- emergency aid

TConfigFrame_HCL_AcordareAjutorUrgenta::TConfigFrame_HCL_AcordareAjutorUrgenta()
    : m_salvari(QStringLiteral("HCL suplimentare pentru ajutor urgenta"),
                {&TCONFIGURARE::HCL_URGENTA_NR, &TCONFIGURARE::HCL_URGENTA_DATA})
{
    setObjectName(QStringLiteral("TConfigFrame_HCL_AcordareAjutorUrgenta"));
    RotitaDoarCuFocus::SalveazaLaFiecareSchimbare(this);
    KebNumEdit1 = EditNumeric("KebNumEdit1", 0, this,
                              LungimiColoane::Lungime(QStringLiteral("CONFIGURARE"), QStringLiteral("HCL_URGENTA_NR")));
    RzDateTimeEdit1 = new TCampData(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    auto *f = new QFormLayout;
    f->addRow(new QLabel(QStringLiteral("Numarul hotararii:"), this), KebNumEdit1);
    f->addRow(new QLabel(QStringLiteral("Data hotararii:"), this), RzDateTimeEdit1);
    auto *explicatie = new QLabel(QStringLiteral("Cand numarul si data hotararii sunt completate, dispozitiile de "
                                                 "acordare sau de modificare a ajutorului de urgenta mentioneaza "
                                                 "aceasta hotarare; altfel configurarea este ignorata."),
                                  this);
    explicatie->setWordWrap(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu(QStringLiteral("HCL suplimentare pentru ajutor urgenta"), this));
    l->addWidget(explicatie);
    l->addLayout(f);
    l->addStretch();
    // The number and the date share one handler, which stores both columns at each change of
    // either.
    connect(KebNumEdit1, &TKebNumEdit::OnChange, this, [this] { AfiseazaErorile([this] { KebNumEdit1Change(); }); });
    connect(RzDateTimeEdit1, &QDateEdit::dateChanged, this,
            [this] { AfiseazaErorile([this] { KebNumEdit1Change(); }); });
}

void TConfigFrame_HCL_AcordareAjutorUrgenta::InitializareFrame()
{
    // Raised before the controls are touched; the local object below lowers it on every way out,
    // including an exception.
    FacInitializari = true;
    struct Sfarsit
    {
        bool &f;
        ~Sfarsit() { f = false; }
    } sfarsit{FacInitializari};
    const TCONFIGURARE &cfg = ConfigurareCitita();
    m_salvari.Citite();
    // Zero and negative numbers show as a blank edit, which matches the -1 that KebNumEdit1Change
    // stores for a blank one.
    if (cfg.HCL_URGENTA_NR > 0)
        KebNumEdit1->SetFaraZecimale(cfg.HCL_URGENTA_NR);
    else
        KebNumEdit1->SetText(QString());
    // A date not later than the default TDateTime is passed on as the default one.
    RzDateTimeEdit1->SeteazaData(cfg.HCL_URGENTA_DATA > TDateTime() ? cfg.HCL_URGENTA_DATA : TDateTime());
}

void TConfigFrame_HCL_AcordareAjutorUrgenta::KebNumEdit1Change()
{
    if (FacInitializari)
        return;
    TCONFIGURARE &cfg = ConfigurareCitita();
    // Blank is stored as -1, not 0. On the next load, -1 fails the "> 0" test and the edit is
    // blank again.
    cfg.HCL_URGENTA_NR = KebNumEdit1->Text().trimmed().isEmpty() ? -1 : static_cast<int>(KebNumEdit1->FaraZecimale());
    cfg.HCL_URGENTA_DATA = RzDateTimeEdit1->Data();
    m_salvari.Salveaza();
}

// ---- activities

namespace {

// Looks the list up through Cache at each call, so Cache must already exist when the page or
// dialog uses it.
TListaACTIVITATI_PRESTATE &activitati()
{
    return *Cache->ListaACTIVITATI_PRESTATE;
}

} // namespace

TConfigFrame_HCL_ListaActivitatilorPrestate::TConfigFrame_HCL_ListaActivitatilorPrestate()
    : TPaginaLista(QStringLiteral("TConfigFrame_HCL_ListaActivitatilorPrestate"),
                   QStringLiteral("Lista activitatilor prestate"), {QStringLiteral("Denumire activitate prestata")})
{
}

void TConfigFrame_HCL_ListaActivitatilorPrestate::PopuleazaVT()
{
    // The filter accepts every row. The positions in Randuri are the row numbers that VTGetText
    // and the buttons use, so the rows must be reread after each change to the list.
    Randuri.Citeste(activitati(), [](const TACTIVITATI_PRESTATE &) { return true; });
    Afiseaza(Randuri.Count());
}

QString TConfigFrame_HCL_ListaActivitatilorPrestate::VTGetText(int rand, int) const
{
    return Randuri[rand]->DENUMIRE;
}

void TConfigFrame_HCL_ListaActivitatilorPrestate::RzBitBtn1Click()
{
    TAdaugaActivitatePrestata d(this);
    // A null row puts the dialog in insert mode.
    d.InitializareForm(nullptr);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TConfigFrame_HCL_ListaActivitatilorPrestate::RzBitBtn2Click()
{
    // Copie gives null when no row is selected, so this one test covers that case.
    const auto r = Randuri.Copie(RandSelectat());
    if (!r) {
        ShowMessage(QStringLiteral("Nu ati selectat activitatea careia doriti sa-i modificati numele!"));
        return;
    }
    TAdaugaActivitatePrestata d(this);
    d.InitializareForm(r);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TConfigFrame_HCL_ListaActivitatilorPrestate::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat activitatea pe care doriti sa o stergeti!"));
        return;
    }
    // The check above must come first, since both the row and the question's text are taken from
    // Randuri[i]. The page is refilled only if StergeRand reports success.
    if (StergeRand(activitati(), Randuri[i],
                   QStringLiteral("Sunteti pe cale sa stergeti activitatea: ") + Randuri[i]->DENUMIRE +
                       QStringLiteral(".\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment))
        PopuleazaVT();
}

TAdaugaActivitatePrestata::TAdaugaActivitatePrestata(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaActivitatePrestata"));
    RzEdit1 = EditText("RzEdit1", this);
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&TACTIVITATI_PRESTATE::DENUMIRE));
    Continut->addWidget(new QLabel(QStringLiteral("Denumire activitate:"), this));
    Continut->addWidget(RzEdit1);
    // Turns typed letters into capitals at once. textEdited is not emitted by setText, so the
    // replacement below does not call this slot again.
    connect(RzEdit1, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString mari = t.toUpper();
        if (mari != t) {
            // setText moves the cursor to the end, so its place is kept: typing x between AB and
            // CD gives ABXCD with the cursor still after the X.
            const int c = RzEdit1->cursorPosition();
            RzEdit1->setText(mari);
            RzEdit1->setCursorPosition(c);
        }
    });
    resize(420, 110);
}

// Works on a copy of the row, or on a new one when the row is null, so cancelling the dialog
// leaves the caller's row unchanged.
void TAdaugaActivitatePrestata::InitializareForm(const std::shared_ptr<TACTIVITATI_PRESTATE> &rand)
{
    if (rand) {
        Activitate = std::make_shared<TACTIVITATI_PRESTATE>(*rand);
    } else {
        Activitate = std::make_shared<TACTIVITATI_PRESTATE>();
        Activitate->InitializarePozitieNoua();
    }
    Mod(!rand, QStringLiteral("Adauga activitate"), QStringLiteral("Modifica activitate"));
    RzEdit1->setText(Activitate->DENUMIRE);
}

// An empty result means the input is accepted; a name made only of spaces is refused.
QString TAdaugaActivitatePrestata::Valideaza()
{
    if (RzEdit1->text().trimmed().isEmpty())
        return QStringLiteral("Nu ati introdus denumirea activitatii!");
    return {};
}

void TAdaugaActivitatePrestata::Scrie()
{
    // A second copy, so a write that fails leaves Activitate as it was loaded.
    auto r = std::make_shared<TACTIVITATI_PRESTATE>(*Activitate);
    // Capitals are applied again because a name loaded with setText never went through the
    // textEdited slot.
    r->DENUMIRE = RzEdit1->text().toUpper();
    auto &lista = activitati();
    ScrieInTranzactie(lista, [&](db::Query &q) {
        if (facInsert)
            lista.FaInsert(r, q);
        else
            lista.FaUpdate(*r, q);
    });
}
