#include "AritmeticaCalcul.h"

#include <stdexcept>

namespace AritmeticaCalcul {

namespace {

using i128 = __int128;

// numarator ÷ numitor rounded to the nearest integer, halves to even
i128 ImparteLaPar(i128 numarator, i128 numitor)
{
    if (numitor == 0)
        throw std::domain_error("Impartire la zero in calculul fisei");
    if (numitor < 0) {
        numarator = -numarator;
        numitor = -numitor;
    }
    i128 cat = numarator / numitor;
    i128 rest = numarator % numitor;
    if (rest < 0) {   // floor division, so that the remainder is never negative
        --cat;
        rest += numitor;
    }
    const i128 dublu = 2 * rest;
    if (dublu > numitor || (dublu == numitor && (cat % 2 != 0)))
        ++cat;
    return cat;
}

Currency Brut(i128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        throw CurrencyOverflow();
    return Currency::FromRaw(static_cast<int64_t>(v));
}

} // namespace

Currency Produs(Currency a, Currency b)
{
    return Brut(ImparteLaPar(i128(a.Raw()) * b.Raw(), Currency::Scale));
}

Currency Fractie(Currency a, int64_t numarator, int64_t numitor)
{
    return Brut(ImparteLaPar(i128(a.Raw()) * numarator, numitor));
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
    const i128 intreg = ImparteLaPar(i128(a.Raw()) * b.Raw(), i128(c.Raw()) * Currency::Scale);
    return Brut(intreg * Currency::Scale);
}

} // namespace AritmeticaCalcul
