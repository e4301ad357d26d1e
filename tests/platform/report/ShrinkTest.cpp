// A cell that shrinks prints every word it holds inside its own box: smaller when a word is wider
// than the cell, over several lines when even the smallest size is too wide, as it is otherwise.
#include "PdfWords.h"
#include "platform/report/Output.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

constexpr double Pt = 72 / 25.4, Margin = 10;

struct Case
{
    const char *what;
    QString text;
    double width;         // mm
    bool smaller;         // prints below its 9 points
    int lines;            // lines its words take
};

} // namespace

TEST(ReportShrink, EveryWordPrintsWholeInsideItsCell)
{
    const Case cases[] = {
        {"fits", "Ion Pop", 30, false, 1},
        {"a name that wraps at its blanks keeps its size", "Ana Maria Ioana Elena Pop", 20, false, 3},
        {"a hyphenated name wraps after its hyphen", "Ionescu-Hategan", 18, false, 2},
        {"a CNP wider than its cell", "2851231123456", 20, true, 1},
        {"an IBAN", "RO49AAAA1B31007593840000", 30, true, 1},
        {"too long even at the smallest size", "123456789012345678901234", 12, true, 3},
        {"a number with its date wraps at its blanks", "77 / 15.03.2024", 22, false, 2},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DataTable rows;
        rows.AddField("cod", FieldKind::Text);
        rows.Append();
        rows.Set("cod", c.text);
        Report rep;
        rep.AddTable("fRanduri", rows);
        Page page;
        page.margins = QMarginsF(Margin, Margin, Margin, Margin);
        DataBand d;
        d.table = "fRanduri";
        d.row.height = 5;
        // a reference cell of the same size that never shrinks, and the cell under test beside it
        d.row.Text(0, 0, 30, 5, "Ion").Size(9);
        d.row.Text(40, 0, c.width, 5, "[fRanduri.\"cod\"]").Size(9).Borders(AllBorders).Stretch().Shrink();
        // a second row band under the first shows how far the first grew
        Band under;
        under.height = 5;
        under.Text(0, 0, 30, 5, "Sub");
        d.moreRows.push_back(under);
        page.data.push_back(d);
        rep.pages.push_back(page);
        const QString path = dir.filePath("shrink.pdf");
        WritePdf(rep, path);

        const std::vector<PdfWord> words = PdfWords(path);
        double reference = 0, under_ = 0;
        QString joined;
        std::vector<double> tops;
        for (const PdfWord &w : words) {
            if (w.text == "Ion" && w.x0 < (Margin + 30) * Pt)
                reference = w.y1 - w.y0;
            else if (w.text == "Sub")
                under_ = w.y0;
            else {
                EXPECT_GE(w.x0, (Margin + 40) * Pt - 0.3) << w.text.toStdString();
                EXPECT_LE(w.x1, (Margin + 40 + c.width) * Pt + 0.3) << w.text.toStdString();
                joined += w.text;
                if (tops.empty() || w.y0 > tops.back() + 1)
                    tops.push_back(w.y0);
                const double height = w.y1 - w.y0;
                if (c.smaller)
                    EXPECT_LT(height, reference * 0.95) << w.text.toStdString();
                else
                    EXPECT_NEAR(height, reference, 0.1) << w.text.toStdString();
            }
        }
        EXPECT_EQ(joined, QString(c.text).remove(u' '));
        EXPECT_EQ(int(tops.size()), c.lines);
        // the row grows to hold its lines, so the band under it starts below the last of them
        ASSERT_FALSE(tops.empty());
        EXPECT_GT(under_, tops.back());
    }
}
