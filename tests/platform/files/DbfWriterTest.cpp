/*
 * Tests the DBF writer by making tables in a temporary folder and reading their bytes back with a
 * small parser of its own, so a mistake in the writer is not hidden by a matching one in a reader.
 * DbfFile::Read turns a table into header values, descriptors, raw record bytes and the end mark,
 * which the tests compare with the expected layout. Other tests cover the text of numbers and the
 * refusals, whose messages errorOf collects, and check that a refused record or table leaves
 * nothing behind.
 */
#include "platform/files/DbfWriter.h"
#include "platform/files/Error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace files;

namespace {

// A reader as small as the format: what another program would see in the file.
struct DbfFile
{
    quint8 version = 0, codePage = 0;
    QDate updated;
    quint32 count = 0;
    quint16 headerLength = 0, recordLength = 0;
    struct Field { QString name; char type; int length, decimals; };
    QList<Field> fields;
    QList<QList<QByteArray>> records; // raw field bytes, deletion flag left out
    QList<char> flags;
    bool endMark = false;
    qint64 size = 0;

    // Cuts the records by the lengths found in the file's own descriptors, so a descriptor that
    // disagrees with the data shows up as wrong field bytes. The open is checked with EXPECT_TRUE
    // because the ASSERT_ macros can only be used in a function returning void.
    static DbfFile Read(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        DbfFile d;
        d.size = b.size();
        const auto *u = reinterpret_cast<const uchar *>(b.constData());
        d.version = u[0];
        // The year is a single byte counted from 1900: 2024 is stored as 124.
        d.updated = QDate(1900 + u[1], u[2], u[3]);
        d.count = qFromLittleEndian<quint32>(u + 4);
        d.headerLength = qFromLittleEndian<quint16>(u + 8);
        d.recordLength = qFromLittleEndian<quint16>(u + 10);
        d.codePage = u[29];
        // Descriptors are 32 bytes each and the list ends with 0x0D where the next name would
        // start; with nine fields that byte is at 32 + 9 * 32 = 320.
        for (int off = 32; u[off] != 0x0D; off += 32) {
            // The name slot has 11 bytes. Stopping at the first zero or at the end of the slot
            // keeps the type byte that follows out of the name.
            const QByteArray name(b.constData() + off, qstrnlen(b.constData() + off, 11));
            d.fields.append({QString::fromLatin1(name), char(u[off + 11]), u[off + 16], u[off + 17]});
        }
        for (quint32 i = 0; i < d.count; ++i) {
            // Records have one fixed size and follow the header directly: with a 321-byte header
            // and 117-byte records, the second starts at 438. Its first byte is the deletion flag,
            // so the fields begin one byte later.
            int pos = d.headerLength + int(i) * d.recordLength;
            d.flags << b[pos++];
            QList<QByteArray> rec;
            for (const Field &fd : d.fields) {
                rec << b.mid(pos, fd.length);
                pos += fd.length;
            }
            d.records << rec;
        }
        // Looks only at the last byte of the file; the size checks in the tests are what prove
        // that nothing lies between the last record and the mark.
        d.endMark = !b.isEmpty() && b.back() == 0x1A;
        return d;
    }
};

// Append matches values to fields by position, and the expected descriptors and record indexes
// below follow this order too, so moving a field here means changing them as well.
const QList<DbfField> kPayments = {
    DbfField::Char("CODJUD", 2),    DbfField::Char("CODFISC", 10),     DbfField::Char("CNP", 13),
    DbfField::Char("CODAJUT", 3),   DbfField::Char("NUMEPREN", 60),    DbfField::Numeric("NRPERS", 2, 0),
    DbfField::Numeric("SUMA", 10, 2), DbfField::Date("DTPLATCRT"),     DbfField::Date("DATA_PREL"),
};

// Text fields are left aligned and filled with spaces; s must not be longer than n.
QByteArray pad(const QByteArray &s, int n) { return s + QByteArray(n - s.size(), ' '); }

// Returns the message of the files::Error that the call throws. An exception of another type
// passes through and fails the test; no exception at all is recorded as a failure, and the empty
// result then fails the caller's check of the message too.
template <class F>
QString errorOf(F &&call)
{
    try {
        call();
    } catch (const Error &e) {
        return e.Message();
    }
    ADD_FAILURE() << "no files::Error";
    return {};
}

} // namespace

