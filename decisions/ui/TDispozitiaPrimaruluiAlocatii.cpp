/*
 * Previews the family allowance decision in its three forms: granting, changing the amount and
 * suspending. All three end in PrevizualizeazaAlocatia, which loads one row of general data and
 * one row per child, picks the wording by form and lays out a single page. Granting goes through
 * the dialog: Proc_Raport_Alocatii_Acordare attaches the caller's record, and the button writes
 * number and dates into it before the preview. The other two start from the id of a decision and
 * need no attached record.
 */
#include "decisions/DispozitiiSingulare.h"
#include "decisions/ui/DocumentSimplu.h"
#include "decisions/ui/TDispozitiiSingulare.h"

#include "datamodel/TabeleFiseDispozitii.h"
#include "platform/report/Functions.h"
#include "reports/ui/IesireRaport.h"

#include <QLineEdit>

using namespace documentsimplu;
using UDispozitiiSingulare::TDateAlocatie;

namespace {

enum class FelAlocatie { Acordare, Modificare, Suspendare };

// Makes the whole report from local objects and shows it. The texts carry field references instead
// of values, so the general table must hold every name used through c() below.
void PrevizualizeazaAlocatia(const TDateAlocatie &a, FelAlocatie fel, QWidget *parinte)
{
    report::DataTable DateGenerale;
    UnRand(DateGenerale, {{"DenumirePrimarie", a.DenumirePrimarie},
                          {"Judet", a.Judet},
                          {"NumePrimar", a.NumePrimar},
                          {"LunaStartAlocatie", a.LunaStartAlocatie},
                          {"AnStartAlocatie", a.AnStartAlocatie},
                          {"Suma", a.Suma},
                          {"NumeTitular", a.NumeTitular},
                          {"CNPTitular", a.CNPTitular},
                          {"NrDosar", a.NrDosar},
                          {"DataDosar", a.DataDosar},
                          {"NrCopii", a.NrCopii},
                          {"Nume1", a.Nume1},
                          {"Functie1", a.Functie1},
                          {"Nume2", a.Nume2},
                          {"Functie2", a.Functie2},
                          {"NrDispozitie", a.NrDispozitie},
                          {"DataDispozitie", a.DataDispozitie},
                          {"ValoareVeche", QString()}});
    // Children have their own table because their number varies: one row each here, against the
    // single row of the general data.
    report::DataTable DateCopii;
    DateCopii.AddField(QStringLiteral("NumePrenume"), report::FieldKind::Text)
        .AddField(QStringLiteral("CNP"), report::FieldKind::Text);
    for (const auto &[nume, cnp] : a.Copii) {
        DateCopii.Append();
        DateCopii.Set(QStringLiteral("NumePrenume"), nume);
        DateCopii.Set(QStringLiteral("CNP"), cnp);
    }
    // Wraps a field name as a report expression: c("Suma") yields [fDateGenerale."Suma"]. The
    // value is put in by the report, not by this string.
    auto c = [](const char *camp) { return QStringLiteral("[fDateGenerale.\"%1\"]").arg(QLatin1String(camp)); };
    const Qt::Alignment centru = Qt::AlignHCenter;
    QString privind, articol;
    const QString luna = c("LunaStartAlocatie") + QLatin1Char(' ') + c("AnStartAlocatie");
    // Each form sets only its heading and the start of article 1. That start must end without
    // punctuation, because the shared ending added after the switch begins with a comma.
    switch (fel) {
    case FelAlocatie::Acordare:
        privind = QStringLiteral("privind acordarea alocatiei pentru sustinerea familiei");
        articol = QStringLiteral("<b>Art. 1.</b> Incepand cu luna ") + luna +
                  QStringLiteral(" se acorda alocatia pentru sustinerea familiei in cuantum de ") + c("Suma") +
                  QStringLiteral(" lei/luna");
        break;
    case FelAlocatie::Modificare:
        privind = QStringLiteral("privind modificarea cuantumului alocatiei pentru sustinerea familiei");
        articol = QStringLiteral("<b>Art. 1.</b> Incepand cu luna ") + luna +
                  QStringLiteral(" se modifica cuantumul alocatiei pentru sustinerea familiei la ") + c("Suma") +
                  QStringLiteral(" lei/luna");
        break;
    case FelAlocatie::Suspendare:
        privind = QStringLiteral("privind suspendarea platii alocatiei pentru sustinerea familiei");
        articol = QStringLiteral("<b>Art. 1.</b> Incepand cu luna ") + luna +
                  QStringLiteral(" se suspenda plata alocatiei pentru sustinerea familiei in cuantum de ") +
                  c("Suma") + QStringLiteral(" lei/luna");
        break;
    }
    // The part common to all three forms: holder, case file and number of children. It ends in a
    // colon since the list of children is printed right below it.
    articol += QStringLiteral(", titularului ") + c("NumeTitular") + QStringLiteral(", CNP ") + c("CNPTitular") +
               QStringLiteral(", dosar nr. ") + c("NrDosar") + QStringLiteral(" din ") + c("DataDosar") +
               QStringLiteral(", pentru un numar de ") + c("NrCopii") + QStringLiteral(" copii:");

    // Declared before the report, like the two tables, so that these objects are destroyed after
    // the report that was given them.
    report::FunctionRegistry functii;
    report::Report raport;
    raport.SetFunctions(functii);
    raport.AddTable(QStringLiteral("fDateGenerale"), DateGenerale);
    raport.AddTable(QStringLiteral("fDateCopii"), DateCopii);
    raport.title = QStringLiteral("Dispozitie alocatie pentru sustinerea familiei");
    report::Page p = Pagina();
    // The page is three blocks in printing order: the heading and article from the general row,
    // the children, then the general row again for number, date and signatures. Swapping the
    // push_back calls would move the names away from the article that introduces them.
    p.data.push_back(Paragrafe(
        QStringLiteral("fDateGenerale"),
        {{QStringLiteral("ROMANIA"), Qt::AlignLeft, true},
         {QStringLiteral("JUDETUL ") + c("Judet"), Qt::AlignLeft, true, 10, 0},
         {c("DenumirePrimarie"), Qt::AlignLeft, true, 10, 0},
         {QStringLiteral("DISPOZITIE"), centru, true, 14, 10},
         {privind, centru},
         {c("NumePrimar") + QStringLiteral(", primarul ") + c("DenumirePrimarie") +
              QStringLiteral(", avand in vedere prevederile Legii nr. 277/2010 privind alocatia pentru sustinerea "
                             "familiei si ale Hotararii Guvernului nr. 38/2011,"),
          Qt::AlignJustify, false, 10, 6},
         {QStringLiteral("DISPUNE:"), centru, true, 12, 4},
         {articol}}));
    // Bound to the children's table, so this one line serves for each child; the four leading
    // spaces set the names in under the article.
    p.data.push_back(Paragrafe(QStringLiteral("fDateCopii"),
                               {{QStringLiteral("    [fDateCopii.\"NumePrenume\"]   CNP: [fDateCopii.\"CNP\"]"),
                                 Qt::AlignLeft, false, 10, 0}}));
    p.data.push_back(Paragrafe(
        QStringLiteral("fDateGenerale"),
        {{QStringLiteral("Nr. dispozitie: ") + c("NrDispozitie"), Qt::AlignLeft, false, 10, 8},
         {QStringLiteral("Emisa la ") + c("DenumirePrimarie"), Qt::AlignLeft, false, 10, 0},
         {QStringLiteral("Astazi, ") + c("DataDispozitie"), Qt::AlignLeft, false, 10, 0},
         {c("Functie1") + QStringLiteral(",\n") + c("Nume1"), Qt::AlignLeft, true, 10, 8},
         {QStringLiteral("Avizat de legalitate\n") + c("Functie2") + QStringLiteral("\n") + c("Nume2"),
          Qt::AlignRight, false, 10, 2}}));
    raport.pages.push_back(std::move(p));
    ArataPrevizualizareRaport(raport, parinte);
}

} // namespace

