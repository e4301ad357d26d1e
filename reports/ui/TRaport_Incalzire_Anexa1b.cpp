/*
 * Produces the monthly heating-aid annex in four variants, as a preview or a PDF. The constructor
 * declares the fields of two tables, one for the heading and signatures and one for the
 * beneficiaries, and registers them with the layout in Raport. InitialziareForm stores the
 * variant, which selects the rows, the subtitle, the annex letter and the signatures. Genereaza
 * then refills both tables and hands over Raport. InitialziareForm has to come first, because
 * TipRaport starts at 0 and Genereaza refuses that value.
 */
#include "TRaport_Incalzire_Anexa1b.h"

#include "IesireRaport.h"
#include "MachetaAnexa.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "reports/URaport_Incalzire_Anexa1b.h"

using namespace report;

namespace {

// These names link the layout to the data: the cells refer to them and the constructor registers
// the tables under them, so both sides must use the same constants.
const QString R_Raport_Incalzire_Anexa1b = QStringLiteral("fLiniiRaport");
const QString G_Raport_Incalzire_Anexa1b = QStringLiteral("fDateGeneraleRaport");

// Runs in the constructor, while both tables are still empty, so its cells can only name fields,
// not hold values. A field renamed here must also be renamed in the AddField and Set calls.
macheta::Anexa MachetaRaport_Incalzire_Anexa1b()
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 1 - ajutor incalzire");
    a.stangaSus = {QStringLiteral("ROMANIA"), QStringLiteral("Judetul ") + Camp(G_Raport_Incalzire_Anexa1b, "Judet"), Camp(G_Raport_Incalzire_Anexa1b, "DenumireUnitate")};
    a.caseta = {Camp(G_Raport_Incalzire_Anexa1b, "Anexa"), QStringLiteral("la normele metodologice")};
    a.casetaFaraChenar = true;
    a.titlu = QStringLiteral("SITUATIA");
    a.subtitluri = {Camp(G_Raport_Incalzire_Anexa1b, "Subtitlu"), Camp(G_Raport_Incalzire_Anexa1b, "perioada")};
    a.blocPrimarie = false;
    a.tabelRanduri = R_Raport_Incalzire_Anexa1b;
    const QString C = QStringLiteral("Cuantumul lunar al ajutorului stabilit prin dispozitia primarului");
    // The widths add up to 277, so a wider column needs a narrower one elsewhere to keep the
    // total. The local budget column is a fixed 0,00 with no field behind it: the whole amount of
    // a row goes into cuantum_buget_stat.
    a.coloane = {
        {{}, "Nr. crt", 8, Camp(R_Raport_Incalzire_Anexa1b, "nr_crt"), centru},
        {{}, "Titular", 50, Camp(R_Raport_Incalzire_Anexa1b, "Titular")},
        {{}, "CNP", 25, Camp(R_Raport_Incalzire_Anexa1b, "CNP"), centru},
        {{}, "Adresa", 65, Camp(R_Raport_Incalzire_Anexa1b, "Adresa")},
        {{}, "Cod furnizor/client", 30, Camp(R_Raport_Incalzire_Anexa1b, "cod_furnizor"), centru},
        {{}, "Nr. membri in familie", 19, Camp(R_Raport_Incalzire_Anexa1b, "nr_membri"), centru},
        {{}, "Venit lunar / membru de familie", 20, Camp(R_Raport_Incalzire_Anexa1b, "venit_per_membru"), dreapta},
        {{}, "Numar dispozitie primar", 20, Camp(R_Raport_Incalzire_Anexa1b, "numar_dispozitie"), centru},
        {C, "Buget de stat", 20, Camp(R_Raport_Incalzire_Anexa1b, "cuantum_buget_stat"), dreapta},
        {C, "Buget local", 20, QStringLiteral("0,00"), dreapta},
    };
    a.semnaturi = {{Camp(G_Raport_Incalzire_Anexa1b, "semnatura_functie1"), Camp(G_Raport_Incalzire_Anexa1b, "semnatura_functionar1"), 10},
                   {Camp(G_Raport_Incalzire_Anexa1b, "semnatura_functie2"), Camp(G_Raport_Incalzire_Anexa1b, "semnatura_functionar2"), 177}};
    a.subsol = QStringLiteral("Pagina [Pagina] din [NrPagini]");
    return a;
}

} // namespace

