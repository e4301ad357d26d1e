/*
 * Turns a report design and its tables into output pages and paints them on a printer or other
 * paged device. The constructor compiles the texts and fonts of the bands, then lays the bands out
 * on pages in millimetres; Draw evaluates them again with page numbers filled in and converts to
 * device pixels. Pages and compiled bands refer to the design's own objects by address, so the
 * report must stay alive and unmoved as long as the PreparedReport, and the device too. Measuring
 * and drawing share the font fitting and rich text code, so their results agree.
 */
#include "platform/report/Engine.h"
#include "platform/report/Error.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

QFont toQFont(const Font &f)
{
    QFont q(f.family.isEmpty() ? DefaultFontFamily() : f.family);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

int textFlags(const Cell &c)
{
    return int(c.align) | (c.wordWrap ? Qt::TextWordWrap : 0);
}

// The widest piece of a text that a line cannot break: a word when it wraps (a hyphen before a letter
// ends one, as the layout breaks there too), else a whole line.
double widestUnbreakable(const QFontMetricsF &fm, const QString &text, bool wrap)
{
    // With wrap, "abc-def gh" gives "abc-", "def" and "gh"; "10-12" and "-abc" stay whole, as the
    // hyphen must have a letter after it and something before it. The loop runs one past the end
    // to close the last piece.
    double widest = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        qsizetype end = i;   // the piece's end; the character at i starts the next one
        if (i < text.size() && text[i] != QLatin1Char('\n') && !(wrap && text[i].isSpace())) {
            if (!wrap || text[i] != QLatin1Char('-') || i + 1 >= text.size() || !text[i + 1].isLetter() || i == from)
                continue;
            end = i + 1;   // keeps its hyphen
        }
        if (end > from)
            widest = std::max(widest, fm.horizontalAdvance(text.mid(from, end - from)));
        from = i + 1;
    }
    return widest;
}

