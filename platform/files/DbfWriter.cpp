/*
 * Creates a dBASE table and appends records to it, leaving the file complete after each finished
 * step. The constructor checks the field layout, fixes the header and record lengths and writes a
 * header that counts no records. Append then encodes a row into a fixed-width record, writes it
 * after the last one and updates the header. A row is encoded in full before the first write, so a
 * refused row leaves the file as it was.
 */
#include "DbfWriter.h"

#include "core/util/Cp1250.h"
#include "Error.h"

#include <QDir>
#include <QtEndian>

namespace files {

namespace {

// A name has at most 10 characters because its descriptor keeps 11 bytes for it and the last must
// stay zero. The lengths accepted here also fit the descriptor's single length byte.
void validate(const DbfField &f)
{
    static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
    bool nameOk = !f.Name.isEmpty() && f.Name.size() <= 10 && f.Name[0].isLetter();
    for (QChar c : f.Name)
        nameOk = nameOk && allowed.contains(c);
    if (!nameOk)
        throw Error(QStringLiteral("Numele de camp \"%1\" nu este valid pentru un tabel dBASE.").arg(f.Name));
    bool sizeOk = false;
    switch (f.Type) {
    case 'C': sizeOk = f.Length >= 1 && f.Length <= 254 && f.Decimals == 0; break;
    // The decimals must leave room for the point and one digit before it: N 5,2 can hold 99.99,
    // while N 3,2 is refused because 2 > 3 - 2.
    case 'N': sizeOk = f.Length >= 1 && f.Length <= 20 && f.Decimals >= 0 && (f.Decimals == 0 || f.Decimals <= f.Length - 2); break;
    case 'D': sizeOk = f.Length == 8 && f.Decimals == 0; break;
    case 'L': sizeOk = f.Length == 1 && f.Decimals == 0; break;
    default:
        throw Error(QStringLiteral("Tipul de camp '%1' al campului %2 nu este suportat.").arg(QChar(f.Type)).arg(f.Name));
    }
    if (!sizeOk)
        throw Error(QStringLiteral("Dimensiunea campului %1 (%2 %3,%4) nu este valida.")
                        .arg(f.Name).arg(QChar(f.Type)).arg(f.Length).arg(f.Decimals));
}

QByteArray withDecimals(QByteArray digits, bool negative, int decimals)
{
    // digits: the absolute value scaled by 10^decimals
    if (decimals > 0) {
        // Zeros are added until one digit stands before the point: "5" with 2 decimals becomes
        // "005", then "0.05".
        if (digits.size() <= decimals)
            digits = QByteArray(decimals + 1 - digits.size(), '0') + digits;
        digits.insert(digits.size() - decimals, '.');
    }
    return negative ? '-' + digits : digits;
}

QByteArray unsignedDigits(qint64 v)
{
    // the absolute value without overflow at the minimum
    return QByteArray::number(quint64(v < 0 ? -(v + 1) : v) + (v < 0 ? 1 : 0));
}

// Fills bytes 1 to 3 with the date of the last update, the year counted from 1900, so 2024 is
// stored as 124. The array must already hold at least 4 bytes.
void putDate(QByteArray &header, QDate d)
{
    header[1] = char(d.year() - 1900);
    header[2] = char(d.month());
    header[3] = char(d.day());
}

QString typeName(const DbfValue &v)
{
    // The cases follow the order of the alternatives in DbfValue and must change with it.
    switch (v.index()) {
    case 1: return QStringLiteral("text");
    case 2: return QStringLiteral("suma");
    case 3: return QStringLiteral("numar");
    case 4:
    case 5: return QStringLiteral("data");
    case 6: return QStringLiteral("logic");
    default: return QStringLiteral("gol");
    }
}

} // namespace

QByteArray DbfWriter::NumberText(Currency value, int decimals)
{
    const qint64 raw = value.Raw();
    // The raw value counts ten-thousandths, so four or more decimals need only zeros appended,
    // with no rounding.
    if (decimals >= 4) {
        const QByteArray digits = unsignedDigits(raw) + QByteArray(decimals - 4, '0');
        return withDecimals(digits, raw < 0, decimals);
    }
    // For 12.3456 at 2 decimals, raw is 123456 and factor 100, giving q = 1234 and r = 56; as 56 *
    // 2 >= 100, q becomes 1235 and the text "12.35".
    qint64 factor = 1;
    for (int i = decimals; i < 4; ++i)
        factor *= 10;
    qint64 q = raw / factor;
    const qint64 r = raw % factor;
    if ((r < 0 ? -r : r) * 2 >= factor)
        q += raw < 0 ? -1 : 1;
    // The sign is taken from the rounded q, so -0.0040 at 2 decimals gives "0.00" without a minus.
    return withDecimals(unsignedDigits(q), q < 0, decimals);
}

QByteArray DbfWriter::NumberText(qint64 value, int decimals)
{
    return withDecimals(unsignedDigits(value) + QByteArray(decimals, '0'), value < 0, decimals);
}

// The layout is checked before the file is opened, so a refused layout creates no file.
DbfWriter::DbfWriter(const QString &path, const QList<DbfField> &fields) : m_path(path), m_fields(fields)
{
    if (fields.isEmpty())
        throw Error(QStringLiteral("Un tabel dBASE are nevoie de cel putin un camp."));
    // The 1 is the deletion mark in front of each record's fields.
    int recordLength = 1;
    for (const DbfField &f : fields) {
        validate(f);
        // Case is ignored because the header stores the names in upper case.
        for (const DbfField &g : fields)
            if (&g != &f && g.Name.compare(f.Name, Qt::CaseInsensitive) == 0)
                throw Error(QStringLiteral("Campul %1 apare de doua ori in tabel.").arg(f.Name));
        recordLength += f.Length;
    }
    if (recordLength > 4000 || fields.size() > 255)
        throw Error(QStringLiteral("Tabelul dBASE are prea multe campuri."));
    // Both lengths fit 16 bits after the check above: a record has at most 4000 bytes and the
    // header at most 32 + 32 * 255 + 1 = 8193.
    m_recordLength = quint16(recordLength);
    m_headerLength = quint16(32 + 32 * fields.size() + 1);

    m_file.setFileName(path);
    if (m_file.exists())
        throw Error(QStringLiteral("Tabelul \"%1\" exista deja.").arg(QDir::toNativeSeparators(path)));
    // NewOnly makes the open itself fail if the file has appeared since the check above.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        throw Error(QStringLiteral("Nu pot crea tabelul \"%1\": %2").arg(QDir::toNativeSeparators(path), m_file.errorString()));

    QByteArray header(m_headerLength, '\0');
    header[0] = char(Version);
    putDate(header, QDate::currentDate());
    qToLittleEndian<quint32>(0, header.data() + 4);
    qToLittleEndian<quint16>(m_headerLength, header.data() + 8);
    qToLittleEndian<quint16>(m_recordLength, header.data() + 10);
    header[29] = char(CodePageCp1250);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        char *d = header.data() + 32 + 32 * i;
        const QByteArray name = fields[i].Name.toUpper().toLatin1();
        std::copy(name.begin(), name.end(), d);
        d[11] = fields[i].Type;
        d[16] = char(fields[i].Length);
        d[17] = char(fields[i].Decimals);
    }
    // 0x0D ends the field descriptors; the end mark written after it makes even a table without
    // records complete.
    header[m_headerLength - 1] = 0x0D;
    writeAt(0, header + char(0x1A));
}

