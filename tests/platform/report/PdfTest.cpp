/*
 * Lays out a sample annex and checks the result through the PDF it makes, read back with the
 * poppler command line tools. The fixture builds the report over two tables; each test fills the
 * rows, changes the layout if it needs to, then writes, prints or previews. Where text alone
 * cannot show a rule, such as the height of a band, the test examines a PreparedReport instead.
 * Previews are modal, so a timer set beforehand has to close them.
 */
#include "PdfText.h"
#include "platform/report/Engine.h"
#include "platform/report/Error.h"
#include "platform/report/Functions.h"
#include "platform/report/Output.h"

#include <QApplication>
#include <QWidget>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Returns just the standard output. A tool that is absent or fails gives an empty or short text,
// which then fails the caller's check on the content.
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The shape of a monthly annex: title with header fields, column titles, rows
// grouped by locality with a total per group, a summary and a page footer.
class AnnexReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(dir.isValid());
        functions.Register({"Test", "Bani", "", "", 1, [](const std::vector<Value> &a) -> Value {
                                return a[0].IsNull() ? QString() : MoneyText(a[0].ToCurrency(), 2);
                            }});
        rep.SetFunctions(functions);

        header.AddField("LunaSiAn", FieldKind::Text, 32).AddField("Primaria", FieldKind::Text, 128);
        header.Append();
        header.Set("LunaSiAn", "iulie 2004");
        header.Set("Primaria", "Primăria Țăndărei");
        rows.AddField("nr_crt", FieldKind::Integer)
            .AddField("Nume", FieldKind::Text, 128)
            .AddField("Localitate", FieldKind::Text, 128)
            .AddField("Suma", FieldKind::Money);
        // The tables are bound while the rows are still empty. What fill() adds later is printed,
        // so the report reads the fixture's own tables, and they must live as long as it does.
        rep.AddTable("fDateGenerale", header);
        rep.AddTable("fRanduri", rows);
        rep.title = "Anexa 6";

        Page page;
        page.orientation = QPageLayout::Landscape;
        Band title;
        title.height = 20;
        // Sizes are in millimetres: 277 is the 297 of a landscape A4 sheet less 20.
        title.Text(0, 0, 277, 8, "[fDateGenerale.\"Primaria\"]").Bold().Size(12);
        title.Text(0, 8, 277, 8, "Plati aferente lunii [fDateGenerale.\"LunaSiAn\"]").Align(Qt::AlignCenter);
        page.reportTitle = title;

        Band columns;
        columns.height = 8;
        double x = 0;
        // x adds up the widths, so the columns start at 0, 15, 125 and 205 and end at 245. The row
        // cells below repeat these numbers by hand; a width changed here must be changed there
        // too.
        for (auto [caption, width] : {std::pair{"Nr. crt", 15.0}, {"Nume", 110.0}, {"Localitate", 80.0}, {"Suma", 40.0}}) {
            columns.Text(x, 0, width, 8, caption).Bold().Borders(AllBorders);
            x += width;
        }
        page.columnHeader = columns;

        DataBand data;
        data.table = "fRanduri";
        data.row.height = 5;
        data.row.Text(0, 0, 15, 5, "[fRanduri.\"nr_crt\"]").Borders(AllBorders);
        data.row.Text(15, 0, 110, 5, "[fRanduri.\"Nume\"]").Borders(AllBorders);
        data.row.Text(125, 0, 80, 5, "[fRanduri.\"Localitate\"]").Borders(AllBorders);
        data.row.Text(205, 0, 40, 5, "[Bani(<fRanduri.\"Suma\">)]").Borders(AllBorders).Align(Qt::AlignRight | Qt::AlignVCenter);
        // An expression without brackets, unlike the cell texts. fill() keeps rows of the same
        // locality next to each other, as the grouping needs.
        data.groupBy = "fRanduri.\"Localitate\"";
        Band footer;
        footer.height = 6;
        // The same Sum stands in the summary below: here it covers the group just ended, there the
        // whole table.
        footer.Text(0, 0, 245, 6, "Total [fRanduri.\"Localitate\"]: [Bani(Sum(<fRanduri.\"Suma\">))]").Bold();
        data.groupFooter = footer;
        Band groupHeader;
        groupHeader.height = 6;
        groupHeader.Text(0, 0, 245, 6, "[fRanduri.\"Localitate\"]").Bold();
        data.groupHeader = groupHeader;
        page.data.push_back(data);

        Band summary;
        summary.height = 10;
        summary.Text(0, 2, 245, 6, "SUME TOTALE: [Sum(<fRanduri.\"Suma\">)]").Bold();
        page.summary = summary;

        Band pageFooter;
        pageFooter.height = 6;
        pageFooter.Text(0, 0, 277, 6, "Pagina [Pagina] din [NrPagini]").Align(Qt::AlignRight | Qt::AlignVCenter);
        page.pageFooter = pageFooter;
        rep.pages.push_back(page);
    }

    // Replaces the rows with n new ones, forty to a locality: rows 1 to 40 get "Localitatea 01",
    // row 41 starts "02", and 1000 rows make 25 groups. Row i has the amount i × 1,2345, so each
    // total can be worked out from the row numbers. The letters with diacritics show that the PDF
    // text can be read back.
    void fill(int n)
    {
        rows.Clear();
        for (int i = 1; i <= n; ++i) {
            rows.Append();
            rows.Set("nr_crt", i);
            rows.Set("Nume", QStringLiteral("Persoana %1 ăâîșț").arg(i, 4, 10, QLatin1Char('0')));
            rows.Set("Localitate", QStringLiteral("Localitatea %1").arg((i - 1) / 40 + 1, 2, 10, QLatin1Char('0')));
            rows.Set("Suma", Currency::FromRaw(int64_t(i) * 12345));
        }
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    FunctionRegistry functions;
    Report rep;
    DataTable header, rows;
};

} // namespace

