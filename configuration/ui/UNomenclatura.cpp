/*
 * Lets the user maintain three linked address lists: localities, the streets of a locality and the
 * postal codes of a street. A page reads the matching rows from the shared Cache lists into
 * Randuri, and VTGetText later answers for a row by its index there. Adding and editing go through
 * a dialog: InitializareForm makes a private copy of the record, Valideaza returns an objection or
 * an empty string, and Scrie hands the result to FaInsert or FaUpdate. After a successful save or
 * deletion the page reads its rows again, so that indexes and contents agree with the list.
 */
#include "UNomenclatura.h"

#include "datamodel/TCache.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

// Goes through Cache on each call instead of keeping a reference, so the code follows whatever
// Cache holds at that moment. Cache and its NomenclaturaAdrese must exist before a page or dialog
// here touches its data.
TNomenclaturaAdrese &nomenclatura()
{
    return *Cache->NomenclaturaAdrese;
}

const QString kTitlu = QStringLiteral("Configurare localitati");
const QString kAlegeLocalitatea = QStringLiteral("   ---== Selectati localitatea ==---");
// Glued straight after a name or number in the deletion prompts, which is why it starts with the
// full stop that ends their first sentence.
const QString kIntrebare = QStringLiteral(".\r\nSunteti sigur(a) ca doriti acest lucru?");

// An id that is not in the list gives an empty string rather than an error, so the dialogs can put
// the result straight into a read-only field.
QString NumeLocalitate(int id)
{
    TListaLOCALITATI::PtrRand l;
    return nomenclatura().ListaLOCALITATI.Get(id, l) ? l->DENUMIRE : QString();
}

// Besides the name, hands back the street's locality through the optional pointer, which saves the
// caller a second lookup. When the street is not found the target is left as it was, so the caller
// must set a default first, as TAdaugaCodPostal::InitializareForm does with -1.
QString NumeStrada(int id, int *id_localitate = nullptr)
{
    TListaSTRAZI::PtrRand s;
    if (!nomenclatura().ListaSTRAZI.Get(id, s))
        return {};
    if (id_localitate)
        *id_localitate = s->ID_LOCALITATE;
    return s->DENUMIRE;
}

QComboBox *Combo(const char *nume, QWidget *parinte)
{
    auto *c = new QComboBox(parinte);
    c->setObjectName(QLatin1String(nume));
    // as wide as its longest entry (the prompts are the longest): the configuration window gives the page
    // that room, taking it from its section tree
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// A group with one disabled name field.
QLineEdit *Grup(const QString &titlu, QVBoxLayout *in, QWidget *parinte, const char *nume)
{
    auto *g = new QGroupBox(titlu, parinte);
    auto *e = new QLineEdit(g);
    e->setObjectName(QLatin1String(nume));
    e->setEnabled(false);
    (new QVBoxLayout(g))->addWidget(e);
    in->addWidget(g);
    return e;
}

// Lists all localities under a prompt, so combo entry k stands for localitati[k - 1]: entry 1 is
// row 0, entry 3 is row 2. Both must be refilled together, since the pages turn an index into an
// id by this offset alone.
void FillLocalitati(QComboBox *combo, RanduriPagina<TListaLOCALITATI> &localitati)
{
    localitati.Citeste(nomenclatura().ListaLOCALITATI, [](const TLOCALITATI &) { return true; });
    // Clearing and filling can move the current index (to -1, then to 0 with the first entry), and
    // each move would run the page's change handler on a half-filled combo. The previous blocking
    // state is restored at the end instead of plain false, so a caller that had already blocked
    // signals keeps them blocked.
    const bool b = combo->blockSignals(true);
    combo->clear();
    combo->addItem(kAlegeLocalitatea);
    for (int i = 0; i < localitati.Count(); ++i)
        combo->addItem(localitati[i]->DENUMIRE);
    combo->setCurrentIndex(0);
    combo->blockSignals(b);
}

} // namespace

// ---- localities

TConfigFrame_Nomenclatura_localitati::TConfigFrame_Nomenclatura_localitati()
    : TPaginaLista(QStringLiteral("TConfigFrame_Nomenclatura_localitati"), kTitlu,
                   {QStringLiteral("Denumire localitatei")})
{
}

void TConfigFrame_Nomenclatura_localitati::PopuleazaVTLocalitati()
{
    Randuri.Citeste(nomenclatura().ListaLOCALITATI, [](const TLOCALITATI &) { return true; });
    Afiseaza(Randuri.Count());
}

