#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <concepts>
#include <cstdint>
#include <functional>
#include <variant>

namespace report {

// One value of a report field, variable or expression. Null is the empty state.
class Value
{
public:
    enum class Kind { Null, Integer, Money, Date, Text, Boolean };

    Value() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T v) : m_v(int64_t(v)) {}   // every integer type, so that int, qint64 and qsizetype all fit
    Value(Currency v) : m_v(v) {}
    Value(TDateTime v) : m_v(v) {}
    Value(const QDate &v) : m_v(TDateTime::FromDate(v)) {}
    Value(const QString &v) : m_v(v) {}
    Value(const char *v) : m_v(QString::fromUtf8(v)) {}   // keeps literals from binding to bool
    Value(bool v) : m_v(v) {}

    Kind GetKind() const { return Kind(m_v.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Conversions as report functions see their arguments; a value that has no
    // such meaning raises report::Error.
    int64_t ToInteger() const;
    Currency ToCurrency() const;
    TDateTime ToDateTime() const;
    bool ToBoolean() const;
    const QString &AsText() const { return std::get<QString>(m_v); }

    bool operator==(const Value &o) const { return m_v == o.m_v; }

private:
    std::variant<std::monostate, int64_t, Currency, TDateTime, QString, bool> m_v;
};

// Text of a value as a report cell prints it. Null gives an empty text, money two
// decimals cut from the four ("1.234,56"), a date its day, month and year
// ("5.07.2004"), a Boolean "True" or "False". The program may install the
// conversions of its own text helpers in place of these.
QString ValueToText(const Value &v);

// A display format for one cell: for a Boolean "text for false,text for true";
// for a date a QDate pattern ("dd.MM.yyyy"). Other kinds ignore it.
QString ValueToText(const Value &v, const QString &format);

using TextConversion = std::function<QString(const Value &)>;
void SetTextConversion(TextConversion conversion);   // empty restores the built-in rules

// The built-in money text: groups of three digits joined by ".", a decimal comma,
// `decimals` (0 to 4) digits cut, not rounded, from the four held.
QString MoneyText(Currency c, int decimals);

} // namespace report
