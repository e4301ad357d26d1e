/*
 * Builds a small .xls workbook byte by byte in memory, writes it to a temporary folder and checks
 * what CitesteFoaie reads from it. MiniXls works from the inside out: cell values become records,
 * records become sheet streams, the workbook globals are put before them with the offset of each
 * sheet, and compoundFile wraps the whole stream in the container format. The test then checks
 * names, texts, cell types and the raw date value.
 */
#include "platform/files/Error.h"
#include "platform/files/Foaie.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

using namespace files;

namespace {

// Just enough of a BIFF8 workbook in a compound file to read its first sheet back:
// shared strings, RK and NUMBER cells, a date format, two sheets.
class MiniXls
{
public:
    // Rows and columns in the records count from 0 while Foaie counts from 1, so the date written
    // at row 1, column 2 is read back as cell (2, 3). Its format index 1 selects xf1, which makes
    // the number 45356 a date.
    static QByteArray Build()
    {
        QByteArray sst = u32(3) + u32(3) + xlString(u"Nr") + xlString(u"CNP") + xlString(u"Ştefan");
        QByteArray xf0 = u16(0) + u16(0) + QByteArray(16, '\0');
        QByteArray xf1 = u16(0) + u16(14) + QByteArray(16, '\0'); // built-in d/m/yyyy

        QByteArray sheet1 = record(0x0809, bof(0x0010))
                            + record(0x0200, u32(0) + u32(2) + u16(0) + u16(4) + u16(0))
                            + record(0x00FD, u16(0) + u16(0) + u16(0) + u32(0))
                            + record(0x00FD, u16(0) + u16(1) + u16(0) + u32(1))
                            + record(0x027E, u16(1) + u16(0) + u16(0) + u32((1u << 2) | 2u)) // RK integer 1
                            + record(0x0203, u16(1) + u16(1) + u16(0) + f64(1850101123456.0))
                            + record(0x0203, u16(1) + u16(2) + u16(1) + f64(45356.0))
                            + record(0x00FD, u16(1) + u16(3) + u16(0) + u32(2))
                            + record(0x000A, {});
        QByteArray sheet2 = record(0x0809, bof(0x0010))
                            + record(0x0200, u32(0) + u32(1) + u16(0) + u16(1) + u16(0))
                            + record(0x0203, u16(0) + u16(0) + u16(0) + f64(99))
                            + record(0x000A, {});

        // The sheet offsets stand inside the globals, whose own length decides them. Offsets have
        // a fixed width, so a first call with zeros gives the right size and a second one fills in
        // the real values.
        const auto globals = [&](quint32 off1, quint32 off2, int padding) {
            QByteArray g = record(0x0809, bof(0x0005)) + record(0x0042, u16(1200)) + record(0x0022, u16(0));
            for (int i = 0; i < padding; ++i)
                g += record(0x005C, QByteArray(112, ' ')); // WRITEACCESS: filler to pass the mini-stream limit
            g += record(0x00E0, xf0) + record(0x00E0, xf1);
            g += record(0x0085, u32(off1) + u8(0) + u8(0) + shortString("Anexa 2"));
            g += record(0x0085, u32(off2) + u8(0) + u8(0) + shortString("Alta"));
            g += record(0x00FC, sst) + record(0x000A, {});
            return g;
        };
        // Each filler record takes 4 + 112 bytes, so 40 of them add 4640 and lift the stream above
        // the 4096 limit set in the container header. A shorter stream would have to live in a
        // mini stream, which compoundFile does not make.
        const int padding = 40;
        const qsizetype globalsSize = globals(0, 0, padding).size();
        QByteArray stream = globals(quint32(globalsSize), quint32(globalsSize + sheet1.size()), padding) + sheet1 + sheet2;
        return compoundFile(stream);
    }

private:
    static QByteArray u8(quint8 v) { return QByteArray(1, char(v)); }
    static QByteArray u16(quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; }
    static QByteArray u32(quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; }
    static QByteArray f64(double v) { QByteArray b(8, '\0'); std::memcpy(b.data(), &v, 8); return b; }
    // The length counts the data alone, without the four bytes of type and length before it.
    static QByteArray record(quint16 type, const QByteArray &data) { return u16(type) + u16(quint16(data.size())) + data; }
    static QByteArray bof(quint16 kind) { return u16(0x0600) + u16(kind) + u16(0x0DBB) + u16(0x07CC) + u32(0) + u32(0x0206); }
    // The length is in UTF-16 units, not bytes, and the flag 1 announces two bytes per character,
    // which lets "Ş" through.
    static QByteArray xlString(const char16_t *s)
    {
        const QString t = QString::fromUtf16(s);
        QByteArray b = u16(quint16(t.size())) + u8(1);
        for (QChar c : t)
            b += u16(c.unicode());
        return b;
    }
    // The flag 0 announces one byte per character, so this serves plain ASCII sheet names only.
    static QByteArray shortString(const char *s) { return u8(quint8(std::strlen(s))) + u8(0) + QByteArray(s); }