TEST(DbfWriter, HeaderDescriptorsRecordsAndEndMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("0112345678_31_03_2024.dbf");
    {
        DbfWriter w(path, kPayments);
        // FromRaw counts ten-thousandths, so 1234550 is 123.4550. The two dates are given as
        // different types, QDate and TDateTime, and must come out as the same eight digits.
        w.Append({QString("CJ"), QString("12345678"), QString("1850101123456"), QString("101"),
                  QString::fromUtf8("Popescu Ștefan Țurcanu"), qint64(4), Currency::FromRaw(1234550),
                  QDate(2024, 3, 31), TDateTime::EncodeDate(2024, 3, 31)});
        // The ways of leaving a field empty: a null text, no value at all, and a date of day 0.
        // The amount is -0.0050, which must round away from zero to -0.01.
        w.Append({QString(), QString(), QString(), QString("005"), QString("Ion"), qint64(1),
                  Currency::FromRaw(-50), std::monostate(), TDateTime()});
        EXPECT_EQ(w.RecordCount(), 2u);
    }
    const DbfFile d = DbfFile::Read(path);
    EXPECT_EQ(d.version, 0x03);
    EXPECT_EQ(d.codePage, 0xC8);
    EXPECT_EQ(d.updated, QDate::currentDate());
    EXPECT_EQ(d.count, 2u);
    EXPECT_EQ(d.headerLength, 32 + 9 * 32 + 1);
    EXPECT_EQ(d.recordLength, 1 + 2 + 10 + 13 + 3 + 60 + 2 + 10 + 8 + 8);
    // In numbers: a header of 321 bytes, two records of 117 and the end mark make 556.
    EXPECT_EQ(d.size, d.headerLength + 2 * d.recordLength + 1);
    EXPECT_TRUE(d.endMark);

    ASSERT_EQ(d.fields.size(), 9);
    const struct { const char *name; char type; int length, decimals; } expected[] = {
        {"CODJUD", 'C', 2, 0},   {"CODFISC", 'C', 10, 0}, {"CNP", 'C', 13, 0},
        {"CODAJUT", 'C', 3, 0},  {"NUMEPREN", 'C', 60, 0}, {"NRPERS", 'N', 2, 0},
        {"SUMA", 'N', 10, 2},    {"DTPLATCRT", 'D', 8, 0}, {"DATA_PREL", 'D', 8, 0},
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(d.fields[i].name, expected[i].name);
        EXPECT_EQ(d.fields[i].type, expected[i].type);
        EXPECT_EQ(d.fields[i].length, expected[i].length);
        EXPECT_EQ(d.fields[i].decimals, expected[i].decimals);
    }

    EXPECT_EQ(d.flags, (QList<char>{' ', ' '}));
    const QList<QByteArray> first = d.records[0];
    EXPECT_EQ(first[0], "CJ");
    EXPECT_EQ(first[1], "12345678  ");
    EXPECT_EQ(first[2], "1850101123456");
    // ș and ț written as the cedilla letters of code page 1250
    EXPECT_EQ(first[4], pad("Popescu \xAAtefan \xDEurcanu", 60));
    EXPECT_EQ(first[5], " 4");
    EXPECT_EQ(first[6], "    123.46"); // 123.4550 rounded half away from zero
    EXPECT_EQ(first[7], "20240331");
    EXPECT_EQ(first[8], "20240331");

    const QList<QByteArray> second = d.records[1];
    EXPECT_EQ(second[0], "  ");
    EXPECT_EQ(second[6], "     -0.01");
    EXPECT_EQ(second[7], "        ");
    EXPECT_EQ(second[8], "        "); // day 0 is the empty date
}

TEST(DbfWriter, EveryAppendLeavesAWholeTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    DbfWriter w(path, {DbfField::Char("A", 3), DbfField::Logical("OK")});
    // Read while the writer is still open and before any record: the constructor alone must leave
    // a valid empty table, here 97 bytes of header and the end mark.
    DbfFile d = DbfFile::Read(path);
    EXPECT_EQ(d.count, 0u);
    EXPECT_TRUE(d.endMark);
    EXPECT_EQ(d.size, d.headerLength + 1);

    w.Append({QString("x"), true});
    w.Append({QString("yz"), false});
    w.Append({QString("w"), std::monostate()});
    d = DbfFile::Read(path); // still open: a run that fails now leaves this
    EXPECT_EQ(d.count, 3u);
    EXPECT_EQ(d.size, d.headerLength + 3 * d.recordLength + 1);
    EXPECT_TRUE(d.endMark);
    EXPECT_EQ(d.records[1], (QList<QByteArray>{"yz ", "F"}));
    // A logical field without a value is written as a question mark, not as a space like the other
    // empty fields.
    EXPECT_EQ(d.records[2][1], "?");
}

