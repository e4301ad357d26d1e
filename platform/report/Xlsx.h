#pragma once

#include "platform/report/DataTable.h"

#include <vector>

namespace report {

struct XlsxColumn
{
    QString field;
    QString caption;   // empty: the field's name
};

// Writes a table's rows as a workbook of one sheet: a bold first row of captions,
// then one row per table row. Numbers and amounts stay numbers (amounts exact to
// the four decimals held, shown with two), dates are dates, Null cells are left out.
// Without columns every field is written in its order. An existing file is replaced.
void WriteXlsx(const DataTable &table, const QString &path, const QString &sheetName = QStringLiteral("Sheet1"),
               const std::vector<XlsxColumn> &columns = {});

} // namespace report
