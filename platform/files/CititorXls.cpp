/*
 * Reads legacy .xls workbooks through the FreeXL library, either listing the sheet names or
 * copying one sheet into a Foaie. Both entry points check that the path exists, then open the book
 * through a small owner class that also words the error messages. The chosen sheet is made active
 * before its size and cells are read, and its cells are turned into typed Celula values, with
 * dates and times becoming day serials.
 */
#include "Error.h"
#include "Foaie.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <freexl.h>

namespace files {

namespace {

// Owns the FreeXL handle for the length of one read, so an exception thrown while cells are copied
// still closes it. Copying is barred because two owners would close the same handle twice.
class RegistruXls
{
public:
    explicit RegistruXls(const QString &cale) : m_afisat(QDir::toNativeSeparators(cale))
    {
        const int rc = freexl_open(QFile::encodeName(cale).constData(), &m_h);
        if (rc != FREEXL_OK)
            throw Nevalid();
        unsigned int parola = 0;
        // Password protection gets its own message, since the user can lift it. When the query
        // itself fails, the book is treated as unprotected.
        if (freexl_get_info(m_h, FREEXL_BIFF_PASSWORD, &parola) == FREEXL_OK && parola == FREEXL_BIFF_OBFUSCATED)
            throw Error(QStringLiteral("Registrul \"%1\" este protejat cu parola; salvati-l fara parola si incercati din nou.")
                            .arg(m_afisat));
    }
    ~RegistruXls() { freexl_close(m_h); }
    RegistruXls(const RegistruXls &) = delete;
    RegistruXls &operator=(const RegistruXls &) = delete;

    const void *Handle() const { return m_h; }
    Error Nevalid() const
    {
        return Error(QStringLiteral("Fisierul \"%1\" nu poate fi citit: nu este un registru .xls valid sau este deteriorat.")
                         .arg(m_afisat));
    }
    const QString &Afisat() const { return m_afisat; }

private:
    QString m_afisat;
    const void *m_h = nullptr;
};

// FreeXL hands dates over as text, which is parsed back and counted in days from 30.12.1899:
// 2024-01-01 12:00:00 gives 45292.5. A time alone is placed on day zero, so 06:00:00 gives 0.25.
Celula dataSiOra(const char *text, unsigned char tip)
{
    const QString t = QString::fromUtf8(text);
    QDateTime dt;
    if (tip == FREEXL_CELL_DATE)
        dt = QDateTime(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    else if (tip == FREEXL_CELL_DATETIME)
        dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
        dt = QDateTime(QDate(1899, 12, 30), QTime::fromString(t, QStringLiteral("HH:mm:ss")));
    // A date that does not parse is kept as the text FreeXL gave, rather than failing the whole
    // sheet.
    if (!dt.isValid())
        return {TipCelula::Text, t};
    const double serial = QDate(1899, 12, 30).daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    return {TipCelula::Data, TextDinSerial(serial), serial};
}

} // namespace

QStringList NumeFoiXls(const QString &cale)
{
    if (!QFile::exists(cale))
        throw Error(QStringLiteral("Fisierul \"%1\" nu exista.").arg(QDir::toNativeSeparators(cale)));
    RegistruXls xls(cale);
    unsigned int foi = 0;
    if (freexl_get_info(xls.Handle(), FREEXL_BIFF_SHEET_COUNT, &foi) != FREEXL_OK || foi == 0)
        throw Error(QStringLiteral("Registrul \"%1\" nu are nicio foaie de calcul.").arg(xls.Afisat()));
    QStringList out;
    for (unsigned short i = 0; i < foi; ++i) {
        const char *nume = nullptr;
        // A sheet whose name cannot be read still takes its place, as an empty string, so
        // positions in the list match the workbook.
        out << (freexl_get_worksheet_name(xls.Handle(), i, &nume) == FREEXL_OK && nume ? QString::fromUtf8(nume)
                                                                                      : QString());
    }
    return out;
}

Foaie CitesteFoaieXls(const QString &cale, const QString &numeFoaie)
{
    if (!QFile::exists(cale))
        throw Error(QStringLiteral("Fisierul \"%1\" nu exista.").arg(QDir::toNativeSeparators(cale)));
    RegistruXls xls(cale);
    unsigned int foi = 0;
    if (freexl_get_info(xls.Handle(), FREEXL_BIFF_SHEET_COUNT, &foi) != FREEXL_OK || foi == 0)
        throw Error(QStringLiteral("Registrul \"%1\" nu are nicio foaie de calcul.").arg(xls.Afisat()));
    Foaie foaie;
    unsigned short index = 0;
    // With no name asked for, the first sheet is taken, so a miss is possible only for a given
    // name.
    bool gasita = numeFoaie.isEmpty();
    for (unsigned short i = 0; i < foi; ++i) {
        const char *nume = nullptr;
        const QString n = freexl_get_worksheet_name(xls.Handle(), i, &nume) == FREEXL_OK && nume
                              ? QString::fromUtf8(nume)
                              : QString();
        if (numeFoaie.isEmpty() ? i == 0 : n.compare(numeFoaie, Qt::CaseInsensitive) == 0) {
            index = i;
            foaie.Nume = n;
            gasita = true;
            break;
        }
    }
    if (!gasita)
        throw Error(QStringLiteral("Registrul \"%1\" nu are foaia de calcul \"%2\".").arg(xls.Afisat(), numeFoaie));
    unsigned int randuri = 0;
    unsigned short coloane = 0;
    // FreeXL measures and reads whichever sheet is active, so the selection must come first.
    if (freexl_select_active_worksheet(xls.Handle(), index) != FREEXL_OK
        || freexl_worksheet_dimensions(xls.Handle(), &randuri, &coloane) != FREEXL_OK)
        throw xls.Nevalid();
    for (unsigned int r = 0; r < randuri; ++r) {
        for (unsigned short c = 0; c < coloane; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(xls.Handle(), r, c, &v) != FREEXL_OK)
                throw xls.Nevalid();
            Celula celula;
            switch (v.type) {
            case FREEXL_CELL_INT:
                celula = {TipCelula::Numar, QString::number(v.value.int_value), double(v.value.int_value)};
                break;
            case FREEXL_CELL_DOUBLE:
                celula = {TipCelula::Numar, TextDinNumar(v.value.double_value), v.value.double_value};
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                celula = {TipCelula::Text, QString::fromUtf8(v.value.text_value)};
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                celula = dataSiOra(v.value.text_value, v.type);
                break;
            default:
                break;
            }
            // FreeXL counts rows and columns from 0, the sheet here from 1: r = 0, c = 2 is stored
            // at row 1, column 3.
            foaie.Seteaza(int(r) + 1, int(c) + 1, celula);
        }
    }
    return foaie;
}

} // namespace files
