/*
 * Maintains two sets of dated amounts: the minimum gross wage and the minimum income per family by
 * number of persons. The wage page works on a cached list: its dialog gathers and checks the
 * values, then the page copies them into a row and writes it in a transaction. The family page
 * keeps its own list of lines, and there the dialog itself reads the line by id and saves it in
 * Scrie. Both pages find a selected record by its index in the rows last read, so they read and
 * show the rows again after a change.
 */
#include "UValoriSalariale.h"

#include "ElementeFormular.h"
#include "configuration/PerioadeValabilitate.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/TCache.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/UKebEditors.h"

#include "platform/ui/ListaVirtuala.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

using namespace UStructuriDate;

namespace {

// A reference to the shared cache: reading and writing below go through the same list object.
TListaFORMULE_SALAR_MINIM &salarii()
{
    return Cache->Configurari->ListaFORMULE_SALAR_MINIM;
}

QString Suma(Currency v, int zecimale)
{
    QString s;
    CurrToStrRo(zecimale, s, v);
    return s;
}

// Used for the numeric columns of both pages, so amounts line up on the right.
const Qt::Alignment kDreapta = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

// ---- minimum gross wage

TConfigFrame_SalariulMinimBrut::TConfigFrame_SalariulMinimBrut()
    : TPaginaLista(QStringLiteral("TConfigFrame_SalariulMinimBrut"), QStringLiteral("Salariul minim garantat in plata"),
                   {})
{
    // The base constructor got no headings; they are set here because these columns also carry an
    // alignment. Their order is the one VTGetText answers in.
    Lista().SeteazaColoane(QList<ModelListaVirtuala::Coloana>{{QStringLiteral("Data start")},
                                                              {QStringLiteral("Data stop")},
                                                              {QStringLiteral("Legislatie")},
                                                              {QStringLiteral("Valoare"), kDreapta},
                                                              {QStringLiteral("Nr. ore"), kDreapta}});
    Latimi = {0, 0, 300, 150, 70};
    Impart = {0, 1};
    // Called from a constructor, this runs this class's own version, so it must come after the
    // columns are set.
    PopuleazaVT();
}

void TConfigFrame_SalariulMinimBrut::PopuleazaVT()
{
    // Each wage period is listed, past ones included.
    Randuri.Citeste(salarii(), [](const TFORMULE_SALAR_MINIM &) { return true; });
    Afiseaza(Randuri.Count());
}

QString TConfigFrame_SalariulMinimBrut::VTGetText(int rand, int coloana) const
{
    const TFORMULE_SALAR_MINIM &r = *Randuri[rand];
    switch (coloana) {
    case 0: return TextDataStart(r.DATA_START);
    case 1: return TextDataStop(r.DATA_STOP);
    case 2: return r.LEGEA;
    case 3: return GrupConversiiNumerice::CurrToStr(r.VALOARE, 2);
    // Hours are shown with four decimals, matching the precision of their field in the dialog,
    // while the wage uses two.
    case 4: return GrupConversiiNumerice::CurrToStr(r.NR_ORE_LUNAR, 4);
    }
    return {};
}

void TConfigFrame_SalariulMinimBrut::RzBitBtn1Click()
{
    TConfig_AdaugaSalarMinim d(this);
    // For "Insert" the dialog chooses its own starting values and ignores the dates and amounts
    // passed here.
    d.Initializare(QStringLiteral("Insert"), TDateTime(), TDateTime(), Currency(), Currency(), QString());
    if (!ArataDialog(d))
        return;
    auto r = std::make_shared<TFORMULE_SALAR_MINIM>();
    // The defaults for a new row come first, so that CopiazaIn can then set the dialog's five
    // values over them.
    r->InitializarePozitieNoua();
    d.CopiazaIn(*r);
    // The page is reloaded only after the transaction returns; an exception leaves the rows on
    // screen as they were.
    ScrieInTranzactie(salarii(), [&](db::Query &q) { salarii().FaInsert(r, q); });
    PopuleazaVT();
}

void TConfigFrame_SalariulMinimBrut::RzBitBtn2Click()
{
    const auto r = Randuri.Copie(RandSelectat());
    if (!r) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea careia doriti sa-i aduceti modificari!"));
        return;
    }
    TConfig_AdaugaSalarMinim d(this);
    d.Initializare(QStringLiteral("Update"), r->DATA_START, r->DATA_STOP, r->VALOARE, r->NR_ORE_LUNAR, r->LEGEA);
    if (!ArataDialog(d))
        return;
    // Sets the five values the dialog edits; the rest of the row goes into the update as it was
    // read.
    d.CopiazaIn(*r);
    // The page's reload is handed over along with the write, and the call below reloads once the
    // write has ended normally.
    PeRandAfisat([&] { ScrieInTranzactie(salarii(), [&](db::Query &q) { salarii().FaUpdate(*r, q); }); },
                    [this] { PopuleazaVT(); });
    PopuleazaVT();
}