QString TConfigFrame_Nomenclatura_localitati::VTGetText(int rand, int) const
{
    return Randuri[rand]->DENUMIRE;
}

void TConfigFrame_Nomenclatura_localitati::RzBitBtn1Click()
{
    // The dialog lives on the stack although it has a parent: leaving the method destroys it and
    // takes it off the page's child list. InitializareForm has to run before it is shown, since it
    // creates the Localitate that Scrie dereferences.
    TAdaugaLocalitate d(this);
    d.InitializareForm(nullptr);
    if (ArataDialogDeSalvare(d))
        PopuleazaVTLocalitati();
}

void TConfigFrame_Nomenclatura_localitati::RzBitBtn2Click()
{
    const auto rand = Randuri.Copie(RandSelectat());
    if (!rand) {
        ShowMessage(QStringLiteral("Nu ati selectat localitatea careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaLocalitate d(this);
    d.InitializareForm(rand);
    if (ArataDialogDeSalvare(d))
        PopuleazaVTLocalitati();
}

void TConfigFrame_Nomenclatura_localitati::RzBitBtn3Click()
{
    // The negative index has to be turned away here, because both the row and the prompt text
    // below come from Randuri[i].
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat localitatea pe care doriti sa o stergeti!"));
        return;
    }
    if (StergeRand(nomenclatura().ListaLOCALITATI, Randuri[i],
                   QStringLiteral("Sunteti pe cale sa stergeti localitatea ") + Randuri[i]->DENUMIRE + kIntrebare,
                   TipMesaj::Confirmare))
        PopuleazaVTLocalitati();
}

TAdaugaLocalitate::TAdaugaLocalitate(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaLocalitate"));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzEdit1->setMaxLength(128);
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&TLOCALITATI::DENUMIRE));
    Continut->addWidget(new QLabel(QStringLiteral("Denumire localitate:"), this));
    Continut->addWidget(RzEdit1);
    resize(420, 120);
    connect(RzEdit1, &QLineEdit::textChanged, this, [this] { RzEdit1Change(); });
}

// Copies the given record, or builds a new one when Loc is null, so typing in the dialog does not
// alter the row the page is showing. Null also selects insert mode: Mod gets !Loc, and Scrie later
// branches on facInsert.
void TAdaugaLocalitate::InitializareForm(const std::shared_ptr<TLOCALITATI> &Loc)
{
    if (Loc) {
        Localitate = std::make_shared<TLOCALITATI>(*Loc);
    } else {
        Localitate = std::make_shared<TLOCALITATI>();
        Localitate->InitializarePozitieNoua();
    }
    Mod(!Loc, QStringLiteral("Adaugare localitate noua"), QStringLiteral("Modificare denumire localitate"));
    RzEdit1->setText(Localitate->DENUMIRE);
}

void TAdaugaLocalitate::RzEdit1Change()
{
    if (RzEdit1->text().size() >= 128)
        ShowMessage(QStringLiteral("Lungimea maxima admisa pentru denumirea localitatii este 128 caractere!"));
}

QString TAdaugaLocalitate::Valideaza()
{
    if (RzEdit1->text().isEmpty())
        return QStringLiteral("Nu ati introdus denumirea localitatii.\r\nNu pot inregistra o localitate fara denumire!");
    return {};
}

void TAdaugaLocalitate::Scrie()
{
    auto &lista = nomenclatura().ListaLOCALITATI;
    // Writes from a second copy, so that Localitate keeps the values the dialog opened with if the
    // write fails. The copy also carries over the fields the form does not show.
    auto rand = std::make_shared<TLOCALITATI>(*Localitate);
    rand->DENUMIRE = RzEdit1->text();
    // FaInsert takes the shared pointer and FaUpdate the record itself. The captures are by
    // reference, so the callback may run only while this method is active.
    ScrieInTranzactie(lista, [&](db::Query &q) {
        if (facInsert)
            lista.FaInsert(rand, q);
        else
            lista.FaUpdate(*rand, q);
    });
}

// ---- streets

