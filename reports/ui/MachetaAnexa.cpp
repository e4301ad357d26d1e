/*
 * Turns the description of an annex into a printable page. Pagina puts together the title band,
 * the column titles, the data row, the summary and the footer, all placed in millimetres from the
 * left edge of a 277 mm wide area. Cells hold expressions rather than values, so the page can be
 * built before the tables have rows. The field names in those expressions, in the Defineste
 * functions and in ScrieDateGenerale must agree.
 */
#include "MachetaAnexa.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

using namespace report;

namespace macheta {

QString Camp(const QString &tabel, const QString &camp)
{
    // Camp("fDateGenerale", "CUI") gives [fDateGenerale."CUI"]; the table part must be the name
    // under which the table is added to the report.
    return QStringLiteral("[%1.\"%2\"]").arg(tabel, camp);
}

double StangaColoanei(const Anexa &a, int index)
{
    double x = 0;
    // Adds the widths before the column: with widths 8, 22, 22, index 2 gives 30. The index is not
    // checked and may be at most the number of columns, which gives the right edge of the table.
    for (int i = 0; i < index; ++i)
        x += a.coloane[size_t(i)].latime;
    return x;
}

Semnatura SemnaturaA3a(double x)
{
    // The comma stands outside the brackets, so it prints as plain text after the field's value.
    return {Camp("fDateGenerale", "Semnatura3Functie") + QLatin1Char(','), Camp("fDateGenerale", "Semnatura3Nume"), x};
}

namespace {

// A header line keeps its height, so a long value (the town hall's address) prints on one line, smaller
// where it must, rather than wrap into lines its cell cuts.
Cell &PeUnRand(Cell &c)
{
    c.wordWrap = false;
    return c.Shrink();
}

Band Titlu(const Anexa &a)
{
    Band b;
    double y = 0;
    // the lines at the left have the width up to the box at the right
    const double latimeStanga = a.caseta.isEmpty() ? LatimePagina : LatimePagina - 52;
    for (const QString &l : a.stangaSus) {
        PeUnRand(b.Text(0, y, latimeStanga, 5, l).Bold());
        y += 5;
    }
    double yc = 0;
    for (const QString &l : a.caseta) {
        Cell &c = b.Text(LatimePagina - 50, yc, 50, 5, l).Align(Qt::AlignCenter);
        // The first line is open at the bottom and the next closes it, so two lines form a single
        // frame.
        if (!a.casetaFaraChenar)
            c.Borders(yc == 0 ? (Left | Top | Right) : (Left | Right | Bottom));
        yc += 5;
    }
    // The lines at the left and the box both start at 0, so the title goes under the taller of the
    // two. With no left lines and two box lines, y is 10 + 2 = 12 and the subtitles start at 20.
    y = std::max(y, yc) + 2;
    b.Text(0, y, LatimePagina, 8, a.titlu).Bold().Size(14).Align(Qt::AlignCenter);
    y += 8;
    for (const QString &s : a.subtitluri) {
        b.Text(20, y, LatimePagina - 40, 5, s).Bold().Align(Qt::AlignCenter).Stretch();
        y += 5;
    }
    y += 2;
    if (a.blocPrimarie) {
        const QString t = QStringLiteral("fDateGenerale");
        const double x0 = 0;
        const std::pair<const char *, const char *> linii[] = {
            {"Primaria", "Primaria"}, {"Judet", "Judet"}, {"Adresa", "Adresa"}, {"CUI", "CUI"}, {"Cod postal", "CodPostal"}};
        double yl = y;
        for (const auto &[eticheta, camp] : linii) {
            b.Text(x0, yl, 25, 5, QLatin1String(eticheta)).Bold().Borders(AllBorders);
            PeUnRand(b.Text(x0 + 25, yl, 110, 5, Camp(t, QLatin1String(camp))).Borders(AllBorders));
            yl += 5;
        }
        // Nested in the town hall's block: blocDelegat has no effect when blocPrimarie is false.
        // The left block ends at 135 mm, this one runs from 150 to 277.
        if (a.blocDelegat) {
            const double xd = 150;
            b.Text(xd, y, 127, 5, QStringLiteral("DELEGAT PRIMARIE")).Bold().Align(Qt::AlignCenter).Borders(AllBorders);
            const std::pair<const char *, const char *> delegat[] = {
                {"Nume", "DelegatNume"}, {"Prenume", "DelegatPrenume"}, {"CNP", "DelegatCNP"}};
            double yd = y + 5;
            for (const auto &[eticheta, camp] : delegat) {
                b.Text(xd, yd, 30, 5, QLatin1String(eticheta)).Borders(AllBorders);
                PeUnRand(b.Text(xd + 30, yd, 97, 5, Camp(t, QLatin1String(camp))).Borders(AllBorders));
                yd += 5;
            }
            // Starts 21 mm below the top of the block and ends at 26, one more than the five lines
            // at the left; the 3 mm added to the band's height make room for it.
            b.Text(xd, yd + 1, 30, 5, QStringLiteral("Insusit primar")).Bold().Stretch();
            PeUnRand(b.Text(xd + 30, yd + 1, 97, 5, Camp(t, QStringLiteral("PrimarNumeSiPrenume"))));
        }
        y = yl;
    }
    b.height = y + 3;
    return b;
}

// The largest size, from `marime` down, at which every word of a title fits the width of its cell and
// its wrapped lines the height: a title prints whole however narrow its column.
double MarimeCareIncape(const QString &text, double latime, double inaltime, double marime, const Cell &c)
{
    constexpr double dpi = 1200, pxPeMm = dpi / 25.4;
    // The image is never drawn on; it gives the font metrics a resolution of about 1200 dpi, so
    // that text widths come out in the same pixels as w and h. It is made once and kept for later
    // calls.
    static const QImage dispozitiv = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(int(dpi / 0.0254));
        i.setDotsPerMeterY(int(dpi / 0.0254));
        return i;
    }();
    // a little room for the border and for rounding between measure and print
    const double w = (latime - 2 * c.padding - 0.6) * pxPeMm, h = (inaltime - 2 * c.padding) * pxPeMm;
    const QStringList cuvinte = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QFont f(c.font.family.isEmpty() ? DefaultFontFamily() : c.font.family);
    f.setBold(c.font.bold);
    // Tries sizes in steps of 0.25 and stops at the first that fits. When none does, the loop ends
    // at 4 without testing that size, so from 6.5 the result may be 4 and the title still too
    // large. A starting size of 4 or less is returned as it is.
    for (; marime > 4; marime -= 0.25) {
        f.setPointSizeF(marime);
        const QFontMetricsF fm(f, &dispozitiv);
        // Checked apart from the height, because wrapping breaks between words: a single word that
        // is too wide would not add a line.
        const bool cuvinteIntregi = std::all_of(cuvinte.begin(), cuvinte.end(),
                                                [&](const QString &x) { return fm.horizontalAdvance(x) <= w; });
        if (cuvinteIntregi &&
            fm.boundingRect(QRectF(0, 0, w, 1e7), int(Qt::AlignCenter | Qt::TextWordWrap), text).height() <= h)
            break;
    }
    return marime;
}

Cell &Potriveste(Cell &c)
{
    // Reads the cell's text, rectangle and font, so it must come after Bold() and Size(). It
    // measures the text as written and therefore suits fixed titles; cells that hold expressions
    // use Shrink() instead.
    c.Size(MarimeCareIncape(c.text, c.rect.width(), c.rect.height(), c.font.size, c));
    return c;
}

Band TitluriColoane(const Anexa &a)
{
    Band b;
    const bool cuGrupuri = std::any_of(a.coloane.begin(), a.coloane.end(), [](const Coloana &c) { return !c.grup.isEmpty(); });
    const double hGrup = cuGrupuri ? 6 : 0, hTitlu = 12, hNumere = a.numereColoane ? 4 : 0;
    const QColor gri(0xE8, 0xE8, 0xE8);
    double x = 0;
    for (size_t i = 0; i < a.coloane.size(); ++i) {
        const Coloana &c = a.coloane[i];
        // The first column of a run draws the group's cell for the whole run. Three neighbours of
        // 22 mm in one group give a cell of 66 mm; the same group name after a different column
        // starts a new cell.
        if (!c.grup.isEmpty() && (i == 0 || a.coloane[i - 1].grup != c.grup)) {
            double w = 0;
            for (size_t j = i; j < a.coloane.size() && a.coloane[j].grup == c.grup; ++j)
                w += a.coloane[j].latime;
            Cell &g = b.Text(x, 0, w, hGrup, c.grup).Bold().Size(7).Align(Qt::AlignCenter).Borders(AllBorders);
            g.background = gri;
            Potriveste(g);
        }
        // A column without a group takes both levels: it starts at 0 and is 6 + 12 = 18 mm high,
        // while a grouped one starts at 6 and is 12 mm high. Without any groups hGrup is 0 and all
        // start at the top.
        const double y = c.grup.isEmpty() ? 0 : hGrup;
        Cell &t = b.Text(x, y, c.latime, hGrup + hTitlu - y, c.titlu).Bold().Size(6.5).Align(Qt::AlignCenter).Borders(AllBorders);
        t.background = gri;
        Potriveste(t);
        if (a.numereColoane)
            b.Text(x, hGrup + hTitlu, c.latime, hNumere, QString::number(i + 1)).Size(6).Align(Qt::AlignCenter).Borders(AllBorders);
        x += c.latime;
    }
    b.height = hGrup + hTitlu + hNumere;
    return b;
}

} // namespace

