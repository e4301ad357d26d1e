/*
 * Builds and prints the monthly list of VMG payments, one row per payment line with three totals
 * below. The constructor defines the fields of two tables, registers them with Raport and adds the
 * page designed by MachetaAnexa6. Genereaza then refills those tables for the selected month and
 * hands Raport to the preview or the PDF. Design, field definitions and Set calls meet only
 * through text names, so renaming a field means changing it in all three places.
 */
#include "TAnexa6.h"

#include "IesireRaport.h"
#include "MachetaAnexa.h"
#include "core/util/GrupConversiiNumerice.h"
#include "reports/UAnexa6.h"

#include <QComboBox>

using namespace report;

namespace {

// The design refers to its tables by these names and the constructor registers the tables under
// the same constants, which keeps both sides in step.
const QString R_Anexa6 = QStringLiteral("fClientDataSet2");
const QString G_Anexa6 = QStringLiteral("fDateGenerale");

// Composes the layout without touching any data: cells refer to a table and a field by name. The
// totals band is measured from the columns, so a.coloane has to be filled before the band is
// built.
macheta::Anexa MachetaAnexa6()
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 6");
    a.caseta = {QStringLiteral("Anexa 6"), QStringLiteral("HG 38/2011")};
    a.titlu = QStringLiteral("SITUATIE CENTRALIZATOARE");
    a.subtitluri = {QStringLiteral("Plati VMG aferente lunii ") + Camp(G_Anexa6, "LunaSiAn")};
    a.tabelRanduri = R_Anexa6;
    const QString T = QStringLiteral("Titular"), A = QStringLiteral("Adresa");
    // Positions matter here: the totals below take the amount columns by the zero-based indexes
    // 14, 15 and 16. The heading "15 + 16" counts from one, so it means indexes 14 and 15; a
    // column inserted earlier shifts both.
    a.coloane = {
        {{}, "Nr. crt", 8, Camp(R_Anexa6, "nr_crt"), centru},
        {{}, "Prestatie", 8, QStringLiteral("VMG"), centru},
        {T, "Nume", 19, Camp(R_Anexa6, "Titular_Nume")},
        {T, "Prenume", 19, Camp(R_Anexa6, "Titular_prenume")},
        {T, "CNP", 22, Camp(R_Anexa6, "Titular_CNP"), centru},
        {A, "Strada", 16, Camp(R_Anexa6, "Adresa_Strada")},
        {A, "Nr.", 7, Camp(R_Anexa6, "Adresa_Nr"), centru},
        {A, "Bloc", 7, Camp(R_Anexa6, "Adresa_Bloc"), centru},
        {A, "Scara", 7, Camp(R_Anexa6, "Adresa_Scara"), centru},
        {A, "Etaj", 7, Camp(R_Anexa6, "Adresa_Etaj"), centru},
        {A, "Ap.", 7, Camp(R_Anexa6, "Adresa_Ap"), centru},
        {A, "Sector", 8, QString(), centru},
        {A, "Cod p.", 10, Camp(R_Anexa6, "Adresa_CodPostal"), centru},
        {A, "Localitate", 15, Camp(R_Anexa6, "Adresa_Localitate")},
        {{}, "Suma curenta", 16, Camp(R_Anexa6, "SumaCurenta"), dreapta},
        {{}, "Suma rest.", 12, Camp(R_Anexa6, "SumaRestanta"), dreapta},
        {{}, "Total suma 15 + 16", 17, Camp(R_Anexa6, "SumaTotala"), dreapta},
        {{}, "Luna drept", 8, Camp(R_Anexa6, "LunaDrept"), centru},
        {{}, "An drept", 8, Camp(R_Anexa6, "AnDrept"), centru},
        {{}, "Mod plata M/C", 8, Camp(R_Anexa6, "ModPlata"), centru},
        {{}, "IBAN", 35, Camp(R_Anexa6, "IBAN")},
        {{}, "Banca", 13, Camp(R_Anexa6, "Banca")},
    };
    a.numereColoane = true;
    // each total under its own column, the columns wide enough that a town's totals do not run into
    // each other (a reader of the PDF saw "0,0041.751,00")
    Band b;
    // The label starts 42 units left of the first amount column and is 40 wide, which leaves a gap
    // of 2.
    b.Text(macheta::StangaColoanei(a, 14) - 42, 0, 40, 6, QStringLiteral("SUME TOTALE:"))
        .Bold()
        .Size(7)
        .Align(Qt::AlignRight | Qt::AlignVCenter);
    // Same order as columns 14 to 16: i = 1 puts TotalSumeRestante at the left edge of column 15,
    // with that column's width of 12.
    const char *totaluri[] = {"TotalSumeCurente", "TotalSumeRestante", "TotalSume"};
    for (int i = 0; i < 3; ++i)
        b.Text(macheta::StangaColoanei(a, 14 + i), 0, a.coloane[size_t(14 + i)].latime, 6,
               Camp(G_Anexa6, QLatin1String(totaluri[i])))
            .Bold()
            .Size(7)
            .Shrink()   // a big town's month passes a million lei: smaller, never cut
            .Align(dreapta)
            .Borders(AllBorders);
    a.totaluri = b.cells;
    a.semnaturi = {macheta::SemnaturaA3a(170)};
    return a;
}

} // namespace