TConfigFrame_Nomenclatura_Strazi::TConfigFrame_Nomenclatura_Strazi()
    : TPaginaLista(QStringLiteral("TConfigFrame_Nomenclatura_Strazi"), QStringLiteral("Configurare strazi"),
                   {QStringLiteral("Denumire strada")})
{
    ComboLocalitati = Combo("ComboLocalitati", this);
    Sus->addWidget(new QLabel(QStringLiteral("Selectati localitatea careia doriti sa-i configurati strazile:"), this));
    Sus->addWidget(ComboLocalitati);
    connect(ComboLocalitati, &QComboBox::currentIndexChanged, this,
            [this] { AfiseazaErorile([this] { ComboLocalitatiChange(); }); });
}

void TConfigFrame_Nomenclatura_Strazi::PopuleazaComboLocalitati()
{
    FillLocalitati(ComboLocalitati, Localitati);
}

int TConfigFrame_Nomenclatura_Strazi::LocalitateaAleasa() const
{
    // currentIndex is 0 on the prompt and -1 on an empty combo, and both give -1. Otherwise the
    // prompt's place is subtracted: index 3 picks Localitati[2].
    const int k = ComboLocalitati->currentIndex();
    return k <= 0 ? -1 : Localitati[k - 1]->ID_LOCALITATE;
}

// Keeps just the streets whose ID_LOCALITATE equals the argument. The prompt's -1 goes through the
// same filter, so choosing it empties the list as long as no street carries -1.
void TConfigFrame_Nomenclatura_Strazi::PopuleazaVT(int id_localitate)
{
    Randuri.Citeste(nomenclatura().ListaSTRAZI,
                    [id_localitate](const TSTRAZI &s) { return s.ID_LOCALITATE == id_localitate; });
    Afiseaza(Randuri.Count());
}

void TConfigFrame_Nomenclatura_Strazi::ComboLocalitatiChange()
{
    PopuleazaVT(LocalitateaAleasa());
}

QString TConfigFrame_Nomenclatura_Strazi::VTGetText(int rand, int) const
{
    return Randuri[rand]->DENUMIRE;
}

void TConfigFrame_Nomenclatura_Strazi::RzBitBtn1Click()
{
    // A new street takes its ID_LOCALITATE from the picker, so adding is refused while the prompt
    // is current.
    const int loc = LocalitateaAleasa();
    if (loc == -1) {
        ShowMessage(QStringLiteral("Fiecare strada trebuie sa aiba un corespondent intr-o localitate.\r\nVa rugam "
                                   "selectati localitatea in care doriti sa introduceti noua strada!"));
        return;
    }
    TAdaugaStrada d(this);
    d.InitializareForm(nullptr, loc);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT(loc);
}

void TConfigFrame_Nomenclatura_Strazi::RzBitBtn2Click()
{
    const auto rand = Randuri.Copie(RandSelectat());
    if (!rand) {
        ShowMessage(QStringLiteral("Nu ati selectat strada careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaStrada d(this);
    d.InitializareForm(rand, rand->ID_LOCALITATE);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT(LocalitateaAleasa());
}

void TConfigFrame_Nomenclatura_Strazi::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat strada pe care doriti sa o stergeti!"));
        return;
    }
    // Read before the deletion, because the refresh needs the id after the row may have gone from
    // the list.
    const int loc = Randuri[i]->ID_LOCALITATE;
    if (StergeRand(nomenclatura().ListaSTRAZI, Randuri[i],
                   QStringLiteral("Sunteti pe cale sa stergeti strada ") + Randuri[i]->DENUMIRE +
                       QStringLiteral(" din localitatea ") + ComboLocalitati->currentText() + kIntrebare,
                   TipMesaj::Confirmare))
        PopuleazaVT(loc);
}

TAdaugaStrada::TAdaugaStrada(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaStrada"));
    Localitatea = Grup(QStringLiteral("   Localitatea   "), Continut, this, "Localitatea");
    auto *g = new QGroupBox(QStringLiteral("   Denumire strada   "), this);
    RzEdit1 = new QLineEdit(g);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&TSTRAZI::DENUMIRE));
    (new QVBoxLayout(g))->addWidget(RzEdit1);
    Continut->addWidget(g);
    resize(420, 180);
}

