#include "Currency.h"
#include "core/util/EroareAplicatie.h"

namespace {

int64_t divRoundHalfAway(__int128 num, __int128 den)
{
    if (den == 0)
        throw EroareAplicatie(QStringLiteral("Impartire la zero"));
    if (den < 0) { num = -num; den = -den; }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0) r = -r;
    if (2 * r >= den)
        q += (num < 0) ? -1 : 1;
    if (q > INT64_MAX || q < INT64_MIN)
        throw CurrencyOverflow();
    return static_cast<int64_t>(q);
}

int64_t narrow(__int128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        throw CurrencyOverflow();
    return static_cast<int64_t>(v);
}

} // namespace

Currency Currency::FromScaled(int64_t units, int exponent)
{
    int shift = exponent + 4;
    __int128 v = units;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) v *= 10;
        return FromRaw(narrow(v));
    }
    __int128 den = 1;
    for (int i = 0; i < -shift; ++i) {
        den *= 10;
        if (den > (__int128)INT64_MAX * 10)
            return FromRaw(0);
    }
    return FromRaw(divRoundHalfAway(v, den));
}

int64_t Currency::checkedAdd(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw CurrencyOverflow();
    return r;
}

Currency Currency::operator*(int64_t n) const
{
    return FromRaw(narrow((__int128)m_raw * n));
}

Currency Currency::operator*(Currency o) const
{
    return FromRaw(divRoundHalfAway((__int128)m_raw * o.m_raw, Scale));
}

Currency Currency::DivRound(int64_t n) const
{
    return FromRaw(divRoundHalfAway(m_raw, n));
}

Currency Currency::DivRound(Currency o) const
{
    return FromRaw(divRoundHalfAway((__int128)m_raw * Scale, o.m_raw));
}
