/*
 * Drives amounts to the ends of their range through the operators, the scaling from powers of ten,
 * the calculation helpers and the reading of typed text. Most tests are tables of LimitCase rows
 * handed to CheckLimits, which runs each row and expects either an exact raw value or
 * CurrencyOverflow. Raw values count ten-thousandths of a leu, so a factor given as an amount of
 * 5000 means one half. Exact halves are rounded away from zero by FromScaled but to the even
 * neighbour by the AritmeticaCalcul functions.
 */
#include "core/util/AritmeticaCalcul.h"
#include "core/util/Currency.h"
#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiNumerice.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

// Amounts at the edges of 64 bits: products and quotients pass through 128-bit intermediates,
// and a result that does not fit must raise the overflow error, never wrap.
namespace {

constexpr int64_t MaxRaw = std::numeric_limits<int64_t>::max();
// Its magnitude is one more than MaxRaw, so changing its sign does not fit; the cases with -1 rest
// on this.
constexpr int64_t MinRaw = std::numeric_limits<int64_t>::min();
// Only fills the expected field: the overflow flag decides. MinRaw - MinRaw really expects 0 and
// leaves the flag false.
constexpr int64_t kOverflows = 0;   // marks a case whose result must not fit

Currency amount(int64_t r) { return Currency::FromRaw(r); }

// The computation is stored as a function, so that it runs, and may throw, inside the check and
// not while the table is being built.
struct LimitCase
{
    const char *what;
    std::function<Currency()> compute;
    int64_t expected;
    bool overflow = false;
};

// The expectations do not stop at a wrong value, so the later rows still run. An exception in a
// row that expects a value does leave the loop and end the test.
void CheckLimits(const std::vector<LimitCase> &cases)
{
    for (const LimitCase &c : cases) {
        if (c.overflow)
            EXPECT_THROW(c.compute(), CurrencyOverflow) << c.what;
        else
            EXPECT_EQ(c.compute().Raw(), c.expected) << c.what;
    }
}

} // namespace

// Both sides of each edge: 0 - MinRaw would be 2^63, one too many, while -1 - MinRaw is exactly
// MaxRaw.
TEST(CurrencyLimits, AddAndSubtract)
{
    CheckLimits({
        {"MaxRaw + 1", [] { return amount(MaxRaw) + amount(1); }, kOverflows, true},
        {"MinRaw + -1", [] { return amount(MinRaw) + amount(-1); }, kOverflows, true},
        {"MinRaw + MaxRaw", [] { return amount(MinRaw) + amount(MaxRaw); }, -1},
        {"MinRaw - 1", [] { return amount(MinRaw) - amount(1); }, kOverflows, true},
        {"MaxRaw - -1", [] { return amount(MaxRaw) - amount(-1); }, kOverflows, true},
        {"0 - MinRaw", [] { return amount(0) - amount(MinRaw); }, kOverflows, true},
        {"-1 - MinRaw", [] { return amount(-1) - amount(MinRaw); }, MaxRaw},
        {"MinRaw - MinRaw", [] { return amount(MinRaw) - amount(MinRaw); }, 0},
    });
}

// A plain number multiplies the raw value as it is; an amount also brings a division by 10000, so
// MaxRaw × 1 leu must return to MaxRaw although the product on the way exceeds 64 bits. 3037000500
// is the smallest whole number whose square no longer fits. MaxRaw ÷ 2 ends in a half and is
// rounded up to 4611686018427387904.
TEST(CurrencyLimits, MultiplyAndDivide)
{
    CheckLimits({
        {"MaxRaw × 1", [] { return amount(MaxRaw) * 1; }, MaxRaw},
        {"MinRaw × 1", [] { return amount(MinRaw) * 1; }, MinRaw},
        {"MinRaw × -1", [] { return amount(MinRaw) * -1; }, kOverflows, true},
        {"-2^62 × 2", [] { return amount(-(int64_t(1) << 62)) * 2; }, MinRaw},
        {"2^62 × 2", [] { return amount(int64_t(1) << 62) * 2; }, kOverflows, true},
        {"3037000500 × 3037000500", [] { return amount(3037000500) * 3037000500; }, kOverflows, true},
        {"MaxRaw × 1 leu", [] { return amount(MaxRaw) * Currency::FromLei(1); }, MaxRaw},
        {"MinRaw × 1 leu", [] { return amount(MinRaw) * Currency::FromLei(1); }, MinRaw},
        {"MinRaw × -1 leu", [] { return amount(MinRaw) * Currency::FromLei(-1); }, kOverflows, true},
        {"MaxRaw × 0.5 lei", [] { return amount(MaxRaw) * amount(5000); }, 4611686018427387904},
        {"(MinRaw + 1) × 0.5 lei", [] { return amount(MinRaw + 1) * amount(5000); }, -4611686018427387904},
        {"MaxRaw ÷ 2", [] { return amount(MaxRaw).DivRound(2); }, 4611686018427387904},
        {"MaxRaw ÷ MinRaw", [] { return amount(MaxRaw).DivRound(MinRaw); }, -1},
        {"MinRaw ÷ MinRaw", [] { return amount(MinRaw).DivRound(MinRaw); }, 1},
        {"MinRaw ÷ -1", [] { return amount(MinRaw).DivRound(-1); }, kOverflows, true},
        {"MaxRaw ÷ 1 leu", [] { return amount(MaxRaw).DivRound(Currency::FromLei(1)); }, MaxRaw},
        {"MinRaw ÷ 2 lei", [] { return amount(MinRaw).DivRound(Currency::FromLei(2)); }, -4611686018427387904},
        {"MaxRaw ÷ 0.0003 lei", [] { return amount(MaxRaw).DivRound(amount(3)); }, kOverflows, true},
    });
}