TEST_F(AnnexReport, ThousandRowsPrintInOrderWithHeadersFootersAndTotals)
{
    fill(1000);
    WritePdf(rep, path("anexa.pdf"));
    const QStringList pages = PdfPages(path("anexa.pdf"));
    const int m = int(pages.size());
    // A thousand rows of 5 mm take 5000 mm and a landscape sheet is 210 mm high, so well over ten
    // pages are certain.
    ASSERT_GT(m, 10);

    EXPECT_TRUE(pages[0].contains(QStringLiteral("Primăria Țăndărei")));
    EXPECT_TRUE(pages[0].contains("Plati aferente lunii iulie 2004"));
    EXPECT_FALSE(pages[1].contains("Plati aferente lunii"));   // the title prints once
    for (int i = 0; i < m; ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Pagina %1 din %2").arg(i + 1).arg(m))) << "page " << i + 1;
        EXPECT_TRUE(pages[i].contains("Nr. crt")) << "column header on page " << i + 1;
    }

    QStringList seen;
    static const QRegularExpression row(QStringLiteral("Persoana (\\d{4}) ăâîșț"));
    for (const QString &p : pages)
        for (auto it = row.globalMatch(p); it.hasNext();)
            seen << it.next().captured(1);
    ASSERT_EQ(seen.size(), 1000);
    // The numbers 1 to 1000 in sequence prove that no row was lost, repeated or moved at a page
    // break.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(seen[i].toInt(), i + 1);

    const QString all = pages.join(u'\f');
    Currency total;
    for (int g = 0; g < 25; ++g) {
        Currency groupTotal;
        // The totals are added from exact amounts and formatted at the end. The first group is 820
        // × 1,2345 = 1012,29, and the whole table 500500 × 1,2345 = 617867,25.
        for (int i = g * 40 + 1; i <= g * 40 + 40; ++i)
            groupTotal += Currency::FromRaw(int64_t(i) * 12345);
        total += groupTotal;
        EXPECT_TRUE(all.contains(QStringLiteral("Total Localitatea %1: %2").arg(g + 1, 2, 10, QLatin1Char('0')).arg(MoneyText(groupTotal, 2))))
            << "group " << g + 1;
    }
    EXPECT_TRUE(pages.last().contains("SUME TOTALE: " + MoneyText(total, 2)));

    // a group header never stays alone at the bottom of a page
    QPdfWriter measure(path("masura.pdf"));
    const PreparedReport prepared(rep, measure);
    // Stops here if the layouts differ, because the loop asks for pages by the PDF's count.
    ASSERT_EQ(prepared.PageCount(), m);
    for (int p = 0; p < m; ++p)
        EXPECT_NE(prepared.GetPage(p).bands.back().kind, BandKind::GroupHeader) << "page " << p + 1;

    // the letters come from a font inside the file (embedded, with a Unicode map), not from the reader's machine
    const QString fonts = runTool("pdffonts", {path("anexa.pdf")});
    EXPECT_TRUE(fonts.contains("DejaVu")) << fonts.toStdString();
    // The first two lines of pdffonts are its column titles and a rule. In the others, the pattern
    // wants "yes" for embedded and for the Unicode map and accepts either value for the subset
    // between them.
    for (const QString &line : fonts.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        EXPECT_TRUE(line.contains(QRegularExpression("Identity-H\\s+yes\\s+\\w+\\s+yes\\s"))) << line.toStdString();
    }
}

