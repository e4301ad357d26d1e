#include "Foaie.h"

#include "Error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace files {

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

int Foaie::ColoanaDupaNume(const QString &nume) const
{
    return int(NumeColoane().indexOf(nume)) + 1;
}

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
    qint64 ms = std::llround(serial * 86400000.0);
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
    if (numar == 0)
        return QStringLiteral("0");
    return QString::number(numar, 'f', QLocale::FloatingPointShortest);
}

Foaie CitesteFoaie(const QString &cale)
{
    const QString afisat = QDir::toNativeSeparators(cale);
    if (!QFileInfo(cale).isFile())
        throw Error(QStringLiteral("Fisierul \"%1\" nu exista.").arg(afisat));
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Nu pot deschide fisierul \"%1\": %2").arg(afisat, f.errorString()));
    const QByteArray semnatura = f.read(8);
    f.close();
    if (semnatura.startsWith("PK\x03\x04"))
        return CitesteFoaieXlsx(cale);
    if (semnatura == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return CitesteFoaieXls(cale);
    throw Error(QStringLiteral("Fisierul \"%1\" nu este un registru de calcul in format .xls sau .xlsx.").arg(afisat));
}

} // namespace files
