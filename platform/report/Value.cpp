/*
 * Converts report values from one kind to another and turns them into text. Both ValueToText
 * overloads meet in the one-argument form, which asks the installed conversion first and falls
 * back on the built-in rules. The overload with a format deals with Booleans and dates itself and
 * hands the rest on. A conversion the held kind does not support throws an Error that names the
 * kind and the target.
 */
#include "platform/report/Value.h"
#include "platform/report/Error.h"

namespace report {

namespace {

TextConversion &installedConversion()
{
    static TextConversion conversion;
    return conversion;
}

QString kindName(Value::Kind k)
{
    switch (k) {
    case Value::Kind::Null: return QStringLiteral("nul");
    case Value::Kind::Integer: return QStringLiteral("numar intreg");
    case Value::Kind::Money: return QStringLiteral("suma");
    case Value::Kind::Date: return QStringLiteral("data");
    case Value::Kind::Text: return QStringLiteral("text");
    case Value::Kind::Boolean: return QStringLiteral("logic");
    }
    return {};
}

[[noreturn]] void cannotConvert(const Value &v, const char *target)
{
    throw Error(QStringLiteral("Valoarea de tip %1 nu poate fi folosita ca %2").arg(kindName(v.GetKind()), QLatin1String(target)));
}

QString builtInText(const Value &v)
{
    switch (v.GetKind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Integer: return QString::number(v.ToInteger());
    case Value::Kind::Money: return MoneyText(v.ToCurrency(), 2);
    case Value::Kind::Date: return v.ToDateTime().ToDate().toString(QStringLiteral("d.MM.yyyy"));
    case Value::Kind::Text: return v.AsText();
    case Value::Kind::Boolean: return v.ToBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

} // namespace

// A Boolean counts as 1 or 0, but an amount is refused, so no decimals are lost unnoticed.
int64_t Value::ToInteger() const
{
    if (auto p = std::get_if<int64_t>(&m_v)) return *p;
    if (auto p = std::get_if<bool>(&m_v)) return *p ? 1 : 0;
    cannotConvert(*this, "numar intreg");
}

Currency Value::ToCurrency() const
{
    if (auto p = std::get_if<Currency>(&m_v)) return *p;
    if (auto p = std::get_if<int64_t>(&m_v)) return Currency::FromLei(*p);
    cannotConvert(*this, "suma");
}

// An integer is taken as a day count; text is not parsed as a date.
TDateTime Value::ToDateTime() const
{
    if (auto p = std::get_if<TDateTime>(&m_v)) return *p;
    if (auto p = std::get_if<int64_t>(&m_v)) return TDateTime::FromDays(*p);
    cannotConvert(*this, "data");
}

bool Value::ToBoolean() const
{
    if (auto p = std::get_if<bool>(&m_v)) return *p;
    if (auto p = std::get_if<int64_t>(&m_v)) return *p != 0;
    cannotConvert(*this, "valoare logica");
}

QString MoneyText(Currency c, int decimals)
{
    // The clamp keeps the cutting loop below within the four digits held.
    decimals = std::clamp(decimals, 0, 4);
    int64_t raw = c.Raw();
    const bool negative = raw < 0;
    // magnitude as unsigned so that the smallest int64 does not overflow
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const uint64_t whole = magnitude / Currency::Scale;
    uint64_t fraction = magnitude % Currency::Scale;
    // Drops digits from the right without rounding: raw 12345678 has the fraction 5678, two
    // decimals leave 56, and the text is "1.234,56".
    for (int i = decimals; i < 4; ++i)
        fraction /= 10;

    QString digits = QString::number(whole);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 8);
    // A dot goes in wherever the digits still to come are a multiple of three: "1234567" gets one
    // before the 2 and one before the 5.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += digits[i];
    }
    QString text = grouped;
    if (decimals > 0)
        text += u',' + QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
    // Judged after the cut, so that raw -50 at two decimals prints "0,00" and not "-0,00".
    const bool allZero = whole == 0 && fraction == 0;
    return negative && !allZero ? u'-' + text : text;
}

QString ValueToText(const Value &v)
{
    if (const TextConversion &c = installedConversion())
        return c(v);
    return builtInText(v);
}

QString ValueToText(const Value &v, const QString &format)
{
    if (format.isEmpty() || v.IsNull())
        return ValueToText(v);
    switch (v.GetKind()) {
    case Value::Kind::Boolean: {
        // With "Nu,Da" false prints "Nu" and true "Da"; a format without a comma falls back to the
        // plain text.
        const qsizetype comma = format.indexOf(u',');
        if (comma < 0)
            return ValueToText(v);
        return v.ToBoolean() ? format.mid(comma + 1) : format.left(comma);
    }
    case Value::Kind::Date:
        return v.ToDateTime().ToDateTime().toString(format);
    default:
        return ValueToText(v);
    }
}

// The conversion must not call the one-argument ValueToText itself, as that would lead straight
// back to it.
void SetTextConversion(TextConversion conversion)
{
    installedConversion() = std::move(conversion);
}

} // namespace report
