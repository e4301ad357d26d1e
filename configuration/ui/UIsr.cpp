/*
 * Runs three settings pages that list values by period, with the dialogs that edit two of them.
 * The ISR page keeps its own lines: its dialog only copies the input into a line, and the page
 * then saves the lines and reads them back. The educational supplement page shows rows of a cached
 * list, and its dialog writes the row itself, in a transaction. The family-allowance page only
 * shows cached rows. Each page refills through PopuleazaVT after a change, and cell texts are
 * fetched by row number from the rows read last.
 */
#include "UIsr.h"

#include "ElementeFormular.h"
#include "configuration/PerioadeValabilitate.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/TCache.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

using namespace UStructuriDate;

namespace {

// Turns CurrToStrRo's output parameter into a return value, so that a cell text can be returned in
// one expression.
QString Suma(Currency v, int zecimale)
{
    QString s;
    CurrToStrRo(zecimale, s, v);
    return s;
}

const Qt::Alignment kDreapta = Qt::AlignRight | Qt::AlignVCenter;

// Fetched through Cache at each use; the page and its dialog keep no reference to the list
// themselves.
TListaFORMULE_ISR_SE &listaSE()
{
    return Cache->Configurari->ListaFORMULE_ISR_SE;
}

} // namespace

// ---- ISR

TCOnfigFrame_ISR::TCOnfigFrame_ISR()
    : TPaginaLista(QStringLiteral("TCOnfigFrame_ISR"), QStringLiteral("Indicatorul social de referinta"), {})
{
    Lista().SeteazaColoane(QList<ModelListaVirtuala::Coloana>{
        {QStringLiteral("Din data")}, {QStringLiteral("Pana la data")}, {QStringLiteral("Valoare"), kDreapta}});
    Latimi = {0, 0, 150};
    // The two date columns share the spare width, while the value column has its own figure in
    // Latimi.
    Impart = {0, 1};
    // The first load happens here, as InitializareFrame does nothing for this page. A virtual call
    // in a constructor runs this class's own version, which is the one needed.
    PopuleazaVT();
}

void TCOnfigFrame_ISR::PopuleazaVT()
{
    // Reads the database again, so changes made to the lines but not saved are lost;
    // SalveazaLiniile relies on this after a failed save.
    ListaLiniiVT.CitesteDinDB();
    Afiseaza(ListaLiniiVT.Count());
}

QString TCOnfigFrame_ISR::VTGetText(int rand, int coloana) const
{
    const TLinieVT &l = ListaLiniiVT[rand];
    switch (coloana) {
    case 0: return TextDataStart(l.DATA_START);
    case 1: return TextDataStop(l.DATA_STOP);
    case 2: return Suma(l.VALOARE, 2);
    }
    // An unknown column gives an empty cell here, whereas the supplement page throws.
    return {};
}

void TCOnfigFrame_ISR::RzBitBtn1Click()
{
    TConfig_AdaugaLinieISR d(this);
    // The three empty values are placeholders: the "Insert" branch does not look at them.
    d.Initializare(QStringLiteral("Insert"), {}, {}, {});
    if (!ArataDialog(d))
        return;
    // The line is made only after the dialog is accepted, so a cancelled one leaves ListaLiniiVT
    // as it was.
    auto l = std::make_unique<TLinieVT>();
    d.CopiazaIn(*l);
    ListaLiniiVT.Add(std::move(l));
    SalveazaLiniile();
}

void TCOnfigFrame_ISR::RzBitBtn2Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat linia careia doriti sa-i aduceti modificari!"));
        return;
    }
    // A reference into the list, good only until SalveazaLiniile reloads the lines; don't use it
    // after that call.
    TLinieVT &l = ListaLiniiVT[i];
    TConfig_AdaugaLinieISR d(this);
    d.Initializare(QStringLiteral("Update"), l.DATA_START, l.DATA_STOP, l.VALOARE);
    if (!ArataDialog(d))
        return;
    d.CopiazaIn(l);
    // Set only after the dialog is accepted, so opening a line and cancelling does not mark it as
    // changed. The insert path adds its line without this flag.
    l.Modificata = true;
    SalveazaLiniile();
}

