/*
 * Builds the pages of the social inquiry form for a given edition, as layouts whose cells fetch
 * their data when the report is evaluated. Each page function moves a y position down the band as
 * it adds lines, sets the band's height from the final y, and hands the band over. Single-person
 * pages read one shared table and the character-box variables; the pages for children and other
 * adults repeat a row over their own tables. The last function puts the pages in printing order.
 * Edition 2 differs in headings, chapter numbers, contact lines and the occupations offered.
 */
#include "MachetaAncheta.h"

#include "BlocuriFormular.h"

using namespace blocuriformular;

namespace machetaancheta {

namespace {
// Table names the cells look up at evaluation time: A serves the applicant, the entitled person
// and the partner, C drives the children's rows and P the rows of the other adults.
const QString A = QStringLiteral("fDateleRaportului");
const QString C = QStringLiteral("fCopii");
const QString P = QStringLiteral("fListaAltePersoaneMajore");

// The caller picks what a null field counts as, so that "no data" can be kept apart from a stored
// 0 where it matters.
int intreg(const report::EvalContext &c, const QString &tabel, const QString &camp, int gol)
{
    const report::Value v = c.Field(tabel, camp);
    return v.IsNull() ? gol : int(v.ToInteger());
}

Conditie egal(const QString &tabel, const char *camp, int valoare)
{
    const QString n = QString::fromLatin1(camp);
    // Null becomes INT_MIN, which no code on the form uses. With 0 in its place, an unanswered
    // question would tick a box that stands for code 0, such as the "NU" of D3ResedintaAfara.
    return [tabel, n, valoare](const report::EvalContext &c) { return intreg(c, tabel, n, INT_MIN) == valoare; };
}

Conditie text(const QString &tabel, const char *camp, const char *valoare)
{
    const QString n = QString::fromLatin1(camp), v = QString::fromLatin1(valoare);
    // Compares the field as printed text, so it suits codes such as "416", "N" or "D"; the match
    // is exact, including case.
    return [tabel, n, v](const report::EvalContext &c) { return Camp(c, tabel, n) == v; };
}

Conditie bifat(const char *camp)
{
    return CampBifat(A, QString::fromLatin1(camp));
}

void valoare(report::Band &b, double x, double y, double w, const QString &tabel, const QString &camp)
{
    // Like the value part of Eticheta but without the line beneath, for values set inside a
    // sentence or under a heading.
    report::Cell &v = b.Text(x, y, w, InaltimeRand, QString());
    v.compute = [tabel, camp](const report::EvalContext &c) { return Camp(c, tabel, camp); };
    v.Size(8);
}

// The identity document rows: type, series, number, then issuer and issue date; returns the y of the last row.
double actIdentitate(report::Band &b, double y, const char *tip, const char *serie, const char *nr, const char *emitent,
                     const char *data)
{
    Text(b, 0, y, 26, QStringLiteral("Act identitate:"));
    // Each group starts where the previous one ended: four type boxes from 26 end at 44.4, the two
    // series boxes run from 58.4 to 67.6, and the six number boxes start at 77.6.
    double x = Casute(b, 26, y, QString::fromLatin1(tip), 4);
    Text(b, x + 2, y, 12, QStringLiteral("Seria:"));
    x = Casute(b, x + 14, y, QString::fromLatin1(serie), 2);
    Text(b, x + 2, y, 8, QStringLiteral("Nr:"));
    Casute(b, x + 10, y, QString::fromLatin1(nr), 6);
    // The y advanced inside this argument holds for the rest of the function, so the returned
    // value is 7 below the one passed in.
    Text(b, 0, y += 7, 26, QStringLiteral("Eliberat de:"));
    x = Casute(b, 26, y, QString::fromLatin1(emitent), 18);
    Text(b, x + 2, y - 4, 30, QStringLiteral("Z Z L L A A"), 6);
    Text(b, x + 2, y, 20, QStringLiteral("La data de:"));
    Casute(b, x + 22, y, QString::fromLatin1(data), 6);
    return y;
}

// The identity and address block of the applicant, as pages 1 and 2 print it.
double blocTitular(report::Band &b, double y, int editie)
{
    // Both pages read the same box variables T1_ to T19_, so they print the same person; giving
    // one page other data needs prefixes of its own.
    RandCasute(b, 0, y, QStringLiteral("Nume"), QStringLiteral("T1_"), 31);
    RandCasute(b, 0, y += 6, QStringLiteral("Prenume"), QStringLiteral("T2_"), 31);
    RandCasute(b, 0, y += 6, QStringLiteral("CNP"), QStringLiteral("T3_"), 13);
    Text(b, 0, y += 7, 22, QStringLiteral("Cetatenie:"));
    // The width given to each tick box is also its step to the right: 22 + 26 + 14 + 20 puts the
    // country label at 82.
    double x = Bifa(b, 22, y, QStringLiteral("Romana sau"), bifat("CetatenieRomana"), 26);
    x = Bifa(b, x, y, QStringLiteral("UE"), bifat("CetatenieUE"), 14);
    x = Bifa(b, x, y, QStringLiteral("Non UE"), bifat("CetatenieNonUE"), 20);
    Eticheta(b, x, y, 28, QStringLiteral("Si anume tara:"), A, QStringLiteral("CetatenieTara"), 60);
    // The issuer's prefix T8_ comes before the date's T7_, as the parameter order asks; swapping
    // them would put the date into the 18 issuer boxes. The result is the second of the two rows,
    // 14 below the citizenship line.
    y = actIdentitate(b, y + 7, "T4_", "T5_", "T6_", "T8_", "T7_");
    Text(b, 0, y += 7, 190, QStringLiteral("BI, CI, CIP, P, PST, DI, PSTL, CIN, CR - codurile actelor de identitate"), 6);
    Text(b, 0, y += 5, 190, QStringLiteral("Domiciliul / Date de contact:"), 8).Bold();
    RandCasute(b, 0, y += 6, QStringLiteral("Strada:"), QStringLiteral("T9_"), 31);
    Text(b, 0, y += 6, 10, QStringLiteral("Nr:"));
    // The whole line hangs on the box counts: 4, 10, 3 and 4 boxes with their labels bring
    // "Sector:" to 134.6 and its value ends at 162.6. One more box in any group moves everything
    // to its right by 4.6.
    x = Casute(b, 10, y, QStringLiteral("T10_"), 4);
    Text(b, x + 1, y, 8, QStringLiteral("Bl:"));
    x = Casute(b, x + 9, y, QStringLiteral("T11_"), 10);
    Text(b, x + 1, y, 8, QStringLiteral("Sc:"));
    x = Casute(b, x + 9, y, QStringLiteral("T12_"), 3);
    Text(b, x + 1, y, 8, QStringLiteral("Ap:"));
    x = Casute(b, x + 9, y, QStringLiteral("T13_"), 4);
    Eticheta(b, x + 1, y, 14, QStringLiteral("Sector:"), A, QStringLiteral("A2Sector"), 14);
    RandCasute(b, 0, y += 6, QStringLiteral("Localitatea:"), QStringLiteral("T14_"), 31);
    RandCasute(b, 0, y += 6, QStringLiteral("Judet:"), QStringLiteral("T15_"), 13);
    RandCasute(b, 0, y += 6, QStringLiteral("Telefon:"), QStringLiteral("T16_"), 15);
    RandCasute(b, 0, y += 6, QStringLiteral("Mobil:"), QStringLiteral("T17_"), 13);
    // The two extra lines make the block 12 mm taller: it takes 100 mm in edition 2 and 88
    // otherwise. Callers therefore have to continue from the returned y.
    if (editie == 2) {
        RandCasute(b, 0, y += 6, QStringLiteral("Fax:"), QStringLiteral("T18_"), 15);
        RandCasute(b, 0, y += 6, QStringLiteral("E-Mail:"), QStringLiteral("T19_"), 31);
    }
    return y + 7;
}

} // namespace

QString TextSuma(Currency v)
{
    // Treats Raw() as ten-thousandths and cuts it to hundredths toward zero without rounding:
    // 12345678 becomes 123456 and prints "1.234,56". A raw value of -50 becomes 0 and prints
    // "0,00" with no minus sign.
    const int64_t bani = v.Raw() / 100;
    // Three digits at least, so that one is left before the comma once two are taken as decimals:
    // 5 becomes "005" and prints "0,05".
    QString cifre = QString::number(bani < 0 ? -bani : bani).rightJustified(3, u'0');
    const QString zecimale = cifre.right(2);
    cifre.chop(2);
    QString grupat;
    for (int i = 0; i < cifre.size(); ++i) {
        // A point goes in where the digits still to come are a multiple of three: in "1234" that
        // is before the 2. The test on i keeps "123" from starting with a point.
        if (i > 0 && (cifre.size() - i) % 3 == 0)
            grupat += u'.';
        grupat += cifre.at(i);
    }
    return (bani < 0 ? QStringLiteral("-") : QString()) + grupat + u',' + zecimale;
}

namespace parti {

report::Page Solicitant(int editie)
{
    report::Band b;
    Text(b, 120, 0, 70, QStringLiteral("Anexa nr. 2 la Normele Metodologice"), 8);
    double y = 6;
    // The two editions have different letterheads, 20 and 24 mm high, and everything below is
    // placed relative to y, so the rest of the page needs no further case for it.
    if (editie == 2) {
        Eticheta(b, 0, y, 62, QStringLiteral("Unitatea administrativ teritoriala:"), A, QStringLiteral("DenumireUnitate"), 80);
        Text(b, 150, y, 40, QStringLiteral("CERTIFICARE PRIMAR"), 8).Bold();
        Text(b, 150, y + 12, 40, QStringLiteral("L.S."), 8);
        y += 20;
    } else {
        Text(b, 0, y, 60, QStringLiteral("Unitatea"));
        Text(b, 0, y + 5, 60, QStringLiteral("administrativ"));
        Text(b, 0, y + 10, 60, QStringLiteral("teritoriala"));
        valoare(b, 0, y + 15, 90, A, QStringLiteral("DenumireUnitate"));
        Text(b, 120, y, 70, QStringLiteral("AGENTIA NATIONALA"));
        Text(b, 120, y + 5, 70, QStringLiteral("PENTRU"));
        Text(b, 120, y + 10, 70, QStringLiteral("PLATI SI INSPECTIE SOCIALA"));
        y += 24;
    }
    report::Cell &titlu = b.Text(0, y, 190, 12, QString());
    // Computed at evaluation because the wording depends on the case type in the data. The second
    // line of the heating title needs the cell's 12 mm height.
    titlu.compute = [](const report::EvalContext &c) {
        return Camp(c, A, QStringLiteral("TipDosar")) == u"Incalzire"
                   ? QStringLiteral("ANCHETA SOCIALA\npentru acordarea ajutorului pentru incalzirea locuintei")
                   : QStringLiteral("ANCHETA SOCIALA");
    };
    titlu.Bold().Size(12).Align(Qt::AlignCenter);
    y += 13;
    Eticheta(b, 40, y, 30, QStringLiteral("efectuata astazi"), A, QStringLiteral("DataAsistenta"), 30);
    // The date of the inquiry stays on the line above; the application's number and its date share
    // this one, which is why the next call uses y unchanged.
    Eticheta(b, 0, y += 6, 36, QStringLiteral("urmare a cererii nr."), A, QStringLiteral("nr_cerere"), 30);
    Eticheta(b, 70, y, 25, QStringLiteral("din data de"), A, QStringLiteral("DataCerere"), 30);
    Text(b, 0, y += 8, 190, QStringLiteral("A. Domnul / Doamna:"), 9).Bold();
    y = blocTitular(b, y + 6, editie);
    Text(b, 0, y, 80, QStringLiteral("Daca locuieste in afara tarii:"));
    // The exact opposite of the "DA" box, so one of the two is always ticked; a null or
    // non-Boolean field counts as "NU".
    double x = Bifa(b, 80, y, QStringLiteral("NU"), [](const report::EvalContext &c) { return !Bifat(c, A, QStringLiteral("A_AdresaAfara")); }, 14);
    x = Bifa(b, x, y, QStringLiteral("DA, in localitatea"), bifat("A_AdresaAfara"), 34);
    Eticheta(b, x, y, 10, QStringLiteral("tara"), A, QStringLiteral("AltaTara"), 40);
    y += 7;
    Bifa(b, 0, y, QStringLiteral("In nume propriu"), egal(A, "InCalitateDeReprezentantAl", 1), 40);
    Bifa(b, 40, y, QStringLiteral("In calitate de reprezentant al familiei mele"), egal(A, "InCalitateDeReprezentantAl", 2), 75);
    Bifa(b, 115, y, QStringLiteral("In numele persoanei indreptatite"), egal(A, "InCalitateDeReprezentantAl", 3), 75);
    Text(b, 0, y += 7, 190, QStringLiteral("Care s-a adresat primarului pentru acordarea:"));
    y += 6;
    x = Bifa(b, 0, y, QStringLiteral("ajutorului social"), text(A, "TipDosar", "416"), 45);
    // Catches each case type that is neither "416" nor "Incalzire", an empty one included, so
    // exactly one of the three boxes is ticked. A new case type would land here unless it is given
    // a box and excluded from this test.
    x = Bifa(b, x, y, QStringLiteral("alocatiei pentru sustinerea familiei"), [](const report::EvalContext &c) {
        const QString t = Camp(c, A, QStringLiteral("TipDosar"));
        return t != u"416" && t != u"Incalzire";
    }, 70);
    Bifa(b, x, y, QStringLiteral("incalzire"), text(A, "TipDosar", "Incalzire"), 30);
    // The height can be set only now that the last line's y is known: 187 in edition 2 and 179
    // otherwise. A line added above moves it along, provided it advances y.
    b.height = y + 8;
    return PaginaFixa(std::move(b));
}

report::Page PersoanaIndreptatita(int editie)
{
    report::Band b;
    Text(b, 0, 0, 20, QStringLiteral("Pentru:"));
    // Only the chapter number depends on the edition here; the partner's page continues the count
    // with 3 or 2.
    Text(b, 0, 6, 190, (editie == 2 ? QStringLiteral("Cap.2.") : QStringLiteral("Cap.1."))
                           + QStringLiteral(" Date despre persoana indreptatita"), 9).Bold();
    Text(b, 0, 11, 190, QStringLiteral("(In cazul in care solicitantul este persoana indreptatita sau reprezentantul "
                                       "familiei, datele se vor repeta de la Cap.1)."), 7);
    double y = blocTitular(b, 18, editie);
    Text(b, 0, y, 30, QStringLiteral("Stare civila?"));
    double x = 30;
    // Pairs of printed label and field name. Each box reads its own Boolean field, so the order
    // affects only the position, and nothing prevents two boxes from being ticked if two fields
    // are true.
    const char *sc[][2] = {{"Casatorit(a)", "SC_Casatorit"}, {"Necasatorit(a)", "SC_Necasatorit"}, {"Vaduv(a)", "SC_Vaduv"},
                           {"Divortat(a)", "SC_Divortat"}, {"Despartit(a) in fapt", "SC_Despartit"},
                           {"Uniune consensuala", "SC_Uniune"}};
    for (auto &s : sc)
        x = Bifa(b, x, y, QString::fromLatin1(s[0]), bifat(s[1]), 27);
    Eticheta(b, 0, y += 6, 14, QStringLiteral("Altele:"), A, QStringLiteral("StareCivilaAltele"), 100);
    Text(b, 0, y += 7, 30, QStringLiteral("Situatia scolara?"));
    x = 30;
    const char *ss[][2] = {{"Fara studii", "StareScolara_FaraStudii"}, {"Generale", "StareScolara_Generale"},
                           {"Medii", "StareScolara_Medii"}, {"Superioare", "StareScolara_Superioare"}};
    for (auto &s : ss)
        x = Bifa(b, x, y, QString::fromLatin1(s[0]), bifat(s[1]), 30);
    Text(b, 0, y += 7, 40, QStringLiteral("Situatia profesionala?"));
    std::vector<std::pair<const char *, const char *>> sp = {
        {"Elev*", "SituatieProfesionala_Elev"},         {"Student*", "SituatieProfesionala_Student"},
        {"Lucrator agricol", "SituatieProfesionala_LAgricol"}, {"Independent", "SituatieProfesionala_Indep"},
        {"Salariat*", "SituatieProfesionala_Salariat"}, {"Somer*", "SituatieProfesionala_Somer"},
        {"Lucrator ocazional", "SituatieProfesionala_Ocazional"}, {"Pensionar*", "SituatieProfesionala_Pensionar"}};
    // The two extra occupations bring the list from 8 to 10, which still fills two lines of five,
    // so the lines below stay where they are in relation to this block.
    if (editie == 2) {
        sp.push_back({"Fara loc de munca", "SituatieProfesionala_Fara"});
        sp.push_back({"Casnic(a)", "SituatieProfesionala_Casnic"});
    }
    // Fills a grid of five columns, 38 mm apart: item 7 falls in column 2 of the second line, at x
    // = 76 and y + 12.
    for (size_t i = 0; i < sp.size(); ++i)
        Bifa(b, (i % 5) * 38, y + 6 + (i / 5) * 6, QString::fromLatin1(sp[i].first), bifat(sp[i].second), 38);
    // Rounds the number of lines up: (8 + 4) / 5 and (10 + 4) / 5 both give 2, so y moves by 18.
    // An eleventh item would open a third line and push the rest down by 6.
    y += 6 + ((sp.size() + 4) / 5) * 6;
    Eticheta(b, 0, y, 14, QStringLiteral("Altele:"), A, QStringLiteral("SituatiaProfesionalaAltele"), 100);
    Text(b, 0, y += 7, 190, QStringLiteral("Venituri totale realizate in luna anterioara depunerii cererii? ........ lei"));
    Text(b, 0, y += 7, 40, QStringLiteral("Grad de dizabilitate?"));
    x = Bifa(b, 40, y, QStringLiteral("Nu"), text(A, "GradDizabilitate", "N"), 15);
    Bifa(b, x, y, QStringLiteral("Da"), text(A, "GradDizabilitate", "D"), 15);
    Text(b, 0, y += 7, 60, QStringLiteral("Beneficiaza de alta asistenta?"));
    // The printed order is not the code order: 1 is no, 3 is other countries and 2 is Romania, so
    // the codes must stay with their labels when boxes are moved.
    x = Bifa(b, 60, y, QStringLiteral("Nu"), egal(A, "PrimesteAltaAsistenta", 1), 15);
    x = Bifa(b, x, y, QStringLiteral("Da, din alte tari"), egal(A, "PrimesteAltaAsistenta", 3), 35);
    Bifa(b, x, y, QStringLiteral("Da, din Romania"), egal(A, "PrimesteAltaAsistenta", 2), 35);
    y += 6;
    // Makes a condition that holds for any value other than 0, with null counted as 0. The field
    // name is copied into the inner function, which outlives this call.
    const auto nenul = [](const char *camp) {
        const QString n = QString::fromLatin1(camp);
        return [n](const report::EvalContext &c) { return intreg(c, A, n, 0) != 0; };
    };
    x = Bifa(b, 0, y, QStringLiteral("Ajutor social"), nenul("b_ajutor_social"), 30);
    x = Bifa(b, x, y, QStringLiteral("Alocatia pentru sustinerea familiei"), nenul("b_asf"), 62);
    Bifa(b, x, y, QStringLiteral("Ajutorul pentru incalzirea locuintei (pentru sezonul rece anterior)"),
         nenul("b_ajutor_incalzire"), 98);
    Text(b, 0, y += 6, 60, QStringLiteral("Drepturi in curs"));
    y += 7;
    // The heating regime comes from a different table than the rest of the page. Its codes are 1,
    // 2, 3 and 8, not a run from 1 to 4, so the last box cannot be numbered by position; 0 or null
    // ticks none.
    const QString F = QStringLiteral("fF_Client");
    x = Bifa(b, 0, y, QStringLiteral("Energie termica"), egal(F, "TipIncalzireLocuinta", 1), 35);
    x = Bifa(b, x, y, QStringLiteral("Gaze naturale"), egal(F, "TipIncalzireLocuinta", 2), 35);
    x = Bifa(b, x, y, QStringLiteral("Combustibili solizi si lichizi"), egal(F, "TipIncalzireLocuinta", 3), 55);
    Bifa(b, x, y, QStringLiteral("Energie electrica"), egal(F, "TipIncalzireLocuinta", 8), 35);
    b.height = y + 8;
    return PaginaFixa(std::move(b));
}

report::Page Partener(int editie)
{
    report::Band b;
    Text(b, 0, 0, 14, editie == 2 ? QStringLiteral("Cap.3.") : QStringLiteral("Cap.2."), 9).Bold();
    Text(b, 14, 0, 90, QStringLiteral("Date despre familia persoanei indreptatite formata din"), 8);
    // The counts are separate cells set into gaps of the sentence, so the x and width of the fixed
    // texts around them have to change together with theirs.
    valoare(b, 104, 0, 10, A, QStringLiteral("NrTotalPersoaneAdulte"));
    Text(b, 114, 0, 60, QStringLiteral("persoane majore (inclusiv persoana indreptatita) si"), 7);
    valoare(b, 174, 0, 8, A, QStringLiteral("NrTotalCopii"));
    Text(b, 182, 0, 10, QStringLiteral("copii:"), 7);
    Text(b, 0, 7, 190, QStringLiteral("a) Date despre partenerul / partenera persoanei indreptatite:"), 9).Bold();
    double y = 14;
    RandCasute(b, 0, y, QStringLiteral("Nume"), QStringLiteral("T20_"), 31);
    RandCasute(b, 0, y += 6, QStringLiteral("Prenume"), QStringLiteral("T21_"), 31);
    RandCasute(b, 0, y += 6, QStringLiteral("CNP"), QStringLiteral("T22_"), 13);
    y += 7;
    double x = Bifa(b, 0, y, QStringLiteral("Romana sau"), egal(A, "D1CetatenieRomana", 1), 26);
    // Citizenship takes two fields: D1CetatenieRomana is 1 for Romanian and 2 for foreign, and
    // only for 2 does D1TaraUE decide between EU (1) and non-EU (2). The country field alone is
    // ignored, so a value left there beside a Romanian citizenship ticks nothing more.
    x = Bifa(b, x, y, QStringLiteral("UE"), [](const report::EvalContext &c) {
        return intreg(c, A, QStringLiteral("D1CetatenieRomana"), 0) == 2 && intreg(c, A, QStringLiteral("D1TaraUE"), 0) == 1;
    }, 14);
    x = Bifa(b, x, y, QStringLiteral("Non UE"), [](const report::EvalContext &c) {
        return intreg(c, A, QStringLiteral("D1CetatenieRomana"), 0) == 2 && intreg(c, A, QStringLiteral("D1TaraUE"), 0) == 2;
    }, 20);
    Eticheta(b, x, y, 28, QStringLiteral("Si anume tara:"), A, QStringLiteral("D1AltaTara"), 60);
    // Same rows as the applicant's, with the partner's own variables; again the issuer's prefix,
    // T27_, stands before the date's, T26_.
    y = actIdentitate(b, y + 7, "T23_", "T24_", "T25_", "T27_", "T26_");
    Text(b, 0, y += 7, 80, QStringLiteral("A locuit in afara tarii in ultimii 2 ani:"));
    x = Bifa(b, 80, y, QStringLiteral("NU"), egal(A, "D3ResedintaAfara", 0), 14);
    report::Cell &afara = b.Text(x, y, 100, InaltimeRand, QString());
    afara.compute = [](const report::EvalContext &c) {
        // Only code 1 fills the sentence in; 0 and null both give the dotted version, while the
        // "NU" box before it ticks for 0 alone.
        if (intreg(c, A, QStringLiteral("D3ResedintaAfara"), -1) != 1)
            return QStringLiteral("DA, in localitatea ........ tara ........");
        // The mark is part of the text here instead of a drawn box. Its brackets print as they are
        // because the cell's text comes from compute and is not read as an expression.
        return QStringLiteral("[X] DA, in localitatea ") + Camp(c, A, QStringLiteral("D3AltaLocalitate"))
               + u' ' + Camp(c, A, QStringLiteral("D3AltaTara"));
    };
    afara.Size(8);
    Text(b, 0, y += 7, 30, QStringLiteral("Situatia scolara:"));
    x = 30;
    const char *ss[] = {"Fara studii", "Generale", "Medii", "Superioare"};
    // The codes 1 to 4 follow the order of the labels, so a label can be reworded here but not
    // moved.
    for (int i = 0; i < 4; ++i)
        x = Bifa(b, x, y, QString::fromLatin1(ss[i]), egal(A, "D4StareScolara", i + 1), 30);
    Text(b, 0, y += 7, 40, QStringLiteral("Situatia profesionala:"));
    // The partner's code is of the person file's own list (1 "Fara loc de munca" ... 10 "Student(a)",
    // 11 "Altele"): each box ticks by the situation it names, never by its place on the form.
    struct Situatie
    {
        const char *eticheta;
        int cod;
    };
    // Both lists keep the same code for the same occupation; the shorter one leaves out 1 and 3,
    // which the "Altele:" line then has to name.
    const std::vector<Situatie> sp = editie == 2
        ? std::vector<Situatie>{{"Fara loc de munca", 1}, {"Somer*", 2}, {"Casnic(a)", 3}, {"Salariat*", 4},
                                {"Pensionar*", 5}, {"Independent", 6}, {"Lucrator agricol", 7},
                                {"Lucrator ocazional", 8}, {"Elev*", 9}, {"Student*", 10}}
        : std::vector<Situatie>{{"Somer", 2}, {"Salariat", 4}, {"Pensionar", 5}, {"Independent", 6},
                                {"Lucrator agricol", 7}, {"Lucrator ocazional", 8}, {"Elev", 9}, {"Student", 10}};
    for (size_t i = 0; i < sp.size(); ++i)
        Bifa(b, double(i % 5) * 38, y + 6 + double(i / 5) * 6, QString::fromLatin1(sp[i].eticheta),
             egal(A, "D6SituatiaProfesionala", sp[i].cod), 38);
    y += 6 + double((sp.size() + 4) / 5) * 6;
    report::Cell &alt = b.Text(0, y, 150, InaltimeRand, QString());
    // a situation the form has no box for is written out on its "Altele:" line
    const bool cuToateCasutele = editie == 2;
    alt.compute = [cuToateCasutele](const report::EvalContext &c) {
        QString t;
        // With code 3, edition 2 ticks "Casnic(a)" and leaves this line blank after its label,
        // while the other edition prints "Altele: Casnic(a)". Code 11 brings in the free text in
        // both. A box added to or removed from the lists above needs the matching case changed
        // here.
        switch (intreg(c, A, QStringLiteral("D6SituatiaProfesionala"), 0)) {
        case 1: t = cuToateCasutele ? QString() : QStringLiteral("Fara loc de munca"); break;
        case 3: t = cuToateCasutele ? QString() : QStringLiteral("Casnic(a)"); break;
        case 11: t = Camp(c, A, QStringLiteral("D6SituatiaProfesionalaAltele")); break;
        default: break;
        }
        return QStringLiteral("Altele: ") + t;
    };
    alt.Size(8);
    Text(b, 0, y += 7, 40, QStringLiteral("Grad de dizabilitate?"));
    x = Bifa(b, 40, y, QStringLiteral("Nu"), text(A, "DGradDizabilitate", "N"), 15);
    Bifa(b, x, y, QStringLiteral("Da"), text(A, "DGradDizabilitate", "D"), 15);
    Text(b, 0, y += 7, 60, QStringLiteral("Beneficiaza de alta asistenta?"));
    // Codes 1, 3 and 2 again follow the wording and not the numbers, as on the entitled person's
    // page.
    x = Bifa(b, 60, y, QStringLiteral("NU"), egal(A, "D5PrimesteAltaAsistenta", 1), 15);
    x = Bifa(b, x, y, QStringLiteral("DA, din alta tara"), egal(A, "D5PrimesteAltaAsistenta", 3), 35);
    Bifa(b, x, y, QStringLiteral("DA, din Romania"), egal(A, "D5PrimesteAltaAsistenta", 2), 35);
    Text(b, 0, y += 7, 60, QStringLiteral("Lucreaza in afara tarii:"));
    x = Bifa(b, 60, y, QStringLiteral("DA"), egal(A, "D7LucreazaAfara", 1), 15);
    Bifa(b, x, y, QStringLiteral("NU"), egal(A, "D7LucreazaAfara", 2), 15);
    b.height = y + 8;
    return PaginaFixa(std::move(b));
}

report::Page Copii()
{
    report::Page p;
    report::Band h;
    h.height = 8;
    Text(h, 0, 0, 190, QStringLiteral("b) Date despre copiii persoanei indreptatita"), 9).Bold();
    p.reportTitle = std::move(h);
    report::DataBand d;
    d.table = C;
    // A reference into d, so all the cells must be added before d is moved into the page at the
    // end.
    report::Band &r = d.row;
    report::Cell &nr = r.Text(0, 0, 8, InaltimeRand, QString());
    // The row index starts at 0, hence the + 1: the first child is printed as "1.".
    nr.compute = [](const report::EvalContext &c) { return QString::number(c.row + 1) + u'.'; };
    Text(r, 8, 0, 40, QStringLiteral("Numele si prenumele"));
    double x = CasuteCamp(r, 48, 0, C, QStringLiteral("Nume"), 22);
    (void)x;
    CasuteCamp(r, 48, 6, C, QStringLiteral("Prenume"), 26);
    Text(r, 8, 12, 40, QStringLiteral(" Cod numeric personal"));
    CasuteCamp(r, 48, 12, C, QStringLiteral("CNP"), 26);
    Text(r, 8, 18, 40, QStringLiteral(" Act de identitate / act doveditor"), 7);
    // Each group starts from the end of the one before: the type's 3 boxes end at 61.8, the series
    // runs from 72.8 to 86.6 and the 13 number boxes from 93.6 to 153.4.
    x = CasuteCamp(r, 48, 18, C, QStringLiteral("TipActIdentitate"), 3);
    Text(r, x + 1, 18, 10, QStringLiteral("Seria"));
    x = CasuteCamp(r, x + 11, 18, C, QStringLiteral("ActIdentitateSerie"), 3);
    Text(r, x + 1, 18, 6, QStringLiteral(" Nr"));
    CasuteCamp(r, x + 7, 18, C, QStringLiteral("ActIdentitateNr"), 13);
    const char *rud[] = {"copil natural", "copil in tutela", "copil adoptat", "copil in curatela",
                         "copil in plasament familial", "copil incredintat spre adoptie"};
    // six children fit one page: the kinship ticks share one line
    for (int i = 0; i < 6; ++i) {
        // Six steps of 31.6 make 189.6, just inside the 190 mm used for full-width lines; the
        // kinship codes 1 to 6 follow the label order.
        Bifa(r, i * 31.6, 24, QString::fromLatin1(rud[i]), egal(C, "GradRudenie", i + 1), 31.6);
        // Bifa adds the label after its box, so the last cell is the label. This replaces the size
        // that Incape picked for it, which gives the six labels one size.
        r.cells.back().Size(5.5);
    }
    double y = 29.5;
    x = Bifa(r, 0, y, QStringLiteral("fara studii"), egal(C, "SituatiaScolara", 1), 25);
    x = Bifa(r, x, y, QStringLiteral("elev cls. I - VIII"), egal(C, "SituatiaScolara", 2), 35);
    x = Bifa(r, x, y, QStringLiteral("elev cls. IX - XII"), egal(C, "SituatiaScolara", 3), 35);
    report::Cell &sc = r.Text(x, y, 95, InaltimeRand, QString());
    sc.compute = [](const report::EvalContext &c) {
        // School and class are printed for codes 2 and 3, the two pupil levels; for any other code
        // or null only the label remains, even if the fields hold text.
        const int s = intreg(c, C, QStringLiteral("SituatiaScolara"), 0);
        return QStringLiteral("scoala nr. / loc. ")
               + (s == 2 || s == 3 ? Camp(c, C, QStringLiteral("Scoala")) + u' ' + Camp(c, C, QStringLiteral("clasa"))
                                   : QString());
    };
    sc.Size(8);
    y += 5.5;
    x = Bifa(r, 0, y, QStringLiteral("Dizabilitate Nu"), text(C, "GradDizabilitate", "N"), 35);
    x = Bifa(r, x, y, QStringLiteral("Da"), text(C, "GradDizabilitate", "D"), 15);
    x = Bifa(r, x, y, QStringLiteral("NU"), egal(C, "BeneficiazaDeAltAjutorSocial", 1), 15);
    x = Bifa(r, x, y, QStringLiteral("DA, din alte tari"), [](const report::EvalContext &c) {
        const int v = intreg(c, C, QStringLiteral("BeneficiazaDeAltAjutorSocial"), 0);
        // Two codes, 3 and 4, share the one box for help from other countries; null reads as 0 and
        // ticks none.
        return v == 3 || v == 4;
    }, 35);
    Bifa(r, x, y, QStringLiteral("DA, din Romania"), egal(C, "BeneficiazaDeAltAjutorSocial", 2), 35);
    // Comes to 41 mm, so six children take 246 and the heading 8 more. Any line added to the row
    // is paid for six times on a full page.
    r.height = y + 6;
    p.data.push_back(std::move(d));
    return p;
}

report::Page AltePersoane(int editie)
{
    report::Page p;
    report::Band h;
    h.height = 8;
    Text(h, 0, 0, 190, QStringLiteral("c) Date despre celelalte persoane majore din familia persoanei indreptatite"), 9).Bold();
    p.reportTitle = std::move(h);
    report::DataBand d;
    d.table = P;
    // As for the children, this is a reference into d and is valid for building the row only until
    // d is moved.
    report::Band &r = d.row;
    Text(r, 0, 0, 30, QStringLiteral("Numele"));
    CasuteCamp(r, 30, 0, P, QStringLiteral("Nume"), 33);
    Text(r, 0, 6, 30, QStringLiteral("Prenumele"));
    CasuteCamp(r, 30, 6, P, QStringLiteral("Prenume"), 32);
    Text(r, 0, 12, 30, QStringLiteral("Cod numeric personal"), 7);
    CasuteCamp(r, 30, 12, P, QStringLiteral("CNP"), 13);
    double x = CasuteCamp(r, 0, 18, P, QStringLiteral("TipBuletin"), 4);
    Text(r, x + 1, 18, 10, QStringLiteral("Seria"));
    x = CasuteCamp(r, x + 11, 18, P, QStringLiteral("SerieBuletin"), 2);
    Text(r, x + 1, 18, 6, QStringLiteral("Nr"));
    CasuteCamp(r, x + 7, 18, P, QStringLiteral("NrBuletin"), 6);
    Text(r, 0, 24, 22, QStringLiteral("Eliberat de:"));
    // The issuer's 18 boxes from 22 end at 104.8, and the six date boxes start 21 further, at
    // 125.8; they show the field's first six characters as they come.
    x = CasuteCamp(r, 22, 24, P, QStringLiteral("BuletinEliberatDe"), 18);
    Text(r, x + 1, 24, 20, QStringLiteral("La data de:"));
    CasuteCamp(r, x + 21, 24, P, QStringLiteral("BuletinEliberatLaData"), 6);
    double y = 30;
    x = Bifa(r, 0, y, QStringLiteral("Lucreaza afara Da"), egal(P, "LucreazaAfara", 1), 38);
    x = Bifa(r, x, y, QStringLiteral("Nu"), egal(P, "LucreazaAfara", 2), 14);
    Text(r, x, y, 20, QStringLiteral("tara"));
    valoare(r, x + 10, y, 60, P, QStringLiteral("LucreazaAfara_Tara"));
    y += 6;
    const char *ss[] = {"fara studii", "generale", "medii", "superioare"};
    for (int i = 0; i < 4; ++i)
        Bifa(r, i * 35, y, QString::fromLatin1(ss[i]), egal(P, "SituatiaScolara", i + 1), 35);
    y += 6;
    // In these lists the position is the code: the box at index i ticks for i + 1. Code 1
    // therefore means "fara loc de munca" in edition 2 and "somer" otherwise, while 4 is
    // "independent" in both. Unlike the partner's list, reordering or inserting an entry changes
    // which box a stored code ticks.
    const QStringList sp = editie == 2
        ? QStringList{QStringLiteral("fara loc de munca"), QStringLiteral("lucrator agricol"), QStringLiteral("caznic(a)"),
                      QStringLiteral("independent"), QStringLiteral("elev"), QStringLiteral("student"), QStringLiteral("somer"),
                      QStringLiteral("lucrator ocazional"), QStringLiteral("salariat"), QStringLiteral("pensionar")}
        : QStringList{QStringLiteral("somer"), QStringLiteral("salariat"), QStringLiteral("pensionar"),
                      QStringLiteral("independent"), QStringLiteral("lucrator agricol"), QStringLiteral("lucrator ocazional"),
                      QStringLiteral("elev"), QStringLiteral("student")};
    for (int i = 0; i < sp.size(); ++i)
        Bifa(r, (i % 5) * 38, y + (i / 5) * 6, sp[i], egal(P, "SituatiaProfesionala", i + 1), 38);
    // Both lists fill two lines, so the block takes 12 mm and the whole row comes to 62.
    y += ((sp.size() + 4) / 5) * 6;
    // Disability is a number in this table, 1 for yes and 2 for no, where the other pages compare
    // the letters "D" and "N".
    x = Bifa(r, 0, y, QStringLiteral("Dizabilitate Da"), egal(P, "GradDizabilitate", 1), 35);
    Bifa(r, x, y, QStringLiteral("Nu"), egal(P, "GradDizabilitate", 2), 15);
    r.height = y + 8;
    p.data.push_back(std::move(d));
    // The page is left out when the count is 0 or null, so a family without other adults gets no
    // empty heading. The count comes from the shared table, not from the number of rows in P.
    p.visible = [](const report::EvalContext &c) { return intreg(c, A, QStringLiteral("NrAltePersoane"), 0) != 0; };
    return p;
}

} // namespace parti

std::vector<report::Page> Raport(int editie)
{
    using namespace parti;
    // The list order is the printing order. Copii takes no edition because its layout is the same
    // in both.
    std::vector<report::Page> p{Solicitant(editie), PersoanaIndreptatita(editie), Partener(editie), Copii(),
                                AltePersoane(editie), Locuinta(editie)};
    // The income part may consist of several pages; they are moved in one by one, in their own
    // order, between the dwelling and the closing pages.
    for (report::Page &v : Venituri(editie))
        p.push_back(std::move(v));
    p.push_back(NevoiSiConcluzii());
    p.push_back(Documente());
    return p;
}

} // namespace machetaancheta
