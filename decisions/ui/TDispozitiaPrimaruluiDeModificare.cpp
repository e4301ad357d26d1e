/*
 * Turns a list of case file ids and a typed starting number into modification decisions, shown in
 * a report preview. InitializareForm must supply the ids before RzBitBtn1Click runs, since the
 * click reads them from m_dosare. The click checks the number, fills a table of general data and a
 * table with one row per decision, then lays out paragraphs whose placeholders name fields of
 * those two tables. The dialog closes as accepted once the preview call returns.
 */
#include "decisions/DispozitiiSingulare.h"
#include "decisions/ui/DocumentSimplu.h"
#include "decisions/ui/TDispozitiiSingulare.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/report/Functions.h"
#include "reports/ui/IesireRaport.h"

#include <QLineEdit>

using namespace documentsimplu;

TDispozitiaPrimaruluiDeModificare::TDispozitiaPrimaruluiDeModificare(QWidget *parent)
    : TDialogDispozitieSingulara(parent, QStringLiteral("Numarul dispozitiei (sau a primei dispozitii):"), false)
{
    setObjectName(QStringLiteral("DispozitiaPrimaruluiDeModificare"));
    // RzBitBtn1Click reads this back through windowTitle() as the report's title, so changing it
    // renames the report too.
    setWindowTitle(QStringLiteral("Dispozitie de modificare"));
}

// Keeps its own copy of the ids; a second call replaces the earlier list instead of adding to it.
void TDispozitiaPrimaruluiDeModificare::InitializareForm(const std::vector<int> &id_dosare)
{
    m_dosare = id_dosare;
}