void TConfigFrame_SalariulMinimBrut::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea pe care doriti sa o stergeti!"));
        return;
    }
    // Refers into Randuri, so the question is built in full before the deletion and the reload.
    const TFORMULE_SALAR_MINIM &r = *Randuri[i];
    // An open end has no date worth showing, so the question prints "--" for it.
    const QString stop = EsteSfarsitDeschis(r.DATA_STOP) ? QStringLiteral("--") : TextDataStop(r.DATA_STOP);
    const QString intrebare = QStringLiteral("Sunteti pe cale sa stergeti inregistrarea cu urmatoarele caracteristici:\r\n"
                                             " Intervalul calendaristic: ") +
                              TextDataStart(r.DATA_START) + QStringLiteral(" - ") + stop +
                              QStringLiteral("\r\ncu valoarea: ") + Suma(r.VALOARE, 2);
    // StergeRand receives the question with the row; a false result leaves the page as it is.
    if (StergeRand(salarii(), Randuri[i], intrebare, TipMesaj::Avertisment))
        PopuleazaVT();
}

TConfig_AdaugaSalarMinim::TConfig_AdaugaSalarMinim(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("Config_AdaugaSalarMinim"));
    // Each end is a tick box with a date field, built with the value that stands for an open end:
    // the empty date for the start, SfarsitDeschis() for the stop.
    Start = new TCapatPerioada(QStringLiteral("Fara data start"), TDateTime(), "RzCheckBox1", "RzDateTimeEdit1", this);
    Stop = new TCapatPerioada(QStringLiteral("Nedefinita"), SfarsitDeschis(), "RzCheckBox2", "RzDateTimeEdit2", this);
    // Two decimals for money here and four for the hours below, the same as in the page's columns.
    KebNumEdit1 = EditNumeric("KebNumEdit1", 2, this);
    RzEdit1 = EditText("RzEdit1", this);
    // The limit follows the width of the LEGEA column, so text that would not fit is stopped while
    // typing.
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&TFORMULE_SALAR_MINIM::LEGEA));
    KebNumEdit2 = EditNumeric("KebNumEdit2", 4, this);
    Continut->addWidget(Grup(QStringLiteral("   Data start   "), {Start}, this));
    Continut->addWidget(Grup(QStringLiteral("   Data stop   "), {Stop}, this));
    Continut->addWidget(Grup(QStringLiteral("   Valoare salar minim brut   "), {KebNumEdit1}, this));
    Continut->addWidget(Grup(QStringLiteral("   Cadrul legislativ (este necesar in rapoarte)   "), {RzEdit1}, this));
    Continut->addWidget(Grup(QStringLiteral("   Numar ore aferent    "), {KebNumEdit2}, this));
    resize(420, 360);
}

