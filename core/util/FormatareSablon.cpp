/*
 * Writes numbers, money and dates as text from patterns, with a decimal comma and "." between
 * thousands, although the patterns use "." for decimals and "," for thousands. FormatFloat and
 * FormatCurr share one path: formateaza picks a section, analizeaza reads it, a callback supplies
 * digits rounded to its places, and aplica lays them out. FormatCuValoare handles "%" conversions
 * and borrows only aplica; FormatDateTime goes through its pattern letter by letter.
 */
#include "FormatareSablon.h"

#include "EConvertError.h"
#include "WinUtil.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <cmath>

namespace {

// The sections of a pattern, split at ";" outside quotes.
QStringList sectiuni(const QString &sablon)
{
    // Starts with one empty section, so even an empty pattern has a sect[0] for the callers to
    // read.
    QStringList rezultat{QString()};
    QChar ghilimea;
    for (const QChar c : sablon) {
        // Null means outside quotes. Only the mark that opened a quote closes it, and the marks
        // stay in the section because analizeaza needs them to tell literal text from
        // placeholders.
        if (!ghilimea.isNull()) {
            if (c == ghilimea)
                ghilimea = QChar();
        } else if (c == u'"' || c == u'\'') {
            ghilimea = c;
        } else if (c == u';') {
            rezultat << QString();
            continue;
        }
        rezultat.last() += c;
    }
    return rezultat;
}

// One section, read: the text around the digits and the limits on them. "#,##0.0#" gives
// cifreIntregMin 1, zecimaleMin 1, zecimaleMax 2 and mii set. FormatCuValoare fills it by
// position, so the order of the fields matters.
struct Sablon
{
    QString prefix, sufix;
    int cifreIntregMin = 0;
    int zecimaleMin = 0;
    int zecimaleMax = 0;
    bool mii = false;
    bool areCifre = false;
};

Sablon analizeaza(const QString &sectiune)
{
    Sablon s;
    bool inZecimale = false;
    QChar ghilimea;
    for (const QChar c : sectiune) {
        if (!ghilimea.isNull()) {
            if (c == ghilimea)
                ghilimea = QChar();
            else
                (s.areCifre ? s.sufix : s.prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            ghilimea = c;
        } else if (c == u'0' || c == u'#') {
            s.areCifre = true;
            // text written between digit placeholders is not kept
            s.sufix.clear();
            if (inZecimale) {
                ++s.zecimaleMax;
                // A 0 makes every place up to it compulsory, including any # before it: "0.#0"
                // always shows two decimals.
                if (c == u'0')
                    s.zecimaleMin = s.zecimaleMax;
            } else if (c == u'0') {
                ++s.cifreIntregMin;
            }
        } else if (c == u'.' && !inZecimale) {
            inZecimale = true;
            s.areCifre = true;
        } else if (c == u',') {
            // The position of the comma does not matter; one anywhere in the section turns on
            // grouping for the whole part.
            s.mii = true;
        } else {
            (s.areCifre ? s.sufix : s.prefix) += c;
        }
    }
    return s;
}

// digits of |value| already rounded to `zecimale` places: whole part and fraction
QString aplica(const Sablon &s, const QString &intreg, QString fractie)
{
    // A section without placeholders prints its text alone, whatever the value.
    if (!s.areCifre)
        return s.prefix + s.sufix;
    // Without a 0 before the point, a zero whole part is left out: 0.5 under "#.00" gives ",50".
    QString cifre = intreg == u'0' && s.cifreIntregMin == 0 ? QString() : intreg;
    while (cifre.size() < s.cifreIntregMin)
        cifre.prepend(u'0');
    // Works from the right so that earlier insertions do not shift later ones: 1234567 becomes
    // 1234.567, then 1.234.567. Padding zeros are already in place and are grouped too.
    if (s.mii)
        for (qsizetype p = cifre.size() - 3; p > 0; p -= 3)
            cifre.insert(p, u'.');
    // Drops optional zeros only: 2.50 under "0.0#" gives "2,5". When nothing is left, the comma
    // goes as well.
    while (fractie.size() > s.zecimaleMin && fractie.endsWith(u'0'))
        fractie.chop(1);
    QString text = cifre;
    if (!fractie.isEmpty())
        text += u',' + fractie;
    return s.prefix + text + s.sufix;
}

// Sections are positive;negative;zero, and a missing or empty one falls back to the first. The
// negative section must show its own sign, as no minus is added: -5 gives "(5)" under "0;(0)" but
// "-5" under "0". The digits are requested after the choice because the chosen section sets the
// rounding.
QString formateaza(const QString &sablon, bool negativ, bool zero,
                   const std::function<void(int zecimale, QString &intreg, QString &fractie)> &cifre)
{
    const QStringList sect = sectiuni(sablon);
    QString sectiune = sect[0];
    bool cuMinus = negativ;
    if (zero && sect.size() > 2 && !sect[2].isEmpty()) {
        sectiune = sect[2];
        cuMinus = false;
    } else if (negativ && sect.size() > 1 && !sect[1].isEmpty()) {
        sectiune = sect[1];
        cuMinus = false;
    }
    const Sablon s = analizeaza(sectiune);
    QString intreg, fractie;
    cifre(s.zecimaleMax, intreg, fractie);
    const QString text = aplica(s, intreg, fractie);
    return cuMinus ? u'-' + text : text;
}

} // namespace

QString FormatFloat(const QString &sablon, double valoare)
{
    if (sablon.isEmpty())
        return QString::number(valoare, 'g', 15).replace(u'.', u',');
    const bool negativ = valoare < 0;
    const Sablon s = analizeaza(sectiuni(sablon)[0]);
    // Less than half of the last place shown counts as zero, judged by the first section. Under
    // "0.00" the limit is 0.005, so -0.004 prints "0,00" without a minus.
    const bool zero = std::fabs(valoare) < 0.5 * std::pow(10.0, -s.zecimaleMax);
    return formateaza(sablon, negativ && !zero, zero, [&](int zecimale, QString &intreg, QString &fractie) {
        const QString text = QString::number(std::fabs(valoare), 'f', zecimale);
        const qsizetype punct = text.indexOf(u'.');
        intreg = punct < 0 ? text : text.left(punct);
        fractie = punct < 0 ? QString() : text.mid(punct + 1);
    });
}

// Works on the raw count in integers throughout, so no binary fraction affects the rounding.
QString FormatCurr(const QString &sablon, Currency valoare)
{
    const bool negativ = valoare.Raw() < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    const uint64_t abs = negativ ? 0 - static_cast<uint64_t>(valoare.Raw()) : static_cast<uint64_t>(valoare.Raw());
    auto rotunjit = [&](int zecimale) {
        // half away from zero to the places shown
        uint64_t unitate = 1;
        // For two places the unit is 100: raw 12350 becomes (12350 + 50) / 100 * 100 = 12400,
        // shown as 1,24.
        for (int i = zecimale; i < 4; ++i)
            unitate *= 10;
        return (abs + unitate / 2) / unitate * unitate;
    };
    const Sablon s = analizeaza(sectiuni(sablon)[0]);
    const bool zero = rotunjit(std::min(s.zecimaleMax, 4)) == 0;
    return formateaza(sablon, negativ && !zero, zero, [&](int zecimale, QString &intreg, QString &fractie) {
        const uint64_t r = rotunjit(std::min(zecimale, 4));
        intreg = QString::number(r / Currency::Scale);
        // The remainder needs its leading zeros before it is cut: raw 500 is 0.05, so its decimals
        // are 0500 and not 500.
        fractie = CompleteazaLaStanga(QString::number(r % Currency::Scale), 4, u'0').left(zecimale);
        // Currency holds four decimals; a pattern that asks for more gets zeros.
        while (fractie.size() < zecimale)
            fractie += u'0';
    });
}

// Replaces a single conversion of the form %[-][width][.precision]letter with the value and copies
// the rest, "%%" becoming "%". A pattern without a conversion returns its text and ignores the
// value.
QString FormatCuValoare(const QString &sablon, double valoare)
{
    QString rezultat;
    bool folosita = false;
    for (qsizetype i = 0; i < sablon.size(); ++i) {
        if (sablon[i] != u'%') {
            rezultat += sablon[i];
            continue;
        }
        if (i + 1 < sablon.size() && sablon[i + 1] == u'%') {
            rezultat += u'%';
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        const bool stanga = j < sablon.size() && sablon[j] == u'-';
        if (stanga)
            ++j;
        // -1 marks a precision that was not given, since a bare "." means 0.
        int latime = 0, precizie = -1;
        while (j < sablon.size() && sablon[j].isDigit())
            latime = latime * 10 + sablon[j++].digitValue();
        if (j < sablon.size() && sablon[j] == u'.') {
            precizie = 0;
            ++j;
            while (j < sablon.size() && sablon[j].isDigit())
                precizie = precizie * 10 + sablon[j++].digitValue();
        }
        // Reached when the pattern ends inside a conversion, or at a second conversion, as there
        // is only one value to print.
        if (j >= sablon.size() || folosita)
            throw EConvertError(QStringLiteral("Formatul '%1' nu se potriveste cu valoarea").arg(sablon));
        folosita = true;
        QString text;
        const bool negativ = valoare < 0;
        switch (sablon[j].toLower().unicode()) {
        case u'd':
        case u'u': {
            const auto n = static_cast<long long>(std::trunc(valoare));
            text = QString::number(n < 0 ? -n : n);
            // Precision is the least number of digits, and the sign is added after the padding:
            // -42 under "%.5d" gives "-00042".
            while (text.size() < precizie)
                text.prepend(u'0');
            if (n < 0)
                text.prepend(u'-');
            break;
        }
        case u'f':
        case u'n':
        case u'm': {
            // At least one whole digit and a fixed number of decimals, two by default; n and m
            // also group thousands, so 1234.5 under "%m" gives "1.234,50 lei".
            const Sablon s{QString(), QString(), 1, precizie < 0 ? 2 : precizie, precizie < 0 ? 2 : precizie,
                           sablon[j].toLower() != u'f', true};
            const QString cifre = QString::number(std::fabs(valoare), 'f', s.zecimaleMax);
            const qsizetype punct = cifre.indexOf(u'.');
            text = aplica(s, punct < 0 ? cifre : cifre.left(punct), punct < 0 ? QString() : cifre.mid(punct + 1));
            // The minus appears only if a nonzero digit is left after rounding, so -0.001 under
            // "%.2f" gives "0,00".
            if (negativ && text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
                text.prepend(u'-');
            if (sablon[j].toLower() == u'm')
                text += QStringLiteral(" lei");
            break;
        }
        case u'e':
            text = QString::number(valoare, 'E', precizie < 0 ? 15 : precizie).replace(u'.', u',');
            break;
        case u'g':
            text = QString::number(valoare, 'g', precizie < 0 ? 15 : precizie).replace(u'.', u',');
            break;
        case u's':
            text = QString::number(valoare, 'g', 15).replace(u'.', u',');
            // Here precision is the greatest length, so longer text is cut.
            if (precizie >= 0)
                text = text.left(precizie);
            break;
        case u'x':
            text = QString::number(static_cast<long long>(std::trunc(valoare)), 16).toUpper();
            while (text.size() < precizie)
                text.prepend(u'0');
            break;
        default:
            throw EConvertError(QStringLiteral("Formatul '%1' nu este valid").arg(sablon));
        }
        // Width only pads; a longer text is kept whole.
        if (text.size() < latime)
            text = stanga ? text.leftJustified(latime) : text.rightJustified(latime);
        rezultat += text;
        // Leaves i on the conversion letter, and the loop's own step moves past it.
        i = j;
    }
    return rezultat;
}

// A run of one letter chooses the form of a part: d, dd, ddd and dddd give the day number, padded
// number, short name and full name. Letters count in either case, and unknown characters are
// copied.
QString FormatDateTime(const QString &sablon, TDateTime valoare)
{
    const QDate d = valoare.ToDate();
    const QTime t = valoare.ToTime();
    auto doua = [](int n) { return CompleteazaLaStanga(QString::number(n), 2, u'0'); };
    QString rezultat;
    // Tells minutes from months: m or mm is the minute when the last letter handled was h.
    // Punctuation and quoted text leave the flag alone, so in "hh:mm dd/mm" the first mm is the
    // minute and the second the month.
    bool dupaOra = false;
    qsizetype i = 0;
    auto repetari = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < sablon.size() && sablon[i + n].toLower() == c)
            ++n;
        return static_cast<int>(n);
    };
    while (i < sablon.size()) {
        const QChar c = sablon[i].toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype sfarsit = sablon.indexOf(sablon[i], i + 1);
            // Without a closing quote, the rest of the pattern is taken as literal text.
            rezultat += sablon.mid(i + 1, sfarsit < 0 ? -1 : sfarsit - i - 1);
            i = sfarsit < 0 ? sablon.size() : sfarsit + 1;
            continue;
        }
        const int n = (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u'n' || c == u's' || c == u'z')
                          ? repetari(c)
                          : 1;
        switch (c.unicode()) {
        // Qt numbers Monday 1 to Sunday 7, so % 7 puts Sunday at index 0 of the names.
        case u'd':
            if (n == 1) rezultat += QString::number(d.day());
            else if (n == 2) rezultat += doua(d.day());
            else if (n == 3) rezultat += QString::fromLatin1(NumeZileRo[d.dayOfWeek() % 7]).left(3);
            else if (n == 4) rezultat += QString::fromLatin1(NumeZileRo[d.dayOfWeek() % 7]);
            else if (n == 5) rezultat += doua(d.day()) + u'.' + doua(d.month()) + u'.' + QString::number(d.year());
            else rezultat += DateToRoText(valoare);
            break;
        case u'm':
            if (dupaOra && n <= 2) rezultat += n == 1 ? QString::number(t.minute()) : doua(t.minute());
            else if (n == 1) rezultat += QString::number(d.month());
            else if (n == 2) rezultat += doua(d.month());
            else if (n == 3) rezultat += QString::fromLatin1(NumeLuniScurteWinUtil[d.month() - 1]);
            else rezultat += QString::fromLatin1(NumeLuniRo[d.month() - 1]);
            break;
        case u'y':
            rezultat += n <= 2 ? doua(d.year() % 100) : QString::number(d.year());
            break;
        case u'h':
            rezultat += n == 1 ? QString::number(t.hour()) : doua(t.hour());
            break;
        case u'n':
            rezultat += n == 1 ? QString::number(t.minute()) : doua(t.minute());
            break;
        case u's':
            rezultat += n == 1 ? QString::number(t.second()) : doua(t.second());
            break;
        case u'z':
            rezultat += n < 3 ? QString::number(t.msec()) : CompleteazaLaStanga(QString::number(t.msec()), 3, u'0');
            break;
        case u'/':
            rezultat += u'.';
            break;
        default:
            // Copied from the pattern itself, because c is already in lower case.
            rezultat += sablon[i];
        }
        if (c.isLetter())
            dupaOra = c == u'h';
        i += n;
    }
    return rezultat;
}