// Saves the lines and reloads them whether the save works or not, so the view ends up with what is
// stored. Callers must treat row numbers and references taken earlier as out of date.
void TCOnfigFrame_ISR::SalveazaLiniile()
{
    try {
        ListaLiniiVT.SalveazaInDB();
    } catch (...) {
        // the lines are written all at once: a change not stored must leave the view and the next save
        try {
            PopuleazaVT();
        } catch (...) {
        }
        // The inner handler is finished by now, so this passes on the error of the save; an error
        // of the reload is dropped so that it cannot hide the first one.
        throw;
    }
    PopuleazaVT();
}

// Deletes by key straight away, without going through SalveazaLiniile, then reads the lines again.
void TCOnfigFrame_ISR::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat linia de configurare pe care doriti sa o eliminati!"));
        return;
    }
    const TLinieVT &l = ListaLiniiVT[i];
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti o linie de inregistrate pentru configurarile valorilor "
                                  "ISR:\r\nCu specificatiile: \r\nIntervalul: ") +
                       TextDataStart(l.DATA_START) + QStringLiteral(" - ") +
                       TextDataStop(l.DATA_STOP) +
                       QStringLiteral("\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // Reached only on an explicit Da; closing the question or answering Nu leaves the row in
    // place. The key is read from `l` before the reload replaces the lines.
    StergeLinieIsr(l.ID_FORMULA_ISR);
    PopuleazaVT();
}

TConfig_AdaugaLinieISR::TConfig_AdaugaLinieISR(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("Config_AdaugaLinieISR"));
    // Each end of the period pairs a check box with a date field. The start is given the empty
    // date as its open end, the stop SfarsitDeschis().
    Start = new TCapatPerioada(QStringLiteral("Fara data start"), TDateTime(), "RzCheckBox1", "RzDateTimeEdit1", this);
    Stop = new TCapatPerioada(QStringLiteral("Nedefinita"), SfarsitDeschis(), "RzCheckBox2", "RzDateTimeEdit2", this);
    KebNumEdit1 = EditNumeric("KebNumEdit1", 2, this);
    Continut->addWidget(Grup(QStringLiteral("   Data start   "), {Start}, this));
    Continut->addWidget(Grup(QStringLiteral("   Data stop   "), {Stop}, this));
    Continut->addWidget(Grup(QStringLiteral("   Valoare ISR   "), {KebNumEdit1}, this));
    resize(380, 240);
}

void TConfig_AdaugaLinieISR::Initializare(const QString &Tip, TDateTime DataStart, TDateTime DataStop,
                                          Currency Valoare)
{
    // A new line is proposed from today with an open end, and its amount is left for the user to
    // type. An update shows the three values passed in. For another Tip only the message appears
    // and the controls are not touched.
    if (Tip == u"Insert") {
        Mod(true, QStringLiteral("Adauga inregistrare"), {});
        Start->Arata(Azi());
        Stop->Arata(SfarsitDeschis());
    } else if (Tip == u"Update") {
        Mod(false, {}, QStringLiteral("Modificare inregistrare"));
        Start->Arata(DataStart);
        Stop->Arata(DataStop);
        KebNumEdit1->SetAsCurrency(Valoare);
    } else {
        ShowMessage(QStringLiteral("Nu stiu cum sa configurez acest form pentru actiunea: \"") + Tip +
                    QStringLiteral("\""));
    }
}

// Returns the message of the first check that fails, or an empty text when the input can be
// accepted.
QString TConfig_AdaugaLinieISR::Valideaza()
{
    // A ticked box stands for the open end, so an empty date field matters only when the box is
    // not ticked.
    if (!Start->Bifat() && Start->Camp->EsteGoala())
        return QStringLiteral("Nu ati specificat o data de start valida!");
    if (!Stop->Bifat() && Stop->Camp->EsteGoala())
        return QStringLiteral("Nu ati specificat o data stop valida!");
    // Equal dates pass: a period may start and stop on the same day.
    if (Stop->Data() < Start->Data())
        return QLatin1String(MesajStopInainteDeStart);
    // Comes before the numeric check so that an empty field gets its own message; a typed 0 is
    // refused by the next check.
    if (KebNumEdit1->Text().trimmed().isEmpty())
        return QStringLiteral("Nu ati specificat valoarea pentru ISR");
    if (KebNumEdit1->AsCurrency() <= Currency())
        return QStringLiteral("Nu ati specificat o valoare valida pentru ISR");
    return {};
}

// Copies only the three edited values. ID_FORMULA_ISR is left alone, so an updated line keeps
// pointing at its own row.
void TConfig_AdaugaLinieISR::CopiazaIn(TLinieVT &l) const
{
    l.DATA_START = Start->Data();
    l.DATA_STOP = Stop->Data();
    l.VALOARE = KebNumEdit1->AsCurrency();
}

