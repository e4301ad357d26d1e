/*
 * Checks how values become text: the program version cut into four parts, and variants, decimals
 * and memo values written with Romanian separators and month names. Most tests are tables of input
 * and expected text, so a new rule is usually one more row. The conversions disagree on purpose
 * about surplus decimals, since some cut and others round, and the expected texts hold them to
 * that. Malformed printf-like formats must throw instead of yielding text.
 */
#include "core/util/CEVersionInfo.h"
#include "core/util/EConvertError.h"
#include "core/util/FormatareSablon.h"
#include "core/util/URoVarUtilsConversions.h"

#include <gtest/gtest.h>

TEST(VersionInfo, FourPartsOfTheVersion)
{
    // One object serves all the cases, so SeteazaFileVersion has to overwrite all four fields. The
    // empty version follows "2.3" and would otherwise still show 2 and 3.
    TCEVersionInfo info;
    EXPECT_EQ(VersiuneProgram(), QStringLiteral(VELOR_VERSION_TEXT));
    EXPECT_EQ(VersiuneProgram().count(u'.'), 3);

    struct Case { const char *version, *major, *minor, *release, *build; };
    // Dots and commas both separate. With at least one separator the missing parts are empty, as
    // for "2.3"; with none, as for "7", all four parts read as not available.
    const Case cases[] = {
        {"2.3.0.117", "2", "3", "0", "117"},
        {"2,3,0,117", "2", "3", "0", "117"},
        {"2.3", "2", "3", "", ""},
        {"", "<info not available>", "<info not available>", "<info not available>", "<info not available>"},
        {"7", "<info not available>", "<info not available>", "<info not available>", "<info not available>"},
    };
    for (const auto &c : cases) {
        info.SeteazaFileVersion(c.version);
        EXPECT_EQ(info.MajorVersion, c.major) << c.version;
        EXPECT_EQ(info.MinorVersion, c.minor) << c.version;
        EXPECT_EQ(info.Release, c.release) << c.version;
        EXPECT_EQ(info.Build, c.build) << c.version;
    }
}

TEST(ValueTexts, VariantsReadTheRomanianWay)
{
    // Raw currency counts ten-thousandths, so -5000 is -0.5. The next value, 1234.567, comes out
    // as 1.234,56 because this conversion cuts the third decimal.
    EXPECT_EQ(VariantToRoText(QVariant::fromValue(Currency::FromRaw(-5000))), "-0,50");
    EXPECT_EQ(VariantToRoText(QVariant::fromValue(Currency::FromRaw(12345670))), "1.234,56");
    EXPECT_EQ(VariantToRoText(QVariant::fromValue(TDateTime::FromDateTime(QDate(2021, 3, 1), QTime(14, 30)))),
              "1.03.2021");
    // The time of day is dropped and the day has no leading zero, unlike the dd format in the memo
    // cases.
    EXPECT_EQ(VariantToRoText(QDateTime(QDate(2021, 3, 1), QTime(14, 30))), "1.03.2021");
    EXPECT_EQ(VariantToRoText(QDate(2004, 7, 5)), "5.07.2004");
    EXPECT_EQ(VariantToRoText(QVariant()), "");
    EXPECT_EQ(VariantToRoText(QString("text")), "text");
}

TEST(ValueTexts, DecimalFields)
{
    const Currency amount = Currency::FromRaw(12345670); // 1234.567
    // The last argument picks the format: true takes the first one, false the second, falling back
    // to the first if the second is empty. With both empty, true gives grouping and "lei", false
    // neither. Here 1234.567 is rounded to 1.234,57.
    EXPECT_EQ(TextCampBCD(std::nullopt, "#,##0.00", "", true), "");
    EXPECT_EQ(TextCampBCD(amount, "#,##0.00", "", true), "1.234,57");
    EXPECT_EQ(TextCampBCD(amount, "#,##0.00", "0.0", false), "1234,6");
    EXPECT_EQ(TextCampBCD(amount, "#,##0.00", "", false), "1.234,57");
    EXPECT_EQ(TextCampBCD(amount, "", "", true), "1.234,57 lei");
    EXPECT_EQ(TextCampBCD(-amount, "", "", false), "-1234,57");
}

TEST(ValueTexts, MemoFormats)
{
    struct Case { QVariant value; TipFormatMemo kind; const char *format, *expected; };
    // Without a memo kind a number is cut to two decimals, while a Numeric format rounds it.
    // Semicolons part the patterns for positive, negative and zero, so -1234.5 takes the second
    // and prints (1.234,50). A "#" shows no digit for 0.4, and %d cuts 12.7 to 12.
    const Case cases[] = {
        {1234.567, TipFormatMemo::Niciunul, "", "1.234,56"},
        {-0.5, TipFormatMemo::Niciunul, "", "-0,50"},
        {QString("abc"), TipFormatMemo::Niciunul, "", "abc"},
        {QVariant(), TipFormatMemo::Numeric, "#,##0.00", ""},
        {1234.567, TipFormatMemo::Numeric, "#,##0.00", "1.234,57"},
        {1234.5, TipFormatMemo::Numeric, "#,##0.##", "1.234,5"},
        {-1234.5, TipFormatMemo::Numeric, "#,##0.00;(#,##0.00)", "(1.234,50)"},
        {0.0, TipFormatMemo::Numeric, "#,##0.00;-#,##0.00;zero", "zero"},
        {0.4, TipFormatMemo::Numeric, "#", ""},
        {7.0, TipFormatMemo::Numeric, "'Nr. '#", "Nr. 7"},
        {1234.567, TipFormatMemo::Numeric, "%2.2f", "1234,57"},
        {1234.567, TipFormatMemo::Numeric, "%.2n", "1.234,57"},
        {12.7, TipFormatMemo::Numeric, "%d buc", "12 buc"},
        {5.0, TipFormatMemo::Numeric, "%3d%%", "  5%"},
        {QVariant::fromValue(Currency::FromRaw(12345670)), TipFormatMemo::Numeric, "#,##0.00", "1.234,57"},
        {QDate(2004, 7, 5), TipFormatMemo::DataOra, "dd.mm.yyyy", "05.07.2004"},
        {QDateTime(QDate(2004, 7, 5), QTime(9, 5, 7)), TipFormatMemo::DataOra, "d mmmm yyyy hh:mm", "5 iulie 2004 09:05"},
        {QDate(2004, 7, 5), TipFormatMemo::DataOra, "dd/mm/yy \"(\"dddd\")\"", "05.07.04 (Luni)"},
        {true, TipFormatMemo::Boolean, "Nu,Da", "Da"},
        {false, TipFormatMemo::Boolean, "Nu,Da", "Nu"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextMemo(c.value, c.kind, c.format), QString::fromUtf8(c.expected)) << c.format;
}

TEST(ValueTexts, MalformedFormatsRaise)
{
    // Two specifiers but one value, then a percent sign with no letter after it, then a letter
    // that is no known conversion.
    EXPECT_THROW(FormatCuValoare("%d and %d", 1), EConvertError);
    EXPECT_THROW(FormatCuValoare("%", 1), EConvertError);
    EXPECT_THROW(FormatCuValoare("%q", 1), EConvertError);
}
