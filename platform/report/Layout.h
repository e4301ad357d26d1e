#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Value.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace report {

class FunctionRegistry;
struct EvalContext;

// Every length of a layout is in millimetres; font sizes are in points.

// The family that holds the Romanian letters on this machine ("DejaVu Sans" where
// it is installed, else "Arial"); the default of every cell.
QString DefaultFontFamily();

struct Font
{
    QString family;   // empty: DefaultFontFamily()
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum Border : unsigned { NoBorder = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, AllBorders = 15 };

struct Cell
{
    QRectF rect;                // inside its band
    // Fixed text with expressions between square brackets: "Total: [Sum(<fRanduri."Suma">)]",
    // "[fDateGenerale."LunaSiAn"]", "Pagina [Pagina] din [NrPagini]"; "[[" prints "[".
    QString text;
    QString format;             // display format of a cell that is one expression (see ValueToText)
    // Text computed by the report's code instead of an expression.
    std::function<QString(const EvalContext &)> compute;
    QImage picture;             // drawn scaled into the cell, keeping its proportions
    std::function<QImage(const EvalContext &)> pictureFor;

    Font font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    unsigned borders = NoBorder;
    double borderWidth = 0.2;
    QColor background;          // invalid: none
    bool wordWrap = true;
    bool stretch = false;       // the band grows so that the whole text shows
    bool html = false;          // <b>…</b> print bold; every other character prints as written
    double padding = 0.5;
    // Above 0: a word wider than the cell prints at a smaller size, down to this many points,
    // instead of being cut; one still too wide at that size breaks over lines (when wrapping).
    double shrinkTo = 0;
    // How many widths of the cell it covers on this row, as a box merged over the cells laid
    // to its right; 0 leaves it out (no background, text or border). Empty: one.
    std::function<int(const EvalContext &)> spanFor;

    // small builders, so that a layout reads as a list of cells
    Cell &Bold(bool on = true) { font.bold = on; return *this; }
    Cell &Size(double points) { font.size = points; return *this; }
    Cell &Align(Qt::Alignment a) { align = a; return *this; }
    Cell &Borders(unsigned b) { borders = b; return *this; }
    Cell &Stretch(bool on = true) { stretch = on; return *this; }
    Cell &Html(bool on = true) { html = on; return *this; }
    Cell &Format(const QString &f) { format = f; return *this; }
    Cell &Span(std::function<int(const EvalContext &)> f) { spanFor = std::move(f); return *this; }
    Cell &Shrink(double smallestPoints = 5) { shrinkTo = smallestPoints; return *this; }
};

struct Band
{
    double height = 5;
    bool newPage = false;   // starts on a page of its own, unless its page holds nothing yet
    std::vector<Cell> cells;
    std::function<bool(const EvalContext &)> visible;   // empty: always printed

    Cell &Text(double x, double y, double w, double h, const QString &text);
    Cell &Picture(double x, double y, double w, double h, const QImage &image);
};

// The rows of one table, one band per row, optionally grouped by the text of an
// expression: a group header before the first row and a group footer after the
// last row of each run of equal keys.
struct DataBand
{
    QString table;
    Band row;
    // Further bands printed for the same row, one under the other; each may start a new
    // page, so a long row flows over pages band by band.
    std::vector<Band> moreRows;
    QString groupBy;                 // expression such as fRanduri."Localitate"; empty: no groups
    std::optional<Band> groupHeader;
    std::optional<Band> groupFooter;
};

// One design page. Page header and column header print at the top of every
// output page it fills (after the title on the first), the page footer at its
// bottom; rows never split across pages.
struct Page
{
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};

    std::optional<Band> reportTitle;
    std::optional<Band> pageHeader;
    std::optional<Band> columnHeader;
    std::vector<DataBand> data;
    std::optional<Band> summary;
    std::optional<Band> pageFooter;
    std::function<bool(const EvalContext &)> visible;   // empty: always printed

    QSizeF SizeMm() const;
};

// A layout with the tables and variables that feed it. The tables belong to the
// report's window; the layout only names them.
class Report
{
public:
    Report();

    std::vector<Page> pages;
    QString title;   // document title of the PDF

    void AddTable(const QString &alias, const DataTable &table);
    const DataTable *Table(const QString &alias) const;

    void SetVariable(const QString &name, const Value &v);
    const Value *Variable(const QString &name) const;

    void SetFunctions(const FunctionRegistry &functions) { m_functions = &functions; }
    const FunctionRegistry &Functions() const { return *m_functions; }

private:
    QHash<QString, const DataTable *> m_tables;   // lower-case alias
    QHash<QString, Value> m_variables;            // lower-case name
    const FunctionRegistry *m_functions;
};

// What an expression or a callback sees while a band is laid out or drawn.
struct EvalContext
{
    const Report *report = nullptr;
    const DataTable *table = nullptr;   // the table whose row the band prints
    int row = -1;
    const DataTable *groupTable = nullptr;   // rows a group band covers, for Sum and Count
    int groupFirst = 0;
    int groupLast = -1;
    int page = 0;        // 1-based over the whole output
    int pageCount = 0;   // 0 while pages are still being laid out

    // a field of a table: the band's row for its own table, the first row for any other
    Value Field(const QString &table, const QString &field) const;
};

} // namespace report