TEST_F(AnnexReport, RowsThatStretchAreNeverSplitAcrossPages)
{
    // each row wraps into four lines of a different count of words; rows must move whole
    rows.Clear();
    rep.pages[0].data[0].row.cells[1].text = "[fRanduri.\"Nume\"]";
    // At 14 mm instead of 110 the words no longer fit on one line, and Stretch() lets the cell,
    // and the row with it, grow.
    rep.pages[0].data[0].row.cells[1].rect.setWidth(14);
    rep.pages[0].data[0].row.cells[1].Stretch();
    // Without groups the pages hold mostly rows, of uneven heights.
    rep.pages[0].data[0].groupBy.clear();
    for (int i = 1; i <= 300; ++i) {
        rows.Append();
        rows.Set("nr_crt", i);
        QStringList words;
        // Row 7 gets 1 + 7 % 4 = 4 words, R007a to R007d, and row 8 just R008a. The number in each
        // word tells later which row it came from.
        for (int w = 0; w < 1 + i % 4; ++w)
            words << QStringLiteral("R%1%2").arg(i, 3, 10, QLatin1Char('0')).arg(QChar(u'a' + w));
        rows.Set("Nume", words.join(u' '));
    }

    QPdfWriter measure(path("masura.pdf"));
    const PreparedReport prepared(rep, measure);
    // The lowest point a band may reach: the sheet's height less the bottom margin and the page
    // footer.
    const double limit = rep.pages[0].SizeMm().height() - rep.pages[0].margins.bottom() - rep.pages[0].pageFooter->height;
    bool someRowGrew = false;
    for (int p = 0; p < prepared.PageCount(); ++p)
        for (const PlacedBand &b : prepared.GetPage(p).bands) {
            EXPECT_LE(b.top + b.height, limit + 1e-6);
            // A row is 5 mm high unless stretched. If none grew, the test would pass without
            // having tried a tall row, so the growth is checked as well.
            someRowGrew |= b.kind == BandKind::Row && b.height > 5.5;
        }
    EXPECT_TRUE(someRowGrew);

    WritePdf(rep, path("intinse.pdf"));
    const QStringList pages = PdfPages(path("intinse.pdf"));
    static const QRegularExpression word(QStringLiteral("R(\\d{3})([a-d])"));
    // For each row, the pages its words were found on and how many were found. One page means the
    // row was not split; the full count means that no word was cut off or printed twice.
    QMap<int, QSet<int>> pagesOfRow;
    QMap<int, int> words;
    for (int p = 0; p < pages.size(); ++p)
        for (auto it = word.globalMatch(pages[p]); it.hasNext();) {
            const auto m = it.next();
            pagesOfRow[m.captured(1).toInt()].insert(p);
            ++words[m.captured(1).toInt()];
        }
    ASSERT_EQ(pagesOfRow.size(), 300);
    for (int i = 1; i <= 300; ++i) {
        EXPECT_EQ(pagesOfRow[i].size(), 1) << "row " << i;
        EXPECT_EQ(words[i], 1 + i % 4) << "row " << i;
    }
}