void TDispozitiaPrimaruluiDeModificare::RzBitBtn1Click()
{
    // toInt gives 0 for empty text, letters or a number too large for int, so the single test
    // below turns all of these away along with zero and negatives.
    const int prim = RzEdit1->text().trimmed().toInt();
    if (prim <= 0) {
        MessageDlg(QStringLiteral("Nu ati sepecificat un numar de inregistrare valid pentru aceasta / acest set de "
                                  "decizii!"),
                   TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    }
    // Read once, so the header's date and the start date passed to LiniiModificare come from the
    // same day even if midnight passes meanwhile.
    const TDateTime azi = TDateTime::FromDate(QDate::currentDate());
    const auto a = UDispozitiiSingulare::AntetModificare(azi);
    report::DataTable DateGenerale;
    // These keys are what g() asks for below. "Primaira" is spelled the same way in both places,
    // and changing only one would leave its placeholder without a field.
    UnRand(DateGenerale, {{"Judet", a.Judet},
                          {"Primaira", a.Primaira},
                          {"Functie_primar", a.Functie_primar},
                          {"NumePrimar", a.NumePrimar},
                          {"Localitate", a.Localitate},
                          {"FunctieExtra", a.FunctieExtra},
                          {"NumeFunctieExtra", a.NumeFunctieExtra},
                          {"AziInLitere", a.AziInLitere}});
    report::DataTable linii;
    // The order here must match valori in the loop below, because values are paired with fields by
    // position alone.
    static const char *const campuri[] = {"NR_DECIZIE", "NUME_TITULAR", "ADRESA_PERSOANA", "NR_CERERE", "DATA_CERERE",
                                          "CNP", "DATA_START_ACORDARE", "DENUMIRE_TIP_CONTRACT", "SUMA_LUNARA"};
    // Fields are declared before any row, so the table has its columns even when no line comes
    // back. All are text: dates and the sum arrive already formatted.
    for (const char *camp : campuri)
        linii.AddField(QLatin1String(camp), report::FieldKind::Text);
    for (const auto &l : UDispozitiiSingulare::LiniiModificare(m_dosare, prim, PrimaZiDinLunaUrmatoare(azi))) {
        linii.Append();
        // A request date not later than the default TDateTime becomes empty text, so no
        // meaningless date is printed after "din".
        const QString valori[] = {l.NR_DECIZIE,
                                  l.NUME_TITULAR,
                                  l.ADRESA_PERSOANA,
                                  l.NR_CERERE,
                                  l.DATA_CERERE > TDateTime() ? GrupConversiiData::DateToTextRo(l.DATA_CERERE) : QString(),
                                  l.CNP,
                                  GrupConversiiData::DateToTextRo(l.DATA_START_ACORDARE),
                                  l.DENUMIRE_TIP_CONTRACT,
                                  GrupConversiiNumerice::CurrToStr(l.SUMA_LUNARA, 2)};
        // The 9 is the length of both arrays: i = 3 stores l.NR_CERERE under "NR_CERERE", i = 8
        // the sum. A new field needs an entry in each array and a higher limit.
        for (int i = 0; i < 9; ++i)
            linii.Set(QLatin1String(campuri[i]), valori[i]);
    }
    // g("Judet") yields [fDateGenerale."Judet"]; the table name inside must equal the one given to
    // AddTable.
    auto g = [](const char *camp) { return QStringLiteral("[fDateGenerale.\"%1\"]").arg(QLatin1String(camp)); };
    auto r = [](const char *camp) { return QStringLiteral("[fLiniiRaport.\"%1\"]").arg(QLatin1String(camp)); };
    report::FunctionRegistry functii;
    report::Report raport;
    raport.SetFunctions(functii);
    raport.AddTable(QStringLiteral("fDateGenerale"), DateGenerale);
    raport.AddTable(QStringLiteral("fLiniiRaport"), linii);
    raport.title = windowTitle();
    report::Page p = Pagina();
    report::DataBand d = Paragrafe(
        QStringLiteral("fLiniiRaport"),
        {{QStringLiteral("ROMANIA\nJUDETUL ") + g("Judet") + QStringLiteral("\n") + g("Primaira") +
              QStringLiteral("\nPRIMAR"),
          Qt::AlignLeft, true},
         {QStringLiteral("DISPOZITIE"), Qt::AlignHCenter, true, 14, 10},
         {QStringLiteral("privind modificarea ") + r("DENUMIRE_TIP_CONTRACT") + QStringLiteral(" pentru ") +
              r("NUME_TITULAR"),
          Qt::AlignHCenter},
         {g("NumePrimar") + QStringLiteral(", avand in vedere cererea nr. ") + r("NR_CERERE") +
              QStringLiteral(" din ") + r("DATA_CERERE") + QStringLiteral(" si prevederile legale in vigoare,"),
          Qt::AlignJustify, false, 10, 6},
         {QStringLiteral("DISPUN:"), Qt::AlignHCenter, true, 12, 4},
         {QStringLiteral("<b>Art. 1</b> Incepand cu ") + r("DATA_START_ACORDARE") +
              QStringLiteral(" se modifica ") + r("DENUMIRE_TIP_CONTRACT") + QStringLiteral(" pentru ") +
              r("NUME_TITULAR") + QStringLiteral(", CNP ") + r("CNP") + QStringLiteral(", domiciliat(a) in ") +
              r("ADRESA_PERSOANA") + QStringLiteral(", la ") + r("SUMA_LUNARA") + QStringLiteral(" lei/luna.")},
         {QStringLiteral("Nr. ") + r("NR_DECIZIE") + QStringLiteral("\n") + g("Localitate") + QStringLiteral(", ") +
              g("AziInLitere"),
          Qt::AlignLeft, false, 10, 8},
         {g("Functie_primar") + QStringLiteral(",\n") + g("NumePrimar"), Qt::AlignLeft, true, 10, 6},
         {QStringLiteral("Avizat pentru legalitate,\n") + g("FunctieExtra") + QStringLiteral("\n") +
              g("NumeFunctieExtra"),
          Qt::AlignRight, false, 10, 2}});
    // Set before the band is moved into the page; afterwards d no longer holds the band that gets
    // printed.
    d.row.newPage = true;
    p.data.push_back(std::move(d));
    raport.pages.push_back(std::move(p));
    ArataPrevizualizareRaport(raport, this);
    accept();
}
