/*
 * Holds a worksheet as rows that grow as cells are set, turns serial dates and numbers into text,
 * and reads cells as typed values. CitesteFoaie and NumeFoi pick the .xlsx or .xls reader from the
 * file's first bytes. The typed readers take their cell through celulaCuValoare, which refuses
 * empty cells and error values with a message giving the row and the column's header.
 */
#include "Foaie.h"

#include "Error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace files {

// Rows can be shorter than m_nrColoane, so the column is checked against its own row. Positions
// outside share one static empty cell. A reference to a stored cell must not be kept across
// Seteaza, which may move the cells.
const Celula &Foaie::CelulaLa(int rand, int coloana) const
{
    static const Celula gol;
    if (rand < 1 || rand > m_randuri.size())
        return gol;
    const QList<Celula> &r = m_randuri[rand - 1];
    return coloana >= 1 && coloana <= r.size() ? r[coloana - 1] : gol;
}

QStringList Foaie::Rand(int rand) const
{
    QStringList out;
    for (int c = 1; c <= m_nrColoane; ++c)
        out << Text(rand, c);
    return out;
}

QStringList Foaie::NumeColoane() const
{
    QStringList out;
    for (int c = 1; c <= m_nrColoane; ++c) {
        const QString t = Text(1, c);
        out << (t.isEmpty() ? QStringLiteral("F%1").arg(c) : t);
    }
    return out;
}

// indexOf gives -1 for an unknown name, hence the 0; when two headers are equal, the leftmost
// column is found.
int Foaie::ColoanaDupaNume(const QString &nume) const
{
    return int(NumeColoane().indexOf(nume)) + 1;
}

// Empty cells are skipped, so they neither enlarge the sheet nor clear a value set earlier.
void Foaie::Seteaza(int rand, int coloana, const Celula &celula)
{
    if (rand < 1 || coloana < 1 || celula.EsteGoala())
        return;
    if (m_randuri.size() < rand)
        m_randuri.resize(rand);
    QList<Celula> &r = m_randuri[rand - 1];
    if (r.size() < coloana)
        r.resize(coloana);
    r[coloana - 1] = celula;
    m_nrColoane = std::max(m_nrColoane, coloana);
}

QString TextDinSerial(double serial)
{
    // Rounding to whole milliseconds first keeps a fraction stored slightly too low from losing a
    // second in the text. 45000.5 gives "15.03.2023 12:00:00".
    qint64 ms = std::llround(serial * 86400000.0);
    // Days are rounded down for negative values too, which keeps msZi within one day: -0.25 gives
    // day -1 and 18:00:00.
    const qint64 zile = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    const qint64 msZi = ms - zile * 86400000;
    const QTime ora = QTime::fromMSecsSinceStartOfDay(int(msZi));
    const QString timp = ora.toString(QStringLiteral("hh:mm:ss"));
    if (zile == 0 && msZi != 0)
        return timp;
    const QString data = QDate(1899, 12, 30).addDays(zile).toString(QStringLiteral("dd.MM.yyyy"));
    return msZi == 0 ? data : data + QLatin1Char(' ') + timp;
}

QString TextDinNumar(double numar)
{
    // This also catches negative zero, which would otherwise print with a minus.
    if (numar == 0)
        return QStringLiteral("0");
    return QString::number(numar, 'f', QLocale::FloatingPointShortest);
}

namespace {

enum class Format { Xlsx, Xls };

Format formatul(const QString &cale)
{
    const QString afisat = QDir::toNativeSeparators(cale);
    if (!QFileInfo(cale).isFile())
        throw Error(QStringLiteral("Fisierul \"%1\" nu exista.").arg(afisat));
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Nu pot deschide fisierul \"%1\": %2").arg(afisat, f.errorString()));
    // An .xlsx is a ZIP archive and an .xls an OLE compound file. Other ZIP archives pass here as
    // well and are left to the .xlsx reader.
    const QByteArray semnatura = f.read(8);
    f.close();
    if (semnatura.startsWith("PK\x03\x04"))
        return Format::Xlsx;
    if (semnatura == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return Format::Xls;
    throw Error(QStringLiteral("Fisierul \"%1\" nu este un registru de calcul in format .xls sau .xlsx.").arg(afisat));
}

} // namespace