Page Pagina(const Anexa &a)
{
    Page p;
    p.orientation = QPageLayout::Landscape;
    p.margins = QMarginsF(10, 10, 10, 10);
    p.reportTitle = Titlu(a);
    p.pageHeader = TitluriColoane(a);

    DataBand d;
    d.table = a.tabelRanduri;
    d.row.height = 5;
    double x = 0;
    // a word wider than its column (a CNP, an IBAN, a decision's number) prints smaller instead of cut
    for (const Coloana &c : a.coloane) {
        // Adds up the same widths in the same order as TitluriColoane, which keeps each cell under
        // its title.
        d.row.Text(x, 0, c.latime, 5, c.text).Size(7).Align(c.align).Borders(AllBorders).Stretch().Shrink();
        x += c.latime;
    }
    p.data.push_back(d);

    Band s;
    double y = 0;
    if (!a.totaluri.empty()) {
        // Copied with the places the caller gave them, measured from the top of the summary; they
        // should fit in the 7 mm reserved below.
        for (const Cell &c : a.totaluri)
            s.cells.push_back(c);
        y = 7;
    }
    y += 4;
    // All signatures share one height and differ by x alone; each is 90 mm wide, so their x values
    // must be at least that far apart. Without totals the three lines start at 4, 9 and 14, and
    // the legend follows at 21.
    for (const Semnatura &sg : a.semnaturi) {
        s.Text(sg.x, y, 90, 5, sg.functie).Bold().Align(Qt::AlignCenter);
        s.Text(sg.x, y + 5, 90, 5, sg.nume).Align(Qt::AlignCenter);
        s.Text(sg.x, y + 10, 90, 5, QStringLiteral("...................................")).Align(Qt::AlignCenter);
    }
    if (!a.semnaturi.empty())
        y += 17;
    for (const QString &l : a.legenda) {
        // The mark itself is cut off: "!LEGENDA" prints as a bold LEGENDA.
        const bool bold = l.startsWith(QLatin1Char('!'));
        Cell &c = s.Text(0, y, LatimePagina, 4.5, bold ? l.mid(1) : l).Size(7.5);
        c.font.bold = bold;
        y += 4.5;
    }
    s.height = y + 1;
    p.summary = s;

    Band f;
    f.height = 5;
    f.Text(0, 0, LatimePagina, 5, a.subsol).Size(7).Align(Qt::AlignRight | Qt::AlignVCenter);
    p.pageFooter = f;
    return p;
}

