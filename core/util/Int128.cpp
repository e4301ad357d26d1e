/*
 * Does exact 128-bit multiplication, division and powers of ten on unsigned magnitudes, with the
 * sign worked out apart. Products are built from 32-bit halves, and quotients bit by bit when a
 * word is not enough. A zero result never carries a minus sign.
 */
#include "Int128.h"

namespace {

struct Magnitude
{
    uint64_t hi = 0;
    uint64_t lo = 0;
};

bool Less(Magnitude a, Magnitude b)
{
    return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
}

Magnitude Minus(Magnitude a, Magnitude b)
{
    Magnitude r;
    r.lo = a.lo - b.lo;
    // Takes the borrow when the low words wrap around; a must not be less than b, or the result
    // wraps too.
    r.hi = a.hi - b.hi - (a.lo < b.lo ? 1 : 0);
    return r;
}

Magnitude Multiply(uint64_t a, uint64_t b)
{
    // four 32-bit partial products
    const uint64_t aLo = a & 0xffffffffu, aHi = a >> 32;
    const uint64_t bLo = b & 0xffffffffu, bHi = b >> 32;
    const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    // Three terms below 2^32 cannot overflow 64 bits; the upper half of the sum is the carry into
    // hi.
    const uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    Magnitude r;
    r.lo = (middle << 32) | (ll & 0xffffffffu);
    r.hi = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
    return r;
}

// truncated quotient and remainder
void DivMod(Magnitude num, Magnitude den, Magnitude &quotient, Magnitude &remainder)
{
    if (num.hi == 0 && den.hi == 0) {
        quotient = {0, num.lo / den.lo};
        remainder = {0, num.lo % den.lo};
        return;
    }
    quotient = {};
    remainder = {};
    // Long division in base two: brings down one bit of num at a time and subtracts den whenever
    // it fits, which sets that bit of the quotient.
    for (int bit = 127; bit >= 0; --bit) {
        remainder.hi = (remainder.hi << 1) | (remainder.lo >> 63);
        remainder.lo = (remainder.lo << 1) | ((bit >= 64 ? num.hi >> (bit - 64) : num.lo >> bit) & 1);
        if (!Less(remainder, den)) {
            remainder = Minus(remainder, den);
            if (bit >= 64)
                quotient.hi |= uint64_t(1) << (bit - 64);
            else
                quotient.lo |= uint64_t(1) << bit;
        }
    }
}

} // namespace

Int128 Int128::Product(int64_t a, int64_t b)
{
    const Magnitude m = Multiply(Int128(a).m_lo, Int128(b).m_lo);
    Int128 r;
    r.m_hi = m.hi;
    r.m_lo = m.lo;
    r.m_negative = (a < 0) != (b < 0) && !r.IsZero();
    return r;
}

Int128 Int128::Divide(Int128 num, Int128 den, Rounding rounding)
{
    Magnitude q, r;
    const Magnitude d{den.m_hi, den.m_lo};
    DivMod({num.m_hi, num.m_lo}, d, q, r);
    // the exact quotient lies between q and q + 1: compare the remainder with what is left of the divisor
    const Magnitude rest = Minus(d, r);
    // For 5 / 2, q is 2 and both r and rest are 1, a tie: HalfAwayFromZero gives 3, HalfToEven
    // keeps 2. Comparing with rest avoids doubling r, which could overflow.
    const bool up = Less(rest, r)
        || (!Less(r, rest) && (rounding == Rounding::HalfAwayFromZero || (q.lo & 1) != 0));
    if (up) {
        q.lo += 1;
        // A low word that wrapped to 0 carries one into the high word.
        if (q.lo == 0)
            q.hi += 1;
    }
    Int128 out;
    out.m_hi = q.hi;
    out.m_lo = q.lo;
    out.m_negative = num.m_negative != den.m_negative && !out.IsZero();
    return out;
}

Int128 Int128::PowerOfTen(int exponent)
{
    Magnitude m{0, 1};
    for (int i = 0; i < exponent; ++i) {
        const Magnitude lo = Multiply(m.lo, 10);
        // 10^38 is the last power below 2^128, hence the limit on the exponent.
        m = {m.hi * 10 + lo.hi, lo.lo};
    }
    Int128 r;
    r.m_hi = m.hi;
    r.m_lo = m.lo;
    return r;
}

bool Int128::FitsInt64() const
{
    // The negative side reaches one further: 2^63 against 2^63 - 1.
    const uint64_t limit = m_negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    return m_hi == 0 && m_lo <= limit;
}

int64_t Int128::ToInt64() const
{
    // two's complement negation in unsigned arithmetic: exact for -2^63 too
    return static_cast<int64_t>(m_negative ? 0 - m_lo : m_lo);
}
