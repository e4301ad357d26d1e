/*
 * Converts amounts to Romanian texts and typed texts to amounts, working on whole ten-thousandths
 * so that no binary fraction comes in. Both formatters split the amount into sign, whole part and
 * fraction with the same helper and write the sign last. The parser finds the decimal mark first,
 * then reads the digits once from left to right and puts the two parts together at the end.
 */
#include "GrupConversiiNumerice.h"

#include "EConvertError.h"
#include "Utilitare.h"
#include "WinUtil.h"

#include <limits>

namespace {

struct Parti
{
    bool negativ;
    uint64_t intreg;
    int fractie; // 0..9999
};

Parti descompune(Currency c)
{
    const bool negativ = c.Raw() < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in int64_t.
    const uint64_t abs = negativ ? 0 - static_cast<uint64_t>(c.Raw()) : static_cast<uint64_t>(c.Raw());
    return {negativ, abs / Currency::Scale, static_cast<int>(abs % Currency::Scale)};
}

[[noreturn]] void nuEsteNumar(const QString &text)
{
    throw EConvertError(QStringLiteral("'%1' nu este un numar valid").arg(text));
}

} // namespace

QString GrupConversiiNumerice::CurrToStr(Currency valoare, int NrZecimaleDupaVirgula)
{
    const Parti p = descompune(valoare);
    QString text = GrupeazaMii(static_cast<int64_t>(p.intreg));
    const int n = std::min(NrZecimaleDupaVirgula, 4);
    if (n > 0) {
        int putere = 1;
        for (int i = 0; i < n; ++i)
            putere *= 10;
        // The padding restores zeros lost in the number: 0.0567 has fractie 567, so two decimals
        // give 567 * 100 / 10000 = 5, written "05".
        text += u',' + CompleteazaLaStanga(QString::number(p.fractie * putere / 10000), n, u'0');
    }
    return p.negativ ? u'-' + text : text;
}

int GrupConversiiNumerice::IntSemnificativDinStr(const QString &str)
{
    int64_t valoare = 0;
    for (const QChar c : str) {
        if (c < u'0' || c > u'9')
            continue;
        valoare = valoare * 10 + (c.unicode() - u'0');
        // Checked after each digit, so the 64-bit sum stays far from its own limit. A minus sign
        // is skipped like other characters, so the result is never negative.
        if (valoare > std::numeric_limits<int>::max())
            throw EConvertError(QStringLiteral("'%1' depaseste un numar intreg").arg(str));
    }
    return static_cast<int>(valoare);
}

Currency GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings(const QString &Val)
{
    const QString text = TaieSpatiile(Val);
    qsizetype i = 0;
    const bool negativ = text.startsWith(u'-');
    if (negativ)
        ++i;

    const qsizetype ultimulSemn = std::max(text.lastIndexOf(u'.'), text.lastIndexOf(u','));
    const QChar semnZecimal = ultimulSemn >= 0 ? text[ultimulSemn] : QChar();
    // a lone kind of mark is the decimal mark; with both kinds, the earlier kind groups thousands
    const bool ambeleFeluri = text.contains(u'.') && text.contains(u',');
    // In "1.234,56" the comma is last and decimal. "1.234.567" is refused, since its only kind of
    // mark would be decimal twice.
    if (ultimulSemn >= 0 && text.count(semnZecimal) > 1)
        nuEsteNumar(Val);

    int64_t intreg = 0;   // checked below after each digit, so it never passes 64 bits
    int64_t fractie = 0;
    int zecimale = 0;
    bool inFractie = false;
    int cifre = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == semnZecimal && i == ultimulSemn) {
            inFractie = true;
        } else if ((c == u'.' || c == u',') && ambeleFeluri && !inFractie) {
            // thousands mark
        } else if (c >= u'0' && c <= u'9') {
            ++cifre;
            if (inFractie) {
                if (++zecimale > 4)
                    throw EConvertError(QStringLiteral("Numarul de zecimale depaseste 4 digiti!!!"));
                fractie = fractie * 10 + (c.unicode() - u'0');
            } else {
                intreg = intreg * 10 + (c.unicode() - u'0');
                if (intreg > std::numeric_limits<int64_t>::max() / Currency::Scale)
                    nuEsteNumar(Val);
            }
        } else {
            nuEsteNumar(Val);
        }
    }
    // Refuses blank text, a lone "-" and a lone mark.
    if (cifre == 0)
        nuEsteNumar(Val);
    // Brings the fraction to ten-thousandths: "1,5" has fractie 5, which becomes 5000, and raw is
    // 15000.
    for (int z = zecimale; z < 4; ++z)
        fractie *= 10;
    // The check on the digits left the fraction out: 922337203685477,5807 still fits, while ,5808
    // would pass the 64-bit limit.
    if (intreg > (std::numeric_limits<int64_t>::max() - fractie) / Currency::Scale)
        nuEsteNumar(Val);
    const int64_t raw = intreg * Currency::Scale + fractie;
    return Currency::FromRaw(negativ ? -raw : raw);
}

void CurrToStrRo(int NrZecimale, QString &Rezultat, Currency Valoare)
{
    const Parti p = descompune(Valoare);
    QString text = GrupeazaMii(static_cast<int64_t>(p.intreg));
    // 0.0567 becomes "056700", and two decimals take "05"; asking for more than six still gives
    // six.
    if (NrZecimale > 0)
        text += u',' + CompleteazaLaStanga(QString::number(p.fractie * 100), 6, u'0').left(NrZecimale);
    Rezultat = p.negativ ? u'-' + text : text;
}