// With no rows there are no groups either, but the sum keeps its money type and prints 0,00, and
// the page count is still 1.
TEST_F(AnnexReport, AReportWithoutRowsStillPrintsItsHeaderAndSummary)
{
    fill(0);
    WritePdf(rep, path("gol.pdf"));
    const QStringList pages = PdfPages(path("gol.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Plati aferente lunii iulie 2004"));
    EXPECT_TRUE(pages[0].contains("SUME TOTALE: 0,00"));
    EXPECT_TRUE(pages[0].contains("Pagina 1 din 1"));
}

TEST_F(AnnexReport, AnExistingFileIsOverwrittenAndKeptWhenTheLayoutFails)
{
    fill(3);
    QFile old(path("anexa.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Anything but a PDF will do here: the check for "%PDF" then proves that the old content was
    // replaced.
    old.write("vechi");
    old.close();

    WritePdf(rep, path("anexa.pdf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.read(5).startsWith("%PDF"));
    old.close();
    // The good file's bytes, against which the file is compared after each failed write.
    const QByteArray written = [&] { old.open(QIODevice::ReadOnly); QByteArray b = old.readAll(); old.close(); return b; }();

    // refused when read (an unknown function) and when drawn (a name where an amount is due)
    for (const char *faulty : {"[Lipsa(1)]", "[Bani(<fRanduri.\"Nume\">)]"}) {
        rep.pages[0].data[0].row.cells[0].text = faulty;
        EXPECT_THROW(WritePdf(rep, path("anexa.pdf")), Error) << faulty;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), written) << faulty;
        old.close();
    }

    EXPECT_THROW(WritePdf(rep, path("nu-exista/anexa.pdf")), Error);
}

TEST_F(AnnexReport, DesignPagesKeepTheirOwnSizeAndCanBeHidden)
{
    fill(2);
    // A page keeps portrait orientation unless told otherwise, so the document mixes both.
    Page portrait;
    Band title;
    title.height = 40;
    title.Text(0, 0, 100, 8, "Pagina a doua a formularului");
    QImage emblem(40, 40, QImage::Format_RGB32);
    emblem.fill(Qt::blue);
    title.Picture(0, 10, 30, 30, emblem);
    portrait.reportTitle = title;
    rep.pages.push_back(portrait);
    // A copy, so the new text below does not change the page already in the report.
    Page hidden = portrait;
    hidden.reportTitle->cells[0].text = "Pagina ascunsa";
    rep.SetVariable("NrAltePersoane", 0);
    // The variable is 0, so the condition is false and the third page is left out, of the PDF and
    // of the page count.
    hidden.visible = [](const EvalContext &c) { return c.report->Variable("NrAltePersoane")->ToInteger() != 0; };
    rep.pages.push_back(hidden);

    WritePdf(rep, path("formular.pdf"));
    const QStringList pages = PdfPages(path("formular.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains("Pagina a doua a formularului"));
    const QString info = runTool("pdfinfo", {"-f", "1", "-l", "2", path("formular.pdf")});
    // A4 in points is about 841,9 by 595,3, and the pattern accepts 841 or 842 for the long side.
    // Page 1 is landscape and page 2 portrait.
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+84[12]\\S* x 595"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+595\\S* x 84[12]"))) << info.toStdString();
    // Two heading lines and one image: the emblem is in the file once, and the hidden page adds
    // none.
    EXPECT_EQ(runTool("pdfimages", {"-list", path("formular.pdf")}).split(u'\n', Qt::SkipEmptyParts).size(), 3);

    // a printer keeps the first page's layout; the portrait page is turned onto it, not cut
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("formular-tiparit.pdf"));
    Print(rep, printer);
    const QStringList printed = PdfPages(path("formular-tiparit.pdf"));
    ASSERT_EQ(printed.size(), 2);
    // Turned text may come out broken over several lines, so it is read in raw order and
    // simplified() joins it with single spaces before the search.
    const QString turned = runTool("pdftotext", {"-raw", "-f", "2", "-l", "2", path("formular-tiparit.pdf"), "-"});
    EXPECT_TRUE(turned.simplified().contains("Pagina a doua a formularului")) << turned.toStdString();
}

