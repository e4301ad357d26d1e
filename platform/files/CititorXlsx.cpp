/*
 * Reads .xlsx workbooks, which are ZIP packages of XML parts, to list the sheet names or load one
 * sheet into a Foaie. The path goes from the package's root relationships to the workbook part,
 * and from the workbook's own relationships to the sheet, shared strings and styles. Strings and
 * styles are loaded before the cells, because cells refer to both by index. The sheet is then
 * streamed once, carrying along the row and column last seen to place cells that give no address.
 */
#include "Error.h"
#include "Foaie.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <zip.h>

namespace files {

namespace {

// The format's own sheet limits, 2^20 rows and 2^14 columns (the last is XFD); positions past them
// are refused as damage.
constexpr int kMaxRanduri = 1048576;
constexpr int kMaxColoane = 16384;

// Owns the open archive for one read. Nothing is written, so closing discards instead of saving;
// part names are matched without regard to case.
class Arhiva
{
public:
    explicit Arhiva(const QString &cale) : m_afisat(QDir::toNativeSeparators(cale))
    {
        int eroare = 0;
        m_zip = zip_open(QFile::encodeName(cale).constData(), ZIP_RDONLY, &eroare);
        if (!m_zip)
            throw Deteriorat();
    }
    ~Arhiva() { zip_discard(m_zip); }
    Arhiva(const Arhiva &) = delete;
    Arhiva &operator=(const Arhiva &) = delete;

    bool Are(const QString &nume) const { return zip_name_locate(m_zip, nume.toUtf8().constData(), ZIP_FL_NOCASE) >= 0; }

    QByteArray Citeste(const QString &nume) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, nume.toUtf8().constData(), ZIP_FL_NOCASE);
        zip_stat_t st;
        if (index < 0 || zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw Deteriorat();
        // This is the unpacked size, checked before the buffer is allocated because a small
        // archive may unpack to far more. Exactly 512 MiB still passes.
        if (st.size > 512u * 1024 * 1024)
            throw Error(QStringLiteral("Fisierul \"%1\" este prea mare pentru a fi citit.").arg(m_afisat));
        zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!f)
            throw Deteriorat();
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t citit = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        // A short count and a read error (-1) both differ from the announced size, so a
        // half-filled uninitialized buffer is never returned.
        if (citit != zip_int64_t(st.size))
            throw Deteriorat();
        return data;
    }

    Error Deteriorat() const
    {
        return Error(QStringLiteral("Fisierul \"%1\" nu poate fi citit: nu este un registru .xlsx valid sau este deteriorat.")
                         .arg(m_afisat));
    }

private:
    QString m_afisat;
    zip_t *m_zip = nullptr;
};

// part paths inside the package: relative to the referring part's folder, or absolute
QString rezolva(const QString &folder, const QString &tinta)
{
    // ZIP entry names carry no leading slash: "/xl/workbook.xml" becomes "xl/workbook.xml", and
    // from folder "xl/" the target "../a.xml" becomes "a.xml".
    QString cale = tinta.startsWith(QLatin1Char('/')) ? tinta.mid(1) : folder + tinta;
    return QDir::cleanPath(cale);
}

QString folderDe(const QString &parte)
{
    const qsizetype i = parte.lastIndexOf(QLatin1Char('/'));
    return i < 0 ? QString() : parte.left(i + 1);
}

struct Relatie
{
    QString Tip;
    QString Tinta;
};

// Maps relationship id to type and target, the target still as written. A repeated id keeps the
// last entry; broken XML ends the map early without an error.
QHash<QString, Relatie> citesteRelatii(const QByteArray &xml)
{
    QHash<QString, Relatie> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = r.attributes();
            out.insert(a.value("Id").toString(), {a.value("Type").toString(), a.value("Target").toString()});
        }
    }
    return out;
}

// Matches the end of the type URI, because the transitional and strict variants of the format
// differ in what precedes it. Hash order is unspecified, so among several matches the choice is
// not fixed.
QString tintaDupaTip(const QHash<QString, Relatie> &rel, QLatin1String sfarsitTip)
{
    for (const Relatie &x : rel)
        if (x.Tip.endsWith(sfarsitTip))
            return x.Tinta;
    return {};
}

