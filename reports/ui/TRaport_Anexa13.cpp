/*
 * Prints the heating-aid list in one of two forms, selected by the annex number given to the
 * constructor. The constructor sets up the month and year dialog, defines the two data tables and
 * builds the page once. Genereaza checks the entered month and year, loads the files, writes one
 * heading row and one row for each file, then outputs the report. Layout and data meet only
 * through table and field names, so these must match in all three places.
 */
#include "TRaport_Anexa13.h"

#include "IesireRaport.h"
#include "MachetaAnexa.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/RangLocalitate.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/UKebEditors.h"
#include "reports/AntetAnexa.h"
#include "reports/URaport_Anexa13.h"

using namespace report;

namespace {

const QString G_Raport_Anexa13 = QStringLiteral("fDateGenerale");
const QString R_Raport_Anexa13 = QStringLiteral("fPersoane");

// Creates the year editor before the form exists, because the base class constructor takes it as
// an argument. Its object name is how the constructor body finds it again.
TKebNumEdit *EditAnRaport_Anexa13()
{
    auto *e = new TKebNumEdit;
    e->setObjectName(QStringLiteral("RzNumericEdit1"));
    e->SetNoDots(true);
    return e;
}

// The value 13 selects the form with the compensation column; any other number gets the form
// without it, and the number itself goes into the titles. The address column absorbs the
// difference: 79 plus the 22 of the extra column equals 101, so both forms are 277 wide.
macheta::Anexa Macheta(int anexa)
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa %1").arg(anexa);
    a.stangaSus = {QStringLiteral("ROMANIA"), QStringLiteral("Judetul ") + Camp(G_Raport_Anexa13, "Judetul"),
                   QStringLiteral("Primarul ") + Camp(G_Raport_Anexa13, "tip_localitate") + QStringLiteral(", ") + Camp(G_Raport_Anexa13, "Primar")};
    a.caseta = {QStringLiteral("ANEXA Nr. %1").arg(anexa), QStringLiteral("la normele metodologice")};
    a.casetaFaraChenar = true;
    a.titlu = QStringLiteral("SITUATIA");
    a.subtitluri = {QStringLiteral("privind beneficiarii si cuantumul ajutoarelor pentru combustibili solizi sau lichizi"),
                    QStringLiteral("luna ") + Camp(G_Raport_Anexa13, "luna_generare") + QStringLiteral(" / anul ") + Camp(G_Raport_Anexa13, "an_generare")};
    a.blocPrimarie = false;
    a.tabelRanduri = R_Raport_Anexa13;
    a.coloane = {
        {{}, "Nr. crt.", 10, Camp(R_Raport_Anexa13, "nr_crt"), centru},
        {{}, "Titular", 50, Camp(R_Raport_Anexa13, "titular")},
        {{}, "CNP", 26, Camp(R_Raport_Anexa13, "cnp"), centru},
        {{}, "Adresa", anexa == 13 ? 79.0 : 101.0, Camp(R_Raport_Anexa13, "adresa")},
        {{}, "Nr dispozitiei primarului", 22, Camp(R_Raport_Anexa13, "nr_dispozitia_primarului"), centru},
        {{}, "Nr membri in familie", 18, Camp(R_Raport_Anexa13, "nr_membri_in_familie"), centru},
        {{}, "Venit lunar/membru de familie", 25, Camp(R_Raport_Anexa13, "venit_lunar_per_membru"), dreapta},
    };
    if (anexa == 13)
        a.coloane.push_back({{}, "Nivel compensare (%)", 22, Camp(R_Raport_Anexa13, "nivel_compensare"), dreapta});
    a.coloane.push_back({{}, "Cuantum ajutor (lei)", 25, Camp(R_Raport_Anexa13, "cuantum_ajutor"), dreapta});
    // Has to follow the last push_back, since the helper works from the columns present in a and
    // the amount must be the last of them.
    a.totaluri = TotalSubUltimaColoana(a, Camp(G_Raport_Anexa13, "TotalSuma"));
    a.semnaturi = {{QStringLiteral("Primar,"), Camp(G_Raport_Anexa13, "Primar"), 180}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    return a;
}

} // namespace