// Only <b> and </b> are markup: a text that happens to hold "<" or "&" prints as written, and
// blanks and line breaks stay where the text put them.
QString richMarkup(const QString &text)
{
    // Escaping comes first, so only the two bold tags bring a bare "<" back; ownParagraphs counts
    // on that when it searches for one.
    QString t = text.toHtmlEscaped();
    t.replace(QLatin1String("&lt;b&gt;"), QLatin1String("<b>"), Qt::CaseInsensitive);
    t.replace(QLatin1String("&lt;/b&gt;"), QLatin1String("</b>"), Qt::CaseInsensitive);
    // CRLF must go before the lone CR, or each such line end would turn into two breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString richHtml(QStringView markup)
{
    const QLatin1String open("<div style=\"white-space:pre-wrap\">"), close("</div>");
    QString html;
    html.reserve(open.size() + markup.size() + close.size());
    html.append(open).append(markup).append(close);
    return html;
}

std::unique_ptr<QTextDocument> richDocument(QStringView markup, const QFont &font, const Cell &c, double widthPx,
                                            const QPaintDevice &device)
{
    auto doc = std::make_unique<QTextDocument>();
    // The output device's resolution is used for measuring, so heights match what is later
    // painted. The margin is zeroed because Qt's default would shift the text and add to its
    // height.
    doc->documentLayout()->setPaintDevice(const_cast<QPaintDevice *>(&device));
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    QTextOption option(c.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(c.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    doc->setDefaultTextOption(option);
    doc->setTextWidth(std::max(1.0, widthPx));
    // The text is laid out once, as it is set, at its width; its lines keep their glyphs (enabled
    // between the change and its layout), so that drawing them does not shape the text again.
    QTextDocument *d = doc.get();
    QObject::connect(d, &QTextDocument::contentsChange, d, [d] {
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            b.layout()->setCacheEnabled(true);
    });
    doc->setHtml(richHtml(markup));
    return doc;
}

// The lines of a rich text, each a paragraph of its own, when every one opens and closes its own bold
// runs; a bold run over a line break keeps the text whole (empty answer), and so does a break first
// or last, which the markup's reader takes otherwise than between two lines.
std::vector<QStringView> ownParagraphs(const QString &markup)
{
    if (markup.startsWith(QLatin1Char('\n')) || markup.endsWith(QLatin1Char('\n')))
        return {};
    // The answer holds views into markup, so the caller must keep that string alive while using
    // them. Depth counts open bold runs per line: a run opened on one line and closed on the next
    // leaves depth 1 at the first line's end, and the text stays whole.
    std::vector<QStringView> lines;
    qsizetype from = 0;
    while (true) {
        const qsizetype end = markup.indexOf(QLatin1Char('\n'), from);
        const QStringView line = QStringView(markup).mid(from, (end < 0 ? markup.size() : end) - from);
        int depth = 0;
        for (qsizetype i = line.indexOf(QLatin1Char('<')); i >= 0; i = line.indexOf(QLatin1Char('<'), i + 1)) {
            if (line.mid(i, 3).compare(QLatin1String("<b>"), Qt::CaseInsensitive) == 0)
                ++depth;
            else if (line.mid(i, 4).compare(QLatin1String("</b>"), Qt::CaseInsensitive) == 0 && --depth < 0)
                return {};
        }
        if (depth != 0)
            return {};
        lines.push_back(line);
        if (end < 0)
            return lines;
        from = end + 1;
    }
}

// Lays out one design page's bands, opening output pages as they fill.
class PageFiller
{
public:
    PageFiller(std::vector<PreparedPage> &pages, const Page &page,
               std::function<double(const Band &, const EvalContext &)> measure)
        : m_pages(pages), m_page(page), m_measure(std::move(measure))
    {
        const QSizeF size = page.SizeMm();
        // The footer's height is reserved on each page even where its visible test later hides it.
        m_bottom = size.height() - page.margins.bottom() - (page.pageFooter ? page.pageFooter->height : 0);
    }

    // keepWithNext: height of what must follow on the same page (a group header's first row)
    void Place(BandKind kind, const Band &band, const EvalContext &ctx, double keepWithNext = 0)
    {
        if (band.visible && !band.visible(ctx))
            return;
        const double h = m_measure(band, ctx);
        // m_bodyTop lies just under the headers, so a newPage band that already comes first on its
        // page opens no extra empty one.
        if (band.newPage && m_y > m_bodyTop + 1e-6)
            openPage();
        // a band that does not fit goes whole to the next page, unless the page holds nothing else yet
        if (m_y + h + keepWithNext > m_bottom + 1e-6 && m_y > m_bodyTop + 1e-6)
            openPage();
        // The fit test runs once, so a band taller than a whole page lands on a fresh one and runs
        // past its bottom. With the limit at 280, y at 270, a height of 6 and 6 more to keep, 282
        // exceeds 280 and a page opens first.
        m_pages.back().bands.push_back({kind, &band, m_y, h, ctx});
        m_y += h;
    }

    // Must come before any Place, which needs an open page. A visible design page therefore yields
    // one output page even if its tables are empty.
    void Begin(const EvalContext &base)
    {
        m_base = base;
        m_first = true;
        openPage();
    }

private:
    void openPage()
    {
        m_pages.push_back({&m_page, {}});
        m_y = m_page.margins.top();
        auto header = [&](BandKind kind, const std::optional<Band> &b) {
            if (!b || (b->visible && !b->visible(m_base)))
                return;
            const double h = m_measure(*b, m_base);
            m_pages.back().bands.push_back({kind, &*b, m_y, h, m_base});
            m_y += h;
        };
        if (m_first)
            header(BandKind::ReportTitle, m_page.reportTitle);
        m_first = false;
        header(BandKind::PageHeader, m_page.pageHeader);
        header(BandKind::ColumnHeader, m_page.columnHeader);
        m_bodyTop = m_y;
    }

    std::vector<PreparedPage> &m_pages;
    const Page &m_page;
    std::function<double(const Band &, const EvalContext &)> m_measure;
    EvalContext m_base;
    double m_bottom = 0;
    double m_y = 0;
    double m_bodyTop = 0;
    bool m_first = true;
};

} // namespace

// Millimetres become pixels through the device's own resolution: 254 dpi gives 10 pixels per mm.
PreparedReport::PreparedReport(const Report &report, const QPaintDevice &measure)
    : m_report(report), m_device(measure),
      m_pxPerMmX(measure.logicalDpiX() / 25.4), m_pxPerMmY(measure.logicalDpiY() / 25.4)
{
    for (const Page &page : report.pages) {
        for (const std::optional<Band> *b : {&page.reportTitle, &page.pageHeader, &page.columnHeader,
                                             &page.summary, &page.pageFooter})
            if (*b)
                compile(**b);
        for (const DataBand &d : page.data) {
            // A missing table stops here, which lets layOut use the table pointer without a test.
            if (!report.Table(d.table))
                throw Error(QStringLiteral("Tabelul %1 nu este legat de raport").arg(d.table));
            compile(d.row);
            for (const Band &b : d.moreRows)
                compile(b);
            if (d.groupHeader)
                compile(*d.groupHeader);
            if (d.groupFooter)
                compile(*d.groupFooter);
        }
    }
    for (const Page &page : report.pages)
        layOut(page);
}

PreparedReport::~PreparedReport() = default;

void PreparedReport::compile(const Band &band)
{
    auto cb = std::make_shared<CompiledBand>();
    for (const Cell &c : band.cells) {
        // A cell that touches the band's bottom edge, within 0.01 mm, grows with the band, so side
        // borders and backgrounds still reach down; a cell ending higher keeps its height.
        const bool grows = std::abs(c.rect.bottom() - band.height) < 0.01;
        CompiledCell cc{TextTemplate::Compile(c.text, m_report, c.format), toQFont(c.font), grows, nullptr, 0};
        // Metrics exist only for plain cells that may shrink; a null pointer tells fitted to leave
        // the font alone. The widest printable ASCII character gives a cheap upper estimate of
        // text width.
        if (c.shrinkTo > 0 && !c.html) {
            cc.metrics = std::make_shared<const QFontMetricsF>(cc.font, &m_device);
            for (char ch = 0x20; ch < 0x7f; ++ch)
                cc.widestAscii = std::max(cc.widestAscii, cc.metrics->horizontalAdvance(QLatin1Char(ch)));
        }
        cb->cells.push_back(std::move(cc));
    }
    m_bands.insert(&band, cb);
}

QFont PreparedReport::fitted(const Cell &c, const CompiledCell &cc, const QString &text, double widthPx,
                             int &flags) const
{
    flags = textFlags(c);
    if (!cc.metrics || c.html || text.isEmpty())
        return cc.font;
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    // Cheap test for short texts: 10 characters of at most 8 pixels are taken to fit into 90
    // without being measured.
    if (oneLine && text.size() * cc.widestAscii <= widthPx &&
        std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x7f; }))
        return cc.font;
    const QFontMetricsF &fm = *cc.metrics;
    if (oneLine && fm.horizontalAdvance(text) <= widthPx)
        return cc.font;
    const double widest = widestUnbreakable(fm, text, c.wordWrap);
    if (widest <= widthPx)
        return cc.font;
    // widths follow the size nearly in proportion: start there, on a quarter-point step, then step down
    QFont f = cc.font;
    const double size = cc.font.pointSizeF(), smallest = std::min(c.shrinkTo, size);
    // With size 10, width 80 and widest 104, 10 * 80 / 104 * 4 is 30.8, floored to 30, so the
    // first try is 7.5. The size - 0.25 limit forces a real step down, and shrinkTo is the lowest
    // size tried. A shrinkTo at or above the size skips the loop and keeps the font.
    double smaller = std::max(smallest, std::min(size - 0.25, std::floor(size * widthPx / widest * 4) / 4));
    while (smaller < size) {
        f.setPointSizeF(smaller);
        if (widestUnbreakable(QFontMetricsF(f, &m_device), text, c.wordWrap) <= widthPx)
            return f;
        if (smaller <= smallest)
            break;
        smaller = std::max(smallest, smaller - 0.25);
    }
    // too long even at the smallest size: whole over several lines rather than cut
    if (c.wordWrap)
        flags |= Qt::TextWrapAnywhere;
    return f;
}