// the text of an <si> or <is>: all <t> runs, without phonetic guides
QString textBogat(QXmlStreamReader &r)
{
    // Copied, since the reader's name changes as it moves on. The reader must stand on the opening
    // tag at entry and is left on the matching closing one.
    const QString inchidere = r.name().toString();
    QString text;
    int inFonetic = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("rPh"))
                ++inFonetic;
            else if (r.name() == QLatin1String("t") && !inFonetic)
                text += r.readElementText();
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("rPh"))
                --inFonetic;
            else if (r.name() == inchidere)
                break;
        }
    }
    return text;
}

bool esteFormatData(int id, QString cod)
{
    // Built-in date and time formats are known by id, as a file need not spell out their code.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (cod.isEmpty())
        return false;
    // Only the section for positive numbers is judged. Literals, escapes, padding and bracketed
    // colours or conditions are stripped first, since their letters mislead: [Red]0.00 would pass
    // as a date through its d. Elapsed times such as [h]:mm keep their bracket and count as dates.
    cod = cod.section(QLatin1Char(';'), 0, 0);
    static const QRegularExpression citate(QStringLiteral("\"[^\"]*\"|\\\\.|_.|\\*."));
    static const QRegularExpression paranteze(QStringLiteral("\\[(?![hms]+\\])[^\\]]*\\]"), QRegularExpression::CaseInsensitiveOption);
    cod.remove(citate);
    cod.remove(paranteze);
    static const QRegularExpression partiData(QStringLiteral("[dmyhs]"), QRegularExpression::CaseInsensitiveOption);
    return cod.contains(partiData);
}

// Splits an address such as AB12 into column 28 (1 * 26 + 2) and row 12. The outputs are written
// only on success.
bool adresaCelulei(QStringView ref, int &rand, int &coloana)
{
    int c = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        // Tested at each letter, so a long run of letters is refused before the number can
        // overflow. XFD gives 16384 and passes, XFE does not.
        if (c > kMaxColoane)
            return false;
    }
    if (i == 0)
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxRanduri)
        return false;
    rand = r;
    coloana = c;
    return true;
}

struct Stiluri
{
    QList<bool> EsteData; // by cellXfs index
};

Stiluri citesteStiluri(const QByteArray &xml)
{
    QHash<int, QString> formate;
    Stiluri out;
    QXmlStreamReader r(xml);
    // Other groups in the styles part hold xf elements too, and counting them would shift the
    // indexes that cells use.
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("numFmt"))
                formate.insert(r.attributes().value("numFmtId").toInt(), r.attributes().value("formatCode").toString());
            else if (r.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (inCellXfs && r.name() == QLatin1String("xf")) {
                const int id = r.attributes().value("numFmtId").toInt();
                // Format definitions come before cellXfs in the part, so custom codes are known by
                // now; an id without one yields an empty code.
                out.EsteData << esteFormatData(id, formate.value(id));
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return out;
}

} // namespace

namespace {

struct Registru
{
    QString Cale;                             // the workbook part
    QList<std::pair<QString, QString>> Foi;   // name and relationship id, in the workbook's order
    bool Data1904 = false;
};

Registru citesteRegistru(const Arhiva &zip, const QString &cale)
{
    Registru out;
    out.Cale = QStringLiteral("xl/workbook.xml");
    if (zip.Are(QStringLiteral("_rels/.rels"))) {
        const QString t = tintaDupaTip(citesteRelatii(zip.Citeste(QStringLiteral("_rels/.rels"))),
                                       QLatin1String("/officeDocument"));
        if (!t.isEmpty())
            out.Cale = rezolva(QString(), t);
    }
    if (!zip.Are(out.Cale))
        throw zip.Deteriorat();
    QXmlStreamReader r(zip.Citeste(out.Cale));
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("workbookPr")) {
            const auto v = r.attributes().value("date1904");
            out.Data1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (r.name() == QLatin1String("sheet")) {
            QString id;
            // The relationship id is a namespaced attribute. Accepting whatever namespace it has
            // covers both variants of the format and does not depend on the prefix.
            for (const QXmlStreamAttribute &a : r.attributes())
                if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                    id = a.value().toString();
            out.Foi.append({r.attributes().value("name").toString(), id});
        }
    }
    if (r.hasError() || out.Foi.isEmpty())
        throw Error(QStringLiteral("Registrul \"%1\" nu are nicio foaie de calcul.").arg(QDir::toNativeSeparators(cale)));
    return out;
}

} // namespace