TEST_F(AnnexReport, PrinterAndPreviewDrawTheSamePages)
{
    fill(100);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("tiparit.pdf"));
    Print(rep, printer);
    WritePdf(rep, path("scris.pdf"));
    const QStringList printed = PdfPages(path("tiparit.pdf"));
    EXPECT_EQ(printed, PdfPages(path("scris.pdf")));
    // On the last page the number equals the count, so one argument fills both places.
    EXPECT_TRUE(printed.last().contains(QStringLiteral("Pagina %1 din %1").arg(printed.size())));

    bool shown = false;
    // The preview blocks until its window closes. The timer is set first and fires inside the
    // dialog's own event loop; without it the call below would not return.
    QTimer::singleShot(200, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            shown = true;
            w->close();
        }
    });
    // False means that nothing was written to a file; with a path, further down, the answer is
    // true.
    EXPECT_FALSE(PreviewOrWritePdf(rep, {}));   // an empty path previews
    EXPECT_TRUE(shown);

    // the preview opens maximised, on the whole work area even where no window manager maximises it
    QRect shownAt;
    bool maximised = false;
    QTimer::singleShot(200, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            maximised = w->isMaximized();
            shownAt = w->geometry();
            w->close();
        }
    });
    Preview(rep);
    EXPECT_TRUE(maximised);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The limits leave some room for the window's frame: on an area of 1920 by 1080 the preview
    // must be at least 1728 by 864.
    EXPECT_GE(shownAt.width(), area.width() * 9 / 10) << shownAt.width() << " of " << area.width();
    EXPECT_GE(shownAt.height(), area.height() * 8 / 10) << shownAt.height() << " of " << area.height();
    EXPECT_TRUE(PreviewOrWritePdf(rep, path("cale.pdf")));
    EXPECT_EQ(PdfPages(path("cale.pdf")), printed);

    // a faulty layout is refused before any window opens
    rep.pages[0].summary->cells[0].text = "[Sum(<fLipsa.\"Suma\">)]";
    // No timer is waiting this time, so the error has to come before the dialog is shown.
    EXPECT_THROW(Preview(rep), Error);
}

// The print dialog proposes its file from the preview's document name and takes whatever follows its
// last dot as an extension: a title ending in a date keeps the whole date.
TEST_F(AnnexReport, ThePreviewsProposedFileNameKeepsTheWholeTitle)
{
    fill(1);
    // The first group is greedy, so the cut falls at the last dot followed by a character other
    // than a space. "31.12.2024" would become "31.12", and "nr.5 din luna martie" would shrink to
    // "nr". In "nr. 7" a space follows the dot, so nothing is cut.
    const QRegularExpression extensie(QStringLiteral("(.*)\\.\\S+"));   // the dialog's rule
    const auto propus = [&](const QString &docName) {
        const auto m = extensie.match(docName);
        return (m.hasMatch() ? m.captured(1) : docName) + QStringLiteral(".pdf");
    };
    for (const QString &titlu : {QStringLiteral("Dispozitia nr. 156 din 31.12.2024"),
                                 QStringLiteral("Situatia nr.5 din luna martie"),
                                 QStringLiteral("Anexa 14 - martie 2024"), QStringLiteral("Dispozitia nr. 7")}) {
        rep.title = titlu;
        QString docName;
        QTimer::singleShot(200, [&] {
            if (auto *d = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                // The name is read from the open dialog's printer, where the print dialog would
                // take it from. If another kind of window is active, docName stays empty and the
                // check fails.
                docName = d->printer()->docName();
                d->close();
            }
        });
        Preview(rep);
        // After the dialog's cut the whole title must be left, so the document name has to carry
        // something that may be lost where the title itself would be cut.
        EXPECT_EQ(propus(docName), titlu + QStringLiteral(".pdf")) << docName.toStdString();
        EXPECT_EQ(DocumentName(titlu), docName);
    }
}
