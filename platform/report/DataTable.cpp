/*
 * Keeps report rows in memory as typed cells, one vector of values per row in field order. Fields
 * are declared first, then each Append adds a row that Set fills and Get reads back. Names pass
 * through a lower-case index, and an unknown name or a value of the wrong type throws
 * report::Error.
 */
#include "platform/report/DataTable.h"
#include "platform/report/Error.h"

namespace report {

namespace {

bool fits(FieldKind kind, Value::Kind v)
{
    switch (kind) {
    case FieldKind::Integer: return v == Value::Kind::Integer;
    case FieldKind::Money: return v == Value::Kind::Money || v == Value::Kind::Integer;
    case FieldKind::Date: return v == Value::Kind::Date;
    case FieldKind::Text: return v == Value::Kind::Text;
    case FieldKind::Boolean: return v == Value::Kind::Boolean;
    }
    return false;
}

} // namespace

DataTable &DataTable::AddField(const QString &name, FieldKind kind, int size)
{
    const QString key = name.toLower();
    if (m_index.contains(key))
        throw Error(QStringLiteral("Campul %1 este declarat de doua ori").arg(name));
    // Rows get their width in Append, so a field added later would have no cell in the existing
    // ones.
    if (!m_rows.empty())
        throw Error(QStringLiteral("Campul %1 nu poate fi adaugat unui tabel cu inregistrari").arg(name));
    m_index.insert(key, int(m_fields.size()));
    m_fields.push_back({name, kind, size});
    return *this;
}

void DataTable::Clear()
{
    m_rows.clear();
}

int DataTable::Append()
{
    m_rows.emplace_back(m_fields.size());
    return int(m_rows.size()) - 1;
}

void DataTable::Set(const QString &field, const Value &v)
{
    if (m_rows.empty())
        throw Error(QStringLiteral("Nu exista o inregistrare curenta pentru campul %1").arg(field));
    Set(int(m_rows.size()) - 1, requireField(field), v);
}

void DataTable::Set(int row, int field, const Value &v)
{
    // at throws std::out_of_range for a bad index, which also covers the unchecked [] below, since
    // each row is as wide as the field list.
    const FieldDef &def = m_fields.at(size_t(field));
    if (!v.IsNull() && !fits(def.kind, v.GetKind()))
        throw Error(QStringLiteral("Valoare de alt tip pentru campul %1").arg(def.name));
    // money fields keep one kind so that sums and texts treat every row alike
    m_rows.at(size_t(row))[size_t(field)] =
        def.kind == FieldKind::Money && !v.IsNull() ? Value(v.ToCurrency()) : v;
}

// Returns a reference into the table: Clear ends it, and a later Set on the same cell changes it.
const Value &DataTable::Get(int row, int field) const
{
    return m_rows.at(size_t(row)).at(size_t(field));
}

const Value &DataTable::Get(int row, const QString &field) const
{
    return Get(row, requireField(field));
}

int DataTable::FieldIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

int DataTable::requireField(const QString &name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Campul %1 nu exista").arg(name));
    return i;
}

} // namespace report
