/*
 * Prints a report over one table to PDF, then checks the page texts and the fonts the file uses.
 * SetUp fixes the layout, so a test only adds rows and calls write(), which renders the report and
 * returns its text page by page. The table joins the report while still empty, and rows added
 * later are printed all the same.
 */
#include "PdfText.h"
#include "platform/report/Functions.h"
#include "platform/report/Output.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Bold can't be seen in extracted text, so the font names come from the external pdffonts tool. If
// it can't start, the result is empty and a search for a bold font fails.
QString fontsOf(const QString &pdf)
{
    QProcess p;
    p.start("pdffonts", {pdf});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One row per decision, each on its own page, with the bold tags of the decision texts.
class RichText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        rep.SetFunctions(functions);
        rows.AddField("Text", FieldKind::Text, 5000);
        rep.AddTable("fRanduri", rows);
        Page page;
        DataBand d;
        d.table = "fRanduri";
        d.row.height = 20;
        d.row.newPage = true;
        d.row.Picture(0, 0, 20, 20, emblem());
        d.row.Text(25, 0, 165, 20, "[fRanduri.\"Text\"]").Html().Stretch();
        Band semnatura;
        semnatura.height = 10;
        semnatura.Text(0, 0, 190, 10, "Semnatura primarului");
        // The signature band follows the text band of each record, so it is expected on the first
        // page and again on the last.
        d.moreRows.push_back(semnatura);
        page.data.push_back(d);
        rep.pages.push_back(page);
    }

    static QImage emblem()
    {
        QImage i(30, 40, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }

    void add(const QString &text)
    {
        rows.Append();
        rows.Set("Text", text);
    }

    QStringList write()
    {
        const QString path = dir.filePath("r.pdf");
        WritePdf(rep, path);
        // Kept so that a test can pass the written file to fontsOf.
        last = path;
        return PdfPages(path);
    }

    QTemporaryDir dir;
    FunctionRegistry functions;
    Report rep;
    DataTable rows;
    QString last;
};

TEST_F(RichText, BoldTagsPrintBoldAndOtherMarkupPrintsAsWritten)
{
    add("privind <b>acordarea</b> ajutorului\r\n          Art. 1 a < b & c > d <i>x</i>");
    const QStringList pages = write();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("privind acordarea ajutorului")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("a < b & c > d <i>x</i>")) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("<b>"));
    EXPECT_TRUE(fontsOf(last).contains("Bold")) << fontsOf(last).toStdString();
}

TEST_F(RichText, EachRowStartsAPageAndLongTextsGrowTheBand)
{
    add("prima");
    QString lung;
    for (int i = 0; i < 40; ++i)
        lung += QStringLiteral("<b>Art. %1.</b> un rand lung care se rupe pe mai multe linii in celula\r\n").arg(i);
    add(lung + "SFARSIT");
    add("a treia");
    const QStringList pages = write();
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("prima"));
    EXPECT_TRUE(pages[0].contains("Semnatura primarului"));
    // "Art. 0." opens the second row, so its absence here shows that the row began a new page
    // although the first one had room.
    EXPECT_FALSE(pages[0].contains("Art. 0."));
    EXPECT_TRUE(pages[1].contains("Art. 0."));
    EXPECT_TRUE(pages.join("\n").contains("SFARSIT"));
    // The long text may run over several pages, so the third row is looked up on the last page and
    // not at index 2.
    EXPECT_TRUE(pages.last().contains("a treia"));
    EXPECT_TRUE(pages.last().contains("Semnatura primarului"));
}

} // namespace
