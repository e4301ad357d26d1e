/*
 * Prints Annex 21, the number of heating-aid beneficiaries by income bracket and family size, with
 * one page for each entry of PaginiAnexa21. The constructor declares two tables and builds the
 * pages, whose compute and visible functions look up their values later, in the filled tables.
 * GenereazaRaport writes one detail row per bracket and one totals row per page, then hands the
 * report on. The link is positional: page i reads totals row i and shows the detail rows with the
 * same "Pentru" text, so pages and totals must be added in the same order.
 */
#include "TRaport_Anexa21.h"

#include "IesireRaport.h"
#include "reports/URaport_Anexa21.h"

using namespace report;
using namespace URaport_Anexa21;

namespace {

const QString S = QStringLiteral("fSumeRaport");
const QString T = QStringLiteral("fSubTabel");
// The columns take 34 + 16 + 20 + 7 * 17 = 189 of the 190 available. Adding 1 to WCol adds 7 to
// the table, which would no longer fit.
constexpr double Latime = 190, WInterval = 34, WLuni = 16, WProcent = 20, WCol = 17, HLinie = 3.2;
const char *const Luni[] = {"5 luni", "4 luni", "3 luni", "2 luni", "1 luni"};
constexpr int LiniaCuValori = 1;   // "4 luni"

// C(3) gives "C3", the ending shared by the field names TotalC3 and L1_C3.
QString C(int k)
{
    return QStringLiteral("C%1").arg(k);
}

// The text of a field of the band's own row.
QString Rand(const EvalContext &c, const QString &camp)
{
    return c.table->Get(c.row, camp).AsText();
}

// Which count columns a bracket row shows (1-based): row "1280.01 - 1386" hides the single
// persons, row "1280.01 - 2053" shows only them.
bool ColoanaVizibila(const QString &interval, int k)
{
    // The comparison is on the exact bracket text. If a label changes where the brackets are
    // defined, its row falls through to the last return and shows all seven columns.
    if (interval == QLatin1String("1280.01 - 1386"))
        return k != 7;
    if (interval == QLatin1String("1280.01 - 2053"))
        return k == 7;
    return true;
}

// The five month lines under a bracket or the totals: the counts on "4 luni", 0 elsewhere.
void LiniiLuni(Band &b, double y0, const std::function<QString(const EvalContext &, int k)> &valoare)
{
    for (int j = 0; j < 5; ++j) {
        const double y = y0 + j * HLinie;
        b.Text(WInterval, y, WLuni, HLinie, QLatin1String(Luni[j])).Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
        for (int k = 1; k <= 7; ++k) {
            // Column k = 1 starts at 34 + 16 + 20 = 70 and k = 7 at 70 + 6 * 17 = 172, the same
            // positions as in the page header.
            Cell &c = b.Text(WInterval + WLuni + WProcent + (k - 1) * WCol, y, WCol, HLinie, QString())
                          .Size(7)
                          .Align(Qt::AlignCenter)
                          .Borders(AllBorders);
            // The captures are copies because the function runs after this method has returned;
            // references to the loop counters or to valoare would dangle.
            c.compute = [valoare, j, k](const EvalContext &ctx) {
                const QString v = valoare(ctx, k);
                // A null string means a hidden column and leaves all five lines blank. Another
                // value, say "12", gives 0, 12, 0, 0, 0 from top to bottom.
                return v.isNull() ? QString() : j == LiniaCuValori ? v : QStringLiteral("0");
            };
        }
    }
}

// Builds the page for entry i of PaginiAnexa21. The title and the counts are read through i when
// the page is evaluated, so the page can be made while the tables are empty.
Page PaginaTip(int i)
{
    Page p;
    p.margins = QMarginsF(10, 10, 10, 10);
    Band h;
    h.Text(Latime - 50, 0, 50, 5, QStringLiteral("ANEXA Nr. 21*)")).Bold().Align(Qt::AlignCenter);
    h.Text(Latime - 50, 5, 50, 5, QStringLiteral("la normele metodologice")).Align(Qt::AlignCenter);
    h.Text(0, 12, Latime, 7, QStringLiteral("NUMAR BENEFICIARI AJUTOARE DE INCALZIRE INCALZIREA LOCUINTEI"))
        .Bold()
        .Size(11)
        .Align(Qt::AlignCenter);
    h.Text(0, 20, Latime, 6, QString()).Bold().Align(Qt::AlignCenter).compute = [i](const EvalContext &c) {
        return QStringLiteral("PENTRU ") + c.report->Table(S)->Get(i, "Pentru").AsText();
    };
    const double y = 28, xc = WInterval + WLuni + WProcent;
    h.Text(0, y, WInterval, 18, QStringLiteral("Venit net mediu lunar pe membru de familie (lei)"))
        .Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    h.Text(WInterval, y, WLuni, 18, QStringLiteral("Numar luni")).Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    h.Text(WInterval + WLuni, y, WProcent, 18, QStringLiteral("Procent compensare"))
        .Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    h.Text(xc, y, 6 * WCol, 5, QStringLiteral("FAMILII")).Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    h.Text(xc + WCol, y + 5, 5 * WCol, 5, QStringLiteral("Familii cu")).Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    const char *titluri[] = {"Total familii", "2 membri", "3 membri", "4 membri", "5 membri", ">5 membri"};
    // "Total familii" starts at y + 5 and is 13 high; the other five sit under "Familii cu", start
    // at y + 10 and are 8 high. Both end at y + 18, level with the tall headings on either side.
    for (int k = 0; k < 6; ++k)
        h.Text(xc + k * WCol, k == 0 ? y + 5 : y + 10, WCol, k == 0 ? 13 : 8, QLatin1String(titluri[k]))
            .Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    h.Text(xc + 6 * WCol, y, WCol, 18, QStringLiteral("PERSOANE SINGURE")).Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    h.height = y + 18;
    p.pageHeader = h;

    DataBand d;
    d.table = T;
    d.row.height = 5 * HLinie;
    // The pages share one detail table, so each one hides the rows of the others. This needs a
    // different "Pentru" text for each page; two equal texts would put the rows of both on both
    // pages.
    d.row.visible = [i](const EvalContext &c) {
        return Rand(c, QStringLiteral("Pentru")) == c.report->Table(S)->Get(i, "Pentru").AsText();
    };
    d.row.Text(0, 0, WInterval, 5 * HLinie, QStringLiteral("[fSubTabel.\"IntervalSume\"]"))
        .Size(8).Align(Qt::AlignCenter).Borders(AllBorders);
    d.row.Text(WInterval + WLuni, 0, WProcent, 5 * HLinie, QStringLiteral("[fSubTabel.\"Procent\"]"))
        .Size(8).Align(Qt::AlignCenter).Borders(AllBorders);
    // Returns a null string for a hidden column, which LiniiLuni prints as blank instead of 0.
    LiniiLuni(d.row, 0, [](const EvalContext &c, int k) {
        return ColoanaVizibila(Rand(c, QStringLiteral("IntervalSume")), k) ? Rand(c, QStringLiteral("L1_C%1").arg(k))
                                                                           : QString();
    });
    p.data.push_back(d);

    Band s;
    // Reads TotalC1 to TotalC7 from row i. Both the TOTAL lines and TOTAL GENERAL use it: only one
    // month line carries a count, so the two show the same number.
    auto total = [i](const EvalContext &c, int k) {
        return c.report->Table(S)->Get(i, QStringLiteral("Total") + C(k)).AsText();
    };
    s.Text(0, 0, WInterval, 5 * HLinie, QStringLiteral("TOTAL")).Bold().Align(Qt::AlignCenter).Borders(AllBorders);
    s.Text(WInterval + WLuni, 0, WProcent, 5 * HLinie, QString()).Borders(AllBorders);
    LiniiLuni(s, 0, total);
    double ys = 5 * HLinie + 2;
    s.Text(0, ys, WInterval + WLuni + WProcent, 5, QStringLiteral("TOTAL GENERAL:")).Bold().Borders(AllBorders);
    for (int k = 1; k <= 7; ++k)
        s.Text(xc + (k - 1) * WCol, ys, WCol, 5, QString()).Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders).compute =
            [total, k](const EvalContext &c) { return total(c, k); };
    // The five lines take 16, a gap of 2 puts TOTAL GENERAL at 18, and this step starts the last
    // table at 27. Its three lines of 5 end at 42, inside the band height of 43.
    ys += 9;
    const char *date[] = {"31 octombrie", "30 noiembrie", "31 decembrie", "31 ianuarie", "28 februarie", "31 martie"};
    // The six date columns share what the label leaves: (190 - 70) / 6 = 20 each.
    const double wEticheta = 70, wData = (Latime - wEticheta) / 6;
    s.Text(0, ys, wEticheta, 5, QStringLiteral("La data de")).Bold().Borders(AllBorders);
    for (int z = 0; z < 6; ++z)
        s.Text(wEticheta + z * wData, ys, wData, 5, QLatin1String(date[z])).Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
    const char *randuri[] = {"Numar total de cereri depuse", "Numarul total de ajutoare aprobate"};
    for (int r = 0; r < 2; ++r) {
        const double yr = ys + 5 * (r + 1);
        s.Text(0, yr, wEticheta, 5, QLatin1String(randuri[r])).Size(7).Borders(AllBorders);
        for (int z = 0; z < 6; ++z)
            s.Text(wEticheta + z * wData, yr, wData, 5, QStringLiteral("0")).Size(7).Align(Qt::AlignCenter).Borders(AllBorders).compute =
                [total, z](const EvalContext &c) { return z == 1 ? total(c, 1) : QStringLiteral("0"); };
    }
    s.height = ys + 16;
    p.summary = s;
    return p;
}

} // namespace