// Prepares the dialog for "Insert" or "Update", matched exactly. Another text throws before a
// field is touched.
void TConfig_AdaugaSalarMinim::Initializare(const QString &Tip, TDateTime DataStart, TDateTime DataStop,
                                            Currency Valoare, Currency NrOre, const QString &Legea)
{
    if (Tip == u"Insert") {
        Mod(true, QStringLiteral("Adaugare inregistrare"), {});
        // A new period starts today and has no end. The wage begins at zero, which Valideaza
        // refuses, so an amount must be typed before saving.
        Start->Arata(Azi());
        Stop->Arata(SfarsitDeschis());
        KebNumEdit1->SetAsCurrency(Currency());
        KebNumEdit2->SetText(QString());
        RzEdit1->clear();
    } else if (Tip == u"Update") {
        Mod(false, {}, QStringLiteral("Inregistrae modificari"));
        Start->Arata(DataStart);
        Stop->Arata(DataStop);
        KebNumEdit1->SetAsCurrency(Valoare);
        KebNumEdit2->SetAsCurrency(NrOre);
        RzEdit1->setText(Legea);
    } else {
        throw EroareAplicatie(QStringLiteral("Nu stiu pentru ce sa pregatesc formul la tipul: \"") + Tip +
                              QStringLiteral("\""));
    }
}

// Checks in order and returns the first message; an empty text means the values are accepted.
QString TConfig_AdaugaSalarMinim::Valideaza()
{
    // A ticked box means an open end, so the empty date field beside it is no error.
    if (!Start->Bifat() && Start->Camp->EsteGoala())
        return QStringLiteral("Nu ati specificat data de start pentru aceasta inregistrare!");
    if (!Stop->Bifat() && Stop->Camp->EsteGoala())
        return QStringLiteral("Nu ati specificat data de finalizare pentru aceasta inregistrare!");
    // Equal dates pass, giving a period of one day: from 1 July to 1 July is accepted, from 1 July
    // to 30 June is not.
    if (Stop->Data() < Start->Data())
        return QLatin1String(MesajStopInainteDeStart);
    // a wage of nothing or less would zero every calculation resting on it
    if (KebNumEdit1->AsCurrency() <= Currency())
        return QStringLiteral("Valoarea este incorecta!");
    if (RzEdit1->text().isEmpty())
        return QStringLiteral("Nu ati specificat cadrul legislativ!");
    return {};
}

// Writes into the caller's row and stores nothing. It expects values that Valideaza has accepted.
void TConfig_AdaugaSalarMinim::CopiazaIn(TFORMULE_SALAR_MINIM &r) const
{
    r.DATA_START = Start->Data();
    r.DATA_STOP = Stop->Data();
    r.VALOARE = KebNumEdit1->AsCurrency();
    r.LEGEA = RzEdit1->text();
    r.NR_ORE_LUNAR = KebNumEdit2->AsCurrency();
}

// ---- minimum income per family

TConfigFrame_HCL_VenitulMinimPerFamilie::TConfigFrame_HCL_VenitulMinimPerFamilie()
    : TPaginaLista(QStringLiteral("TConfigFrame_HCL_VenitulMinimPerFamilie"),
                   QStringLiteral("Venitul minim per familie"), {})
{
    setObjectName(QStringLiteral("TConfigFrame_HCL_VenitulMinimPerFamilie"));
    VT->setObjectName(QStringLiteral("VT1"));
    // every column is as wide as its dates or amounts; a narrow page scrolls sideways
    Impart = {};
    // Two dates, then six amounts: eight columns, numbered 0 to 7 as in VT1GetText.
    QList<ModelListaVirtuala::Coloana> c{{QStringLiteral("Din data")}, {QStringLiteral("Pana in data")}};
    for (const char *t : {"1 persoane", "2 persoane", "3 persoane", "4 persoane", "5 persoane",
                          "> 6 persoane / persoana"})
        c.append({QLatin1String(t), kDreapta});
    Lista().SeteazaColoane(c);
    RzBitBtn6 = new QPushButton(QStringLiteral("Configurari implicite"), this);
    RzBitBtn6->setObjectName(QStringLiteral("RzBitBtn6"));
    RzBitBtn6->setAutoDefault(false);
    Sus->addWidget(RzBitBtn6, 0, Qt::AlignRight);
    LaClic(RzBitBtn6, [this] { RzBitBtn6Click(); });
    PopuleazaVT1();
}