QStringList NumeFoiXlsx(const QString &cale)
{
    Arhiva zip(cale);
    QStringList out;
    for (const auto &f : citesteRegistru(zip, cale).Foi)
        out << f.first;
    return out;
}

Foaie CitesteFoaieXlsx(const QString &cale, const QString &numeFoaie)
{
    Arhiva zip(cale);
    const Registru registru = citesteRegistru(zip, cale);
    const QString &caleRegistru = registru.Cale;
    const QString folderRegistru = folderDe(caleRegistru);
    const bool data1904 = registru.Data1904;

    // the first sheet in the workbook's order, or the one named
    Foaie foaie;
    QString idFoaie;
    for (const auto &[nume, id] : registru.Foi) {
        if (numeFoaie.isEmpty() || nume.compare(numeFoaie, Qt::CaseInsensitive) == 0) {
            foaie.Nume = nume;
            idFoaie = id;
            break;
        }
    }
    if (foaie.Nume.isNull() && !numeFoaie.isEmpty())
        throw Error(QStringLiteral("Registrul \"%1\" nu are foaia de calcul \"%2\".")
                        .arg(QDir::toNativeSeparators(cale), numeFoaie));
    if (idFoaie.isEmpty())
        throw zip.Deteriorat();

    // For xl/workbook.xml this gives xl/_rels/workbook.xml.rels.
    const QString caleRelatii = folderRegistru + QStringLiteral("_rels/") + caleRegistru.mid(folderRegistru.size())
                                + QStringLiteral(".rels");
    const QHash<QString, Relatie> relatii = zip.Are(caleRelatii) ? citesteRelatii(zip.Citeste(caleRelatii))
                                                                : QHash<QString, Relatie>();
    const QString caleFoaie = rezolva(folderRegistru, relatii.value(idFoaie).Tinta);
    // An unknown id gives an empty target, which would resolve to the folder itself, so it is
    // tested separately.
    if (relatii.value(idFoaie).Tinta.isEmpty() || !zip.Are(caleFoaie))
        throw zip.Deteriorat();

    QStringList siruri;
    const QString tintaSiruri = tintaDupaTip(relatii, QLatin1String("/sharedStrings"));
    if (!tintaSiruri.isEmpty() && zip.Are(rezolva(folderRegistru, tintaSiruri))) {
        QXmlStreamReader r(zip.Citeste(rezolva(folderRegistru, tintaSiruri)));
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("si"))
                siruri << textBogat(r);
        }
        if (r.hasError())
            throw zip.Deteriorat();
    }

    // With no styles part the list stays empty, and numeric cells are stored as plain numbers.
    Stiluri stiluri;
    const QString tintaStiluri = tintaDupaTip(relatii, QLatin1String("/styles"));
    if (!tintaStiluri.isEmpty() && zip.Are(rezolva(folderRegistru, tintaStiluri)))
        stiluri = citesteStiluri(zip.Citeste(rezolva(folderRegistru, tintaStiluri)));

    QXmlStreamReader r(zip.Citeste(caleFoaie));
    int rand = 0, coloana = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("row")) {
            const auto nr = r.attributes().value("r");
            // Row numbers may be omitted: a row after row 5 without one is row 6. A number that
            // does not parse becomes 0 and fails the range check.
            rand = nr.isEmpty() ? rand + 1 : nr.toInt();
            coloana = 0;
            if (rand < 1 || rand > kMaxRanduri)
                throw zip.Deteriorat();
            continue;
        }
        if (r.name() != QLatin1String("c"))
            continue;

        const QXmlStreamAttributes a = r.attributes();
        const auto ref = a.value("r");
        // A cell without an address sits right after the previous one: after C2 it lands in column
        // 4.
        if (ref.isEmpty()) {
            if (++coloana > kMaxColoane)
                throw zip.Deteriorat();
        } else {
            int rr = 0;
            if (!adresaCelulei(ref, rr, coloana))
                throw zip.Deteriorat();
            // The cell's own address wins over the row element, and later unnumbered rows count on
            // from it.
            rand = rr;
        }
        const QString tip = a.value("t").toString();
        const int stil = a.value("s").toInt();
        QString valoare;
        bool areValoare = false;
        Celula celula;
        // Gathers the value up to the closing tag before the type is judged. Formula text is
        // passed over, so a formula cell yields its stored result.
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && r.name() == QLatin1String("c"))
                break;
            if (!r.isStartElement())
                continue;
            if (r.name() == QLatin1String("v")) {
                valoare = r.readElementText();
                areValoare = true;
            } else if (r.name() == QLatin1String("is")) {
                celula = {TipCelula::Text, textBogat(r)};
            }
        }
        if (tip == QLatin1String("inlineStr")) {
            // the text came from <is>
        } else if (!areValoare) {
            // Cells with formatting alone, or a formula with no stored result, are left out; their
            // position has already been counted.
            continue;
        } else if (tip == QLatin1String("s")) {
            bool ok = false;
            const int i = valoare.toInt(&ok);
            if (!ok || i < 0 || i >= siruri.size())
                throw zip.Deteriorat();
            celula = {TipCelula::Text, siruri[i]};
        } else if (tip == QLatin1String("str")) {
            celula = {TipCelula::Text, valoare};
        } else if (tip == QLatin1String("b")) {
            celula = {TipCelula::Logic, valoare.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE")};
        } else if (tip == QLatin1String("e")) {
            celula = {TipCelula::Eroare, valoare};
        } else if (tip == QLatin1String("d")) {
            // ISO text such as 2024-01-01T12:00:00 becomes 45292.5; what the first parse refuses
            // is tried again as a bare date at midnight.
            QDateTime dt = QDateTime::fromString(valoare, Qt::ISODateWithMs);
            if (!dt.isValid())
                dt = QDateTime(QDate::fromString(valoare, Qt::ISODate), QTime(0, 0));
            if (!dt.isValid())
                throw zip.Deteriorat();
            const double serial = QDate(1899, 12, 30).daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
            celula = {TipCelula::Data, TextDinSerial(serial), serial};
        } else {
            bool ok = false;
            double numar = valoare.trimmed().toDouble(&ok);
            if (!ok) {
                celula = {TipCelula::Text, valoare};
            } else if (stil >= 0 && stil < stiluri.EsteData.size() && stiluri.EsteData[stil]) {
                // The 1904 system starts 1462 days later: a stored 43830 becomes 45292, which is 1
                // January 2024. The shift comes first because the correction below tests days of
                // the 1900 system.
                if (data1904)
                    numar += 1462;
                // the 1900 date system counts a 29 February 1900 that never was;
                // Valoare keeps the program's own day count from 30.12.1899
                const double serial = numar < 61 && numar >= 1 ? numar + 1 : numar;
                // Thus a stored 59 (28 February 1900) becomes 60, 61 (1 March) stays 61, and a
                // time of day below 1, such as 0.25, is unchanged.
                celula = {TipCelula::Data, TextDinSerial(serial), serial};
            } else {
                celula = {TipCelula::Numar, TextDinNumar(numar), numar};
            }
        }
        foaie.Seteaza(rand, coloana, celula);
    }
    // The loop also ends on malformed XML, so without this test a sheet cut short would be
    // returned as complete.
    if (r.hasError())
        throw zip.Deteriorat();
    return foaie;
}

} // namespace files
