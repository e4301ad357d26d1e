/*
 * Builds .xlsx packages from XML texts with libzip and checks how CitesteFoaie reads them.
 * fullWorkbook puts together a complete package whose parts reach each other through relationship
 * ids, and makeZip writes it to a temporary folder. One group of tests compares cell types and
 * texts, another damages a single part of the package and expects the matching message, and the
 * last one checks the conversion of serials and numbers to text without a file.
 */
#include "platform/files/Error.h"
#include "platform/files/Foaie.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace files;

namespace {

using Parts = QList<std::pair<const char *, QByteArray>>;

// The ASSERT_ macros leave only this function, so after a failure here the calling test goes on
// and fails again when it reads the file.
void makeZip(const QString &path, const Parts &parts)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto &[name, data] : parts) {
        zip_source_t *s = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        ASSERT_GE(zip_file_add(z, name, s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0); // reads the buffers now, while `parts` still holds them
}

const QByteArray kRootRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// The second sheet file is listed first in the workbook: the reader must follow the workbook's order.
QByteArray workbook(bool date1904 = false)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)")
           + (date1904 ? R"(<workbookPr date1904="1"/>)" : "") + R"(
<sheets><sheet name="Anexa 2" sheetId="1" r:id="rId7"/><sheet name="Alta" sheetId="2" r:id="rId1"/></sheets>
</workbook>)";
}

// The targets come in both permitted forms: rId7 has an absolute path from the package root, the
// others are relative to the folder of the workbook. The first sheet is reached only if the
// absolute one is resolved.
const QByteArray kWorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";

// Cells refer to these by position from 0, so 2 is the last valid index.
const QByteArray kSharedStrings =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>Nr</t></si>
<si><t>CNP</t></si>
<si><r><t>Pop</t></r><r><rPr><b/></rPr><t xml:space="preserve">escu Ș</t></r><rPh sb="0" eb="1"><t>X</t></rPh></si>
</sst>)";

// xf 0 general, 1 built-in date (14), 2 custom dd/mm/yyyy, 3 custom text-like "0.00" with a quoted "d"
const QByteArray kStyles =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy;@"/><numFmt numFmtId="165" formatCode="0.00&quot; dosare&quot;"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs>
</styleSheet>)";

// The s attributes count within cellXfs of kStyles. Were the entry in cellStyleXfs counted as
// well, s="1" would land on the general format and E2 would stop being a date. Row 3 and cell C2
// are left out on purpose of the checks for gaps, and the first two cells of row 4 have no
// address, so their place comes from their order.
const QByteArray kSheet =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>An</t></is></c><c r="D1" t="s"><v>1</v></c></row>
<row r="2"><c r="A2"><v>1</v></c><c r="B2"><v>2024</v></c><c r="D2"><v>1.850101123456E+12</v></c>
 <c r="E2" s="1"><v>45356</v></c><c r="F2" s="2"><v>45356.5</v></c><c r="G2" s="3"><v>3.5</v></c>
 <c r="H2" t="b"><v>1</v></c><c r="I2" t="e"><v>#N/A</v></c><c r="J2" t="str"><f>A1&amp;"x"</f><v>Nrx</v></c>
 <c r="K2" t="s"><v>2</v></c><c r="L2" s="1"/><c r="M2" s="1"><v>0.25</v></c><c r="N2" s="1"><v>1</v></c></row>
<row r="4"><c><v>-0.1</v></c><c><v>7</v></c><c r="E4" t="inlineStr"><is><t> spatii </t></is></c></row>
</sheetData></worksheet>)";

// A decoy: its text appears if the reader takes sheet1.xml by file name instead of following the
// workbook.
const QByteArray kOtherSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>wrong sheet</t></is></c></row></sheetData></worksheet>)";

// The order of the parts matters to the tests that damage a package: they replace the workbook as
// element 2 and the sheet as the last element.
Parts fullWorkbook(bool date1904 = false)
{
    return {{"[Content_Types].xml", "<Types/>"},
            {"_rels/.rels", kRootRels},
            {"xl/workbook.xml", workbook(date1904)},
            {"xl/_rels/workbook.xml.rels", kWorkbookRels},
            {"xl/sharedStrings.xml", kSharedStrings},
            {"xl/styles.xml", kStyles},
            {"xl/worksheets/sheet1.xml", kOtherSheet},
            {"xl/worksheets/sheet2.xml", kSheet}};
}

