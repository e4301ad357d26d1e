#pragma once

#include "platform/report/Value.h"

#include <QHash>
#include <QString>
#include <vector>

namespace report {

enum class FieldKind { Integer, Money, Date, Text, Boolean };

struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Text;
    int size = 0;   // declared width in characters for text; informative, never cuts a value
};

// An in-memory table that feeds a report: fields declared once, rows appended by
// the report's own code. Every field of a new row is Null.
class DataTable
{
public:
    DataTable &AddField(const QString &name, FieldKind kind, int size = 0);

    void Clear();                 // drops every row, keeps the fields
    int Append();                 // a new row, which Set then fills
    void Set(const QString &field, const Value &v);          // on the last appended row
    void Set(int row, int field, const Value &v);

    const Value &Get(int row, int field) const;
    const Value &Get(int row, const QString &field) const;

    int FieldIndex(const QString &name) const;   // -1 when absent; names ignore case
    int FieldCount() const { return int(m_fields.size()); }
    const FieldDef &Field(int i) const { return m_fields[size_t(i)]; }
    int RowCount() const { return int(m_rows.size()); }

private:
    int requireField(const QString &name) const;

    std::vector<FieldDef> m_fields;
    QHash<QString, int> m_index;   // lower-case name to position
    std::vector<std::vector<Value>> m_rows;
};

} // namespace report
