#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <compare>
#include <cstdint>

// A moment as the program has always counted it: day 0 is 30.12.1899, the
// empty date is day 0 at midnight, the time of day is exact to the millisecond.
// Kept as a whole count of milliseconds so that no day count is ever a double.
class TDateTime
{
public:
    static constexpr int64_t MsPerDay = 86400000;

    constexpr TDateTime() = default;

    static constexpr TDateTime FromMs(int64_t ms) { TDateTime d; d.m_ms = ms; return d; }
    static constexpr TDateTime FromDays(int64_t days, int64_t msOfDay = 0) { return FromMs(days * MsPerDay + msOfDay); }
    static TDateTime FromDate(const QDate &date);
    static TDateTime FromTime(const QTime &time);
    static TDateTime FromDateTime(const QDateTime &dt);
    static TDateTime FromDateTime(const QDate &date, const QTime &time);
    static TDateTime EncodeDate(int year, int month, int day);
    static TDateTime EncodeTime(int hour, int minute, int second, int msec);

    static QDate Epoch() { return QDate(1899, 12, 30); }

    constexpr int64_t Ms() const { return m_ms; }
    // whole days since 30.12.1899 (floor, so times before it stay on their own day)
    constexpr int64_t Days() const { return floorDiv(m_ms, MsPerDay); }
    constexpr int64_t MsOfDay() const { return m_ms - Days() * MsPerDay; }
    constexpr bool IsZero() const { return m_ms == 0; }

    TDateTime DatePart() const { return FromDays(Days()); }
    TDateTime TimePart() const { return FromMs(MsOfDay()); }

    QDate ToDate() const;
    QTime ToTime() const;
    QDateTime ToDateTime() const;

    TDateTime AddDays(int64_t days) const { return FromMs(m_ms + days * MsPerDay); }
    TDateTime AddMs(int64_t ms) const { return FromMs(m_ms + ms); }

    friend constexpr auto operator<=>(TDateTime, TDateTime) = default;

private:
    static constexpr int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
    int64_t m_ms = 0;
};
