/*
 * Does the money arithmetic that can leave 64 bits. Multiplication and division go through an
 * exact Int128 that is narrowed at the end, while addition and subtraction test the range
 * beforehand. A result that does not fit throws CurrencyOverflow; a zero divisor throws a plain
 * EroareAplicatie.
 */
#include "Currency.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/Int128.h"

namespace {

int64_t narrow(Int128 v)
{
    if (!v.FitsInt64())
        throw CurrencyOverflow();
    return v.ToInt64();
}

int64_t divRoundHalfAway(Int128 num, Int128 den)
{
    if (den.IsZero())
        throw EroareAplicatie(QStringLiteral("Impartire la zero"));
    return narrow(Int128::Divide(num, den, Int128::Rounding::HalfAwayFromZero));
}

} // namespace

Currency Currency::FromScaled(int64_t units, int exponent)
{
    // Raw values hold four decimals, hence the 4: 12345 × 10^-5 gives shift -1, and 1234.5 rounds
    // to raw 1235.
    int shift = exponent + 4;
    if (shift >= 0) {
        // the magnitude only grows, so the first step past 64 bits is already an overflow
        int64_t v = units;
        // Stopping at 0 spares a zero amount a long loop when the exponent is large.
        for (int i = 0; i < shift && v != 0; ++i)
            v = narrow(Int128::Product(v, 10));
        return FromRaw(v);
    }
    // any 64-bit value divided by 10^20 or more rounds to 0
    if (-shift >= 20)
        return FromRaw(0);
    return FromRaw(divRoundHalfAway(units, Int128::PowerOfTen(-shift)));
}

int64_t Currency::checkedAdd(int64_t a, int64_t b)
{
    // The limit is moved by b instead of adding first, because a signed overflow in a + b would be
    // undefined.
    if ((b > 0 && a > INT64_MAX - b) || (b < 0 && a < INT64_MIN - b))
        throw CurrencyOverflow();
    return a + b;
}

int64_t Currency::checkedSub(int64_t a, int64_t b)
{
    if ((b < 0 && a > INT64_MAX + b) || (b > 0 && a < INT64_MIN + b))
        throw CurrencyOverflow();
    return a - b;
}

Currency Currency::operator*(int64_t n) const
{
    return FromRaw(narrow(Int128::Product(m_raw, n)));
}

Currency Currency::operator*(Currency o) const
{
    return FromRaw(divRoundHalfAway(Int128::Product(m_raw, o.m_raw), Scale));
}

Currency Currency::DivRound(int64_t n) const
{
    return FromRaw(divRoundHalfAway(m_raw, n));
}

Currency Currency::DivRound(Currency o) const
{
    // Scaling the dividend first keeps four decimals: 10 ÷ 4 is 100000 × 10000 ÷ 40000 = raw
    // 25000.
    return FromRaw(divRoundHalfAway(Int128::Product(m_raw, Scale), o.m_raw));
}