// Opens the dialog on a copy of s, or on a new street tied to id_loc when s is null. The locality
// field only shows the name; the link that gets saved is ID_LOCALITATE, which an edit keeps from
// the copied record.
void TAdaugaStrada::InitializareForm(const std::shared_ptr<TSTRAZI> &s, int id_loc)
{
    id_localitate = id_loc;
    const QString numeLocalitate = NumeLocalitate(id_loc);
    Localitatea->setText(numeLocalitate);
    // Scrie depends on this flag, and the edit branch below does not call Mod, so it is set here
    // for both cases.
    facInsert = !s;
    if (s) {
        Strada = std::make_shared<TSTRAZI>(*s);
        RzEdit1->setText(Strada->DENUMIRE);
        setWindowTitle(QStringLiteral("Modificati strada din localitatea ") + numeLocalitate);
    } else {
        Strada = std::make_shared<TSTRAZI>();
        Strada->InitializarePozitieNoua();
        Strada->ID_LOCALITATE = id_loc;
        Mod(true, QStringLiteral("Adaugati strada in localitatea ") + numeLocalitate, QString());
        RzEdit1->clear();
    }
}

QString TAdaugaStrada::Valideaza()
{
    if (RzEdit1->text().isEmpty())
        return QStringLiteral("Nu ati introdus denumirea strazii pe care o configurati!");
    return {};
}

void TAdaugaStrada::Scrie()
{
    // Applies to edits only. Strada still has the name the dialog opened with, because the new
    // text goes into a separate copy below.
    if (!facInsert && RzEdit1->text() == Strada->DENUMIRE)
        return;   // unchanged: nothing to write
    auto &lista = nomenclatura().ListaSTRAZI;
    auto rand = std::make_shared<TSTRAZI>(*Strada);
    rand->DENUMIRE = RzEdit1->text();
    ScrieInTranzactie(lista, [&](db::Query &q) {
        if (facInsert)
            lista.FaInsert(rand, q);
        else
            lista.FaUpdate(*rand, q);
    });
}

// ---- postal codes

TConfigFrame_Nomenclatura_CoduriPostale::TConfigFrame_Nomenclatura_CoduriPostale()
    : TPaginaLista(QStringLiteral("TConfigFrame_Nomenclatura_CoduriPostale"), QStringLiteral("Configurare coduri postale"),
                   {QStringLiteral("Cod postal"), QStringLiteral("De la numarul"), QStringLiteral("La numarul")})
{
    Latimi = {0, 120, 120};
    ComboLocalitati = Combo("ComboLocalitati", this);
    ComboStrazi = Combo("ComboStrazi", this);
    Sus->addWidget(new QLabel(QStringLiteral("Selectati localitatea careia doriti sa-i configurati strazile:"), this));
    Sus->addWidget(ComboLocalitati);
    Sus->addWidget(
        new QLabel(QStringLiteral("Selectati strada careia doriti sa-i configurati codurile postale:"), this));
    Sus->addWidget(ComboStrazi);
    connect(ComboLocalitati, &QComboBox::currentIndexChanged, this,
            [this] { AfiseazaErorile([this] { ComboLocalitatiChange(); }); });
    connect(ComboStrazi, &QComboBox::currentIndexChanged, this,
            [this] { AfiseazaErorile([this] { ComboStraziChange(); }); });
}

// Localities come first, then the street combo with -1, which leaves it on the hint to choose a
// locality. Both fills block signals, so neither change handler runs during this.
void TConfigFrame_Nomenclatura_CoduriPostale::InitializareFrame()
{
    PopuleazaComboLocalitati();
    PopuleazaComboStrazi(-1, -1);
}

void TConfigFrame_Nomenclatura_CoduriPostale::PopuleazaComboLocalitati()
{
    FillLocalitati(ComboLocalitati, Localitati);
}

// Fills the street combo for one locality and, when id_strada_selectata matches a street, selects
// it. Entry k stands for Strazi[k - 1], as in the locality combo. If the third street (i = 2)
// matches, index 3 becomes current; with no match, as for -1, the prompt at 0 stays.
void TConfigFrame_Nomenclatura_CoduriPostale::PopuleazaComboStrazi(int id_localitate, int id_strada_selectata)
{
    const bool b = ComboStrazi->blockSignals(true);
    ComboStrazi->clear();
    if (id_localitate == -1) {
        // A filter that accepts nothing empties Strazi, so that it holds no streets while the
        // combo holds only its hint.
        Strazi.Citeste(nomenclatura().ListaSTRAZI, [](const TSTRAZI &) { return false; });
        ComboStrazi->addItem(QStringLiteral(
            "   ---== Selectati localitatea pentru a popula lista de strazi din localitatea selectata ==---"));
    } else {
        Strazi.Citeste(nomenclatura().ListaSTRAZI,
                       [id_localitate](const TSTRAZI &s) { return s.ID_LOCALITATE == id_localitate; });
        ComboStrazi->addItem(QStringLiteral("   ---== Selectati strada ===--"));
        for (int i = 0; i < Strazi.Count(); ++i) {
            ComboStrazi->addItem(Strazi[i]->DENUMIRE);
            if (Strazi[i]->ID_STRADA == id_strada_selectata)
                ComboStrazi->setCurrentIndex(i + 1);
        }
    }
    ComboStrazi->blockSignals(b);
}

