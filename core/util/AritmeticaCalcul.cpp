/*
 * Computes money products and quotients for the calculation sheets: the raw counts meet in a
 * 128-bit intermediate, ImparteLaPar rounds it once, and Brut turns the result back into Currency
 * or throws CurrencyOverflow when it passes 64 bits.
 */
#include "AritmeticaCalcul.h"

#include "core/util/Int128.h"

#include <stdexcept>

namespace AritmeticaCalcul {

namespace {

// numarator ÷ numitor rounded to the nearest integer, halves to even
Int128 ImparteLaPar(Int128 numarator, Int128 numitor)
{
    if (numitor.IsZero())
        throw std::domain_error("Impartire la zero in calculul fisei");
    return Int128::Divide(numarator, numitor, Int128::Rounding::HalfToEven);
}

Currency Brut(Int128 v)
{
    if (!v.FitsInt64())
        throw CurrencyOverflow();
    return Currency::FromRaw(v.ToInt64());
}

} // namespace

Currency Produs(Currency a, Currency b)
{
    // Each raw operand carries one factor of Scale, so one of the two is divided out: raw 3 × 5000
    // gives 1.5, rounded to 2.
    return Brut(ImparteLaPar(Int128::Product(a.Raw(), b.Raw()), Currency::Scale));
}

Currency Fractie(Currency a, int64_t numarator, int64_t numitor)
{
    return Brut(ImparteLaPar(Int128::Product(a.Raw(), numarator), numitor));
}

Currency Cat(Currency a, int64_t n)
{
    if (n == 0)
        return Currency();
    return Brut(ImparteLaPar(a.Raw(), n));
}

Currency ProdusImpartitIntreg(Currency a, Currency b, Currency c)
{
    // (a/S × b/S) ÷ (c/S) = a·b ÷ (c·S)
    const Int128 intreg = ImparteLaPar(Int128::Product(a.Raw(), b.Raw()), Int128::Product(c.Raw(), Currency::Scale));
    if (!intreg.FitsInt64())
        throw CurrencyOverflow();
    // 10 × 5 ÷ 4 is 12.5, rounded to 12 and stored as raw 120000; this scaling can overflow too.
    return Brut(Int128::Product(intreg.ToInt64(), Currency::Scale));
}

} // namespace AritmeticaCalcul