TRaport_Incalzire_Anexa1b::TRaport_Incalzire_Anexa1b(QWidget *parent)
    : TFormaRaportLunar(parent, QStringLiteral("Anexa 1 - Situatia ajutoarelor pentru incalzire"))
{
    setObjectName(QStringLiteral("Raport_Incalzire_Anexa1b"));
    dsDateGeneraleRaport.AddField("Anexa", FieldKind::Text, 32)
        .AddField("Judet", FieldKind::Text, 64)
        .AddField("DenumireUnitate", FieldKind::Text, 128)
        .AddField("Subtitlu", FieldKind::Text, 512)
        .AddField("perioada", FieldKind::Text, 128)
        .AddField("semnatura_functie1", FieldKind::Text, 128)
        .AddField("semnatura_functionar1", FieldKind::Text, 128)
        .AddField("semnatura_functie2", FieldKind::Text, 128)
        .AddField("semnatura_functionar2", FieldKind::Text, 128);
    // Income and amount are text fields because Genereaza stores them already formatted with two
    // decimals. The row number and the family size stay integers.
    dsLiniiRaport.AddField("nr_crt", FieldKind::Integer)
        .AddField("Titular", FieldKind::Text, 256)
        .AddField("CNP", FieldKind::Text, 13)
        .AddField("Adresa", FieldKind::Text, 512)
        .AddField("cod_furnizor", FieldKind::Text, 64)
        .AddField("nr_membri", FieldKind::Integer)
        .AddField("venit_per_membru", FieldKind::Text, 12)
        .AddField("numar_dispozitie", FieldKind::Text, 32)
        .AddField("cuantum_buget_stat", FieldKind::Text, 12);
    // Registered once, here. Genereaza refills these same two members on each run and does not
    // register them again.
    Raport.AddTable(G_Raport_Incalzire_Anexa1b, dsDateGeneraleRaport);
    Raport.AddTable(R_Raport_Incalzire_Anexa1b, dsLiniiRaport);
    const macheta::Anexa a = MachetaRaport_Incalzire_Anexa1b();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

void TRaport_Incalzire_Anexa1b::InitialziareForm(int TipGenerareRaport)
{
    // The check comes before the assignment, so a refused value such as 5 leaves the earlier
    // TipRaport in place.
    if (TipGenerareRaport < 1 || TipGenerareRaport > 4)
        throw EroareAplicatie(QStringLiteral("Se incearca generarea raportului cu un parametru necunoscut (%1). Stiu "
                                             "gestiona doar valorile: 1, 2, 3, 4.")
                                  .arg(TipGenerareRaport));
    TipRaport = TipGenerareRaport;
}

bool TRaport_Incalzire_Anexa1b::Genereaza(const QString &LocatieSalvare)
{
    const int criteriu = CriteriuOrdonare();
    const TLunaSiAn *luna = LunaSelectata();
    // Without a month it stops before either table is cleared, so the contents of an earlier run
    // stay as they were.
    if (!luna)
        return false;
    URaport_Incalzire_Anexa1b::TListaLiniiRaport linii;
    linii.Populeaza(TipRaport, criteriu);

    // The order must follow the variant numbers, as the text is picked with TipRaport - 1: variant
    // 2 takes index 1, the natural gas subtitle.
    static const char *const subtitluri[] = {
        "privind beneficiarii si cuantumul ajutoarelor pentru energie termica in sistem centralizat",
        "privind beneficiarii si cuantumul ajutoarelor pentru gaze naturale",
        "privind beneficiarii si cuantumul ajutoarelor pentru combustibili solizi si lichizi",
        "privind beneficiarii si cuantumul ajutoarelor pentru energie electrica"};
    // Guards the array index below. TipRaport is a public field that starts at 0, so the check in
    // InitialziareForm alone does not cover a form that was never initialised.
    if (TipRaport < 1 || TipRaport > 4)
        throw EroareAplicatie(QStringLiteral("Se pare ca a aprut un tip nou de raport, iar eu nu stiu sa- i generez un "
                                             "subtitlu?!?!"));
    // Variant 3 gives 'a' + 3 - 1 = 'c', so the annex prints as "ANEXA Nr. 1c" and its signatures
    // are looked up under "Anexa Nr. 1c". The two spellings differ in case, and the second is a
    // lookup key.
    const QString litera = QString(QChar(u'a' + TipRaport - 1));
    const QString perioada = luna->AfisareCombinata();
    const DatePrimarie p = CitesteDatePrimarie();
    const SemnaturiRaport s = CitesteSemnaturi(QStringLiteral("Anexa Nr. 1") + litera);
    // Clearing and then appending once keeps exactly one heading row, however many times the
    // report is generated.
    dsDateGeneraleRaport.Clear();
    dsDateGeneraleRaport.Append();
    dsDateGeneraleRaport.Set("Anexa", QStringLiteral("ANEXA Nr. 1") + litera);
    dsDateGeneraleRaport.Set("Subtitlu", QString::fromLatin1(subtitluri[TipRaport - 1]));
    dsDateGeneraleRaport.Set("Judet", p.Judet);
    dsDateGeneraleRaport.Set("DenumireUnitate", p.Primaria);
    dsDateGeneraleRaport.Set("perioada", perioada);
    dsDateGeneraleRaport.Set("semnatura_functie1", s.Functie1);
    dsDateGeneraleRaport.Set("semnatura_functionar1", s.Functionar1);
    dsDateGeneraleRaport.Set("semnatura_functie2", s.Functie2);
    dsDateGeneraleRaport.Set("semnatura_functionar2", s.Functionar2);

    dsLiniiRaport.Clear();
    // Numbering restarts at 1 on each run and follows the order of Lista, so the printed numbers
    // reflect the chosen ordering. An empty list leaves the table with no rows, while the heading
    // row is still filled.
    int nr = 0;
    for (const URaport_Incalzire_Anexa1b::TLinieRaport *l : linii.Lista) {
        dsLiniiRaport.Append();
        dsLiniiRaport.Set("nr_crt", ++nr);
        dsLiniiRaport.Set("Titular", l->Titular);
        dsLiniiRaport.Set("CNP", l->CNP);
        dsLiniiRaport.Set("Adresa", l->Adresa);
        dsLiniiRaport.Set("cod_furnizor", l->CodFurnizor);
        dsLiniiRaport.Set("nr_membri", l->NrMembri);
        dsLiniiRaport.Set("venit_per_membru", GrupConversiiNumerice::CurrToStr(l->VenitLunarPerMembru, 2));
        dsLiniiRaport.Set("numar_dispozitie", l->NrDispozitiePrimar);
        dsLiniiRaport.Set("cuantum_buget_stat", GrupConversiiNumerice::CurrToStr(l->Cuantum, 2));
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
