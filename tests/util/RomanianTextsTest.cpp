/*
 * Compares the program's Romanian texts, character by character, for dates, times, amounts and
 * padded numbers. The date formatters are partly static members of GrupConversiiData and partly
 * free functions; since they all take a TDateTime and return a QString, one table and one loop
 * serve them. Amounts are given as raw whole numbers, so no floating-point conversion can blur
 * where the decimals are cut.
 */
#include "core/util/GrupConversiiData.h"
#include "core/util/WinUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The time parts may be left out and then mean midnight.
TDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return TDateTime::FromDateTime(QDate(y, m, d), QTime(h, mi, s, ms));
}

struct DateTextCase
{
    const char *name;
    // Takes a static member and a free function alike, which lets one table hold both kinds.
    std::function<QString(TDateTime)> format;
    TDateTime date;
    const char *expected;
};

} // namespace

TEST(RomanianTexts, DateTexts)
{
    // Day, month, hour, minute and second all have one digit, so each formatter shows whether it
    // pads: "05.07.2004" against "5.07.2004" or "5 iulie 2004".
    const TDateTime july = at(2004, 7, 5, 9, 5, 7, 45);
    const TDateTime christmas = at(2023, 12, 25);
    const TDateTime september = at(2024, 9, 1);
    const DateTextCase cases[] = {
        {"DateToTextRo", GrupConversiiData::DateToTextRo, july, "05 iulie 2004"},
        {"DateToTextRo short month", GrupConversiiData::DateToTextRo_CuLunaScurtInLigere, july, "05 iul 2004"},
        {"DateToTextRo short sept", GrupConversiiData::DateToTextRo_CuLunaScurtInLigere, september, "01 sept 2024"},
        {"DateToTextRo short nov", GrupConversiiData::DateToTextRo_CuLunaScurtInLigere, at(2024, 11, 3), "03 nov 2024"},
        {"zz.ll.aaaa", GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele, july, "05.07.2004"},
        {"zz.ll.aa", GrupConversiiData::DateToTextRo_zz_ll_aa_cu_punct_intre_ele, july, "05.07.04"},
        {"zz.ll.aa 2014", GrupConversiiData::DateToTextRo_zz_ll_aa_cu_punct_intre_ele, at(2014, 7, 28), "28.07.14"},
        {"TimeToStr", GrupConversiiData::TimeToStr, july, "09:05:07"},
        {"TimeToStrMS two digits", GrupConversiiData::TimeToStrMS, july, "09:05:07:45"},
        {"TimeToStrMS 5 ms", GrupConversiiData::TimeToStrMS, at(2004, 7, 5, 9, 5, 7, 5), "09:05:07:05"},
        {"TimeToStrMS 123 ms", GrupConversiiData::TimeToStrMS, at(2004, 7, 5, 9, 5, 7, 123), "09:05:07:123"},
        {"zzllaa", DateToText_zzllaa, july, "050704"},
        {"DateToRoText", DateToRoText, july, "5 iulie 2004"},
        {"DateToRoText christmas", DateToRoText, christmas, "25 decembrie 2023"},
        {"DateToRoText2", DateToRoText2, july, "5 iulie"},
        {"DateToRoText3", DateToRoText3, july, "iulie 2004"},
        {"DateToRoText4", DateToRoText4, july, "05 iul 2004"},
        {"DateToRoText4 christmas", DateToRoText4, christmas, "25 dec 2023"},
        {"DateToRoText4 sep", DateToRoText4, september, "01 sep 2024"},
        {"DateToRoText4 noi", DateToRoText4, at(2024, 11, 3), "03 noi 2024"},
        {"DateToRoText5", DateToRoText5, july, "5 (Luni)"},
        {"DateToRoText5 wednesday", DateToRoText5, at(2004, 7, 28), "28 (Miercuri)"},
        {"DateToRoText6", DateToRoText6, july, "5 iulie (Luni)"},
        {"DateToRoText7", DateToRoText7, july, "5.07.2004"},
        {"DateToRoText7 christmas", DateToRoText7, christmas, "25.12.2023"},
        {"DateToRoText7 sep", DateToRoText7, september, "1.09.2024"},
        {"DateToRoTextScurt", DateToRoTextScurt, july, "05/07"},
        {"DateToRoTextScurtCuAn", DateToRoTextScurtCuAn, christmas, "25/12/23"},
        {"DateToRoTextScurtCuAn short year", DateToRoTextScurtCuAn, at(5, 7, 5), "05/07/??"},
        {"PlusOra", DateToRoTextScurtCuAnPlusOra, at(2004, 7, 5, 22, 30, 20), "05/07/04 22:30:20"},
        {"PlusOra padded", DateToRoTextScurtCuAnPlusOra, july, "05/07/04 09:05:07"},
        {"NumeZiDinSaptamana", NumeZiDinSaptamana, july, "Luni"},
        {"NumeZiDinSaptamana sunday", NumeZiDinSaptamana, at(2004, 7, 4), "Duminica"},
        {"NumeZiDinSaptamana saturday", NumeZiDinSaptamana, at(2004, 7, 10), "Sambata"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.format(c.date), QString::fromUtf8(c.expected)) << c.name;
}

TEST(RomanianTexts, AmountTextsCutTheDecimals)
{
    struct Case { int64_t raw; int decimals; const char *expected; };
    // Raw values count ten-thousandths: 12345670 is 1234.5670, and two decimals cut it to
    // 1.234,56, where rounding would give 57. With 0 decimals the comma goes too. -5000 is -0.5
    // and must keep its minus although the whole part is 0. INT64_MIN has no positive counterpart
    // in 64 bits, so a formatter that simply negated the number first would overflow.
    const Case cases[] = {
        {12345670, 2, "1.234,56"},
        {-12345678000, 2, "-1.234.567,80"},
        {29990, 2, "2,99"},
        {-5000, 2, "-0,50"},
        {0, 2, "0,00"},
        {1, 4, "0,0001"},
        {9990000, 2, "999,00"},
        {10000000, 0, "1.000"},
        {12349900, 0, "1.234"},
        {12345000, 4, "1.234,5000"},
        {INT64_MIN, 4, "-922.337.203.685.477,5808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CurrencyToRoStrFaraSpatiu(c.decimals, Currency::FromRaw(c.raw)), c.expected) << c.raw;
}

TEST(RomanianTexts, LeftPadding)
{
    EXPECT_EQ(CompleteazaLaStanga("7", 2, u'0'), "07");
    // The width is a minimum: a longer text comes back whole, never cut.
    EXPECT_EQ(CompleteazaLaStanga("123", 2, u'0'), "123");
    EXPECT_EQ(CompleteazaLaStanga("", 3, u'x'), "xxx");
}