// Rounding works on the raw integer, half away from zero. 1234549 is 123.4549 and goes down to
// 123.45, while 1234550 goes up to 123.46; -49 is -0.0049 and becomes "0.00" without a minus sign.
// Asking for more than four decimals only appends zeros.
TEST(DbfWriter, NumberTextIsExact)
{
    const struct { qint64 raw; int decimals; const char *text; } currency[] = {
        {1234550, 2, "123.46"},  {1234549, 2, "123.45"},  {-1234550, 2, "-123.46"},
        {-49, 2, "0.00"},        {-50, 2, "-0.01"},       {5000, 0, "1"},
        {4999, 0, "0"},          {12345678, 4, "1234.5678"}, {12345678, 6, "1234.567800"},
        {99999999999999999, 2, "10000000000000.00"},    // beyond what a double holds exactly
        {99999999999999949, 2, "9999999999999.99"},
    };
    for (const auto &c : currency)
        EXPECT_EQ(DbfWriter::NumberText(Currency::FromRaw(c.raw), c.decimals), QByteArray(c.text)) << c.raw;

    EXPECT_EQ(DbfWriter::NumberText(qint64(7), 0), "7");
    EXPECT_EQ(DbfWriter::NumberText(qint64(-7), 2), "-7.00");
    // The smallest qint64 has no positive counterpart in the same type, so its text cannot be made
    // by negating the value first.
    EXPECT_EQ(DbfWriter::NumberText(std::numeric_limits<qint64>::min(), 0), "-9223372036854775808");
}

// Several cases have a valid first value and fail at a later field, so a record must be checked
// whole before any of it reaches the file. 1000 lei needs the seven characters "1000.00" and the
// field has six.
TEST(DbfWriter, RefusesWhatCannotBeWrittenAndWritesNothingOfIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.dbf");
    DbfWriter w(path, {DbfField::Char("NUME", 5), DbfField::Numeric("SUMA", 6, 2), DbfField::Date("ZI")});
    const struct { const char *name; QList<DbfValue> values; const char *message; } cases[] = {
        {"text too long", {QString("abcdef"), std::monostate(), std::monostate()}, "depaseste cele 5 caractere"},
        {"not in 1250", {QString::fromUtf8("\xE4\xB8\xAD"), std::monostate(), std::monostate()}, "nu pot fi scrise"},
        {"number too wide", {QString(), Currency::FromLei(1000), std::monostate()}, "nu incape in campul SUMA"},
        {"kind", {QString(), QString("5"), std::monostate()}, "nu poate primi o valoare de tip text"},
        {"date kind", {QString(), std::monostate(), qint64(3)}, "nu poate primi o valoare de tip numar"},
        {"count", {QString()}, "are 1 valori"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(errorOf([&] { w.Append(c.values); }).contains(c.message)) << c.name;
    // The five letters take ten bytes in UTF-8 but five in code page 1250, so the width is
    // measured after encoding. 999.9949 rounds down to 999.99 and just fits; rounded up it would
    // need seven characters.
    w.Append({QString::fromUtf8("ăîâșț"), Currency::FromRaw(9999949), std::monostate()});
    const DbfFile d = DbfFile::Read(path);
    // One record, although six Append calls failed before it: the writer stays usable after a
    // refusal and counts only what it wrote.
    EXPECT_EQ(d.count, 1u);
    EXPECT_EQ(d.records[0][0], "\xE3\xEE\xE2\xBA\xFE");
    EXPECT_EQ(d.records[0][1], "999.99");
}

// Field names are compared without regard to case, so "A" and "a" clash. Numeric 3 with 2 decimals
// is refused because the point and the decimals leave no room for a digit before them.
TEST(DbfWriter, RefusesBadDefinitionsAndAnExistingTable)
{
    QTemporaryDir dir;
    const struct { const char *name; QList<DbfField> fields; const char *message; } cases[] = {
        {"no fields", {}, "cel putin un camp"},
        {"long name", {DbfField::Char("NUMEFOARTELUNG", 5)}, "nu este valid"},
        {"digit first", {DbfField::Char("1A", 5)}, "nu este valid"},
        {"char 255", {DbfField::Char("A", 255)}, "nu este valida"},
        {"decimals", {DbfField::Numeric("N", 3, 2)}, "nu este valida"},
        {"type", {DbfField{"M", 'M', 10, 0}}, "nu este suportat"},
        {"twice", {DbfField::Char("A", 1), DbfField::Char("a", 1)}, "de doua ori"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(errorOf([&] { DbfWriter(dir.filePath("x.dbf"), c.fields); }).contains(c.message)) << c.name;
        // The definition must be checked before the file is created; otherwise a leftover x.dbf
        // would make the next case fail with the message about an existing table.
        EXPECT_FALSE(QFile::exists(dir.filePath("x.dbf"))) << c.name;
    }

    const QString path = dir.filePath("same_day.dbf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier export");
    }
    EXPECT_TRUE(errorOf([&] { DbfWriter(path, kPayments); }).contains("exista deja"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier export");

    EXPECT_TRUE(errorOf([&] { DbfWriter(dir.filePath("no/such/folder/t.dbf"), kPayments); }).startsWith("Nu pot crea tabelul"));
}
