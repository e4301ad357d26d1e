/*
 * Checks how amounts are written as text, read from typed text and rounded up, and how a personal
 * number is validated. Most tests walk a table of inputs and expected results, and print the input
 * of a row that fails. Amounts are given as raw integers in ten-thousandths of a leu, so 12345670
 * is 1.234,567, with a point between thousands and a comma before the decimals.
 */
#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/GrupFormuleRotunjiri.h"
#include "core/util/GrupFunctiiValidari.h"

#include <gtest/gtest.h>

namespace {
Currency raw(int64_t r) { return Currency::FromRaw(r); }
} // namespace

// Digits past the asked ones are dropped, not rounded: 29990 is 2,9990 and gives 2,99. The sign
// survives even when only zeros remain, so -10 (-0,0010) gives -0,00.
TEST(AmountUtilities, CurrToStrCutsToTheDecimalsAsked)
{
    struct Case { int64_t raw; int decimals; const char *expected; };
    const Case cases[] = {
        {12345670, 2, "1.234,56"},
        {-12345678000, 2, "-1.234.567,80"},
        {29990, 2, "2,99"},
        {500, 3, "0,050"},
        {50, 3, "0,005"},
        {5, 4, "0,0005"},
        {-10, 2, "-0,00"},
        {10000000, 2, "1.000,00"},
        {0, 2, "0,00"},
        {12345, 1, "1,2"},
        {999999990000, 2, "99.999.999,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GrupConversiiNumerice::CurrToStr(raw(c.raw), c.decimals), c.expected) << c.raw;
}

// The result comes back through the text argument. Missing decimals are filled with zeros:
// 12345000 at four places gives 1.234,5000.
TEST(AmountUtilities, CurrToStrRoTakesTheFractionToSixPlaces)
{
    struct Case { int64_t raw; int decimals; const char *expected; };
    const Case cases[] = {
        {120500, 2, "12,05"},
        {125000, 2, "12,50"},
        {12345000, 4, "1.234,5000"},
        {-5000, 2, "-0,50"},
    };
    for (const auto &c : cases) {
        QString text;
        CurrToStrRo(c.decimals, text, raw(c.raw));
        EXPECT_EQ(text, c.expected) << c.raw;
    }
}

// A single mark is the decimal one, whichever it is: "1,050" is 1,05 (raw 10500), not one thousand
// and fifty. When both marks occur, the last is the decimal one and the other groups thousands.
// Blanks around the number are ignored.
TEST(AmountUtilities, TypedAmountsReadWithEitherMark)
{
    struct Case { const char *text; int64_t raw; };
    const Case cases[] = {
        {"12,5", 125000},
        {"12.5", 125000},
        {"12.50", 125000},
        {"1,5", 15000},
        {"1,050", 10500},
        {"-3", -30000},
        {"  7 ", 70000},
        {"1.234,5", 12345000},
        {"1,234.5", 12345000},
        {"-1.234.567,8901", -12345678901},
        {"1,2345", 12345},
        {"0,0001", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings(c.text), raw(c.raw)) << c.text;
}

TEST(AmountUtilities, TypedAmountsRefuseWhatIsNotANumber)
{
    // A fifth decimal is finer than the raw unit, and is refused with its own message instead of
    // being rounded.
    try {
        GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings("1,23456");
        ADD_FAILURE();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "Numarul de zecimale depaseste 4 digiti!!!");
    }
    // A mark repeated without the other kind is refused, as are a plus sign and a lone minus. The
    // last entry is a well-formed number too large for 64 bits once scaled by 10000.
    for (const char *bad : {"1.234.567", "1,2,3", "1.234,5,6", "12a", "", "-", "1-2", "+5", "99999999999999999"})
        EXPECT_THROW(GrupConversiiNumerice::StrToCurr_IndiferentDeRegionalSetings(bad), EConvertError) << bad;
}

TEST(AmountUtilities, SignificantDigits)
{
    // Digits are joined across whatever stands between them, so 12 and 3 give 123. Text without
    // digits gives 0, and a number beyond 32 bits raises an error.
    EXPECT_EQ(GrupConversiiNumerice::IntSemnificativDinStr("Nr. 12/3"), 123);
    EXPECT_EQ(GrupConversiiNumerice::IntSemnificativDinStr("  "), 0);
    EXPECT_EQ(GrupConversiiNumerice::IntSemnificativDinStr("fara"), 0);
    EXPECT_THROW(GrupConversiiNumerice::IntSemnificativDinStr("99999999999"), EConvertError);
}

// Goes up to the next whole leu, towards plus infinity: 123,01 becomes 124, while -2,5 becomes -2.
// Whole amounts stay as they are.
TEST(AmountUtilities, RoundUpIsTheCeiling)
{
    struct Case { int64_t raw, expected; };
    const Case cases[] = {
        {1230100, 1240000},
        {1230000, 1230000},
        {1, 10000},
        {50000, 50000},
        {-25000, -20000},
        {-1, 0},
        {-30000, -30000},
        {300000000000000, 300000000000000},  // beyond 32 bits
        {300000000000001, 300000000010000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GrupFormuleRotunjiri::RoundUp(raw(c.raw)), raw(c.expected)) << c.raw;
}

// For the first case the weighted sum of the first twelve digits is 136, which leaves 4 when
// divided by 11, the control digit it ends in. Wrong lengths, letters and empty text give false,
// not an error.
TEST(AmountUtilities, CnpControlDigit)
{
    struct Case { const char *cnp; bool valid; };
    const Case cases[] = {
        {"1800101221144", true},
        {"1800101221146", false},
        {"180010122114", false},
        {"18001012211444", false},
        {"18001012211a4", false},
        {"0800101221144", false},
        {"2900101000181", true}, // remainder 10 requires control digit 1
        {"2900101000180", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GrupFunctiiValidari::ValidareCNP(c.cnp), c.valid) << c.cnp;
}