// Returns the message of the files::Error thrown while reading the file. A file that is read
// without one is recorded as a failure and gives an empty text, which matches none of the expected
// messages.
QString errorOf(const QString &path)
{
    try {
        CitesteFoaie(path);
    } catch (const Error &e) {
        return e.Message();
    }
    ADD_FAILURE() << "no files::Error for " << path.toStdString();
    return {};
}

} // namespace

TEST(CitesteFoaieXlsx, FirstSheetCellsAsTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anexa2.xls"); // told apart by content, not by name
    makeZip(path, fullWorkbook());
    const Foaie f = CitesteFoaie(path);

    EXPECT_EQ(f.Nume, "Anexa 2");
    // Row 3 is missing from the XML but still counts, because the number of rows follows the
    // highest row used.
    EXPECT_EQ(f.NrRanduri(), 4);
    EXPECT_EQ(f.NrColoane(), 14);
    EXPECT_EQ(f.NumeColoane().mid(0, 5), (QStringList{"Nr", "An", "F3", "CNP", "F5"}));
    EXPECT_EQ(f.ColoanaDupaNume("CNP"), 4);
    // Headings are matched with regard to case, and 0 means not found, as columns count from 1.
    EXPECT_EQ(f.ColoanaDupaNume("cnp"), 0);

    // Serials below 1 are shown as a time alone: 0.25 is 06:00:00. Serial 1 must be 01.01.1900,
    // although counting from 30.12.1899, the day that fits modern dates, would give 31.12.1899;
    // the spreadsheet calendar includes a 29 February 1900 that never existed. Cell (9, 99) lies
    // outside the sheet and must read as empty instead of failing.
    const struct { int row, col; TipCelula tip; const char *text; } cells[] = {
        {2, 1, TipCelula::Numar, "1"},
        {2, 2, TipCelula::Numar, "2024"},
        {2, 3, TipCelula::Gol, ""},
        {2, 4, TipCelula::Numar, "1850101123456"},
        {2, 5, TipCelula::Data, "05.03.2024"},
        {2, 6, TipCelula::Data, "05.03.2024 12:00:00"},
        {2, 7, TipCelula::Numar, "3.5"},          // a quoted "d" is not a date format
        {2, 8, TipCelula::Logic, "TRUE"},
        {2, 9, TipCelula::Eroare, "#N/A"},
        {2, 10, TipCelula::Text, "Nrx"},
        {2, 11, TipCelula::Text, "Popescu Ș"},   // runs joined, phonetic guide left out
        {2, 12, TipCelula::Gol, ""},             // formatted but empty
        {2, 13, TipCelula::Data, "06:00:00"},
        {2, 14, TipCelula::Data, "01.01.1900"},
        {3, 1, TipCelula::Gol, ""},
        {4, 1, TipCelula::Numar, "-0.1"},        // cells without an address follow each other
        {4, 2, TipCelula::Numar, "7"},
        {4, 5, TipCelula::Text, " spatii "},
        {9, 99, TipCelula::Gol, ""},
    };
    for (const auto &c : cells) {
        EXPECT_EQ(f.CelulaLa(c.row, c.col).Tip, c.tip) << c.row << "," << c.col;
        EXPECT_EQ(f.Text(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    }
    EXPECT_DOUBLE_EQ(f.CelulaLa(2, 5).Valoare, 45356);
    // Row 4 ends at column 5 in the XML, yet it is given at the full width of the sheet.
    EXPECT_EQ(f.Rand(4).size(), 14);
}

// The 1904 system starts 1462 days later, so the serial that is 05.03.2024 in the other tests
// moves by four years and one day.
TEST(CitesteFoaieXlsx, Date1904System)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mac.xlsx");
    makeZip(path, fullWorkbook(true));
    EXPECT_EQ(CitesteFoaie(path).Text(2, 5), "06.03.2028");
}

// The relationships still name the shared strings, the styles and the other sheet, none of which
// is in the package; reading must work as long as no cell needs them. Row and cells have no
// address, so both are numbered by order.
TEST(CitesteFoaieXlsx, MinimalPackageWithoutOptionalParts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("min.xlsx");
    makeZip(path, {{"xl/workbook.xml", workbook()},
                   {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                   {"xl/worksheets/sheet2.xml", R"(<worksheet><sheetData><row><c t="inlineStr"><is><t>a</t></is></c><c><v>2</v></c></row></sheetData></worksheet>)"}});
    const Foaie f = CitesteFoaie(path);
    EXPECT_EQ(f.Rand(1), (QStringList{"a", "2"}));
}

TEST(CitesteFoaie, MissingUnreadableAndUnsupportedFiles)
{
    QTemporaryDir dir;
    // The QFile is closed when the lambda returns, so the content is on disk before the file is
    // read.
    const auto write = [&](const char *name, const QByteArray &data) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return dir.filePath(name);
    };
    // Cut off in the middle of a cell, so the XML never closes.
    Parts badSheet = fullWorkbook();
    badSheet.last().second = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v>";
    makeZip(dir.filePath("bad_sheet.xlsx"), badSheet);
    Parts badIndex = fullWorkbook();
    // Index 9 is past the three shared strings and must be an error, not an empty text.
    badIndex.last().second = R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>9</v></c></row></sheetData></worksheet>)";
    makeZip(dir.filePath("bad_index.xlsx"), badIndex);
    Parts badRef = fullWorkbook();
    // ZZZZ would be column 475254, far beyond the last column of the format, XFD or 16384.
    badRef.last().second = R"(<worksheet><sheetData><row r="1"><c r="ZZZZ1"><v>1</v></c></row></sheetData></worksheet>)";
    makeZip(dir.filePath("bad_ref.xlsx"), badRef);
    makeZip(dir.filePath("no_workbook.xlsx"), {{"word/document.xml", "<w/>"}});
    Parts noSheets = fullWorkbook();
    noSheets[2].second = "<workbook><sheets/></workbook>";
    makeZip(dir.filePath("no_sheets.xlsx"), noSheets);
    // Half of these bytes still begin like a zip archive but lack the central directory, which
    // stands at the end. The ole.xls case does the same for the other format: the right signature
    // with only zeros behind it. Both must be reported as damaged files of their kind, not as
    // unknown ones.
    QFile whole(dir.filePath("bad_sheet.xlsx"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray zipBytes = whole.readAll();

    // A folder gets the same answer as an absent file.
    const struct { QString path; const char *message; } cases[] = {
        {dir.filePath("absent.xlsx"), "nu exista"},
        {dir.path(), "nu exista"},
        {write("empty.xlsx", ""), "nu este un registru de calcul in format .xls sau .xlsx"},
        {write("text.xls", "Nr;CNP\n1;2\n"), "nu este un registru de calcul in format .xls sau .xlsx"},
        {write("cut.xlsx", zipBytes.left(zipBytes.size() / 2)), "nu este un registru .xlsx valid"},
        {write("ole.xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0')), "nu este un registru .xls valid"},
        {dir.filePath("bad_sheet.xlsx"), "nu este un registru .xlsx valid"},
        {dir.filePath("bad_index.xlsx"), "nu este un registru .xlsx valid"},
        {dir.filePath("bad_ref.xlsx"), "nu este un registru .xlsx valid"},
        {dir.filePath("no_workbook.xlsx"), "nu este un registru .xlsx valid"},
        {dir.filePath("no_sheets.xlsx"), "nu are nicio foaie de calcul"},
    };
    for (const auto &c : cases) {
        const QString message = errorOf(c.path);
        EXPECT_TRUE(message.contains(c.message)) << c.path.toStdString() << ": " << message.toStdString();
    }
}

TEST(Foaie, SerialAndNumberTexts)
{
    // 45382.999999 is 86399.91 seconds into the day. The fraction is cut, since rounding would
    // give 24:00:00 and move the text to the next day. 61 is the first serial after the calendar's
    // extra day.
    const struct { double serial; const char *text; } dates[] = {
        {45382, "31.03.2024"}, {45382.999999, "31.03.2024 23:59:59"}, {61, "01.03.1900"}, {0.5, "12:00:00"}, {0, "30.12.1899"},
    };
    for (const auto &d : dates)
        EXPECT_EQ(TextDinSerial(d.serial), d.text) << d.serial;
    // Numbers are written without an exponent, with just the digits needed to get the same double
    // back, which is why 0.1 + 0.2 shows all seventeen. Negative zero loses its sign.
    const struct { double value; const char *text; } numbers[] = {
        {1850101123456.0, "1850101123456"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "0"}, {1e-7, "0.0000001"}, {2.5, "2.5"},
    };
    for (const auto &n : numbers)
        EXPECT_EQ(TextDinNumar(n.value), n.text) << n.value;
}