// The list is read before the count is shown, because the view's row numbers are indexes into
// ListaLiniiVT1.
void TConfigFrame_HCL_VenitulMinimPerFamilie::PopuleazaVT1()
{
    ListaLiniiVT1.PopuleazaLista();
    Afiseaza(ListaLiniiVT1.Count());
}

// Columns 2 to 6 hold the amounts for one to five persons; column 7 holds an amount per person,
// not a total for the family.
QString TConfigFrame_HCL_VenitulMinimPerFamilie::VT1GetText(int rand, int coloana) const
{
    const TLinieVT1 &l = ListaLiniiVT1[rand];
    switch (coloana) {
    // the empty date and an end in 2100 are open ends, shown as the minimum wages show them
    case 0: return TextDataStart(l.data_start);
    case 1: return TextDataStop(l.data_stop);
    case 2: return Suma(l.pers1, 2);
    case 3: return Suma(l.pers2, 2);
    case 4: return Suma(l.pers3, 2);
    case 5: return Suma(l.pers4, 2);
    case 6: return Suma(l.pers5, 2);
    case 7: return Suma(l.pers_extra, 2);
    }
    return {};
}

void TConfigFrame_HCL_VenitulMinimPerFamilie::RzBitBtn1Click()
{
    TAdaugaLinieSalarMinim d(this);
    // An id of -1 stands for a line not yet stored.
    d.InitializareForm(-1);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT1();
}

void TConfigFrame_HCL_VenitulMinimPerFamilie::RzBitBtn2Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat linia careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaLinieSalarMinim d(this);
    // Only the id is passed; the dialog reads the line's values itself instead of taking those on
    // the page.
    d.InitializareForm(ListaLiniiVT1[i].id_linie);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT1();
}

void TConfigFrame_HCL_VenitulMinimPerFamilie::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat linia pe care doriti sa o stergeti!"));
        return;
    }
    // A reference into the list, used up to the deletion. It must not be used after PopuleazaVT1,
    // which refills that list.
    const TLinieVT1 &l = ListaLiniiVT1[i];
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti linia de configurare din intervalul calendaristic: ") +
                       TextDataStart(l.data_start) + QStringLiteral(" - ") + TextDataStop(l.data_stop) +
                       QStringLiteral(".\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    StergeLinieVenitMinim(l.id_linie);
    PopuleazaVT1();
}