double PreparedReport::measure(const Band &band, const EvalContext &ctx) const
{
    double h = band.height;
    const CompiledBand &cb = compiled(band);
    for (size_t i = 0; i < band.cells.size(); ++i) {
        const Cell &c = band.cells[i];
        if (!c.stretch)
            continue;
        // A span of 3 on a 20 mm cell makes it 60 mm wide, whatever its neighbours measure. A span
        // of 0 hides a cell, which is how the covered neighbours stay out of the way; drawBand
        // applies the same rule.
        const int span = c.spanFor ? c.spanFor(ctx) : 1;
        if (span <= 0)
            continue;
        // The text is worked out here and again in drawBand. compute must answer alike both times,
        // or the height reserved here will not suit what is drawn. Page number and page count are
        // not filled in yet at this point.
        const QString text = c.compute ? c.compute(ctx) : cb.cells[i].text.Evaluate(ctx);
        const double widthPx = (c.rect.width() * span - 2 * c.padding) * m_pxPerMmX;
        double textPx;
        if (c.html) {
            textPx = richText(text, cb.cells[i].font, c, widthPx).height;
        } else {
            const CompiledCell &cc = cb.cells[i];
            const QRectF room(0, 0, std::max(1.0, widthPx), 1e7);
            const QFontMetricsF fm = cc.metrics ? *cc.metrics : QFontMetricsF(cc.font, &m_device);
            QRectF r = fm.boundingRect(room, textFlags(c), text);
            // only a line wider than the cell holds a word that may have to shrink
            if (cc.metrics && r.width() > widthPx) {
                int flags;
                r = QFontMetricsF(fitted(c, cc, text, widthPx, flags), &m_device).boundingRect(room, flags, text);
            }
            textPx = r.height();
        }
        // At 10 pixels per mm, a 120 pixel text in a cell at top 1 with padding 0.5 needs 1 + 12 +
        // 1 = 14 mm.
        h = std::max(h, c.rect.top() + textPx / m_pxPerMmY + 2 * c.padding);
    }
    return h;
}