// ---- family allowance

namespace {

using CampAsf = Currency TFORMULE_ISR_VALORI_ASF::*;

// A header and the amount shown under it, held as a pointer to member, so that one expression can
// read any of the columns.
struct ColoanaAsf
{
    const char *Titlu;
    CampAsf Camp;
};

using R = TFORMULE_ISR_VALORI_ASF;
// Four blocks of six: the start and stop of an interval, then the amounts for one to four
// children. The titles repeat, both limits of the first block being "MP v1", so only the position
// tells the columns apart. A title and its field must move together.
const ColoanaAsf kColoaneAsf[24] = {
    {"MP v1", &R::P1_START_INTERVAL_1},    {"MP v1", &R::P1_STOP_INTERVAL_1},
    {"1 copil", &R::P1_INTERVAL_1_1_COPIL}, {"2 copii", &R::P1_INTERVAL_1_2_COPII},
    {"3 copii", &R::P1_INTERVAL_1_3_COPII}, {"4 copii", &R::P1_INTERVAL_1_4_COPII},
    {"MP v2", &R::P1_START_INTERVAL_2},    {"MP v2", &R::P1_STOP_INTERVAL_2},
    {"1 copil", &R::P1_INTERVAL_2_1_COPIL}, {"2 copii", &R::P1_INTERVAL_2_2_COPIL},
    {"3 copii", &R::P1_INTERVAL_2_3_COPIL}, {"4 copii", &R::P1_INTERVAL_2_4_COPIL},
    {"BP v1", &R::P2_START_INTERVAL_1},    {"BP v1", &R::P2_STOP_INTERVAL_1},
    {"1 copil", &R::P2_INTERVAL_1_1_COPIL}, {"2 copii", &R::P2_INTERVAL_1_2_COPII},
    {"3 copii", &R::P2_INTERVAL_1_3_COPII}, {"4 copii", &R::P2_INTERVAL_1_4_COPII},
    {"BP v2", &R::P2_START_INTERVAL_2},    {"BP v2", &R::P2_STOP_INTERVAL_2},
    {"1 copil", &R::P2_INTERVAL_2_1_COPIL}, {"2 copii", &R::P2_INTERVAL_2_2_COPIL},
    {"3 copii", &R::P2_INTERVAL_2_3_COPIL}, {"4 copii", &R::P2_INTERVAL_2_4_COPIL},
};

} // namespace

// The columns are the two dates followed by the 24 amounts of kColoaneAsf, in the table's order;
// VTGetText depends on that offset of two.
TConfigFrame_ISR_pt_ASF::TConfigFrame_ISR_pt_ASF()
    : TPaginaLista(QStringLiteral("TConfigFrame_ISR_pt_ASF"),
                   QStringLiteral("Indicatorul social de referinta (valori pentru ASF)"), {})
{
    QList<ModelListaVirtuala::Coloana> c{{QStringLiteral("Din")}, {QStringLiteral("Pana in")}};
    for (const ColoanaAsf &k : kColoaneAsf)
        c.append({QLatin1String(k.Titlu), kDreapta});
    Lista().SeteazaColoane(c);
    // The click handlers of this page are empty, so the buttons are shown disabled.
    for (QPushButton *b : {RzBitBtn1, RzBitBtn2, RzBitBtn3})
        b->setEnabled(false);
    Impart = {};   // 26 columns as wide as their values: the list scrolls sideways
    PopuleazaVT();
}

void TConfigFrame_ISR_pt_ASF::PopuleazaVT()
{
    // The condition accepts every row, so all the periods in the cached list are shown.
    ListaLinii.Citeste(Cache->Configurari->ListaFORMULE_ISR_VALORI_ASF, [](const R &) { return true; });
    Afiseaza(ListaLinii.Count());
}

QString TConfigFrame_ISR_pt_ASF::VTGetText(int rand, int coloana) const
{
    const R &r = *ListaLinii[rand];
    if (coloana == 0)
        return TextDataStartScurt(r.DATA_START);
    if (coloana == 1)
        return TextDataStopScurt(r.DATA_STOP, SfarsitDeschisLung());
    // Columns 2 to 25 map to table entries 0 to 23: column 8 reads entry 6, P1_START_INTERVAL_2.
    // Changing the table's size means changing the 26 too. The amounts have four decimals here,
    // against two on the ISR page.
    if (coloana >= 2 && coloana < 26)
        return Suma(r.*kColoaneAsf[coloana - 2].Camp, 4);
    return {};
}

