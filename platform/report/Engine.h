#pragma once

#include "platform/report/Expression.h"
#include "platform/report/Layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPagedPaintDevice>
#include <memory>
#include <vector>

class QTextDocument;

namespace report {

enum class BandKind { ReportTitle, PageHeader, ColumnHeader, GroupHeader, Row, GroupFooter, Summary, PageFooter };

struct PlacedBand
{
    BandKind kind;
    const Band *band;
    double top;      // mm from the top of the paper
    double height;   // mm, grown by stretching cells
    EvalContext ctx;
};

struct PreparedPage
{
    const Page *page;
    std::vector<PlacedBand> bands;   // the page footer is not among them; it is drawn at the bottom
};

// A report laid out into pages for one paint device (its resolution measures the
// texts). The same prepared pages draw on a printer, a preview and a PDF.
class PreparedReport
{
public:
    PreparedReport(const Report &report, const QPaintDevice &measure);
    ~PreparedReport();

    int PageCount() const { return int(m_pages.size()); }
    const PreparedPage &GetPage(int i) const { return m_pages[size_t(i)]; }
    QPageLayout PageLayout(int i) const;

    // draws page i; the painter's origin is the paper's top-left corner
    void Draw(int i, QPainter &painter) const;

private:
    struct CompiledCell
    {
        TextTemplate text;
        QFont font;
        bool grows;   // its bottom follows the band's when the band stretches
        // for a cell that shrinks: its font's metrics, and the widest advance of a printable ASCII
        // character, so that most texts are known to fit without being measured
        std::shared_ptr<const QFontMetricsF> metrics;
        double widestAscii = 0;
    };
    struct CompiledBand
    {
        std::vector<CompiledCell> cells;
    };

    void compile(const Band &band);
    const CompiledBand &compiled(const Band &band) const { return *m_bands.value(&band); }
    double measure(const Band &band, const EvalContext &ctx) const;
    // The font a cell's text prints in at the given inner width, and the flags to draw it with.
    QFont fitted(const Cell &c, const CompiledCell &cc, const QString &text, double widthPx, int &flags) const;
    void layOut(const Page &page);
    // The laid-out paragraphs of a rich text, top to bottom, and their total height in pixels.
    struct RichText
    {
        std::vector<std::shared_ptr<const QTextDocument>> paragraphs;
        double height = 0;
    };
    RichText richText(const QString &text, const QFont &font, const Cell &c, double widthPx) const;
    void drawRich(const QString &text, const QFont &font, const Cell &c, const QRectF &inner, QPainter &p) const;
    void drawBand(const Band &band, double left, double top, double height, const EvalContext &ctx, QPainter &p) const;

    const Report &m_report;
    const QPaintDevice &m_device;
    double m_pxPerMmX, m_pxPerMmY;
    QHash<const Band *, std::shared_ptr<CompiledBand>> m_bands;
    std::vector<PreparedPage> m_pages;
    // Paragraphs laid out once for every page that prints them (a decision's fixed articles): key
    // is the paragraph with its font, alignment and width. Emptied when full.
    mutable QHash<QString, std::shared_ptr<const QTextDocument>> m_paragraphs;
};

// Lays out and draws every page on a printer, a preview's printer or a PDF writer.
void Render(const Report &report, QPagedPaintDevice &device);

} // namespace report
