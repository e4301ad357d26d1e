/*
 * Writes dates and amounts the Romanian way. The date routines go through TDateTime::ToDate and
 * take names from the tables here; the amount routines work on the raw whole count, so no double
 * is involved. Padding on the left is shared by both.
 */
#include "WinUtil.h"

const char *const NumeLuniRo[12] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
                                    "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
const char *const NumeLuniScurteWinUtil[12] = {"ian", "feb", "mar", "apr", "mai", "iun",
                                               "iul", "aug", "sep", "oct", "noi", "dec"};
// Starts with Sunday, to match the numbering of ZiDinSaptamana.
const char *const NumeZileRo[7] = {"Duminica", "Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sambata"};

namespace {
QString doua(int n) { return CompleteazaLaStanga(QString::number(n), 2, u'0'); }
QString luna(const QDate &d) { return QString::fromLatin1(NumeLuniRo[d.month() - 1]); }
} // namespace

int ZiDinSaptamana(TDateTime d)
{
    // Qt counts Monday 1 to Sunday 7; this gives Sunday 1 to Saturday 7. Sunday: 7 % 7 + 1 = 1.
    return d.ToDate().dayOfWeek() % 7 + 1;
}

QString DateToRoText(TDateTime d)
{
    const QDate q = d.ToDate();
    return QStringLiteral("%1 %2 %3").arg(q.day()).arg(luna(q)).arg(q.year());
}

QString DateToRoText2(TDateTime d)
{
    const QDate q = d.ToDate();
    return QStringLiteral("%1 %2").arg(q.day()).arg(luna(q));
}

QString DateToRoText3(TDateTime d)
{
    const QDate q = d.ToDate();
    return QStringLiteral("%1 %2").arg(luna(q)).arg(q.year());
}

QString DateToRoText4(TDateTime d)
{
    // The day has two digits and the month its short name: "05 iul 2004".
    const QDate q = d.ToDate();
    return QStringLiteral("%1 %2 %3").arg(doua(q.day()), QString::fromLatin1(NumeLuniScurteWinUtil[q.month() - 1]))
        .arg(q.year());
}

QString DateToRoText5(TDateTime d)
{
    // For 5 July 2004 this is "5 (Luni)"; DateToRoText6 adds the month, "5 iulie (Luni)".
    return QStringLiteral("%1 (%2)").arg(d.ToDate().day()).arg(NumeZiDinSaptamana(d));
}

QString DateToRoText6(TDateTime d)
{
    return QStringLiteral("%1 (%2)").arg(DateToRoText2(d), NumeZiDinSaptamana(d));
}

QString DateToRoText7(TDateTime d)
{
    const QDate q = d.ToDate();
    return QStringLiteral("%1.%2.%3").arg(q.day()).arg(doua(q.month())).arg(q.year());
}

QString DateToRoTextScurt(TDateTime d)
{
    const QDate q = d.ToDate();
    return doua(q.day()) + u'/' + doua(q.month());
}

QString DateToRoTextScurtCuAn(TDateTime d)
{
    QString an = QString::number(d.ToDate().year());
    // Filled on the right so that there are always two characters to take: 2004 gives "04", the
    // year 987 gives "7?".
    while (an.size() < 4)
        an += u'?';
    return DateToRoTextScurt(d) + u'/' + an.mid(2, 2);
}

QString DateToRoTextScurtCuAnPlusOra(TDateTime d)
{
    const QTime t = d.ToTime();
    return DateToRoTextScurtCuAn(d) + u' ' + doua(t.hour()) + u':' + doua(t.minute()) + u':' + doua(t.second());
}

QString NumeZiDinSaptamana(TDateTime d)
{
    return QString::fromLatin1(NumeZileRo[ZiDinSaptamana(d) - 1]);
}

QString GrupeazaMii(int64_t valoare)
{
    const QString cifre = QString::number(valoare);
    QString rezultat;
    for (int i = 0; i < cifre.size(); ++i) {
        // A dot goes in where the digits still to come are a multiple of 3: 1234567 becomes
        // "1.234.567". The value must not be negative, as a minus sign would be counted as a
        // digit.
        if (i > 0 && (cifre.size() - i) % 3 == 0)
            rezultat += u'.';
        rezultat += cifre[i];
    }
    return rezultat;
}

void CurrencyToRoStrFaraSpatiu(int NrZecimale, QString &Rezultat, Currency Valoare)
{
    // The sign is kept apart because the whole part can be 0: -0.5 must still read "-0,50".
    const bool negativ = Valoare.Raw() < 0;
    // the magnitude as unsigned so that the smallest amount has one too
    const uint64_t abs = negativ ? 0 - static_cast<uint64_t>(Valoare.Raw()) : static_cast<uint64_t>(Valoare.Raw());
    QString text = GrupeazaMii(static_cast<int64_t>(abs / Currency::Scale));
    if (NrZecimale > 0) {
        // Padded to four digits before the cut, otherwise 0.05, with a remainder of 500, would
        // read "50" and not "05". The decimals are cut, not rounded: 1234.5678 gives "1.234,56".
        // More than 4 decimals asked for still gives 4.
        const QString zecimale = CompleteazaLaStanga(QString::number(abs % Currency::Scale), 4, u'0');
        text += u',' + zecimale.left(NrZecimale);
    }
    Rezultat = negativ ? u'-' + text : text;
}

QString CurrencyToRoStrFaraSpatiu(int NrZecimale, Currency Valoare)
{
    QString r;
    CurrencyToRoStrFaraSpatiu(NrZecimale, r, Valoare);
    return r;
}

void CompleteazaLaStanga(const QString &Text, int Lungime, QChar Caracter, QString &Rezultat)
{
    // A text already long enough is returned whole, never shortened.
    Rezultat = Text.size() >= Lungime ? Text : QString(Lungime - Text.size(), Caracter) + Text;
}

QString CompleteazaLaStanga(const QString &Text, int Lungime, QChar Caracter)
{
    QString r;
    CompleteazaLaStanga(Text, Lungime, Caracter, r);
    return r;
}
