/*
 * Holds the date helpers to fixed calendar dates: reading Romanian date and time texts, month, day
 * and age arithmetic, taking a birth date out of a CNP, and the limits and day list of a month.
 * Most tests walk a table of cases and print the input on a mismatch, so the failing row shows in
 * the output. Expected dates are built from QDate values and not from text, so a parser's mistake
 * can't hide in the expectation. The tests share no state and can run in any order.
 */
#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupFunctiiListeDiverse.h"

#include <gtest/gtest.h>

namespace {
TDateTime date(int y, int m, int d) { return TDateTime::FromDate(QDate(y, m, d)); }
} // namespace

TEST(DateUtilities, ParsersReadTheirFormats)
{
    using G = GrupConversiiData;
    EXPECT_EQ(G::TextRo_zz_ll_aaaa_cu_punct_intre_eleToDate("05.07.2004"), date(2004, 7, 5));
    EXPECT_EQ(G::TextRo_hh_mm_ss_cu_2puncte_intre_eleToTime("09:05:07"), TDateTime::EncodeTime(9, 5, 7, 0));

    struct Case { const char *text; TDateTime expected; };
    // A short year is taken as written: "5.7.04" is a day in the year 4, not 2004. Slashes and
    // blanks around the pieces are accepted, and an empty text gives a default TDateTime instead
    // of an error.
    const Case cases[] = {
        {"05.07.2004", date(2004, 7, 5)},
        {"5/7/2004", date(2004, 7, 5)},
        {"05 . 07 . 2004", date(2004, 7, 5)},
        {"5.7.04", date(4, 7, 5)},
        {"", TDateTime()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(G::StrToDateFMT_RO(c.text), c.expected) << c.text;
}

TEST(DateUtilities, ParsersRaiseOnBadPieces)
{
    using G = GrupConversiiData;
    for (const char *bad : {"05.xx.2004", "32.01.2004", "05.13.2004", "05.07"})
        EXPECT_THROW(G::TextRo_zz_ll_aaaa_cu_punct_intre_eleToDate(bad), EConvertError) << bad;
    for (const char *bad : {"25:00:00", "12:60:00", "1a:00:00"})
        EXPECT_THROW(G::TextRo_hh_mm_ss_cu_2puncte_intre_eleToTime(bad), EConvertError) << bad;
    // 31.02 has a day and a month that are each in range, so it is refused only if the whole date
    // is held against the calendar.
    for (const char *bad : {"aa.07.2004", "31.02.2004"})
        EXPECT_THROW(G::StrToDateFMT_RO(bad), EConvertError) << bad;
}

TEST(DateUtilities, MonthArithmeticClampsToTheLastDay)
{
    using G = GrupConversiiData;
    struct Case { TDateTime start; int months; TDateTime expected; };
    // When the target month is too short the day drops to its last one: 31 January plus 1 gives 29
    // February in 2024 but 28 in 2023. December plus 13 months is month 25, that is January two
    // years on.
    const Case add[] = {
        {date(2024, 1, 31), 1, date(2024, 2, 29)},
        {date(2023, 1, 31), 1, date(2023, 2, 28)},
        {date(2024, 3, 31), 1, date(2024, 4, 30)},
        {date(2023, 11, 30), 3, date(2024, 2, 29)},
        {date(2024, 1, 15), 0, date(2024, 1, 15)},
        {date(2024, 12, 10), 13, date(2026, 1, 10)},
    };
    for (const auto &c : add)
        EXPECT_EQ(G::IncDataCuLuni(c.start, c.months), c.expected) << c.start.ToDate().toString().toStdString();
    // March minus 3 months gives month 0, which has to become December of the year before. Minus
    // 12 keeps the month and changes the year alone.
    const Case sub[] = {
        {date(2024, 1, 10), 1, date(2023, 12, 10)},
        {date(2024, 3, 10), 3, date(2023, 12, 10)},
        {date(2023, 12, 10), 12, date(2022, 12, 10)},
        {date(2024, 2, 15), 3, date(2023, 11, 15)},
        {date(2024, 3, 31), 1, date(2024, 2, 29)},
        {date(2024, 5, 31), 1, date(2024, 4, 30)},
    };
    for (const auto &c : sub)
        EXPECT_EQ(G::ScadeDataCuLuni(c.start, c.months), c.expected) << c.start.ToDate().toString().toStdString();
    // the time of day is dropped
    EXPECT_EQ(G::IncDataCuLuni(TDateTime::FromDateTime(QDate(2024, 1, 5), QTime(10, 0)), 1), date(2024, 2, 5));
}

TEST(DateUtilities, DayArithmeticKeepsTheTime)
{
    using G = GrupConversiiData;
    const TDateTime t = TDateTime::FromDateTime(QDate(2024, 2, 28), QTime(10, 30));
    EXPECT_EQ(G::IncDataCuZile(t, 2), TDateTime::FromDateTime(QDate(2024, 3, 1), QTime(10, 30)));
    // The second argument counts milliseconds: 30 * 60 * 1000 is half an hour, so one day and 30
    // minutes come off 28 February 10:30.
    EXPECT_EQ(G::ScadeDataCu(t, TDateTime::FromDays(1, 30 * 60 * 1000)),
              TDateTime::FromDateTime(QDate(2024, 2, 27), QTime(10, 0)));
}

TEST(DateUtilities, AgeIsInWholeCalendarYears)
{
    using G = GrupConversiiData;
    struct Case { TDateTime birth, reference; int age; };
    // A year counts only once the birthday is reached: 14 June 2023 still gives 17. Someone born
    // on 29 February turns 1 on 1 March 2005, not on 28 February.
    const Case cases[] = {
        {date(2005, 6, 15), date(2023, 6, 15), 18},
        {date(2005, 6, 15), date(2023, 6, 14), 17},
        {date(2000, 1, 1), date(2000, 12, 31), 0},
        {date(2004, 2, 29), date(2005, 2, 28), 0},
        {date(2004, 2, 29), date(2005, 3, 1), 1},
        {date(2023, 6, 15), date(2005, 6, 15), 18}, // either order, as the span always was
    };
    for (const auto &c : cases)
        EXPECT_EQ(G::AreVarstaLaData(c.birth, c.reference), c.age) << c.reference.ToDate().toString().toStdString();
}

TEST(DateUtilities, BirthDateFromCnp)
{
    using G = GrupConversiiData;
    struct Case { const char *cnp; TDateTime expected; };
    // The first digit picks the century (1, 2 and 7 give 19xx, 3 gives 18xx, 5 and 6 give 20xx),
    // the next six are year, month and day. Seven characters are enough. Letters within the date
    // part give a default TDateTime and raise nothing.
    const Case cases[] = {
        {"1800101221144", date(1980, 1, 1)},
        {"2991231000000", date(1999, 12, 31)},
        {"3850315000000", date(1885, 3, 15)},
        {"5050615000000", date(2005, 6, 15)},
        {"6050615", date(2005, 6, 15)},
        {"7120304000000", date(1912, 3, 4)},
        {"1xx0101000000", TDateTime()},
        {"18001xx000000", TDateTime()},
        {"1800101", date(1980, 1, 1)},
        {"", TDateTime()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(G::GetDataNarteriiDinCNP(c.cnp), c.expected) << c.cnp;

    // A bad first character raises, unlike the letters further on in the table above.
    for (const char *bad : {"0800101000000", "A800101000000"}) {
        try {
            G::GetDataNarteriiDinCNP(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message(), "Cifra care defineste sexul este eronata!");
        }
    }
    EXPECT_THROW(G::GetDataNarteriiDinCNP("1801301000000"), EConvertError); // month 13
}

TEST(DateUtilities, MonthBoundaries)
{
    // December at 8:00 tests two things at once: the next month falls in the next year, and the
    // results come back at midnight.
    const TDateTime t = TDateTime::FromDateTime(QDate(2023, 12, 17), QTime(8, 0));
    EXPECT_EQ(PrimaZiDinLuna(t), date(2023, 12, 1));
    EXPECT_EQ(PrimaZiDinLunaUrmatoare(t), date(2024, 1, 1));
    EXPECT_EQ(UltimaZiDinLuna(t), date(2023, 12, 31));
    EXPECT_EQ(UltimaZiDinLuna(date(2024, 2, 3)), date(2024, 2, 29));
}

TEST(DateUtilities, MonthCalendar)
{
    auto february = GrupFunctiiListeDiverse::CalentarPentruLuna(2, 2024);
    // Stops the test on a wrong count, before GetZi(28) would ask for a day that isn't there.
    ASSERT_EQ(february->Count(), 29);
    EXPECT_EQ(february->GetZi(0).Data, date(2024, 2, 1));
    // Days of the week count from Sunday as 1, and positions from 0: position 3 is 4 February.
    // Position 28 is four whole weeks after position 0, so it is a Thursday again.
    EXPECT_EQ(february->GetZi(0).Zi, 5); // Thursday
    EXPECT_EQ(february->GetZi(3).Zi, 1); // Sunday
    EXPECT_EQ(february->GetZi(28).ziua_efectiva_din_luna, 29);
    EXPECT_EQ(february->GetZi(28).Zi, 5);
    EXPECT_EQ(GrupFunctiiListeDiverse::CalentarPentruLuna(4, 2023)->Count(), 30);
}
