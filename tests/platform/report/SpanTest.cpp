#include "platform/report/Engine.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Whether the page has a dark pixel within a pixel of (xMm, yMm), at 10 pixels per millimetre.
bool dark(const QImage &img, double xMm, double yMm)
{
    const int x0 = int(xMm * 10), y = int(yMm * 10);
    for (int x = x0 - 2; x <= x0 + 2; ++x)
        if (qGray(img.pixel(x, y)) < 128)
            return true;
    return false;
}

} // namespace

TEST(ReportSpan, AMergedBoxCoversTheCellsToItsRightAndHidesThoseItSwallows)
{
    DataTable rows;
    rows.AddField("a", FieldKind::Integer);   // the first cell's span on the row
    for (int span : {2, 1, 3, 0}) {
        rows.Append();
        rows.Set("a", span);
    }
    Report rep;
    rep.AddTable("fRanduri", rows);
    Page page;
    page.margins = QMarginsF(10, 10, 10, 10);
    DataBand data;
    data.table = "fRanduri";
    data.row.height = 10;
    for (int i = 0; i < 3; ++i) {
        data.row.Text(20 * i, 0, 20, 10, "").Borders(AllBorders).Span([i](const EvalContext &c) {
            const int first = int(c.table->Get(c.row, 0).ToInteger());
            if (i == 0)
                return first;
            return i < first ? 0 : 1;   // covered by the first cell's box
        });
    }
    page.data.push_back(data);
    rep.pages.push_back(page);

    QImage img(2100, 2970, QImage::Format_RGB32);
    img.setDotsPerMeterX(10000);
    img.setDotsPerMeterY(10000);
    img.fill(Qt::white);
    PreparedReport prepared(rep, img);
    ASSERT_EQ(prepared.PageCount(), 1);
    QPainter p(&img);
    prepared.Draw(0, p);
    p.end();

    struct Caz
    {
        int rand;
        bool la30, la50, la70;   // the borders between and after the three 20 mm cells
    } cazuri[] = {
        {0, false, true, true},   // span 2: one box over the first two cells
        {1, true, true, true},    // three plain cells
        {2, false, false, true},  // one box over all three
        {3, true, true, true},    // span 0: the first cell is left out, the others stay
    };
    for (const Caz &c : cazuri) {
        const double y = 15 + 10 * c.rand;
        EXPECT_EQ(dark(img, 30, y), c.la30) << c.rand;
        EXPECT_EQ(dark(img, 50, y), c.la50) << c.rand;
        EXPECT_EQ(dark(img, 70, y), c.la70) << c.rand;
    }
    EXPECT_FALSE(dark(img, 10, 45)) << "a cell with span 0 draws no border";
    EXPECT_TRUE(dark(img, 10, 35));
}