// Covers both forms of DivRound, by a plain zero and by a zero amount. CurrencyOverflow has its
// own handler, placed first, so that a zero divisor reported as an overflow fails outright instead
// of reaching the check of the message.
TEST(CurrencyLimits, DivisionByZeroIsNotAnOverflow)
{
    for (const auto &divide : std::vector<std::function<Currency()>>{
             [] { return amount(MaxRaw).DivRound(0); }, [] { return amount(MaxRaw).DivRound(Currency()); }}) {
        try {
            divide();
            ADD_FAILURE() << "no error";
        } catch (const CurrencyOverflow &) {
            ADD_FAILURE() << "reported as an overflow";
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(e.Message(), "Impartire la zero");
        }
    }
}

// The raw value is the number times 10 to the exponent plus 4. With -23 that is a division by
// 10^19: 5·10^18 gives exactly one half and becomes 1, one less becomes 0. A zero stays zero even
// with an exponent whose power of ten fits no integer type here.
TEST(CurrencyLimits, FromScaled)
{
    CheckLimits({
        {"MaxRaw × 10^-4", [] { return Currency::FromScaled(MaxRaw, -4); }, MaxRaw},
        {"MinRaw × 10^-4", [] { return Currency::FromScaled(MinRaw, -4); }, MinRaw},
        {"922337203685477 lei", [] { return Currency::FromScaled(922337203685477, 0); }, 9223372036854770000},
        {"922337203685478 lei", [] { return Currency::FromScaled(922337203685478, 0); }, kOverflows, true},
        {"1 × 10^100", [] { return Currency::FromScaled(1, 100); }, kOverflows, true},
        {"0 × 10^100", [] { return Currency::FromScaled(0, 100); }, 0},
        {"MaxRaw × 10^-23", [] { return Currency::FromScaled(MaxRaw, -23); }, 1},
        {"MinRaw × 10^-23", [] { return Currency::FromScaled(MinRaw, -23); }, -1},
        {"5·10^18 × 10^-23", [] { return Currency::FromScaled(5000000000000000000, -23); }, 1},
        {"(5·10^18 - 1) × 10^-23", [] { return Currency::FromScaled(4999999999999999999, -23); }, 0},
        {"MaxRaw × 10^-24", [] { return Currency::FromScaled(MaxRaw, -24); }, 0},
    });
}

// MaxRaw - 2 halved is 4611686018427387902.5 and goes down to the even 902, while MaxRaw halved
// ends in 903.5 and goes up to 904.
TEST(CurrencyLimits, CalculationArithmeticRoundsHalvesToEven)
{
    using namespace AritmeticaCalcul;
    // ProdusImpartitIntreg returns whole lei. MaxRaw × 1 leu ÷ 10 lei is 92233720368547.758 lei,
    // rounded to 92233720368548, raw 922337203685480000. For the same reason MaxRaw × MaxRaw ÷
    // MaxRaw overflows: rounding up to the next whole leu passes the limit, though MaxRaw itself
    // would fit.
    CheckLimits({
        {"Produs(MaxRaw, 0.5)", [] { return Produs(amount(MaxRaw), amount(5000)); }, 4611686018427387904},
        {"Produs(MaxRaw - 2, 0.5)", [] { return Produs(amount(MaxRaw - 2), amount(5000)); }, 4611686018427387902},
        {"Produs(MinRaw + 1, 0.5)", [] { return Produs(amount(MinRaw + 1), amount(5000)); }, -4611686018427387904},
        {"Produs(MinRaw, -1 leu)", [] { return Produs(amount(MinRaw), Currency::FromLei(-1)); }, kOverflows, true},
        {"Fractie(MaxRaw, 3, 7)", [] { return Fractie(amount(MaxRaw), 3, 7); }, 3952873730080618203},
        {"Fractie(MinRaw, MinRaw, MinRaw)", [] { return Fractie(amount(MinRaw), MinRaw, MinRaw); }, MinRaw},
        {"Cat(MinRaw, 2)", [] { return Cat(amount(MinRaw), 2); }, -4611686018427387904},
        {"Cat(MaxRaw, -2)", [] { return Cat(amount(MaxRaw), -2); }, -4611686018427387904},
        {"Cat(MinRaw, -1)", [] { return Cat(amount(MinRaw), -1); }, kOverflows, true},
        {"MaxRaw × 1 leu ÷ 10 lei", [] { return ProdusImpartitIntreg(amount(MaxRaw), Currency::FromLei(1), Currency::FromLei(10)); },
         922337203685480000},
        {"MaxRaw × MaxRaw ÷ MaxRaw", [] { return ProdusImpartitIntreg(amount(MaxRaw), amount(MaxRaw), amount(MaxRaw)); }, kOverflows, true},
        {"MaxRaw × MaxRaw ÷ 0.0001", [] { return ProdusImpartitIntreg(amount(MaxRaw), amount(MaxRaw), amount(1)); }, kOverflows, true},
    });
}

TEST(CurrencyLimits, TypedAmountsAtTheLimit)
{
    // The negative limit reached here is -MaxRaw, one above MinRaw.
    EXPECT_EQ(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings("922337203685477,5807").Raw(), MaxRaw);
    EXPECT_EQ(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings("-922337203685477,5807").Raw(), -MaxRaw);
    // one ten-thousandth more would have wrapped round to a negative amount
    EXPECT_THROW(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings("922337203685477,5808"), EConvertError);
    // Here the whole lei alone are too many once scaled by 10000. Typed text reports this as
    // EConvertError, the same error as for text that is not a number.
    EXPECT_THROW(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings("922337203685478"), EConvertError);
}
