/*
 * Writes a small table to an xlsx file, then opens that file as a zip archive and parses the
 * sheet's XML. The checks thus see the type, style and value stored for a cell, not what a
 * spreadsheet program would display.
 */
#include "platform/report/Error.h"
#include "platform/report/Xlsx.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

using namespace report;

namespace {

// Returns an empty array when the archive or the entry can't be opened, so a missing part fails
// the emptiness check in the test.
QByteArray zipEntry(const QString &path, const char *name)
{
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(za, name, 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(za, name, 0)) {
            // zip_stat gives the uncompressed size, so a single read can take the whole entry.
            out.resize(qsizetype(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(za);
    return out;
}

struct SheetCell
{
    // The type is the cell's "t" attribute, empty for plain numbers and dates; the style is its
    // "s" attribute, kept as text.
    QString type, style, value;
};

// cell reference to what the sheet stores there: a <v> value or the inline text
QMap<QString, SheetCell> readSheet(const QByteArray &xml)
{
    QMap<QString, SheetCell> cells;
    QXmlStreamReader r(xml);
    // Value elements don't carry a cell reference, so the one from the enclosing cell is
    // remembered until they are reached.
    QString ref;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == u"c") {
            ref = r.attributes().value("r").toString();
            cells[ref] = {r.attributes().value("t").toString(), r.attributes().value("s").toString(), {}};
        } else if (r.name() == u"v" || r.name() == u"t") {
            cells[ref].value = r.readElementText();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return cells;
}

} // namespace

TEST(ReportXlsx, RowsKeepTheirKindsAndExactAmounts)
{
    QTemporaryDir dir;
    DataTable t;
    t.AddField("nr_crt", FieldKind::Integer)
        .AddField("Nume", FieldKind::Text)
        .AddField("Suma", FieldKind::Money)
        .AddField("Data", FieldKind::Date)
        .AddField("Plata", FieldKind::Boolean);
    t.Append();
    t.Set("nr_crt", 1);
    t.Set("Nume", "Țîrlea Ștefan <&>");
    t.Set("Suma", Currency::FromRaw(-12345678));   // -1234.5678
    t.Set("Data", QDate(2004, 7, 28));
    t.Set("Plata", true);
    // Nume and Plata stay unset in this row, which gives the Null cell checked below.
    t.Append();
    t.Set("nr_crt", 2);
    t.Set("Suma", Currency::FromLei(350));
    t.Set("Data", TDateTime::FromDateTime(QDate(1900, 1, 1), QTime(12, 0)));

    const QString path = dir.filePath("anexa.xlsx");
    // Each pair is a field and its heading; an empty heading falls back to the field name, as B1
    // shows. Headings take sheet row 1, so the first data row is row 2.
    WriteXlsx(t, path, "Anexa 6: iulie/2004", {{"nr_crt", "Nr. crt"}, {"Nume", {}}, {"Suma", "Suma"}, {"Data", {}}, {"Plata", {}}});

    for (const char *part : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml"})
        EXPECT_FALSE(zipEntry(path, part).isEmpty()) << part;
    // Excel doesn't allow a colon or a slash in a sheet name, so each becomes an underscore.
    EXPECT_TRUE(zipEntry(path, "xl/workbook.xml").contains("name=\"Anexa 6_ iulie_2004\""));

    const auto cells = readSheet(zipEntry(path, "xl/worksheets/sheet1.xml"));
    // Amounts keep all four decimals, unlike their two-decimal text. D3 is noon on 1 January 1900:
    // two days after 30 December 1899 plus half a day, hence 2.5.
    struct Expect
    {
        const char *ref, *type, *value;
    } expected[] = {
        {"A1", "inlineStr", "Nr. crt"}, {"B1", "inlineStr", "Nume"},
        {"A2", "", "1"}, {"B2", "inlineStr", "Țîrlea Ștefan <&>"}, {"C2", "", "-1234.5678"},
        {"D2", "", "38196"},   // 28.07.2004 counted from 30.12.1899
        {"E2", "b", "1"},
        {"C3", "", "350"}, {"D3", "", "2.50000000"},
    };
    for (const Expect &e : expected) {
        ASSERT_TRUE(cells.contains(e.ref)) << e.ref;
        EXPECT_EQ(cells[e.ref].type, e.type) << e.ref;
        EXPECT_EQ(cells[e.ref].value, QString::fromUtf8(e.value)) << e.ref;
    }
    EXPECT_FALSE(cells.contains("B3"));   // a Null cell is left out
    EXPECT_NE(cells["C2"].style, cells["D2"].style);   // amounts and dates show in their own formats

    // An unknown field and a folder that doesn't exist both raise an Error.
    EXPECT_THROW(WriteXlsx(t, path, "x", {{"Lipsa", {}}}), Error);
    EXPECT_THROW(WriteXlsx(t, dir.filePath("nu-exista/a.xlsx")), Error);
}