int TConfigFrame_Nomenclatura_CoduriPostale::StradaAleasa() const
{
    const int k = ComboStrazi->currentIndex();
    // The upper bound also rejects an index past the loaded streets: with 4 in Strazi, 1 to 4 are
    // accepted, while -1, 0 or 5 give -1.
    return k <= 0 || k > Strazi.Count() ? -1 : Strazi[k - 1]->ID_STRADA;
}

void TConfigFrame_Nomenclatura_CoduriPostale::ComboLocalitatiChange()
{
    const int k = ComboLocalitati->currentIndex();
    PopuleazaComboStrazi(k <= 0 ? -1 : Localitati[k - 1]->ID_LOCALITATE, -1);
}

void TConfigFrame_Nomenclatura_CoduriPostale::ComboStraziChange()
{
    PopuleazaVT(StradaAleasa());
}

void TConfigFrame_Nomenclatura_CoduriPostale::PopuleazaVT(int id_strada)
{
    Randuri.Citeste(nomenclatura().ListaCODURI_POSTALE,
                    [id_strada](const TCODURI_POSTALE &c) { return c.ID_STRADA == id_strada; });
    Afiseaza(Randuri.Count());
}

QString TConfigFrame_Nomenclatura_CoduriPostale::VTGetText(int rand, int coloana) const
{
    // The column numbers below follow the order of the headings given to the constructor.
    const TCODURI_POSTALE &c = *Randuri[rand];
    switch (coloana) {
    case 0: return QString::number(c.COD_POSTAL);
    case 1: return QString::number(c.DE_LA_NR);
    case 2: return QString::number(c.LA_NR);
    }
    return {};
}

void TConfigFrame_Nomenclatura_CoduriPostale::RzBitBtn1Click()
{
    const int strada = StradaAleasa();
    if (strada == -1) {
        ShowMessage(QStringLiteral("Selectati strada pentru care introduceti acest nou cod postal!"));
        return;
    }
    TAdaugaCodPostal d(this);
    d.InitializareForm(nullptr, strada);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT(strada);
}