TDispozitiaPrimaruluiAlocatii::TDispozitiaPrimaruluiAlocatii(QWidget *parent)
    : TDialogDispozitieSingulara(parent, QStringLiteral("Numarul de inregistrare:"), true)
{
    setObjectName(QStringLiteral("DispozitiaPrimaruluiAlocatii"));
    setWindowTitle(QStringLiteral("Dispozitie alocatie pentru sustinerea familiei"));
}

// Keeps the pointer, not a copy: the record belongs to the caller and must live until the dialog
// is finished. It has to be called before the button is used, since RzBitBtn1Click dereferences it
// without a test. The second argument is not used.
void TDispozitiaPrimaruluiAlocatii::Proc_Raport_Alocatii_Acordare(UStructuriDate::TDISPOZITIA_PRIMARULUI *Dispozitie,
                                                                  const QString &)
{
    m_dispozitie = Dispozitie;
    RzEdit1->setText(Dispozitie->NR_INREGISTRARE);
    SeteazaData(Dispozitie->DATA_INTOCMIRII);
}

// Writes the clerk's number and date back into the caller's record, previews the decision and
// closes. Nothing is stored in the database here; the caller finds the new values in its own
// object.
void TDispozitiaPrimaruluiAlocatii::RzBitBtn1Click()
{
    UStructuriDate::TDISPOZITIA_PRIMARULUI &d = *m_dispozitie;
    d.NR_INREGISTRARE = RzEdit1->text().trimmed();
    bool numar = false;
    // The numeric twin changes only when the whole text is a number: "125" sets it to 125, while
    // "125/A" is kept as text and leaves the earlier numeric value in place.
    const int nr = d.NR_INREGISTRARE.toInt(&numar);
    if (numar)
        d.NR_INREGISTRARE_INT = nr;
    d.DATA_INTOCMIRII = DataAleasa();
    // Drawing up and start of application share the single date the dialog offers.
    d.DATA_START_APLICARE = DataAleasa();
    // Must follow the assignments above, because the printed data is gathered from the record
    // itself.
    PrevizualizeazaAlocatia(UDispozitiiSingulare::DateAlocatie(d), FelAlocatie::Acordare, this);
    accept();
}

// Works from the id alone: the dialog's fields are not read and no record is changed, so it can be
// called without the granting step.
void TDispozitiaPrimaruluiAlocatii::Proc_Raport_Alocatii_Modificare(int id_dispozitie)
{
    PrevizualizeazaAlocatia(UDispozitiiSingulare::DateAlocatie(id_dispozitie), FelAlocatie::Modificare, this);
}

// Same path as the change of amount; only the form passed on differs, and with it the heading and
// the opening of article 1.
void TDispozitiaPrimaruluiAlocatii::Proc_Raport_Alocatii_Suspendare(int id_dispozitie)
{
    PrevizualizeazaAlocatia(UDispozitiiSingulare::DateAlocatie(id_dispozitie), FelAlocatie::Suspendare, this);
}
