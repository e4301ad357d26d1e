#pragma once

#include "core/util/EroareAplicatie.h"

#include <compare>
#include <cstdint>
#include <stdexcept>

// Money: a count of 1/10,000 lei. Never a double.
class Currency
{
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency FromRaw(int64_t raw) { Currency c; c.m_raw = raw; return c; }
    static constexpr Currency FromLei(int64_t lei) { return FromRaw(lei * Scale); }
    // value = units * 10^exponent, rounded half away from zero to four decimals
    static Currency FromScaled(int64_t units, int exponent);

    constexpr int64_t Raw() const { return m_raw; }
    constexpr int64_t WholeLei() const { return m_raw / Scale; }   // truncated toward zero
    constexpr int64_t Fraction() const { return m_raw % Scale; }    // sign follows the amount
    constexpr bool IsZero() const { return m_raw == 0; }

    friend constexpr auto operator<=>(Currency, Currency) = default;

    constexpr Currency operator-() const { return FromRaw(-m_raw); }
    Currency operator+(Currency o) const { return FromRaw(checkedAdd(m_raw, o.m_raw)); }
    Currency operator-(Currency o) const { return FromRaw(checkedSub(m_raw, o.m_raw)); }
    Currency &operator+=(Currency o) { return *this = *this + o; }
    Currency &operator-=(Currency o) { return *this = *this - o; }
    Currency operator*(int64_t n) const;
    friend Currency operator*(int64_t n, Currency c) { return c * n; }
    // amount × amount, the product rounded half away from zero to four decimals
    Currency operator*(Currency o) const;
    // rounded half away from zero to four decimals
    Currency DivRound(int64_t n) const;
    Currency operator/(int64_t n) const { return DivRound(n); }
    Currency DivRound(Currency o) const;

private:
    static int64_t checkedAdd(int64_t a, int64_t b);
    static int64_t checkedSub(int64_t a, int64_t b);
    int64_t m_raw = 0;
};

class CurrencyOverflow : public EroareAplicatie
{
public:
    CurrencyOverflow() : EroareAplicatie(QStringLiteral("Depasire de capacitate la calculul sumei")) {}
};
