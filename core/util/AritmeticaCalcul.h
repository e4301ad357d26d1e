#pragma once

#include "core/util/Currency.h"

// The benefit arithmetic: a product or a quotient is rounded once, from its
// exact value, to four decimals with halves to even (Currency's own operators
// round halves away from zero, which the calculation sheets must not).
namespace AritmeticaCalcul {

// a × b
Currency Produs(Currency a, Currency b);
// a × numarator ÷ numitor (a percentage, a count)
Currency Fractie(Currency a, int64_t numarator, int64_t numitor);
// a ÷ n; 0 when n is 0 (an empty family has no income per member)
Currency Cat(Currency a, int64_t n);
// a × b ÷ c as a whole number (halves to even), from the exact quotient; c must not be 0
Currency ProdusImpartitIntreg(Currency a, Currency b, Currency c);

} // namespace AritmeticaCalcul