TRaport_Anexa21::TRaport_Anexa21(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Raport_Anexa21"));
    dsSumeRaport.AddField("Pentru", FieldKind::Text, 128);
    for (int k = 1; k <= 7; ++k)
        dsSumeRaport.AddField(QStringLiteral("Total") + C(k), FieldKind::Text, 12);
    for (int l = 1; l <= 2; ++l)
        for (int k = 1; k <= 6; ++k)
            dsSumeRaport.AddField(QStringLiteral("Centralizator_L%1_C%2").arg(l).arg(k), FieldKind::Text, 12);
    dsSubTabel.AddField("Pentru", FieldKind::Text, 128).AddField("nr_linie", FieldKind::Text, 12);
    for (int k = 1; k <= 7; ++k)
        dsSubTabel.AddField(QStringLiteral("L1_") + C(k), FieldKind::Text, 6);
    dsSubTabel.AddField("Procent", FieldKind::Text, 12).AddField("IntervalSume", FieldKind::Text, 24);
    Raport.AddTable(S, dsSumeRaport);
    // T has to stay equal to the table name written out in the "[fSubTabel...]" placeholders of
    // PaginaTip.
    Raport.AddTable(T, dsSubTabel);
    Raport.title = QStringLiteral("Anexa 21");
    // The index handed to each page is also the number of its totals row, not just a page count.
    for (int i = 0; i < int(PaginiAnexa21.size()); ++i)
        Raport.pages.push_back(PaginaTip(i));
}

