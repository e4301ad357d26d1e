/*
 * Builds the housing, income, needs and conclusions, and attached-documents pages of the form by
 * placing cells on bands at fixed coordinates. Nothing is read from the tables while a page is
 * built: computed cells, tick boxes and visibility tests hold functions that take an EvalContext
 * and fetch their fields when called. The income pages first turn the edition into one list of
 * rows and then cut that list over four pages. Free-text chapters go through capitol, which splits
 * them into bands that can continue on a further page. The edition number changes the income rows,
 * the supplement column and one legal note, while the rest of the layout is shared.
 */
#include "BlocuriFormular.h"
#include "MachetaAncheta.h"
#include "benefits/documents/TexteFormular.h"
#include "datamodel/ElementeVenit.h"

#include "TexteAncheta.inc"

using namespace blocuriformular;

namespace machetaancheta::parti {

namespace {
// These are namespace-level constants, so the lambdas below use them without a capture. The table
// does not follow from a field's prefix: the G2_ quantities are read from F, while the G1, G4 and
// similar flags come from G_MachetaAncheta_Pagini.
const QString A = QStringLiteral("fDateleRaportului");
const QString F = QStringLiteral("fF_Client");
const QString G_MachetaAncheta_Pagini = QStringLiteral("fG_Folosinta");
const QString H = QStringLiteral("fH_Venituri");
const QString U = QStringLiteral("frxDBDataset1");

// Null becomes INT_MIN, a value no form code uses, so an unanswered question stays distinct from a
// stored 0 and matches none of the tick boxes.
int intreg(const report::EvalContext &c, const QString &tabel, const QString &camp)
{
    const report::Value v = c.Field(tabel, camp);
    return v.IsNull() ? INT_MIN : int(v.ToInteger());
}

// The condition captures copies of its arguments because it runs after this call has returned. A
// null field gives false for the codes used here, so its box stays empty.
Conditie egal(const QString &tabel, const QString &camp, int valoare)
{
    return [tabel, camp, valoare](const report::EvalContext &c) { return intreg(c, tabel, camp) == valoare; };
}

Conditie egal(const QString &tabel, const char *camp, int valoare)
{
    return egal(tabel, QString::fromLatin1(camp), valoare);
}

// The cell starts with empty text and gets its content from f. Whatever f captures must outlive
// the building of the page, so callers capture by value, never by reference to a local.
report::Cell &calculat(report::Band &b, double x, double y, double w, double h,
                       std::function<QString(const report::EvalContext &)> f, double marime = 8)
{
    report::Cell &c = b.Text(x, y, w, h, QString());
    c.compute = std::move(f);
    c.Size(marime);
    return c;
}

// Draws a framed cell showing one field. It differs by case alone from Camp, which fetches the
// field's text, and from RandVenit::Camp, which holds a field prefix.
report::Cell &camp(report::Band &b, double x, double y, double w, double h, const QString &tabel, const QString &nume)
{
    return calculat(b, x, y, w, h, [tabel, nume](const report::EvalContext &c) { return Camp(c, tabel, nume); }, 7)
        .Borders(report::AllBorders);
}

// A chapter text flows over pages in pieces of this many lines: a piece of any 5,000 characters
// fits one page, while a single band would be cut at the page's bottom.
constexpr int RanduriPeBucataCapitol = 30;
// Rounds up: 5,000 characters that are all line breaks make 5,001 lines, and (5001 + 29) / 30
// gives 167 pieces, room for 5,010 lines. Changing the lines per piece adjusts the count, but a
// longer text field needs a larger 5001 here.
constexpr int BucatiCapitol = (5001 + RanduriPeBucataCapitol - 1) / RanduriPeBucataCapitol;

QStringList randuriCapitol(const report::EvalContext &c, const QString &camp)
{
    QString t = Camp(c, U, camp);
    // The pair must be replaced before the lone carriage return, otherwise each "\r\n" would turn
    // into two line breaks and double the line count. An empty text still splits into one empty
    // line, so the list is never empty.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// The chapter `camp`: `prima` holds its heading and gets the text's first piece at `y`, at least
// `inaltime` high as the form's box, growing with the text; the further pieces follow in bands of
// their own, printed only when the text reaches them.
report::DataBand capitol(report::Band prima, double y, double inaltime, const QString &camp)
{
    report::DataBand d;
    d.table = U;
    const auto bucata = [camp](int k) {
        return [camp, k](const report::EvalContext &c) {
            return randuriCapitol(c, camp).mid(k * RanduriPeBucataCapitol, RanduriPeBucataCapitol).join(QLatin1Char('\n'));
        };
    };
    calculat(prima, 0, y, 190, inaltime, bucata(0), 7).Align(Qt::AlignLeft | Qt::AlignTop).Stretch();
    // Must be set before the band is moved into d.row. The heading's space above y counts too:
    // chapter 6, with y 6 and a box of 100, gets a band 106 high.
    prima.height = y + inaltime;
    d.row = std::move(prima);
    // Piece 0 is already in the first band, so this starts at 1 and adds 166 bands, whatever the
    // length of the text, which is not known yet.
    for (int k = 1; k < BucatiCapitol; ++k) {
        report::Band b;
        b.height = 1;
        calculat(b, 0, 0, 190, 1, bucata(k), 7).Align(Qt::AlignLeft | Qt::AlignTop).Stretch();
        // Strictly greater, so a shown band has at least one line. With 65 lines, bands 1 (65 >
        // 30) and 2 (65 > 60) print and band 3 (65 > 90) does not; with exactly 30 lines no
        // further band prints.
        b.visible = [camp, k](const report::EvalContext &c) {
            return randuriCapitol(c, camp).size() > k * RanduriPeBucataCapitol;
        };
        d.moreRows.push_back(std::move(b));
    }
    return d;
}

// One income row of the table: printed code, caption, evidence and amount.
struct RandVenit
{
    // The number printed in the first column. In editions 3 and 4 it differs from the number
    // inside Camp from code 37 on, so neither can be derived from the other by a fixed offset.
    int Cod;
    QString Denumire;
    QString Camp;   // "H12", "H200"; empty for the blank rows
};

// Edition 2 takes its rows from the slot list and its captions from the income elements; the other
// editions use the fixed captions of RanduriVenit with a code-to-field mapping. Rows come back in
// printing order, which Venituri relies on when it cuts them into pages.
std::vector<RandVenit> randuriVenit(int editie)
{
    std::vector<RandVenit> r;
    if (editie == 2) {
        for (const SlotVenit &s : SloturiVenit()) {
            if (s.Slot > 80)
                continue;
            QString d;
            // A slot is matched on section and element number together. Without a match the
            // caption stays empty but the row is still printed.
            for (const UStructuriDate::ElementVenit &e : UStructuriDate::ElementeVenit())
                if (e.Sectiune == s.Sectiune && e.Numar == s.Element)
                    d = QString::fromLatin1(e.Denumire);
            r.push_back({s.Slot, d, QStringLiteral("H%1").arg(s.Slot)});
        }
        // Sorted before the blank rows are added. Those carry codes 81 to 83, above the slot limit
        // of 80, so they end the list without another sort.
        std::sort(r.begin(), r.end(), [](const RandVenit &a, const RandVenit &b) { return a.Cod < b.Cod; });
        for (int n = 81; n <= 83; ++n)
            r.push_back({n, QString(), QString()});
        return r;
    }
    // the printed codes skip the fields the form has no row for
    for (int cod = 1; cod <= 78; ++cod) {
        // Maps the printed code to its H field. Codes 37 and 59 take H200 and H201, inserted among
        // the older numbers, so 38 reads H37 and 60 reads H58. Fields 71, 74 and 75 have no row,
        // hence 73 reads H72 and 75 reads H76. A wrong step here would print amounts beside
        // another caption.
        int camp;
        if (cod <= 36)
            camp = cod;
        else if (cod == 37)
            camp = 200;
        else if (cod <= 58)
            camp = cod - 1;
        else if (cod == 59)
            camp = 201;
        else if (cod <= 72)
            camp = cod - 2;
        else if (cod <= 74)
            camp = cod - 1;
        else
            camp = cod + 1;
        // RanduriVenit is indexed by printed code, not by field number, so it needs at least 78
        // captions in the order of the codes.
        r.push_back({cod, QString::fromUtf8(RanduriVenit[cod - 1]), QStringLiteral("H%1").arg(camp)});
    }
    return r;
}

// The column edges 0, 10, 110, 165 and 190 are repeated in randuri and must change together with
// it. The header row starts at 6, and callers put the first income row at 12.
report::Band capTabel()
{
    report::Band b;
    Text(b, 0, 0, 190, QStringLiteral("Cap. 5. Venituri realizate de familie / persoana singura"), 9).Bold();
    Text(b, 0, 6, 10, QStringLiteral("Cod"), 7).Borders(report::AllBorders);
    Text(b, 10, 6, 100, QStringLiteral("Categorie de venituri"), 7).Borders(report::AllBorders);
    Text(b, 110, 6, 55, QStringLiteral("Acte doveditoare"), 7).Borders(report::AllBorders);
    Text(b, 165, 6, 25, QStringLiteral("Venit realizat lei"), 7).Borders(report::AllBorders);
    return b;
}

// Draws rows de up to, but not including, pana and returns the y below the last one. The end is
// also held to the list's size, so a short list gives a shorter table.
double randuri(report::Band &b, double y, const std::vector<RandVenit> &r, size_t de, size_t pana)
{
    constexpr double Inaltime = 10;
    for (size_t k = de; k < pana && k < r.size(); ++k) {
        const RandVenit &v = r[k];
        Text(b, 0, y, 10, QString::number(v.Cod), 7).Borders(report::AllBorders);
        // Text takes no height, so it is set afterwards on the cell just added. This has to follow
        // its Text call directly, before another cell becomes the last one.
        b.cells.back().rect.setHeight(Inaltime);
        Text(b, 10, y, 100, v.Denumire, 5.5).Borders(report::AllBorders);
        b.cells.back().rect.setHeight(Inaltime);
        // The blank rows have no field to read, so they get empty framed cells of the same size
        // and the grid stays whole.
        if (v.Camp.isEmpty()) {
            Text(b, 110, y, 55, QString(), 7).Borders(report::AllBorders);
            b.cells.back().rect.setHeight(Inaltime);
            Text(b, 165, y, 25, QString(), 7).Borders(report::AllBorders);
            b.cells.back().rect.setHeight(Inaltime);
        } else {
            camp(b, 110, y, 55, Inaltime, H, v.Camp + QStringLiteral("_serie"));
            camp(b, 165, y, 25, Inaltime, H, v.Camp + QStringLiteral("_valoare"));
        }
        y += Inaltime;
    }
    return y;
}

// Fills two columns, left then right, so items 1, 2 and 3 land at left, right and left of the next
// line. Both ends are included, and RanduriCantitati is indexed from 0 while the G2_ fields count
// from 1.
double cantitati(report::Band &b, double y, int primul, int ultimul)
{
    for (int i = primul; i <= ultimul; ++i) {
        const int k = i - primul;
        const double x = (k % 2) * 95;
        const double yy = y + (k / 2) * 5;
        Text(b, x, yy, 70, QString::fromUtf8(RanduriCantitati[i - 1]), 6);
        const QString c = QStringLiteral("G2_%1").arg(i);
        calculat(b, x + 70, yy, 24, InaltimeRand, [c](const report::EvalContext &ctx) {
            return machetaancheta::TextSuma(ctx.Field(F, c).ToCurrency()) + QStringLiteral(" Ha");
        }, 7).Borders(report::Bottom);
    }
    // Rounds the number of lines up so that an odd last item keeps its line: 29 to 75 is 47 items,
    // (46 + 2) / 2 = 24 lines, 120 high.
    return y + ((ultimul - primul + 2) / 2) * 5;
}

} // namespace

// y is the running position down the page and is often advanced inside a call's arguments, so the
// boxes after that call share its line. Bifa's result gives the x of the next box. Inserting or
// reordering a row shifts everything below it.
report::Page Locuinta(int editie)
{
    report::Band b;
    Text(b, 0, 0, 190, QStringLiteral("F. STAREA LOCATIVA A FAMILIEI / PERSOANEI INDREPTATITE"), 9).Bold();
    Text(b, 0, 7, 80, QStringLiteral("FAMILIA sau PERSOANA INDREPTATITA gospodareste:"), 7);
    double x = Bifa(b, 80, 7, QStringLiteral("singura"), egal(F, "PrimaParte", 1), 22);
    x = Bifa(b, x, 7, QStringLiteral("impreuna cu alta(e) persoana(e) singura(e)"), egal(F, "PrimaParte", 2), 48);
    Bifa(b, 0, 13, QStringLiteral("impreuna cu alta(e) familie(i)"), egal(F, "PrimaParte", 3), 60);
    // Each row gives the caption, the flag field that ticks the kind of dwelling when it is 1, and
    // the field with the number of rooms. The room boxes read their own field whether or not the
    // flag is set.
    const char *kinds[][3] = {{"Casa cu curte", "CasaCuCurte", "VasaCuCurteCamere"},
                              {"Casa fara curte", "CasaFaraCurte", "CasaFaraCurteCamere"},
                              {"Apartament la bloc", "ApartamentLaBloc", "ApartamentLaBlocCamere"},
                              {"Locuinta sociala", "LocuintaSociala", "LocuintaSocialaCamere"},
                              {"Locuinta de serviciu", "LocuintaDeServiciu", "LocuintaDeServiciuCamere"},
                              {"Locuinta de necesitate", "LocuintaDeNecesitate", "LocuintaDeNecesitateCamere"}};
    double y = 20;
    for (auto &k : kinds) {
        Bifa(b, 0, y, QString::fromLatin1(k[0]), egal(F, k[1], 1), 45);
        const QString cam = QString::fromLatin1(k[2]);
        const QString labels[] = {QStringLiteral("1 camera"), QStringLiteral("2 camere"), QStringLiteral("3 camere"),
                                  QStringLiteral("4 camere"), QStringLiteral("> 4 camere")};
        for (int i = 0; i < 5; ++i)
            Bifa(b, 45 + i * 24, y, labels[i], [cam, i](const report::EvalContext &c) {
                // Boxes 0 to 3 need exactly 1 to 4 rooms, and the last takes anything above 4: 3
                // ticks "3 camere", 7 ticks "> 4 camere". Null or 0 leaves all five empty.
                const int n = intreg(c, F, cam);
                return n != INT_MIN && (i < 4 ? n == i + 1 : n > 4);
            }, 24);
        y += 6;
    }
    x = Bifa(b, 0, y, QStringLiteral("Institutionalizat"), egal(F, "Institutionalizat", 1), 40);
    Bifa(b, x, y, QStringLiteral("Nu are locuinta"), egal(F, "NuAreLocuinta", 1), 40);
    Text(b, 0, y += 7, 50, QStringLiteral("Regimul juridic al locuintei"));
    x = Bifa(b, 50, y, QStringLiteral("Proprietate personala"), egal(F, "RegimJuridic", 1), 42);
    x = Bifa(b, x, y, QStringLiteral("In inchiriere public / privat"), egal(F, "RegimJuridic", 2), 50);
    calculat(b, x, y, 48, InaltimeRand, [](const report::EvalContext &c) {
        // The free text shows for any code other than 1 and 2, null included. The way of acquiring
        // the dwelling, below, is stricter and shows its text for code 3 alone.
        const int r = intreg(c, F, QStringLiteral("RegimJuridic"));
        return QStringLiteral("Alte situatii: ") + (r != 1 && r != 2 ? Camp(c, F, QStringLiteral("RegimJuridicAltele")) : QString());
    });
    Text(b, 0, y += 7, 50, QStringLiteral("Modul de dobandire al locuintei:"));
    x = Bifa(b, 50, y, QStringLiteral("Cumparare"), egal(F, "ModDobandire", 1), 25);
    x = Bifa(b, x, y, QStringLiteral("Mostenire"), egal(F, "ModDobandire", 2), 25);
    calculat(b, x, y, 80, InaltimeRand, [](const report::EvalContext &c) {
        return QStringLiteral("Altele ") + (intreg(c, F, QStringLiteral("ModDobandire")) == 3
                                                ? Camp(c, F, QStringLiteral("ModDobandireAltele")) : QString());
    });
    Text(b, 0, y += 7, 30, QStringLiteral("Tipul locuintei"));
    x = Bifa(b, 30, y, QStringLiteral("TIP A"), egal(F, "TipulLocuintei", 1), 20);
    Bifa(b, x, y, QStringLiteral("TIP B"), egal(F, "TipulLocuintei", 2), 20);
    Text(b, 0, y += 6, 190, QStringLiteral("TIP A - locuinta cu dotari complete (instalatii de apa, canalizare, incalzire); "
                                           "TIP B - locuinta fara una sau mai multe dintre aceste dotari"), 6);
    Text(b, 0, y += 6, 90, QStringLiteral("Daca are incheiata polita de asigurare a locuintei:"), 7);
    // Code 2 means insured; anything else, null included, counts as no. Since nu is the negation
    // of da, exactly one box of each pair is ticked, and both insurance questions use the same
    // pair.
    const Conditie da = egal(F, "Asigurare", 2);
    const Conditie nu = [da](const report::EvalContext &c) { return !da(c); };
    x = Bifa(b, 90, y, QStringLiteral("Nu"), nu, 14);
    x = Bifa(b, x, y, QStringLiteral("Da, la societatea"), da, 34);
    calculat(b, x, y, 52, InaltimeRand, [da](const report::EvalContext &c) {
        return da(c) ? Camp(c, F, QStringLiteral("AsigurareSocietate")) : QString();
    });
    // Without insurance the line keeps its dotted blanks and ignores any policy details still
    // stored.
    calculat(b, 0, y += 6, 190, InaltimeRand, [da](const report::EvalContext &c) {
        if (!da(c))
            return QStringLiteral("Nr. polita ........ valabila de la ........ la ........");
        return QStringLiteral("Nr. polita ") + Camp(c, F, QStringLiteral("AsigurareNrPolita")) + QStringLiteral(" valabila de la ")
               + Camp(c, F, QStringLiteral("Asigurare_d_start")) + QStringLiteral(" la ")
               + Camp(c, F, QStringLiteral("Asigurare_d_stop"));
    });
    Text(b, 0, y += 6, 130, QStringLiteral("Daca polita asigura riscurile obligatorii (cutremur, alunecari de teren, inundatii)"), 7);
    x = Bifa(b, 130, y, QStringLiteral("Nu"), nu, 14);
    Bifa(b, x, y, QStringLiteral("Da"), da, 14);
    Text(b, 0, y += 8, 190, QStringLiteral("Familia/persoana singura indreptatita se incalzeste cu:"), 8).Bold();
    if (editie == 4)
        Text(b, 150, y, 40, QStringLiteral("si solicita supliment pentru energie:"), 6);
    // A null pointer means the heating source lacks that part. furnizor decides both the supplier
    // and the contract-code rows, so codTitular must be set whenever furnizor is; pod is looked at
    // only when cnp is set.
    const struct
    {
        const char *eticheta;
        int cod;
        const char *furnizor, *codTitular, *vrea, *cnp, *pod;
    } incalziri[] = {{"ENERGIE TERMICA", 1, "T28_", "T29_", "VreaSuplimentET", "ET_CNP_", nullptr},
                     {"GAZE NATURALE", 2, "T30_", "T31_", "VreaSuplimentGN", "GN_CNP_", "GN_POD_"},
                     {"COMBUSTIBILI SOLIZI SI LICHIZI (lemne, carbuni, combustibili petrolieri)", 3, nullptr, nullptr,
                      "VreaSuplimentCSL", nullptr, nullptr},
                     {"ENERGIE ELECTRICA", 8, "T32_", "T33_", "VreaSuplimentEE", "EE_CNP_", "EE_POD_"}};
    y += 6;
    // The height depends on the source and edition: natural gas takes 18 in editions 2 and 3 and
    // 24 in edition 4, where the CNP row is added, while solid fuels take 6 in all of them.
    for (const auto &i : incalziri) {
        Bifa(b, 0, y, QString::fromLatin1(i.eticheta), egal(F, "TipIncalzireLocuinta", i.cod), 150);
        if (editie == 4)
            Bifa(b, 160, y, QString(), VariabilaBifata(QString::fromLatin1(i.vrea)), 10);
        y += 6;
        if (i.furnizor) {
            Text(b, 4, y, 16, QStringLiteral("Furnizor"), 6);
            Casute(b, 20, y, QString::fromLatin1(i.furnizor), 21);
            y += 6;
            Text(b, 4, y, 40, QStringLiteral("Codul titularului de contract"), 6);
            Casute(b, 44, y, QString::fromLatin1(i.codTitular), 25);
            y += 6;
        }
        if (editie == 4 && i.cnp) {
            Text(b, 4, y, 20, QStringLiteral("CNP Titular"), 6);
            double xx = Casute(b, 24, y, QString::fromLatin1(i.cnp), 13);
            if (i.pod) {
                Text(b, xx + 2, y, 10, QStringLiteral("POD"), 6);
                Casute(b, xx + 12, y, QString::fromLatin1(i.pod), 13);
            }
            y += 6;
        }
    }
    if (editie != 2)
        Text(b, 0, y += 2, 190, QStringLiteral("Cap. 5. La stabilirea venitului net lunar al familiei se iau in "
                                               "considerare toate veniturile pe care membrii acesteia le-au realizat in "
                                               "luna anterioara depunerii cererii (art. 8 alin. (1) din Legea nr. 416/2001)."), 7)
            .rect.setHeight(10);
    // The note above starts at y and is 10 high, so 14 leaves 4 below it. Edition 2 has no note
    // but keeps the same allowance.
    b.height = y + 14;
    return PaginaFixa(std::move(b));
}

// Returns five pages: three with income rows alone, one with the remaining rows, totals and goods,
// and one with the other quantities and chapter 6.
std::vector<report::Page> Venituri(int editie)
{
    const std::vector<RandVenit> r = randuriVenit(editie);
    std::vector<report::Page> pagini;
    size_t k = 0;
    // k goes on from page to page and ends at 69, where the fourth page picks up. With the 78 rows
    // of editions 3 and 4, that page gets codes 70 to 78. Each of the first three is 12 + 23 * 10
    // + 2 = 244 high when full.
    for (int p = 0; p < 3; ++p, k += 23) {
        report::Band b = capTabel();
        b.height = randuri(b, 12, r, k, k + 23) + 2;
        pagini.push_back(PaginaFixa(std::move(b)));
    }
    report::Band b = capTabel();
    double y = randuri(b, 12, r, k, r.size()) + 3;
    Text(b, 0, y, 190, QStringLiteral("FAMILIA/PERSOANA SINGURA BENEFICIAZA DE UNELE DREPTURI SPECIALE CONFORM "
                                      "CONTRACTULUI COLECTIV SAU INDIVIDUAL DE MUNCA? (se vor mentiona natura lor si "
                                      "valoarea)"), 6);
    Eticheta(b, 0, y += 6, 80, QStringLiteral("VENIT LUNAR TOTAL AL FAMILIEI"), H, QStringLiteral("VenitTotalFamilie"), 40);
    Eticheta(b, 0, y += 6, 80, QStringLiteral("VENIT NET LUNAR PE MEMBRU DE FAMILIE"), H, QStringLiteral("VenitPerMembru"), 40);
    Text(b, 0, y += 7, 190, QStringLiteral("Familia/persoana singura indreptatita detine in proprietate/folosinta?"), 8).Bold();
    Text(b, 0, y += 5, 60, QStringLiteral("Bunuri imobile"), 7).Bold();
    // g selects the treatment: a positive number is the G field that ticks the box when it is 1, 0
    // marks a bold subheading without a box, and -1 gives a box with an empty condition, tied to
    // no field.
    const struct
    {
        const char *eticheta;
        int g;
    } bunuri[] = {{"Cladiri sau spatii locative, altele decat locuinta de domiciliu si anexele gospodaresti", 1},
                  {"Terenuri de imprejmuire a locuintei si curtea aferenta si alte terenuri intravilane care depasesc "
                   "1.000 mp in zona urbana si 2.000 mp in zona rurala", 20},
                  {"Bunuri mobile, aflate in stare de functionare", 0},
                  {"Autoturism si/sau motocicleta cu o vechime mai mica de 10 ani", 4},
                  {"Autovehicule: autoutilitare, autocamioane de orice fel cu sau fara remorci, rulote, autobuze, microbuze", 6},
                  {"Salupe, barci cu motor, scutere de apa, iahturi", 8},
                  {"Utilaje agricole: tractor, combina autopropulsata", 13},
                  {"Utilaje de prelucrare agricola: presa de ulei, moara de cereale", 15},
                  {"Utilaje de prelucrat lemnul: gater sau alte utilaje actionate hidraulic, mecanic sau electric", 17},
                  {"Doua sau mai multe autoturisme si/sau motociclete cu vechime mai mare de 10 ani", -1}};
    for (const auto &x : bunuri) {
        y += 5;
        if (x.g == 0) {
            Text(b, 0, y, 190, QString::fromLatin1(x.eticheta), 7).Bold();
            continue;
        }
        Bifa(b, 0, y, QString::fromLatin1(x.eticheta), x.g < 0 ? Conditie() : egal(G_MachetaAncheta_Pagini, QStringLiteral("G%1").arg(x.g), 1), 190);
        // Shrinks the cell that Bifa added last, so it must stay right after that call.
        b.cells.back().Size(6);
    }
    Text(b, 0, y += 6, 190, QStringLiteral("Terenuri, animale si pasari din gospodarie"), 7).Bold();
    // Items 1 to 28 take 14 lines, 70 high. The split at 28 must agree with the 29 that starts the
    // next page, or items would be lost or printed twice.
    b.height = cantitati(b, y + 5, 1, 28) + 2;
    pagini.push_back(PaginaFixa(std::move(b)));

    report::Band b9;
    b9.height = cantitati(b9, 0, 29, 75) + 3;
    report::Band cap6;
    Text(cap6, 0, 0, 190, QStringLiteral("Cap. 6. STAREA DE SANATATE A PERSOANEI SINGURE / MEMBRILOR FAMILIEI SAU "
                                         "PERSOANEI INDEPENDENTE"), 8).Bold();
    report::Page p9 = PaginaFixa(std::move(b9));
    // Chapter 6 is added as a data band, not as part of the fixed band, so that its text can grow
    // and continue on a further page.
    p9.data.push_back(capitol(std::move(cap6), 6, 100, QStringLiteral("I")));
    pagini.push_back(std::move(p9));
    return pagini;
}

// The chapters print in the order they are pushed. The second argument of capitol is where the
// text starts, so it must clear the headings and boxes already placed: 27 for chapter 9, whose
// last heading sits at 21.
report::Page NevoiSiConcluzii()
{
    // each chapter text grows with what was written and carries on over the next page
    report::Page p;
    report::Band cap7;
    Text(cap7, 0, 0, 190, QStringLiteral("CAP. 7. NEVOI SOCIALE A PERSOANEI SINGURE / MEMBRILOR FAMILIEI SAU PERSOANEI "
                                         "INDREPTATITE"), 8).Bold();
    p.data.push_back(capitol(std::move(cap7), 6, 70, QStringLiteral("j")));

    report::Band cap8;
    Text(cap8, 0, 2, 190, QStringLiteral("CAP. 8. ALTE ASPECTE"), 8).Bold();
    p.data.push_back(capitol(std::move(cap8), 8, 60, QStringLiteral("k")));

    report::Band cap9;
    Text(cap9, 0, 2, 190, QStringLiteral("CAP. 9. CONCLUZII"), 8).Bold();
    Text(cap9, 0, 8, 20, QStringLiteral("Se propune"));
    // Both proposal lines show the same requested aid; the ticked box alone tells granting (1)
    // from refusal (2). Null or another code leaves both empty.
    const auto ajutor = [](const report::EvalContext &c) { return Camp(c, A, QStringLiteral("TipAjutorSolicitat")); };
    Bifa(cap9, 20, 8, QStringLiteral("acordarea"), egal(U, "l_se_acorda", 1), 24);
    calculat(cap9, 44, 8, 146, InaltimeRand, ajutor);
    Bifa(cap9, 20, 14, QStringLiteral("neacordarea"), egal(U, "l_se_acorda", 2), 24);
    calculat(cap9, 44, 14, 146, InaltimeRand, ajutor);
    Text(cap9, 0, 21, 30, QStringLiteral("MOTIVATIA:"), 8).Bold();
    report::DataBand concluzii = capitol(std::move(cap9), 27, 70, QStringLiteral("L_motivatie"));

    report::Band semnaturi;
    Text(semnaturi, 0, 2, 60, QStringLiteral("Am luat la cunostinta"));
    Text(semnaturi, 0, 8, 30, QStringLiteral("Solicitant:"));
    Text(semnaturi, 0, 14, 30, QStringLiteral("Semnatura:"));
    Text(semnaturi, 110, 2, 20, QStringLiteral("Intocmit"));
    calculat(semnaturi, 110, 8, 80, InaltimeRand,
             [](const report::EvalContext &c) { return Camp(c, A, QStringLiteral("NumeFunctionar")); });
    Text(semnaturi, 110, 14, 30, QStringLiteral("Semnatura:"));
    semnaturi.height = 21;
    // Pushed after capitol has added its text pieces, so the signatures follow the last piece of
    // the motivation. The band has no visibility test, unlike the pieces before it.
    concluzii.moreRows.push_back(std::move(semnaturi));
    p.data.push_back(std::move(concluzii));
    return p;
}

// Prints 27 numbered dotted lines that read no data. Line i sits at 2 + 8i, from 10 to 218, and
// the band ends at 226, one step below the last; a change to the count must be carried into the
// height.
report::Page Documente()
{
    report::Band b;
    Text(b, 0, 0, 190, QStringLiteral("SE ATASEAZA URMATOARELE DOCUMENTE:"), 9).Bold();
    for (int i = 1; i <= 27; ++i)
        Text(b, 0, 2 + i * 8, 190, QStringLiteral("%1. ").arg(i) + QString(120, u'.'));
    b.height = 2 + 28 * 8;
    return PaginaFixa(std::move(b));
}

} // namespace machetaancheta::parti
