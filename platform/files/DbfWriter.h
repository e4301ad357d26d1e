#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <variant>

namespace files {

struct DbfField
{
    QString Name;      // up to 10 ASCII letters, digits or '_', starting with a letter
    char Type = 'C';   // 'C' text, 'N' number, 'D' date, 'L' logical
    int Length = 1;
    int Decimals = 0;

    static DbfField Char(const QString &name, int length) { return {name, 'C', length, 0}; }
    static DbfField Numeric(const QString &name, int length, int decimals = 0) { return {name, 'N', length, decimals}; }
    static DbfField Date(const QString &name) { return {name, 'D', 8, 0}; }
    static DbfField Logical(const QString &name) { return {name, 'L', 1, 0}; }
};

// monostate writes the empty value of the field's type (blanks, "?" for logical)
using DbfValue = std::variant<std::monostate, QString, Currency, qint64, QDate, TDateTime, bool>;

// Writes a dBASE IV table (no memo) in the Windows-1250 code page. Every appended
// record is on disk with the header's count and the end mark at once, so a table left
// by a run that fails later is whole up to its last record.
class DbfWriter
{
public:
    static constexpr quint8 Version = 0x03;
    static constexpr quint8 CodePageCp1250 = 0xC8;

    // Creates path; an existing file is refused and left untouched.
    DbfWriter(const QString &path, const QList<DbfField> &fields);
    ~DbfWriter();
    DbfWriter(const DbfWriter &) = delete;
    DbfWriter &operator=(const DbfWriter &) = delete;

    // One value per field, in field order. Text longer than its field, a number that does
    // not fit, or a value of the wrong kind is refused before anything is written.
    void Append(const QList<DbfValue> &values);
    quint32 RecordCount() const { return m_count; }
    void Close();

    // The text of a number as it stands in an N field: rounded half away from zero
    // to `decimals`, never through a floating-point value.
    static QByteArray NumberText(Currency value, int decimals);
    static QByteArray NumberText(qint64 value, int decimals);

private:
    QByteArray encodeRecord(const QList<DbfValue> &values) const;
    void writeAt(qint64 offset, const QByteArray &bytes);

    QString m_path;
    QList<DbfField> m_fields;
    QFile m_file;
    quint16 m_headerLength = 0;
    quint16 m_recordLength = 0;
    quint32 m_count = 0;
};

} // namespace files