void PreparedReport::layOut(const Page &page)
{
    EvalContext base;
    base.report = &m_report;
    if (page.visible && !page.visible(base))
        return;

    PageFiller filler(m_pages, page, [this](const Band &b, const EvalContext &c) { return measure(b, c); });
    filler.Begin(base);
    for (const DataBand &d : page.data) {
        const DataTable *table = m_report.Table(d.table);
        const int n = table->RowCount();
        std::optional<TextTemplate> key;
        if (!d.groupBy.isEmpty())
            key = TextTemplate::CompileExpression(d.groupBy, m_report);

        EvalContext rowCtx = base;
        rowCtx.table = table;
        int groupStart = 0;
        QString groupKey;
        auto groupCtx = [&](int first, int last, int row) {
            EvalContext g = base;
            g.table = table;
            g.row = row;
            g.groupTable = table;
            g.groupFirst = first;
            g.groupLast = last;
            return g;
        };
        // the end of a group is known only once the next key differs, so keys are read ahead
        std::vector<QString> keys;
        if (key) {
            keys.reserve(size_t(n));
            for (int r = 0; r < n; ++r) {
                rowCtx.row = r;
                keys.push_back(key->Evaluate(rowCtx));
            }
        }
        for (int r = 0; r < n; ++r) {
            // Only neighbouring rows with equal keys form a group, so the table must come ordered
            // by the key. Keys A, A, B give a header for rows 0 to 1 with its footer after row 1,
            // then a group of row 2 alone.
            if (key && (r == 0 || keys[size_t(r)] != groupKey)) {
                groupStart = r;
                groupKey = keys[size_t(r)];
                int last = r;
                while (last + 1 < n && keys[size_t(last + 1)] == groupKey)
                    ++last;
                if (d.groupHeader) {
                    rowCtx.row = r;
                    // The first row's height is passed on so that a header is not left alone at
                    // the bottom of a page; a hidden row needs none, and moreRows are not counted.
                    const double firstRow = d.row.visible && !d.row.visible(rowCtx) ? 0 : measure(d.row, rowCtx);
                    filler.Place(BandKind::GroupHeader, *d.groupHeader, groupCtx(r, last, r), firstRow);
                }
            }
            rowCtx.row = r;
            filler.Place(BandKind::Row, d.row, rowCtx);
            for (const Band &b : d.moreRows)
                filler.Place(BandKind::Row, b, rowCtx);
            const bool groupEnds = key && (r + 1 == n || keys[size_t(r + 1)] != groupKey);
            // The footer's context holds the whole group and its last row, while the header was
            // given the first.
            if (groupEnds && d.groupFooter)
                filler.Place(BandKind::GroupFooter, *d.groupFooter, groupCtx(groupStart, r, r));
        }
    }
    // The summary follows the last data band in the flow, with no table set in its context.
    if (page.summary)
        filler.Place(BandKind::Summary, *page.summary, base);
}