DbfWriter::~DbfWriter()
{
    m_file.close();
}

void DbfWriter::Close()
{
    m_file.close();
}

// The flush moves the bytes out of QFile's buffer before returning. A closed file fails the first
// test, so Append after Close throws.
void DbfWriter::writeAt(qint64 offset, const QByteArray &bytes)
{
    if (!m_file.isOpen() || !m_file.seek(offset) || m_file.write(bytes) != bytes.size() || !m_file.flush())
        throw Error(QStringLiteral("Nu pot scrie in tabelul \"%1\": %2")
                        .arg(QDir::toNativeSeparators(m_path), m_file.errorString()));
}

QByteArray DbfWriter::encodeRecord(const QList<DbfValue> &values) const
{
    if (values.size() != m_fields.size())
        throw Error(QStringLiteral("Inregistrarea are %1 valori, tabelul are %2 campuri.").arg(values.size()).arg(m_fields.size()));
    QByteArray record(1, ' '); // not deleted
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const DbfField &f = m_fields[i];
        const DbfValue &v = values[i];
        const auto wrongKind = [&] {
            return Error(QStringLiteral("Campul %1 (%2) nu poate primi o valoare de tip %3.")
                             .arg(f.Name).arg(QChar(f.Type)).arg(typeName(v)));
        };
        QByteArray cell;
        // An empty value still fills the whole width, since fields have no separators and are
        // found by position alone.
        if (std::holds_alternative<std::monostate>(v)) {
            cell = QByteArray(f.Length, f.Type == 'L' ? '?' : ' ');
        } else if (f.Type == 'C') {
            const QString *text = std::get_if<QString>(&v);
            if (!text)
                throw wrongKind();
            const std::optional<QByteArray> bytes = cp1250::Codifica(*text);
            if (!bytes)
                throw Error(QStringLiteral("Textul \"%1\" al campului %2 contine caractere care nu pot fi scrise in tabel.")
                                .arg(*text, f.Name));
            if (bytes->size() > f.Length)
                throw Error(QStringLiteral("Textul \"%1\" depaseste cele %2 caractere ale campului %3.")
                                .arg(*text).arg(f.Length).arg(f.Name));
            cell = *bytes + QByteArray(f.Length - bytes->size(), ' ');
        } else if (f.Type == 'N') {
            QByteArray text;
            if (const Currency *c = std::get_if<Currency>(&v))
                text = NumberText(*c, f.Decimals);
            else if (const qint64 *n = std::get_if<qint64>(&v))
                text = NumberText(*n, f.Decimals);
            else
                throw wrongKind();
            // The width includes the sign and the point: -100.00 takes 7 places and is refused in
            // N 6,2.
            if (text.size() > f.Length)
                throw Error(QStringLiteral("Valoarea %1 nu incape in campul %2 (N %3,%4).")
                                .arg(QString::fromLatin1(text), f.Name).arg(f.Length).arg(f.Decimals));
            cell = QByteArray(f.Length - text.size(), ' ') + text;
        } else if (f.Type == 'D') {
            QDate d;
            if (const QDate *q = std::get_if<QDate>(&v))
                d = *q;
            else if (const TDateTime *t = std::get_if<TDateTime>(&v))
                d = t->IsZero() ? QDate() : t->ToDate(); // day 0 is the empty date
            else
                throw wrongKind();
            // Only years of up to four digits fit the 8 bytes of yyyyMMdd. An invalid date passes
            // this test and is written as blanks.
            if (d.isValid() && (d.year() < 1 || d.year() > 9999))
                throw Error(QStringLiteral("Data din campul %1 nu poate fi scrisa.").arg(f.Name));
            cell = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray(8, ' ');
        } else {
            const bool *b = std::get_if<bool>(&v);
            if (!b)
                throw wrongKind();
            cell = *b ? "T" : "F";
        }
        record += cell;
    }
    return record;
}

void DbfWriter::Append(const QList<DbfValue> &values)
{
    const QByteArray record = encodeRecord(values);
    // The record overwrites the previous end mark and brings a new one. With a 97-byte header and
    // 19-byte records, the third record (m_count = 2) starts at 97 + 2 * 19 = 135. The cast keeps
    // the product from wrapping at 32 bits.
    writeAt(m_headerLength + qint64(m_count) * m_recordLength, record + char(0x1A));
    // The header is updated after the record, so its count does not run ahead of the bytes
    // written.
    ++m_count;
    QByteArray stamp(8, '\0');
    putDate(stamp, QDate::currentDate());
    qToLittleEndian<quint32>(m_count, stamp.data() + 4);
    writeAt(1, stamp.mid(1, 7));
}

} // namespace files
