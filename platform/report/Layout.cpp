/*
 * Gives the layout model its behaviour: bands collect cells, a page works out its size, and a
 * report finds tables and variables by name. Those names are lowered both when stored and when
 * looked up, so their case does not matter. EvalContext::Field draws on the report's tables to
 * turn a table and field name into a value for the row being printed.
 */
#include "platform/report/Layout.h"
#include "platform/report/Error.h"
#include "platform/report/Functions.h"

#include <QFontDatabase>

namespace report {

QString DefaultFontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"DejaVu Sans", "Arial"})
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        return QStringLiteral("Arial");
    }();
    return family;
}

// The returned reference lets the caller chain settings onto the new cell. It holds only until the
// next cell is added, since the vector may then move its cells.
Cell &Band::Text(double x, double y, double w, double h, const QString &text)
{
    Cell c;
    c.rect = QRectF(x, y, w, h);
    c.text = text;
    cells.push_back(std::move(c));
    return cells.back();
}

Cell &Band::Picture(double x, double y, double w, double h, const QImage &image)
{
    Cell c;
    c.rect = QRectF(x, y, w, h);
    c.picture = image;
    cells.push_back(std::move(c));
    return cells.back();
}

QSizeF Page::SizeMm() const
{
    const QSizeF s = QPageSize(size).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

Report::Report() : m_functions(&report::Functions()) {}

// Only the address is kept, so the table must outlive the report; a repeated alias replaces the
// earlier table.
void Report::AddTable(const QString &alias, const DataTable &table)
{
    m_tables.insert(alias.toLower(), &table);
}

const DataTable *Report::Table(const QString &alias) const
{
    return m_tables.value(alias.toLower(), nullptr);
}

void Report::SetVariable(const QString &name, const Value &v)
{
    m_variables.insert(name.toLower(), v);
}

const Value *Report::Variable(const QString &name) const
{
    auto it = m_variables.constFind(name.toLower());
    return it == m_variables.cend() ? nullptr : &*it;
}

Value EvalContext::Field(const QString &tableName, const QString &field) const
{
    const DataTable *t = report ? report->Table(tableName) : nullptr;
    if (!t)
        throw Error(QStringLiteral("Tabelul %1 nu este legat de raport").arg(tableName));
    const int r = t == table ? row : 0;
    // An empty table, or the default row of -1, gives Null and not an error.
    if (r < 0 || r >= t->RowCount())
        return {};
    return t->Get(r, field);
}

} // namespace report