    // Sector 0 holds the allocation table, sector 1 the directory, and the stream starts at sector
    // 2; the header itself is not numbered. The single table sector has 128 entries, two of them
    // taken, so the stream may fill at most 126 sectors, or 64512 bytes.
    static QByteArray compoundFile(QByteArray stream)
    {
        const quint32 end = 0xFFFFFFFE, free = 0xFFFFFFFF, fatSect = 0xFFFFFFFD;
        const int streamSize = int(stream.size());
        // The outer remainder keeps a stream that already ends on a sector boundary from getting a
        // whole extra sector.
        stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
        const int streamSectors = int(stream.size() / 512);

        QByteArray header = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0') + u16(0x003E) + u16(0x0003)
                            + u16(0xFFFE) + u16(9) + u16(6) + QByteArray(6, '\0') + u32(0) + u32(1) + u32(1) + u32(0)
                            + u32(4096) + u32(end) + u32(0) + u32(end) + u32(0) + u32(0);
        for (int i = 1; i < 109; ++i)
            header += u32(free);

        QByteArray fat = u32(fatSect) + u32(end);
        // Stream sector i is file sector 2 + i, so its entry points to 3 + i; the last one closes
        // the chain.
        for (int i = 0; i < streamSectors; ++i)
            fat += u32(i + 1 < streamSectors ? quint32(3 + i) : end);
        fat.append(QByteArray(512 - fat.size(), '\xFF'));

        // An entry is exactly 128 bytes. The name length is in bytes and includes the closing
        // zero: "Workbook" gives 18.
        const auto entry = [&](const char16_t *name, quint8 type, quint32 child, quint32 start, quint32 size) {
            QByteArray e;
            const QString n = QString::fromUtf16(name);
            for (QChar c : n)
                e += u16(c.unicode());
            e.append(QByteArray(64 - e.size(), '\0'));
            e += u16(quint16((n.size() + 1) * 2)) + u8(type) + u8(1) + u32(free) + u32(free) + u32(child);
            e.append(QByteArray(16 + 4 + 8 + 8, '\0'));
            e += u32(start) + u32(size) + u32(0);
            return e;
        };
        // The root's child 1 is the index of the Workbook entry, so the order matters. The size is
        // the one before padding.
        QByteArray dir = entry(u"Root Entry", 5, 1, end, 0) + entry(u"Workbook", 2, free, 2, quint32(streamSize));
        QByteArray unused = entry(u"", 0, free, 0, 0);
        while (dir.size() < 512)
            dir += unused;
        return header + fat + dir + stream;
    }
};

} // namespace

TEST(CitesteFoaieXls, FirstSheetCellsAsTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anexa2.xls");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(MiniXls::Build());
    }
    const Foaie f = CitesteFoaie(path);
    EXPECT_EQ(f.Nume, "Anexa 2");
    EXPECT_EQ(f.NrRanduri(), 2);
    EXPECT_EQ(f.NrColoane(), 4);
    // Columns 3 and 4 have data but no heading, so they are named after their position.
    EXPECT_EQ(f.NumeColoane(), (QStringList{"Nr", "CNP", "F3", "F4"}));
    EXPECT_EQ(f.Rand(2), (QStringList{"1", "1850101123456", "05.03.2024", QString::fromUtf8("Ştefan")}));
    EXPECT_EQ(f.CelulaLa(2, 1).Tip, TipCelula::Numar);
    EXPECT_EQ(f.CelulaLa(2, 3).Tip, TipCelula::Data);
    EXPECT_DOUBLE_EQ(f.CelulaLa(2, 3).Valoare, 45356);
    EXPECT_EQ(f.CelulaLa(1, 3).Tip, TipCelula::Gol);
}
