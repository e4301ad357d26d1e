/*
 * Asks the clerk for a decision's number and date, puts them into the caller's decision row and,
 * on request, previews the printed decision. A shared base dialog builds the fields and buttons
 * and turns an unfilled date edit into a null date; the derived dialog supplies what "OK" does.
 * The caller must run InitializareForm before showing the dialog, because the "OK" handler works
 * directly on the row handed over there. The row is changed only in memory here, and the dialog is
 * accepted once the number and date have passed their checks.
 */
#include "decisions/ui/TDispozitiiSingulare.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TabeleFiseDispozitii.h"
#include "decisions/DispozitiiSingulare.h"
#include "decisions/ui/DocumentSimplu.h"
#include "platform/report/Functions.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/ui/IesireRaport.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace documentsimplu;

namespace {
// Stands for "no date" inside the date edit, which can't hold an empty value itself. DataAleasa
// and SeteazaData translate between it and a null TDateTime.
const QDate DataNecompletata(1900, 1, 1);
}

// Creates the widgets first and places them afterwards, since the geometry depends on the measured
// width of the captions. Without cuData, Label2 and RzDateTimeEdit1 stay null, so code shared by
// the dialogs has to test them before use.
TDialogDispozitieSingulara::TDialogDispozitieSingulara(QWidget *parent, const QString &eticheta, bool cuData)
    : QDialog(parent)
{
    constexpr int Margine = 10, LatimeCamp = 135, LatimeButon = 100;
    Label1 = new QLabel(eticheta, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    if (cuData) {
        Label2 = new QLabel(QStringLiteral("Data intocmirii:"), this);
        Label2->setObjectName(QStringLiteral("Label2"));
        RzDateTimeEdit1 = new QDateEdit(this);
        RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
        RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        RzDateTimeEdit1->setCalendarPopup(true);
        // Qt shows the special text in place of the date when the edit stands at its minimum, so
        // the "no date" value looks blank. The text is one space because Qt treats an empty
        // special text as none and would show 01.01.1900.
        RzDateTimeEdit1->setMinimumDate(DataNecompletata);
        RzDateTimeEdit1->setSpecialValueText(QStringLiteral(" "));
        SeteazaData(TDateTime::FromDate(QDate::currentDate()));
    }
    // the captions whole in the clerk's font: the fields start after the longest, and the dialog widens with it
    int necesar = 0;
    for (QLabel *l : {Label1, Label2})
        if (l) {
            // Applies the style and font to the label before it is first shown; without it the
            // size hint could be measured with another font.
            l->ensurePolished();
            necesar = std::max(necesar, l->sizeHint().width());
        }
    // With captions up to 260 wide the fields start at 10 + 260 + 5 = 275 and the dialog is 275 +
    // 135 + 10 = 420 wide. A caption needing 300 moves these to 315 and 460.
    const int latimeEticheta = std::max(260, necesar);
    const int xCamp = Margine + latimeEticheta + 5;
    const int latime = xCamp + LatimeCamp + Margine;
    setFixedSize(latime, cuData ? 150 : 115);
    Label1->setGeometry(Margine, 14, latimeEticheta, 22);
    RzEdit1->setGeometry(xCamp, 12, LatimeCamp, 24);
    if (cuData) {
        Label2->setGeometry(Margine, 50, latimeEticheta, 22);
        RzDateTimeEdit1->setGeometry(xCamp, 48, LatimeCamp, 24);
    }
    // Read after setFixedSize, so it follows the chosen height: 150 puts the buttons at 110, and
    // 115 puts them at 75.
    const int y = height() - 40;
    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    // In a dialog 420 wide, "OK" starts at 420 - 10 - 200 - 5 = 205 and "Renunt" at 310, which
    // leaves a gap of 5 between them and a margin of 10 on the right.
    RzBitBtn1->setGeometry(latime - Margine - 2 * LatimeButon - 5, y, LatimeButon, 28);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setGeometry(latime - Margine - LatimeButon, y, LatimeButon, 28);
    // RzBitBtn1Click is pure virtual here. Calling it from a lambda at click time reaches the
    // derived dialog's version, while a direct call in this constructor could not.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    CentreazaForma(this);
}

// Returns a null date when the dialog has no date edit or when the edit stands at the 1900 marker.
// As a result 1 January 1900 can't be chosen as a real date.
TDateTime TDialogDispozitieSingulara::DataAleasa() const
{
    const QDate d = RzDateTimeEdit1 ? RzDateTimeEdit1->date() : QDate();
    return !d.isValid() || d <= DataNecompletata ? TDateTime() : TDateTime::FromDate(d);
}

// Does nothing in a dialog without a date edit. A null date moves the edit to its minimum, which
// shows as blank and which DataAleasa reads back as null.
void TDialogDispozitieSingulara::SeteazaData(TDateTime d)
{
    if (RzDateTimeEdit1)
        RzDateTimeEdit1->setDate(d > TDateTime() ? d.ToDate() : DataNecompletata);
}

TAdaugaDispozitieDeAcordareAPrimarului::TAdaugaDispozitieDeAcordareAPrimarului(QWidget *parent)
    : TDialogDispozitieSingulara(parent, QStringLiteral("Numarul de inregistrare:"), true)
{
    setObjectName(QStringLiteral("AdaugaDispozitieDeAcordareAPrimarului"));
}

// Keeps the pointer, not a copy, so the row must be non-null and outlive the dialog's use. The
// action is checked before any member is stored: an unknown one throws and leaves the earlier
// settings as they were.
void TAdaugaDispozitieDeAcordareAPrimarului::InitializareForm(UStructuriDate::TDISPOZITIA_PRIMARULUI *Dispozitie,
                                                              bool AfisezRaport, const QString &TipActiune,
                                                              const QString &tip_dosar_str)
{
    if (TipActiune == QLatin1String("ACORDARE"))
        setWindowTitle(QStringLiteral("Acordare ajutor"));
    else if (TipActiune == QLatin1String("NEACORDARE"))
        setWindowTitle(QStringLiteral("Neacordare ajutor"));
    else
        throw EroareAplicatie(QStringLiteral("Nu stiu tipul de actiune dorit aici!"));
    m_dispozitie = Dispozitie;
    m_afisezRaport = AfisezRaport;
    m_tipActiune = TipActiune;
    m_tipDosar = tip_dosar_str;
}

// Returning without accept() keeps the dialog open, so the clerk can correct the input after a
// message. Both checks come before the first write to the row, so rejected input leaves it
// unchanged.
void TAdaugaDispozitieDeAcordareAPrimarului::RzBitBtn1Click()
{
    if (RzEdit1->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Nu ati introdus numarul de inregistrare al documentului!"), TipMesaj::Eroare,
                   {ButonMesaj::Ok});
        return;
    }
    if (DataAleasa() == TDateTime()) {
        MessageDlg(QStringLiteral("Nu ati specificat data inregistrarii!"), TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    }
    UStructuriDate::TDISPOZITIA_PRIMARULUI &d = *m_dispozitie;
    d.NR_INREGISTRARE = RzEdit1->text().trimmed();
    // The number is kept as text, and as an integer too when all of it converts: "123" stores
    // both, while "123/A" stores only the text and leaves NR_INREGISTRARE_INT with its previous
    // value.
    bool numar = false;
    const int nr = d.NR_INREGISTRARE.toInt(&numar);
    if (numar)
        d.NR_INREGISTRARE_INT = nr;   // so that the next proposal of a first number counts it
    d.DATA_START_APLICARE = DataAleasa();
    d.DATA_INTOCMIRII = DataAleasa();
    // a refusal is stored as such, not as a grant or a decision still waiting
    d.STARE = m_tipActiune;
    if (m_afisezRaport) {
        // Called after the row has received its number, dates and state, since it takes its data
        // from that same row.
        const UDispozitiiSingulare::TDateSeAcorda a = UDispozitiiSingulare::DateSeAcorda(d, m_tipDosar, m_tipActiune);
        report::DataTable AlteDate;
        // These names are the fields that the c(...) placeholders below refer to. Renaming one
        // means changing both places, as the link is only text.
        UnRand(AlteDate, {{"Judet", a.Judet},
                          {"Localitate", a.Localitate},
                          {"DenumirePrimarie", a.DenumirePrimarie},
                          {"TipAjutor", a.TipAjutor},
                          {"NrCerere", a.NrCerere},
                          {"DataCerere", a.DataCerere},
                          {"NumeTitular", a.NumeTitular},
                          {"CNP", a.CNP},
                          {"DeLocalitateContribuabil", a.DeLocalitateContribuabil},
                          {"DataStartAcordare", a.DataStartAcordare},
                          {"SumaLunara", a.SumaLunara},
                          {"AziInLitere", a.AziInLitere},
                          {"NumePrimar", a.NumePrimar},
                          {"FunctiePrimar", a.FunctiePrimar},
                          {"NumeFunctionarExtra", a.NumeFunctionarExtra},
                          {"FunctieExtra", a.FunctieExtra},
                          {"NrDecizie", a.NrDecizie},
                          {"TipActiune", a.TipActiune},
                          {"DataInLitere", QString()}});
        // Turns a field name into the report's placeholder: c("CNP") gives [fAlteDate."CNP"]. The
        // table name inside must equal the one passed to AddTable.
        auto c = [](const char *camp) { return QStringLiteral("[fAlteDate.\"%1\"]").arg(QLatin1String(camp)); };
        const Qt::Alignment centru = Qt::AlignHCenter;
        // Declared before the report, like AlteDate, so both are destroyed after it when the block
        // ends.
        report::FunctionRegistry functii;
        report::Report SeAcorda;
        SeAcorda.SetFunctions(functii);
        SeAcorda.AddTable(QStringLiteral("fAlteDate"), AlteDate);
        SeAcorda.title = windowTitle();
        report::Page p = Pagina();
        // The paragraphs are listed in their order on the page, each joining fixed wording with
        // placeholders. The article numbers are part of the fixed text, so adding or removing an
        // article means renumbering the following ones by hand.
        p.data.push_back(Paragrafe(
            QStringLiteral("fAlteDate"),
            {{QStringLiteral("ROMANIA"), Qt::AlignLeft, true},
             {QStringLiteral("JUDETUL ") + c("Judet"), Qt::AlignLeft, true, 10, 0},
             {c("DenumirePrimarie"), Qt::AlignLeft, true, 10, 0},
             {QStringLiteral("PRIMAR"), Qt::AlignLeft, true, 10, 0},
             {QStringLiteral("DISPOZITIE"), centru, true, 14, 10},
             {QStringLiteral("privind acordarea ") + c("TipAjutor") + QStringLiteral(" pentru ") + c("NumeTitular"),
              centru},
             {QStringLiteral("Primarul ") + c("DenumirePrimarie") + QStringLiteral(", judetul ") + c("Judet") +
                  QStringLiteral(", avand in vedere cererea nr. ") + c("NrCerere") + QStringLiteral(" din ") +
                  c("DataCerere") + QStringLiteral(", prevederile normelor metodologice de aplicare a Legii nr. "
                                                   "416/2001 privind venitul minim garantat si in temeiul art. 63 din "
                                                   "Legea nr. 215/2001 a administratiei publice locale,"),
              Qt::AlignJustify, false, 10, 6},
             {QStringLiteral("DISPUN:"), centru, true, 12, 4},
             {QStringLiteral("<b>Art. 1.</b> Incepand cu ") + c("DataStartAcordare") + QStringLiteral(" ") +
                  c("TipActiune") + QStringLiteral(" ") + c("TipAjutor") + QStringLiteral(" domnului/doamnei ") +
                  c("NumeTitular") + QStringLiteral(", CNP ") + c("CNP") + QStringLiteral(", domiciliat(a) in ") +
                  c("DeLocalitateContribuabil") + QStringLiteral(", in cuantum de ") + c("SumaLunara") +
                  QStringLiteral(" lei/ luna, conform fisei de calcul.")},
             {QStringLiteral("<b>Art. 2.</b> Titularul are obligatia de a comunica orice modificare intervenita "
                             "in situatia familiei in termen de 15 zile de la data aparitiei acesteia.")},
             {QStringLiteral("<b>Art. 3.</b> Dreptul se plateste lunar, in conditiile legii.")},
             {QStringLiteral("<b>Art. 4.</b> Prezenta dispozitie poate fi contestata in termen de 30 de zile de la "
                             "comunicare la tribunalul judetului.")},
             {QStringLiteral("<b>Art. 5.</b> Compartimentul de asistenta sociala va duce la indeplinire prevederile "
                             "prezentei dispozitii.")},
             {QStringLiteral("<b>Art. 6.</b> Prezenta dispozitie se comunica titularului si institutiilor "
                             "interesate.")},
             {QStringLiteral("Nr. ") + c("NrDecizie"), Qt::AlignLeft, false, 10, 8},
             {c("Localitate") + QStringLiteral(", ") + c("AziInLitere"), Qt::AlignLeft, false, 10, 0},
             {c("FunctiePrimar") + QStringLiteral(",\n") + c("NumePrimar"), Qt::AlignLeft, true, 10, 8},
             {QStringLiteral("Avizat pentru legalitate,\n") + c("FunctieExtra") + QStringLiteral("\n") +
                  c("NumeFunctionarExtra"),
              Qt::AlignRight, false, 10, 2}}));
        SeAcorda.pages.push_back(std::move(p));
        // The report and its table are locals of this block, so they last only until the preview
        // call returns.
        ArataPrevizualizareRaport(SeAcorda, this);
    }
    // Reached only after both checks have passed and the preview, if asked for, has returned. An
    // exception while the report is built skips it, and the dialog is then not accepted.
    accept();
}