// ---- educational supplement

TConfigFrame_ISR_pt_SuplimentEducational::TConfigFrame_ISR_pt_SuplimentEducational()
    : TPaginaLista(QStringLiteral("TConfigFrame_ISR_pt_SuplimentEducational"),
                   QStringLiteral("Indicatorul social de referinta (valori pentru suplimentul educational)"), {})
{
    Lista().SeteazaColoane(QList<ModelListaVirtuala::Coloana>{{QStringLiteral("Din data")},
                                                              {QStringLiteral("Pana in data")},
                                                              {QStringLiteral("Valoare maxima venituri"), kDreapta},
                                                              {QStringLiteral("Valoare ISR"), kDreapta}});
    // Unlike the two constructors above, this one does not fill the list.
    Impart = {0, 1};
}

void TConfigFrame_ISR_pt_SuplimentEducational::PopuleazaVT()
{
    Randuri.Citeste(listaSE(), [](const TFORMULE_ISR_SE &) { return true; });
    Afiseaza(Randuri.Count());
}

QString TConfigFrame_ISR_pt_SuplimentEducational::VTGetText(int rand, int coloana) const
{
    const TFORMULE_ISR_SE &r = *Randuri[rand];
    switch (coloana) {
    // the empty date and an end in 2100 are open ends, shown as the other periods' pages show them
    case 0: return TextDataStart(r.DATA_START);
    case 1: return TextDataStop(r.DATA_STOP);
    // The limit is a multiple, not a sum of money: the suffix is added only for display, and the
    // dialog edits the bare number.
    case 2: return GrupConversiiNumerice::CurrToStr(r.LIMITA_VENIT, 2) + QStringLiteral(" x VMG");
    case 3: return GrupConversiiNumerice::CurrToStr(r.VALOARE, 2);
    }
    // A header added without a case above ends here and not in a blank column.
    throw EroareAplicatie(QStringLiteral("A fost adauga in VT un camp nou, dar s-a ratat afisarea lui!"));
}