Foaie CitesteFoaie(const QString &cale, const QString &numeFoaie)
{
    return formatul(cale) == Format::Xlsx ? CitesteFoaieXlsx(cale, numeFoaie) : CitesteFoaieXls(cale, numeFoaie);
}

QStringList NumeFoi(const QString &cale)
{
    return formatul(cale) == Format::Xlsx ? NumeFoiXlsx(cale) : NumeFoiXls(cale);
}

namespace {

QString numeColoana(const Foaie &foaie, int coloana)
{
    const QStringList nume = foaie.NumeColoane();
    return coloana >= 1 && coloana <= nume.size() ? nume[coloana - 1] : QStringLiteral("F%1").arg(coloana);
}

[[noreturn]] void eroareCelula(const Foaie &foaie, int rand, int coloana, const QString &ce)
{
    throw Error(QStringLiteral("Randul %1, coloana \"%2\": %3").arg(rand).arg(numeColoana(foaie, coloana), ce));
}

const Celula &celulaCuValoare(const Foaie &foaie, int rand, int coloana)
{
    const Celula &c = foaie.CelulaLa(rand, coloana);
    if (c.EsteGoala())
        eroareCelula(foaie, rand, coloana, QStringLiteral("celula este goala."));
    if (c.Tip == TipCelula::Eroare)
        eroareCelula(foaie, rand, coloana, QStringLiteral("celula contine eroarea %1.").arg(c.Text));
    return c;
}

} // namespace

bool RotunjesteLaIntreg(double numar, int &rezultat)
{
    if (!std::isfinite(numar))
        return false;
    // 2.5 rounds to 3, which is odd, so 1 is taken off and 2 remains; 3.5 gives 4 and stays. For
    // -2.5, copysign gives -1 and -3 becomes -2.
    double r = std::round(numar);   // halves away from zero...
    if (std::fabs(numar - std::trunc(numar)) == 0.5 && std::fmod(r, 2.0) != 0)
        r -= std::copysign(1.0, numar);   // ...then back to the even neighbour
    // The range is tested before the cast, which is undefined for a value outside int. On failure
    // rezultat keeps its old value.
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max()))
        return false;
    rezultat = int(r);
    return true;
}

QString TextCelula(const Foaie &foaie, int rand, int coloana)
{
    return celulaCuValoare(foaie, rand, coloana).Text;
}

QString TextCelulaOptionala(const Foaie &foaie, int rand, int coloana)
{
    return foaie.CelulaLa(rand, coloana).EsteGoala() ? QString() : TextCelula(foaie, rand, coloana);
}

int IntregCelula(const Foaie &foaie, int rand, int coloana)
{
    const Celula &c = celulaCuValoare(foaie, rand, coloana);
    int n = 0;
    // A date counts as its serial day number, time of day included: 45000.75 gives 45001.
    if (c.Tip == TipCelula::Numar || c.Tip == TipCelula::Data) {
        if (!RotunjesteLaIntreg(c.Valoare, n))
            eroareCelula(foaie, rand, coloana, QStringLiteral("numarul %1 este prea mare.").arg(c.Text));
        return n;
    }
    static const QRegularExpression intreg(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = c.Text.trimmed();
    bool ok = false;
    // Text such as "12.0" is refused. Digits too large for an int leave ok false and end in the
    // same error.
    if (intreg.match(t).hasMatch())
        n = t.toInt(&ok);
    if (!ok)
        eroareCelula(foaie, rand, coloana, QStringLiteral("\"%1\" nu este un numar intreg.").arg(c.Text));
    return n;
}

} // namespace files