// Can be called repeatedly, since both tables are emptied first. An exception while reading a page
// leaves them partly filled and skips the preview.
void TRaport_Anexa21::GenereazaRaport()
{
    dsSumeRaport.Clear();
    dsSubTabel.Clear();
    TLiniiRaport linii;
    for (const TPaginaAnexa21 &pagina : PaginiAnexa21) {
        linii.Populeza(pagina.cod);
        const QString pentru = QLatin1String(pagina.Pentru);
        // Declared inside the page loop and zeroed by the braces, so the sums of one page do not
        // run into the next.
        TCelule totaluri{};
        for (const TIntervalVenit &r : IntervaleVenit) {
            const TCelule c = linii.Celule(r);
            dsSubTabel.Append();
            dsSubTabel.Set("Pentru", pentru);
            // Field names count from 1 and the array from 0, so L1_C1 takes c[0]. If two brackets
            // give 2 and 5 there, and the others 0, TotalC1 becomes 7.
            for (int k = 1; k <= 7; ++k) {
                dsSubTabel.Set(QStringLiteral("L1_") + C(k), QString::number(c[size_t(k - 1)]));
                totaluri[size_t(k - 1)] += c[size_t(k - 1)];
            }
            dsSubTabel.Set("Procent", QString::fromLatin1(r.Procent));
            dsSubTabel.Set("IntervalSume", QString::fromLatin1(r.IntervalSume));
        }
        // Added exactly once per page, even if all its counts are 0; skipping one would shift the
        // rows that the later pages read by index.
        dsSumeRaport.Append();
        dsSumeRaport.Set("Pentru", pentru);
        for (int k = 1; k <= 7; ++k)
            dsSumeRaport.Set(QStringLiteral("Total") + C(k), QString::number(totaluri[size_t(k - 1)]));
    }
    PrevizualizeazaSauScriePdf(Raport, QString(), this);
}