void TConfigFrame_ISR_pt_SuplimentEducational::RzBitBtn1Click()
{
    TAdaugaPozitieConfig_ISR_SE d(this);
    // No row means a new one: InitializareForm then prepares an insert.
    d.InitializareForm(nullptr);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TConfigFrame_ISR_pt_SuplimentEducational::RzBitBtn2Click()
{
    // The selected row number is passed on unchecked, so this relies on Copie giving null when
    // nothing is selected.
    const auto r = Randuri.Copie(RandSelectat());
    if (!r) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaPozitieConfig_ISR_SE d(this);
    d.InitializareForm(r);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TConfigFrame_ISR_pt_SuplimentEducational::RzBitBtn3Click()
{
    const int i = RandSelectat();
    // Checked before use, because Randuri[i] below needs a real row number.
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea pe care doriti sa o stergeti!"));
        return;
    }
    // StergeRand is given the question to ask; the list is refilled only when it reports true.
    if (StergeRand(listaSE(), Randuri[i],
                   QStringLiteral("Sunteti pe cale sa stergeti inregistrarea selectata.\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment))
        PopuleazaVT();
}

TAdaugaPozitieConfig_ISR_SE::TAdaugaPozitieConfig_ISR_SE(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaPozitieConfig_ISR_SE"));
    // Replaces the whole set of window flags, leaving a dialog with just a title and a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    RzDateTimeEdit1 = new TCampData(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit2 = new TCampData(this);
    RzDateTimeEdit2->setObjectName(QStringLiteral("RzDateTimeEdit2"));
    KebNumEdit1 = EditNumeric("KebNumEdit1", 2, this);
    KebNumEdit2 = EditNumeric("KebNumEdit2", 2, this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Data start aplicare:"), this), 0, 0);
    g->addWidget(RzDateTimeEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data stop aplicare:"), this), 1, 0);
    g->addWidget(RzDateTimeEdit2, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Limita maxima a veniturilor pentru acordare:"), this), 2, 0);
    g->addWidget(KebNumEdit1, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Valoare unitara:"), this), 3, 0);
    g->addWidget(KebNumEdit2, 3, 1);
    Continut->addLayout(g);
    resize(460, 200);
}

// Works on a copy, so typing in the dialog or cancelling it never alters the row passed in. It
// also fixes whether Scrie will insert or update, and so has to run before the dialog is shown.
void TAdaugaPozitieConfig_ISR_SE::InitializareForm(const std::shared_ptr<TFORMULE_ISR_SE> &rand)
{
    TrebuieSaFacInsert = !rand;
    if (rand) {
        FORMULE_ISR_SE = std::make_shared<TFORMULE_ISR_SE>(*rand);
    } else {
        FORMULE_ISR_SE = std::make_shared<TFORMULE_ISR_SE>();
        FORMULE_ISR_SE->InitializarePozitieNoua();
    }
    Mod(!rand, QStringLiteral("Adauga inregistrare"), QStringLiteral("Modificare inregistrare"));
    FacInitializari = true;
    const TFORMULE_ISR_SE &r = *FORMULE_ISR_SE;
    // A date that is not later than the empty one leaves the field empty, and Valideaza will then
    // ask for it.
    RzDateTimeEdit1->SeteazaData(r.DATA_START > TDateTime() ? r.DATA_START : TDateTime());
    RzDateTimeEdit2->SeteazaData(r.DATA_STOP > TDateTime() ? r.DATA_STOP : TDateTime());
    // Zero or less is shown as an empty field: a new row with a limit of 0 opens blank, and
    // Valideaza reports it as missing until a number is typed.
    KebNumEdit1->SetText(r.LIMITA_VENIT > Currency() ? CurrencyCaNumText(r.LIMITA_VENIT, 2) : QString());
    KebNumEdit2->SetText(r.VALOARE > Currency() ? CurrencyCaNumText(r.VALOARE, 2) : QString());
    FacInitializari = false;
}

// Both dates are required, as this dialog has no check boxes for open ends; the second message
// tells the user to pick a far-off date instead.
QString TAdaugaPozitieConfig_ISR_SE::Valideaza()
{
    if (RzDateTimeEdit1->EsteGoala())
        return QStringLiteral("Nu ati specificat data de pornire pentru aceste set de valori");
    if (RzDateTimeEdit2->EsteGoala())
        return QStringLiteral("Nu ati specificat data de final pentru aceste set de valori. In cazul in care aceasta "
                              "informatie nu exista, va rugam selectati o data ulterioara celei de azi, mult dupa");
    // As in the ISR dialog, a period of a single day is accepted.
    if (RzDateTimeEdit2->Data() < RzDateTimeEdit1->Data())
        return QLatin1String(MesajStopInainteDeStart);
    if (KebNumEdit1->Text().trimmed().isEmpty())
        return QStringLiteral("Nu ati adaugat limita maxima a veniturilor pentru acordare");
    if (KebNumEdit2->Text().trimmed().isEmpty())
        return QStringLiteral("Nu ati specificat multiplicatorul ISR pentru valoarea individuala a tichetelor");
    // a limit or a multiplier of nothing would grant no supplement at all, or to everyone
    if (KebNumEdit1->AsCurrency() <= Currency())
        return QStringLiteral("Limita maxima a veniturilor pentru acordare trebuie sa fie mai mare decat 0!");
    if (KebNumEdit2->AsCurrency() <= Currency())
        return QStringLiteral("Multiplicatorul ISR pentru valoarea individuala a tichetelor trebuie sa fie mai mare "
                              "decat 0!");
    return {};
}

// Expects input that has passed Valideaza, since the fields are read here without further checks.
void TAdaugaPozitieConfig_ISR_SE::Scrie()
{
    // A second copy: it carries over the fields the dialog does not show, and if the write throws,
    // FORMULE_ISR_SE still holds the values the dialog was opened with.
    auto r = std::make_shared<TFORMULE_ISR_SE>(*FORMULE_ISR_SE);
    r->DATA_START = RzDateTimeEdit1->Data();
    r->DATA_STOP = RzDateTimeEdit2->Data();
    r->LIMITA_VENIT = KebNumEdit1->AsCurrency();
    r->VALOARE = KebNumEdit2->AsCurrency();
    auto &lista = listaSE();
    // The insert or the update goes through the query handed in by ScrieInTranzactie, so that it
    // belongs to that transaction.
    ScrieInTranzactie(lista, [&](db::Query &q) {
        if (TrebuieSaFacInsert)
            lista.FaInsert(r, q);
        else
            lista.FaUpdate(*r, q);
    });
}