TAnexa6::TAnexa6(QWidget *parent) : TFormaRaportLunar(parent, QStringLiteral("Anexa 6 -> Situatie centralizatoare plati VMG"))
{
    setObjectName(QStringLiteral("Anexa6"));
    macheta::DefinesteDateGenerale(dsDateGenerale);
    // The totals are text fields because Genereaza stores them already formatted with two
    // decimals.
    dsDateGenerale.AddField("TotalSumeCurente", FieldKind::Text, 12)
        .AddField("TotalSumeRestante", FieldKind::Text, 12)
        .AddField("TotalSume", FieldKind::Text, 12);
    ClientDataSet2.AddField("nr_crt", FieldKind::Integer)
        .AddField("Titular_Nume", FieldKind::Text, 128)
        .AddField("Titular_prenume", FieldKind::Text, 128)
        .AddField("Titular_CNP", FieldKind::Text, 13)
        .AddField("Adresa_Strada", FieldKind::Text, 128)
        .AddField("Adresa_Nr", FieldKind::Text, 12)
        .AddField("Adresa_Bloc", FieldKind::Text, 12)
        .AddField("Adresa_Scara", FieldKind::Text, 12)
        .AddField("Adresa_Etaj", FieldKind::Text, 12)
        .AddField("Adresa_Ap", FieldKind::Text, 12)
        .AddField("Adresa_Localitate", FieldKind::Text, 128)
        .AddField("Adresa_CodPostal", FieldKind::Text, 12)
        .AddField("SumaCurenta", FieldKind::Text, 12)
        .AddField("SumaRestanta", FieldKind::Text, 12)
        .AddField("SumaTotala", FieldKind::Text, 12)
        .AddField("LunaDrept", FieldKind::Integer)
        .AddField("AnDrept", FieldKind::Integer)
        .AddField("Banca", FieldKind::Text, 128)
        .AddField("IBAN", FieldKind::Text, 24)
        .AddField("ModPlata", FieldKind::Text, 128);
    // Both tables are still empty at this point. Genereaza refills these same members, so
    // registration and page are made once per form.
    Raport.AddTable(G_Anexa6, dsDateGenerale);
    Raport.AddTable(R_Anexa6, ClientDataSet2);
    const macheta::Anexa a = MachetaAnexa6();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

// Returns false when no month is selected or Populeaza fails, in both cases before either table is
// changed. Otherwise the result is that of the preview or PDF step.
bool TAnexa6::Genereaza(const QString &LocatieSalvare)
{
    const int criteriu = CriteriuOrdonare();
    const TLunaSiAn *luna = LunaSelectata();
    if (!luna)
        return false;
    // the selected month in its own year
    UAnexa6::TListaLiniiRaport linii;
    // The month travels as its first day: March 2024 becomes 1 March 2024.
    if (!linii.Populeaza(TDateTime::EncodeDate(luna->an, luna->luna, 1), criteriu))
        return false;
    macheta::ScrieDateGenerale(dsDateGenerale,
                               CitesteDateGenerale(QStringLiteral("Anexa 6"), RzComboBox1->currentText(),
                                                   FormaAdresa::CuLocalitate));
    dsDateGenerale.Set("TotalSumeCurente", GrupConversiiNumerice::CurrToStr(linii.GetTotalCurent(), 2));
    dsDateGenerale.Set("TotalSumeRestante", GrupConversiiNumerice::CurrToStr(linii.GetTOtalRestante(), 2));
    // The grand total is added up from the two sums printed beside it, not from the rows'
    // suma_total.
    dsDateGenerale.Set("TotalSume",
                       GrupConversiiNumerice::CurrToStr(linii.GetTotalCurent() + linii.GetTOtalRestante(), 2));
    // Without the Clear, a second run on the same form would add its rows after those of the
    // previous one. The counter restarts too, so the first row is numbered 1.
    ClientDataSet2.Clear();
    int nr = 0;
    for (const UAnexa6::TLinieRaport *l : linii.Lista) {
        ClientDataSet2.Append();
        ClientDataSet2.Set("nr_crt", ++nr);
        ClientDataSet2.Set("Titular_Nume", l->nume);
        ClientDataSet2.Set("Titular_prenume", l->prenume);
        ClientDataSet2.Set("Titular_CNP", l->cnp);
        ClientDataSet2.Set("Adresa_Strada", l->Adresa_strada);
        ClientDataSet2.Set("Adresa_Nr", l->Adresa_nr);
        ClientDataSet2.Set("Adresa_Bloc", l->Adresa_bloc);
        ClientDataSet2.Set("Adresa_Scara", l->Adresa_scara);
        ClientDataSet2.Set("Adresa_Etaj", l->Adresa_etaj);
        ClientDataSet2.Set("Adresa_Ap", l->Adresa_ap);
        ClientDataSet2.Set("Adresa_Localitate", l->Adresa_localitate);
        ClientDataSet2.Set("Adresa_CodPostal", l->Adresa_cod_postal);
        ClientDataSet2.Set("SumaCurenta", l->suma_curenta);
        ClientDataSet2.Set("SumaRestanta", l->suma_restanta);
        ClientDataSet2.Set("SumaTotala", l->suma_total);
        // Month and year come from the selection, not from the line, so every row of one report
        // carries the same pair.
        ClientDataSet2.Set("LunaDrept", luna->luna);
        ClientDataSet2.Set("AnDrept", luna->an);
        ClientDataSet2.Set("Banca", l->banca);
        ClientDataSet2.Set("IBAN", l->iban);
        ClientDataSet2.Set("ModPlata", l->mod_plata);
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