void TConfigFrame_Nomenclatura_CoduriPostale::RzBitBtn2Click()
{
    const auto rand = Randuri.Copie(RandSelectat());
    if (!rand) {
        ShowMessage(QStringLiteral("Selectati codul postal caruia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaCodPostal d(this);
    d.InitializareForm(rand, rand->ID_STRADA);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT(rand->ID_STRADA);
}

void TConfigFrame_Nomenclatura_CoduriPostale::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat codul postal pe care doriti sa-l stergeti!"));
        return;
    }
    const int strada = Randuri[i]->ID_STRADA;
    if (StergeRand(nomenclatura().ListaCODURI_POSTALE, Randuri[i],
                   QStringLiteral("Sunteti pe cale sa stergeti codul postal ") +
                       QString::number(Randuri[i]->COD_POSTAL) + kIntrebare,
                   TipMesaj::Confirmare))
        PopuleazaVT(strada);
}

TAdaugaCodPostal::TAdaugaCodPostal(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaCodPostal"));
    setWindowFlags(Qt::Dialog);   // this one keeps its border icons
    Localitatea = Grup(QStringLiteral("   Localitatea   "), Continut, this, "Localitatea");
    Strada = Grup(QStringLiteral("   Strada   "), Continut, this, "Strada");
    auto *g = new QGroupBox(QStringLiteral("   Informatii cod postal   "), this);
    // Builds the three number fields alike. With no decimals and 9 digits the largest entry is
    // 999999999, which stays below 2147483647, the limit of the int that ValoareEdit converts to.
    auto numeric = [g](const char *nume) {
        auto *e = new TKebNumEditLimitat(g, 9);   // integer columns: every 9-digit number fits
        e->setObjectName(QLatin1String(nume));
        e->SetNrCifreDupaVirgula(0);
        e->setMinimumHeight(22);
        return e;
    };
    RzNumericEdit1 = numeric("RzNumericEdit1");
    RzNumericEdit2 = numeric("RzNumericEdit2");
    RzNumericEdit3 = numeric("RzNumericEdit3");
    auto *f = new QFormLayout(g);
    f->addRow(QStringLiteral("De la numarul:"), RzNumericEdit1);
    f->addRow(QStringLiteral("La numarul:"), RzNumericEdit2);
    f->addRow(QStringLiteral("Codul postal:"), RzNumericEdit3);
    Continut->addWidget(g);
    resize(420, 300);
    connect(RzNumericEdit1, &TKebNumEdit::OnChange, this, [this] { RzNumericEdit1Change(); });
    connect(RzNumericEdit2, &TKebNumEdit::OnChange, this, [this] { RzNumericEdit2Change(); });
    connect(RzNumericEdit3, &TKebNumEdit::OnChange, this, [this] { RzNumericEdit3Change(); });
}

void TAdaugaCodPostal::InitializareForm(const std::shared_ptr<TCODURI_POSTALE> &c, int strada)
{
    // While this is set the change handlers ignore the fields. Otherwise filling a field could
    // write back into CodPostal: a stored 0 is shown as blank, and ValoareEdit would turn that
    // blank into -1.
    SuntInSectiuneaInitializare = true;
    id_strada = strada;
    if (c) {
        CodPostal = std::make_shared<TCODURI_POSTALE>(*c);
    } else {
        CodPostal = std::make_shared<TCODURI_POSTALE>();
        CodPostal->InitializarePozitieNoua();
        CodPostal->ID_STRADA = strada;
    }
    Mod(!c, QStringLiteral("Adaugati codul postal"), QStringLiteral("Modificati info cod postal"));
    // Zero and negative values appear as an empty field, the counterpart of ValoareEdit giving -1
    // for a blank.
    auto arata = [](TKebNumEdit *e, int v) { e->SetText(v > 0 ? QString::number(v) : QString()); };
    arata(RzNumericEdit1, CodPostal->DE_LA_NR);
    arata(RzNumericEdit2, CodPostal->LA_NR);
    arata(RzNumericEdit3, CodPostal->COD_POSTAL);
    int id_localitate = -1;
    // NumeStrada has to come first: it sets the locality id that the next line looks up.
    Strada->setText(NumeStrada(strada, &id_localitate));
    Localitatea->setText(NumeLocalitate(id_localitate));
    SuntInSectiuneaInitializare = false;
}

namespace {

// Reads a field as an int, with -1 for blank or only spaces, so a field left empty differs from a
// typed 0.
int ValoareEdit(const TKebNumEdit *e)
{
    return e->Text().trimmed().isEmpty() ? -1 : static_cast<int>(e->FaraZecimale());
}

} // namespace

// Typing goes straight into CodPostal, unlike the other two dialogs, which take the name from
// their field only in Scrie. The page's own row is not touched, as CodPostal is the dialog's copy.
void TAdaugaCodPostal::RzNumericEdit1Change()
{
    if (!SuntInSectiuneaInitializare)
        CodPostal->DE_LA_NR = ValoareEdit(RzNumericEdit1);
}

void TAdaugaCodPostal::RzNumericEdit2Change()
{
    if (!SuntInSectiuneaInitializare)
        CodPostal->LA_NR = ValoareEdit(RzNumericEdit2);
}

void TAdaugaCodPostal::RzNumericEdit3Change()
{
    if (!SuntInSectiuneaInitializare)
        CodPostal->COD_POSTAL = ValoareEdit(RzNumericEdit3);
}

QString TAdaugaCodPostal::Valideaza()
{
    // Only the code is mandatory: blank and 0 are both refused, while the two number limits may
    // stay blank.
    if (RzNumericEdit3->Text().trimmed().isEmpty() || RzNumericEdit3->FaraZecimale() == 0)
        return QStringLiteral("Nu ati introdus codul postal!");
    return {};
}

void TAdaugaCodPostal::Scrie()
{
    auto &lista = nomenclatura().ListaCODURI_POSTALE;
    // The fields need no reading here, since the change handlers have kept CodPostal up to date.
    auto rand = std::make_shared<TCODURI_POSTALE>(*CodPostal);
    ScrieInTranzactie(lista, [&](db::Query &q) {
        if (facInsert)
            lista.FaInsert(rand, q);
        else
            lista.FaUpdate(*rand, q);
    });
}
