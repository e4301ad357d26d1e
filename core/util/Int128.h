#pragma once

#include <cstdint>

// An exact signed 128-bit integer, for the amount products and quotients whose intermediate value passes
// 64 bits. Held as sign and magnitude in two 64-bit words: standard C++ has no 128-bit integer, and the
// program must build on compilers without one.
class Int128
{
public:
    enum class Rounding { HalfAwayFromZero, HalfToEven };

    constexpr Int128() = default;
    constexpr Int128(int64_t v)
        : m_negative(v < 0), m_lo(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v)) {}

    static Int128 Product(int64_t a, int64_t b);
    // num ÷ den rounded to a whole number; den must not be 0
    static Int128 Divide(Int128 num, Int128 den, Rounding rounding);
    static Int128 PowerOfTen(int exponent);   // exponent 0..38

    bool FitsInt64() const;
    int64_t ToInt64() const;   // only when FitsInt64()

    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return m_hi == 0 && m_lo == 0; }

private:
    bool m_negative = false;
    uint64_t m_hi = 0;
    uint64_t m_lo = 0;
};
