/*
 * Builds a small spreadsheet package in memory and packs it as a zip archive. WriteXlsx first
 * settles which fields and captions to write, then makes the fixed parts, the workbook and the
 * sheet, and only then opens the target. The parts refer to one another by path, relationship id
 * and style index, so a change to one of these has to be made on both sides. The byte arrays must
 * outlive the zip handle, because libzip reads them at closing time. Failures reach the caller as
 * an Error.
 */
#include "platform/report/Xlsx.h"
#include "platform/report/Error.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <zip.h>

namespace report {

namespace {

// Each number is written as a cell's "s" attribute and picks the entry at that position in
// cellXfs, so both lists must change together.
enum Style { General = 0, Money = 1, Date = 2, DateTime = 3, Header = 4 };

// Turns a zero-based index into column letters: 0 is A, 25 is Z, 26 is AA. There is no zero digit
// in this numbering, hence the i - 1 at each step: 27 becomes 28, gives B with 1 left over, then
// A, so "AB".
QString columnName(int i)
{
    QString name;
    for (++i; i > 0; i = (i - 1) / 26)
        name.prepend(QChar(u'A' + (i - 1) % 26));
    return name;
}

// exact decimal text of an amount, as the file format wants it
QString moneyNumber(Currency c)
{
    const int64_t raw = c.Raw();
    const uint64_t magnitude = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    QString text = QString::number(magnitude / Currency::Scale);
    if (const uint64_t f = magnitude % Currency::Scale) {
        // Padding to four digits keeps the place of leading zeros: raw 50 has the fraction 50,
        // becomes "0050", and after trimming gives "0.005". The trimming loop must stop, since the
        // fraction is not zero here.
        QString digits = QStringLiteral("%1").arg(f, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return raw < 0 ? u'-' + text : text;
}

// the day count since 30.12.1899 that spreadsheets use, with the time as a fraction
QString dateNumber(TDateTime d)
{
    QString text = QString::number(d.Days());
    // Eight digits of a day are finer than a millisecond, and cutting keeps the fraction below a
    // whole day. Noon gives ".50000000"; one second gives 1157, which needs its padding to become
    // ".00001157". Midnight gets no fraction at all.
    if (const int64_t ms = d.MsOfDay())
        text += u'.' + QStringLiteral("%1").arg(ms * 100000000 / TDateTime::MsPerDay, 8, 10, QLatin1Char('0'));
    return text;
}

// Makes a name that spreadsheet programs accept: at most 31 characters, and none of the forbidden
// ones. Replacing rather than removing keeps the words apart, so "01/2024" becomes "01_2024".
QString sheetTitle(QString name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar &c : name)
        if (forbidden.contains(c))
            c = u'_';
    name = name.left(31);
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

// Writes the caption row and then the data rows. The two lists run in parallel: captions[c] heads
// the column filled from fields[c], so they must have the same length and order.
QByteArray sheetXml(const DataTable &table, const std::vector<int> &fields, const QStringList &captions)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("worksheet"));
    w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    w.writeStartElement(QStringLiteral("sheetData"));

    // The text sits in the cell itself as an inline string, so the package needs no shared string
    // part. The writer escapes markup characters, and the preserve attribute keeps leading and
    // trailing spaces.
    auto textCell = [&](const QString &ref, const QString &text, Style style) {
        w.writeStartElement(QStringLiteral("c"));
        w.writeAttribute(QStringLiteral("r"), ref);
        if (style != General)
            w.writeAttribute(QStringLiteral("s"), QString::number(style));
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        w.writeStartElement(QStringLiteral("is"));
        w.writeStartElement(QStringLiteral("t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(text);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    // A null type leaves out the "t" attribute, which readers take as a number; dates and amounts
    // rely on this and differ only by style.
    auto valueCell = [&](const QString &ref, const QString &v, Style style, const char *type) {
        w.writeStartElement(QStringLiteral("c"));
        w.writeAttribute(QStringLiteral("r"), ref);
        if (style != General)
            w.writeAttribute(QStringLiteral("s"), QString::number(style));
        if (type)
            w.writeAttribute(QStringLiteral("t"), QLatin1String(type));
        w.writeTextElement(QStringLiteral("v"), v);
        w.writeEndElement();
    };

    w.writeStartElement(QStringLiteral("row"));
    w.writeAttribute(QStringLiteral("r"), QStringLiteral("1"));
    for (int c = 0; c < int(captions.size()); ++c)
        textCell(columnName(c) + u'1', captions[c], Header);
    w.writeEndElement();

    for (int r = 0; r < table.RowCount(); ++r) {
        // Sheet rows count from 1 and the captions hold the first, so table row 0 lands in sheet
        // row 2.
        const QString rowNumber = QString::number(r + 2);
        w.writeStartElement(QStringLiteral("row"));
        w.writeAttribute(QStringLiteral("r"), rowNumber);
        for (int c = 0; c < int(fields.size()); ++c) {
            const Value &v = table.Get(r, fields[size_t(c)]);
            const QString ref = columnName(c) + rowNumber;
            switch (v.GetKind()) {
            // A skipped cell does not shift its neighbours, because each written cell carries its
            // own reference, such as C2.
            case Value::Kind::Null: break;
            case Value::Kind::Integer: valueCell(ref, QString::number(v.ToInteger()), General, nullptr); break;
            case Value::Kind::Money: valueCell(ref, moneyNumber(v.ToCurrency()), Money, nullptr); break;
            case Value::Kind::Date:
                // The time is shown only when there is one; a value at exactly midnight gets the
                // plain date style.
                valueCell(ref, dateNumber(v.ToDateTime()), v.ToDateTime().MsOfDay() ? DateTime : Date, nullptr);
                break;
            case Value::Kind::Boolean: valueCell(ref, v.ToBoolean() ? "1" : "0", General, "b"); break;
            case Value::Kind::Text: textCell(ref, v.AsText(), General); break;
            }
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Declares the content type of each part. A part added to the package needs an entry here unless
// one of the two extension defaults already describes it.
const char *const contentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
</Types>)";

// The entry point of the package: readers follow this relationship to find the workbook.
const char *const packageRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// The workbook's sheet element refers to rId1, so that id must stay with the worksheet; targets
// are relative to the xl folder.
const char *const workbookRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";

// the order of cellXfs is the Style enumeration
const char *const styles =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="3"><numFmt numFmtId="164" formatCode="#,##0.00"/><numFmt numFmtId="165" formatCode="dd.mm.yyyy"/><numFmt numFmtId="166" formatCode="dd.mm.yyyy hh:mm:ss"/></numFmts>
<fonts count="2"><font><sz val="10"/><name val="Arial"/></font><font><b/><sz val="10"/><name val="Arial"/></font></fonts>
<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>
<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="5">
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="166" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>
</cellXfs>
</styleSheet>)";

QByteArray workbookXml(const QString &sheetName)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("workbook"));
    w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    // Declares the prefix "r" before the sheet element uses this namespace, so that its id is
    // written as r:id.
    w.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"), QStringLiteral("r"));
    w.writeStartElement(QStringLiteral("sheets"));
    w.writeStartElement(QStringLiteral("sheet"));
    w.writeAttribute(QStringLiteral("name"), sheetTitle(sheetName));
    w.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                     QStringLiteral("id"), QStringLiteral("rId1"));
    // Also closes the sheet, sheets and workbook elements still open.
    w.writeEndDocument();
    return out;
}

// Ends the work on an open archive: the handle is gone afterwards and nothing is written. The
// message is copied first because discarding frees the handle that owns it. It serves a failed
// zip_close too, which leaves the handle open.
[[noreturn]] void zipFailed(const QString &path, zip_t *za)
{
    QString why = za ? QString::fromUtf8(zip_strerror(za)) : QString();
    if (za)
        zip_discard(za);
    throw Error(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(path, why));
}

} // namespace

void WriteXlsx(const DataTable &table, const QString &path, const QString &sheetName,
               const std::vector<XlsxColumn> &columns)
{
    std::vector<int> fields;
    QStringList captions;
    if (columns.empty()) {
        for (int f = 0; f < table.FieldCount(); ++f) {
            fields.push_back(f);
            captions << table.Field(f).name;
        }
    }
    // Does nothing when no columns were given, as the fields were gathered above. An unknown field
    // throws before the target is opened, so an existing file is not touched.
    for (const XlsxColumn &c : columns) {
        const int f = table.FieldIndex(c.field);
        if (f < 0)
            throw Error(QStringLiteral("Campul %1 nu exista").arg(c.field));
        fields.push_back(f);
        captions << (c.caption.isEmpty() ? table.Field(f).name : c.caption);
    }

    // every part stays alive until zip_close reads it
    const std::vector<std::pair<const char *, QByteArray>> parts = {
        {"[Content_Types].xml", QByteArray(contentTypes)},
        {"_rels/.rels", QByteArray(packageRels)},
        {"xl/workbook.xml", workbookXml(sheetName)},
        {"xl/_rels/workbook.xml.rels", QByteArray(workbookRels)},
        {"xl/styles.xml", QByteArray(styles)},
        {"xl/worksheets/sheet1.xml", sheetXml(table, fields, captions)},
    };

    int err = 0;
    // Truncating makes libzip ignore the entries of an existing archive, so none of its old parts
    // are carried over.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        // With no handle to ask, the reason is built from the error code; it is copied into a
        // QString before the error object that owns the text is released.
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        const QString why = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw Error(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(path, why));
    }
    for (const auto &[name, data] : parts) {
        // The final 0 tells libzip not to free the buffer, which stays the property of the byte
        // array.
        zip_source_t *src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        if (!src)
            zipFailed(path, za);
        // The archive takes over the source only when adding succeeds; after a failure it is still
        // ours to free, before the archive is discarded.
        if (zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zipFailed(path, za);
        }
    }
    // libzip writes aside and renames here, so a failure leaves any earlier file whole
    if (zip_close(za) < 0)
        zipFailed(path, za);
}

} // namespace report