// Acts on the whole set, whatever row is selected, and the lines entered by hand are lost. Hence
// the question, where an answer other than Da changes nothing.
void TConfigFrame_HCL_VenitulMinimPerFamilie::RzBitBtn6Click()
{
    if (MessageDlg(QStringLiteral("ATENTIE!!!\r\nSunteti pe cale sa refaceti toate configurarile conform legilor in "
                                  "vigoare.\r\nConfigurarile actuale vor fi pierdute!\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    RefaVenitMinimImplicit();
    PopuleazaVT1();
}

TAdaugaLinieSalarMinim::TAdaugaLinieSalarMinim(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaLinieSalarMinim"));
    auto *g = new QGridLayout;
    RzDateTimeEdit1 = new TCampData(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit2 = new TCampData(this);
    RzDateTimeEdit2->setObjectName(QStringLiteral("RzDateTimeEdit2"));
    g->addWidget(new QLabel(QStringLiteral("Data start:"), this), 0, 0);
    g->addWidget(RzDateTimeEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data stop:"), this), 1, 0);
    g->addWidget(RzDateTimeEdit2, 1, 1);
    const char *etichete[6] = {"1 persoana:", "2 persoane:", "3 persoane:", "4 persoane:", "5 persoane:",
                               "Peste 6 persoane (valoarea per persoana):"};
    // Amounts follow the two date rows: Pers[0] is KebNumEdit1 in grid row 2, Pers[5] is
    // KebNumEdit6 in row 7. The temporary name text lives until the call to EditNumeric ends.
    for (int i = 0; i < 6; ++i) {
        Pers[i] = EditNumeric(QStringLiteral("KebNumEdit%1").arg(i + 1).toLatin1().constData(), 2, this);
        g->addWidget(new QLabel(QLatin1String(etichete[i]), this), i + 2, 0);
        g->addWidget(Pers[i], i + 2, 1);
    }
    Continut->addLayout(g);
    resize(460, 320);
}

void TAdaugaLinieSalarMinim::InitializareForm(int id)
{
    id_linie = id;
    // Reset first, so that a value from an earlier line cannot remain when no line is read below.
    fc_hash = -1;
    Mod(id == -1, QStringLiteral("Adauga inregistrare"), QStringLiteral("Modifica inregistrare"));
    TLinieVT1 l;
    // A new line and an id that cannot be read both lead to empty fields. The short-circuit spares
    // the read when there is no id.
    if (id == -1 || !CitesteLinieVenitMinim(id, l)) {
        RzDateTimeEdit1->SeteazaData({});
        RzDateTimeEdit2->SeteazaData({});
        for (TKebNumEdit *e : Pers)
            e->SetText(QString());
        return;
    }
    // The dialog does not edit this value; it keeps it from the read so that Scrie can hand it
    // back with the line.
    fc_hash = l.fc_hash;
    RzDateTimeEdit1->SeteazaData(l.data_start);
    RzDateTimeEdit2->SeteazaData(l.data_stop);
    // The same order as the labels and as the assignments in Scrie; a change in one place would
    // put amounts under the wrong number of persons.
    const Currency v[6] = {l.pers1, l.pers2, l.pers3, l.pers4, l.pers5, l.pers_extra};
    for (int i = 0; i < 6; ++i)
        Pers[i]->SetAsCurrency(v[i]);
}

// Unlike the wage dialog, this one has no open ends to tick: both dates must be filled in. The
// first problem found is returned.
QString TAdaugaLinieSalarMinim::Valideaza()
{
    if (RzDateTimeEdit1->EsteGoala())
        return QStringLiteral("Nu ati specificat data de start!");
    if (RzDateTimeEdit2->EsteGoala())
        return QStringLiteral("Nu ati specificat data finala");
    if (RzDateTimeEdit2->Data() < RzDateTimeEdit1->Data())
        return QLatin1String(MesajStopInainteDeStart);
    static const char *const goale[5] = {"o persoana", "2 persoane", "3 persoane", "4 persoane", "5 persoane"};
    for (int i = 0; i < 6; ++i) {
        // The first five texts come from the table and the last is built apart: i = 0 speaks of "o
        // persoana", i = 5 of each person above five.
        const QString cine = i < 5 ? QLatin1String(goale[i]) : QStringLiteral("fiecare persoana peste 5");
        // A field left blank or holding spaces gets its own message, before its value is judged.
        // Zero and negative amounts are then refused.
        if (Pers[i]->Text().trimmed().isEmpty())
            return QStringLiteral("Nu ati specificat valoarea pentru ") + cine;
        if (Pers[i]->AsCurrency() <= Currency())
            return QStringLiteral("Nu ati specificat o valoare corecta pentru ") + cine;
    }
    return {};
}

// Builds a full line from the fields and saves it. Valideaza must have accepted them, as nothing
// is checked again here.
void TAdaugaLinieSalarMinim::Scrie()
{
    TLinieVT1 l;
    l.id_linie = id_linie;
    l.data_start = RzDateTimeEdit1->Data();
    l.data_stop = RzDateTimeEdit2->Data();
    l.pers1 = Pers[0]->AsCurrency();
    l.pers2 = Pers[1]->AsCurrency();
    l.pers3 = Pers[2]->AsCurrency();
    l.pers4 = Pers[3]->AsCurrency();
    l.pers5 = Pers[4]->AsCurrency();
    l.pers_extra = Pers[5]->AsCurrency();
    l.fc_hash = fc_hash;
    SalveazaLinieVenitMinim(l);
    // Taken back from the line after the save, so that another save from the same dialog uses its
    // current id and fc_hash. If the save throws, both members keep their earlier values.
    id_linie = l.id_linie;
    fc_hash = l.fc_hash;
}
