/*
 * Checks how report values become text, convert between kinds and are stored in a typed table.
 * Money is a whole number of ten-thousandths, so raw 12345670 is 1234.5670, and its text has dots
 * between thousands and a comma before the decimals.
 */
#include "platform/report/DataTable.h"
#include "platform/report/Error.h"
#include "platform/report/Value.h"

#include <gtest/gtest.h>

using namespace report;

TEST(ReportValue, TextsFollowTheRomanianRules)
{
    // An empty format picks the default of the kind: a date and time then prints as a date alone,
    // its day without a leading zero. For a Boolean the format gives the false text first, then
    // the true one. The smallest int64 is listed because its absolute value doesn't fit in an
    // int64, so a plain negation would overflow.
    struct Case
    {
        Value v;
        QString format;
        const char *text;
    } cases[] = {
        {Value(), {}, ""},
        {Currency::FromRaw(12345670), {}, "1.234,56"},      // cut, not rounded
        {Currency::FromRaw(-5000), {}, "-0,50"},
        {Currency::FromRaw(-49), {}, "0,00"},               // no sign on a zero text
        {Currency::FromLei(1234567), {}, "1.234.567,00"},
        {Currency::FromRaw(std::numeric_limits<int64_t>::min()), {}, "-922.337.203.685.477,58"},
        {TDateTime::FromDateTime(QDate(2021, 3, 1), QTime(14, 30)), {}, "1.03.2021"},
        {QDate(2004, 7, 5), QStringLiteral("dd.MM.yyyy"), "05.07.2004"},
        {42, {}, "42"},
        {Value("ăâîșț"), {}, "ăâîșț"},
        {true, QStringLiteral("NU,DA"), "DA"},
        {false, QStringLiteral("NU,DA"), "NU"},
        {true, {}, "True"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueToText(c.v, c.format), QString::fromUtf8(c.text)) << c.text;
}

TEST(ReportValue, MoneyTextKeepsTheAskedDecimals)
{
    const Currency c = Currency::FromRaw(12349999);   // 1234.9999
    // Digits past the asked decimals are cut: rounding 1234.9999 would give 1.235 here and
    // 1.235,00 below.
    EXPECT_EQ(MoneyText(c, 0), "1.234");
    EXPECT_EQ(MoneyText(c, 2), "1.234,99");
    EXPECT_EQ(MoneyText(c, 4), "1.234,9999");
    EXPECT_EQ(MoneyText(Currency::FromRaw(5), 4), "0,0005");
}

TEST(ReportValue, AnInstalledConversionReplacesTheBuiltInOne)
{
    SetTextConversion([](const Value &v) { return v.IsNull() ? QStringLiteral("-") : QStringLiteral("x"); });
    EXPECT_EQ(ValueToText(Value()), "-");
    EXPECT_EQ(ValueToText(Currency::FromLei(1)), "x");
    // The installed conversion outlives the test that sets it; an empty function brings back the
    // built-in one, which later tests rely on.
    SetTextConversion({});
    EXPECT_EQ(ValueToText(Currency::FromLei(1)), "1,00");
}

TEST(ReportValue, ConversionsRefuseValuesWithoutThatMeaning)
{
    // Text is not parsed as a number, even when it holds only digits.
    EXPECT_THROW(Value("12").ToCurrency(), Error);
    EXPECT_THROW(Value().ToDateTime(), Error);
    EXPECT_EQ(Value(3).ToCurrency(), Currency::FromLei(3));
    // every integer type is an integer, and a text literal is never taken for a Boolean
    EXPECT_EQ(Value(qint64(5)).GetKind(), Value::Kind::Integer);
    EXPECT_EQ(Value(qsizetype(5)).GetKind(), Value::Kind::Integer);
    EXPECT_EQ(Value(5u).GetKind(), Value::Kind::Integer);
    // In C++ a char pointer converts to bool more readily than to a QString, so a literal could
    // easily end up as a Boolean.
    EXPECT_EQ(Value("DA").GetKind(), Value::Kind::Text);
    EXPECT_EQ(Value(true).GetKind(), Value::Kind::Boolean);
}

TEST(ReportDataTable, RowsHoldTypedValues)
{
    DataTable t;
    t.AddField("nr_crt", FieldKind::Integer).AddField("Nume", FieldKind::Text, 128).AddField("Suma", FieldKind::Money);
    t.Append();
    // Set without a row number writes to the row appended last.
    t.Set("nr_crt", 1);
    t.Set("NUME", "Popescu");          // names ignore case
    t.Set("Suma", 12);                 // a whole number is money in a money field
    t.Append();
    EXPECT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.Get(0, "Suma"), Value(Currency::FromLei(12)));
    EXPECT_TRUE(t.Get(1, "Nume").IsNull());

    // a long text is kept whole: the declared size never cuts printed data
    t.Set("Nume", QString(300, u'a'));
    EXPECT_EQ(t.Get(1, "Nume").AsText().size(), 300);

    EXPECT_THROW(t.Set("Nume", 5), Error);
    EXPECT_THROW(t.Set("Lipsa", 5), Error);
    EXPECT_THROW(t.AddField("Alt", FieldKind::Text), Error);   // fields are fixed once rows exist

    t.Clear();
    EXPECT_EQ(t.RowCount(), 0);
    // With no rows left there is none to write to, so Set throws.
    EXPECT_THROW(t.Set("Nume", "x"), Error);
    EXPECT_THROW(DataTable().AddField("a", FieldKind::Text).AddField("A", FieldKind::Text), Error);
}