TRaport_Anexa13::TRaport_Anexa13(QWidget *parent, int anexa)
    : DialogLunaSiAn(parent,
                     {anexa == 13 ? QStringLiteral("Colectare date generator Anexa 13")
                                  : QStringLiteral("Colectare date generator anexa 17"),
                      QStringLiteral("Selectati luna de generare a documentului:"),
                      QStringLiteral("  ---== Selectati luna de generare ==---"),
                      QStringLiteral("Specificati anul de generare al documentului:")},
                     EditAnRaport_Anexa13()),
      m_anexa(anexa)
{
    setObjectName(QStringLiteral("Raport_Anexa%1").arg(anexa));
    // The lookup succeeds only if the base class has placed the editor somewhere below this
    // dialog, and only while the object name stays the one set in EditAnRaport_Anexa13.
    RzNumericEdit1 = findChild<TKebNumEdit *>(QStringLiteral("RzNumericEdit1"));
    dsDateGenerale.AddField("Judetul", FieldKind::Text, 64)
        .AddField("tip_localitate", FieldKind::Text, 32)
        .AddField("Primar", FieldKind::Text, 128)
        .AddField("luna_generare", FieldKind::Text, 32)
        .AddField("an_generare", FieldKind::Text, 4)
        .AddField("TotalSuma", FieldKind::Text, 32);
    // Every field is text, row number included, so Genereaza has to format numbers before storing
    // them. The four characters of nr_crt hold row numbers up to 9999.
    dsPersoane.AddField("nr_crt", FieldKind::Text, 4)
        .AddField("titular", FieldKind::Text, 128)
        .AddField("cnp", FieldKind::Text, 13)
        .AddField("adresa", FieldKind::Text, 512)
        .AddField("nr_dispozitia_primarului", FieldKind::Text, 12)
        .AddField("nr_membri_in_familie", FieldKind::Text, 3)
        .AddField("venit_lunar_per_membru", FieldKind::Text, 12)
        .AddField("nivel_compensare", FieldKind::Text, 12)
        .AddField("cuantum_ajutor", FieldKind::Text, 12);
    // The tables are registered once, still empty; later runs only replace their rows, so the page
    // never needs rebuilding.
    Raport.AddTable(G_Raport_Anexa13, dsDateGenerale);
    Raport.AddTable(R_Raport_Anexa13, dsPersoane);
    const macheta::Anexa a = Macheta(anexa);
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

// Returns false only when the month or year is rejected. The result of the output step is not
// passed on, so true means that the input was accepted and the report was handed over.
bool TRaport_Anexa13::Genereaza()
{
    // Runs before any loading, so a rejected input leaves the tables of the previous run intact.
    const QString eroare = URaport_Anexa13::VerificaLunaSiAn(Luna(), TextAn());
    if (!eroare.isEmpty()) {
        ShowMessage(eroare);
        return false;
    }
    URaport_Anexa13::TListaDosare l;
    l.Populeaza();

    const DatePrimarie p = CitesteDatePrimarie();
    const QString tipLocalitate = GenitivRang(p.Rang);
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa %1").arg(m_anexa));
    dsDateGenerale.Clear();
    dsDateGenerale.Append();
    dsDateGenerale.Set("Judetul", p.Judet);
    dsDateGenerale.Set("tip_localitate", tipLocalitate);
    dsDateGenerale.Set("Primar", s.Functionar1);
    dsDateGenerale.Set("luna_generare", NumeLuna().toLower());
    // Keeps the part before the first comma: "2011,00" becomes "2011", and text without a comma
    // passes whole. The field is only four characters wide.
    dsDateGenerale.Set("an_generare", TextAn().trimmed().section(QLatin1Char(','), 0, 0));
    // The total is computed from the same list that fills the rows below, so the two cannot come
    // from different loads.
    dsDateGenerale.Set("TotalSuma", GrupConversiiNumerice::CurrToStr(l.TotalSume(), 2));

    dsPersoane.Clear();
    int nr = 0;
    for (const URaport_Anexa13::TDosar *d : l.Lista) {
        dsPersoane.Append();
        dsPersoane.Set("nr_crt", QString::number(++nr));
        dsPersoane.Set("titular", d->nume_si_prenume);
        dsPersoane.Set("cnp", d->cnp);
        dsPersoane.Set("adresa", d->adresa);
        dsPersoane.Set("nr_dispozitia_primarului", d->nr_dispozitie);
        dsPersoane.Set("nr_membri_in_familie", QString::number(d->nr_membri_in_familie));
        dsPersoane.Set("venit_lunar_per_membru", GrupConversiiNumerice::CurrToStr(d->venit_lunar_per_membru_de_familie, 2));
        // Written for both forms, since the field is always defined, but only the layout for 13
        // has a column that shows it.
        dsPersoane.Set("nivel_compensare", GrupConversiiNumerice::CurrToStr(d->procent_comensare, 2));
        dsPersoane.Set("cuantum_ajutor", GrupConversiiNumerice::CurrToStr(d->cuantum_ajutor, 2));
    }
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
    return true;
}