QPageLayout PreparedReport::PageLayout(int i) const
{
    const Page &p = *m_pages[size_t(i)].page;
    return QPageLayout(QPageSize(p.size), p.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PreparedReport::Draw(int i, QPainter &painter) const
{
    const PreparedPage &pp = m_pages[size_t(i)];
    for (const PlacedBand &b : pp.bands) {
        // The stored context is copied because the page numbers can be filled in only now, when
        // the full count exists.
        EvalContext ctx = b.ctx;
        ctx.page = i + 1;
        ctx.pageCount = PageCount();
        drawBand(*b.band, pp.page->margins.left(), b.top, b.height, ctx, painter);
    }
    if (const auto &footer = pp.page->pageFooter) {
        EvalContext ctx;
        ctx.report = &m_report;
        ctx.page = i + 1;
        ctx.pageCount = PageCount();
        if (!footer->visible || footer->visible(ctx)) {
            // Fixed to the bottom of the page, in the space PageFiller kept free. A footer is
            // never measured, so stretch has no effect in it.
            const double top = pp.page->SizeMm().height() - pp.page->margins.bottom() - footer->height;
            drawBand(*footer, pp.page->margins.left(), top, footer->height, ctx, painter);
        }
    }
}

void PreparedReport::drawBand(const Band &band, double left, double top, double height, const EvalContext &ctx,
                              QPainter &p) const
{
    const CompiledBand &cb = compiled(band);
    // Extra height found by measure: a 6 mm band that became 14 gives 8 more to each cell marked
    // as growing.
    const double grow = height - band.height;
    for (size_t i = 0; i < band.cells.size(); ++i) {
        const Cell &c = band.cells[i];
        const CompiledCell &cc = cb.cells[i];
        const int span = c.spanFor ? c.spanFor(ctx) : 1;
        if (span <= 0)
            continue;
        QRectF mm = c.rect.translated(left, top);
        mm.setWidth(mm.width() * span);
        if (cc.grows)
            mm.setHeight(mm.height() + grow);
        const QRectF px(mm.left() * m_pxPerMmX, mm.top() * m_pxPerMmY, mm.width() * m_pxPerMmX,
                        mm.height() * m_pxPerMmY);

        // The painting order is background, picture, text, borders, so that later layers stay
        // visible over earlier ones.
        if (c.background.isValid())
            p.fillRect(px, c.background);

        const QImage image = c.pictureFor ? c.pictureFor(ctx) : c.picture;
        if (!image.isNull()) {
            const QRectF inner = px.adjusted(c.padding * m_pxPerMmX, c.padding * m_pxPerMmY,
                                             -c.padding * m_pxPerMmX, -c.padding * m_pxPerMmY);
            // A 200 x 100 picture in a 100 x 100 room becomes 100 x 50 and is centred, 25 from the
            // top.
            QSizeF s = QSizeF(image.size()).scaled(inner.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(inner.center() - QPointF(s.width() / 2, s.height() / 2), s), image);
        }

        const QString text = c.compute ? c.compute(ctx) : cc.text.Evaluate(ctx);
        if (!text.isEmpty()) {
            p.setPen(Qt::black);
            const QRectF inner = px.adjusted(c.padding * m_pxPerMmX, c.padding * m_pxPerMmY,
                                             -c.padding * m_pxPerMmX, -c.padding * m_pxPerMmY);
            if (c.html) {
                p.setFont(cc.font);
                drawRich(text, cc.font, c, inner, p);
            } else {
                int flags;
                // The font and flags must be used together: at the smallest size the text may need
                // the flag that lets lines break inside words.
                p.setFont(fitted(c, cc, text, inner.width(), flags));
                p.drawText(inner, flags, text);
            }
        }

        if (c.borders != NoBorder) {
            QPen pen(Qt::black);
            pen.setWidthF(c.borderWidth * m_pxPerMmX);
            p.setPen(pen);
            if (c.borders & Left) p.drawLine(px.topLeft(), px.bottomLeft());
            if (c.borders & Top) p.drawLine(px.topLeft(), px.topRight());
            if (c.borders & Right) p.drawLine(px.topRight(), px.bottomRight());
            if (c.borders & Bottom) p.drawLine(px.bottomLeft(), px.bottomRight());
        }
    }
}

PreparedReport::RichText PreparedReport::richText(const QString &text, const QFont &font, const Cell &c,
                                                 double widthPx) const
{
    RichText r;
    const QString markup = richMarkup(text);
    const std::vector<QStringView> lines = ownParagraphs(markup);
    if (lines.empty()) {
        std::shared_ptr<const QTextDocument> doc = richDocument(markup, font, c, widthPx, m_device);
        r.height = doc->size().height();
        r.paragraphs.push_back(std::move(doc));
        return r;
    }
    // the layout works in 1/64 pixel: widths that round alike lay out alike
    const QString suffix = QLatin1Char('\x1f') + font.key() + QLatin1Char('\x1f') +
                           QString::number(int(c.align & Qt::AlignHorizontal_Mask)) + QLatin1Char(c.wordWrap ? 'w' : 'n') +
                           QString::number(qRound64(std::max(1.0, widthPx) * 64));
    // enough for the fixed paragraphs of any layout; the text of one row alone never fills it
    constexpr qsizetype MostParagraphs = 2048;
    for (const QStringView line : lines) {
        QString key;
        key.reserve(line.size() + suffix.size());
        key.append(line).append(suffix);
        std::shared_ptr<const QTextDocument> doc = m_paragraphs.value(key);
        if (!doc) {
            // A full cache is emptied whole. Documents already in r survive, since shared pointers
            // hold them.
            if (m_paragraphs.size() >= MostParagraphs)
                m_paragraphs.clear();
            doc = richDocument(line, font, c, widthPx, m_device);
            m_paragraphs.insert(key, doc);
        }
        r.height += doc->size().height();
        r.paragraphs.push_back(std::move(doc));
    }
    return r;
}

void PreparedReport::drawRich(const QString &text, const QFont &font, const Cell &c, const QRectF &inner,
                              QPainter &p) const
{
    const RichText r = richText(text, font, c, inner.width());
    double dy = 0;
    // Negative when the text is taller than the cell; dy then stays 0, so the text starts at the
    // top and overruns downwards only.
    const double free = inner.height() - r.height;
    if (c.align & Qt::AlignVCenter)
        dy = std::max(0.0, free / 2);
    else if (c.align & Qt::AlignBottom)
        dy = std::max(0.0, free);
    double y = 0;
    for (const auto &doc : r.paragraphs) {
        p.save();
        p.translate(inner.left(), inner.top() + dy + y);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        // The clip is in the document's own coordinates, after the translate. For a second
        // paragraph at y 20 with dy 30 it starts at -50, the top of the cell's inner area.
        ctx.clip = QRectF(0, -dy - y, inner.width(), inner.height());
        doc->documentLayout()->draw(&p, ctx);
        p.restore();
        y += doc->size().height();
    }
}

void Render(const Report &report, QPagedPaintDevice &device)
{
    if (report.pages.empty())
        throw Error(QStringLiteral("Raportul nu are nicio pagina"));
    auto printer = dynamic_cast<QPrinter *>(&device);
    if (printer)
        printer->setFullPage(true);   // our margins are the layout's own

    const PreparedReport prepared(report, device);
    if (prepared.PageCount() == 0)
        throw Error(QStringLiteral("Raportul nu are nicio pagina de tiparit"));
    device.setPageLayout(prepared.PageLayout(0));
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(QStringLiteral("Documentul nu poate fi scris"));
    for (int i = 0; i < prepared.PageCount(); ++i) {
        const QPageLayout wanted = prepared.PageLayout(i);
        if (i > 0) {
            // a printer refuses a new layout once printing has begun; such pages are turned instead
            if (!printer && !device.pageLayout().isEquivalentTo(wanted))
                device.setPageLayout(wanted);
            // A changed layout applies from the next page on, so it is set before newPage.
            device.newPage();
        }
        painter.save();
        if (device.pageLayout().orientation() != wanted.orientation()) {
            // Moves the origin to the top right corner and turns clockwise: a point x, y lands at
            // width - y, x, so the design's x runs down the sheet.
            painter.translate(device.width(), 0);
            painter.rotate(90);
        }
        prepared.Draw(i, painter);
        painter.restore();
    }
    // The result is checked because output may fail only when the document is finished.
    if (!painter.end())
        throw Error(QStringLiteral("Documentul nu poate fi scris"));
}

} // namespace report