void DefinesteDateGenerale(DataTable &t)
{
    // Meant for a table that does not have these fields yet, once per table; later runs just
    // replace the row.
    t.AddField("LunaSiAn", FieldKind::Text, 32)
        .AddField("Primaria", FieldKind::Text, 128)
        .AddField("Judet", FieldKind::Text, 64)
        .AddField("Adresa", FieldKind::Text, 512)
        .AddField("CUI", FieldKind::Text, 64)
        .AddField("CodPostal", FieldKind::Text, 32)
        .AddField("DelegatNume", FieldKind::Text, 256)
        .AddField("DelegatPrenume", FieldKind::Text, 128)
        .AddField("DelegatCNP", FieldKind::Text, 13)
        .AddField("PrimarNumeSiPrenume", FieldKind::Text, 256)
        .AddField("Semnatura3Functie", FieldKind::Text, 128)
        .AddField("Semnatura3Nume", FieldKind::Text, 128);
}

void DefinesteRanduriBorderouVMG(DataTable &t)
{
    // Amounts are text here, so the caller formats them; nr_crt and NrCopii are the integer
    // fields.
    t.AddField("nr_crt", FieldKind::Integer)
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
        .AddField("NrCopii", FieldKind::Integer)
        .AddField("VenitNetPersoana", FieldKind::Text, 32)
        .AddField("NrCerere", FieldKind::Text, 32)
        .AddField("NrDispozitie", FieldKind::Text, 32)
        .AddField("CuantumLunarAlocatie", FieldKind::Text, 32)
        .AddField("PunDispozitie", FieldKind::Text, 2)
        .AddField("PunCerere", FieldKind::Text, 2)
        .AddField("PunFisaCalcul", FieldKind::Text, 2)
        .AddField("TipLocuinta", FieldKind::Text, 1);
}

void ScrieDateGenerale(DataTable &t, const DateGenerale &d)
{
    // Clearing before Append leaves exactly one row, however often the report is made. The fields
    // must have been defined beforehand.
    t.Clear();
    t.Append();
    t.Set("LunaSiAn", d.LunaSiAn);
    t.Set("Primaria", d.Primaria);
    t.Set("Judet", d.Judet);
    t.Set("Adresa", d.Adresa);
    t.Set("CUI", d.CUI);
    t.Set("CodPostal", d.CodPostal);
    t.Set("DelegatNume", d.DelegatNume);
    t.Set("DelegatPrenume", d.DelegatPrenume);
    t.Set("DelegatCNP", d.DelegatCNP);
    t.Set("PrimarNumeSiPrenume", d.PrimarNumeSiPrenume);
    t.Set("Semnatura3Functie", d.Semnatura3Functie);
    t.Set("Semnatura3Nume", d.Semnatura3Nume);
}

} // namespace macheta
