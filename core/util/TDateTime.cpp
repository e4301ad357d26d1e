/*
 * Converts between Qt's date and time types and a count of days and milliseconds from one epoch.
 * The From functions turn invalid input into a default value, while the Encode functions raise an
 * error, so typed parts belong with the latter.
 */
#include "TDateTime.h"
#include "core/util/EroareAplicatie.h"

#include <stdexcept>

TDateTime TDateTime::FromDate(const QDate &date)
{
    if (!date.isValid())
        return TDateTime();
    return FromDays(Epoch().daysTo(date));
}

TDateTime TDateTime::FromTime(const QTime &time)
{
    if (!time.isValid())
        return TDateTime();
    return FromMs(time.msecsSinceStartOfDay());
}

TDateTime TDateTime::FromDateTime(const QDate &date, const QTime &time)
{
    // Each half is converted alone, so an invalid date or time does not discard the other.
    return FromMs(FromDate(date).Ms() + FromTime(time).Ms());
}

TDateTime TDateTime::FromDateTime(const QDateTime &dt)
{
    // Takes the date and clock time as shown; the time zone is not kept.
    return FromDateTime(dt.date(), dt.time());
}

TDateTime TDateTime::EncodeDate(int year, int month, int day)
{
    QDate d(year, month, day);
    if (!d.isValid())
        throw EroareAplicatie(QStringLiteral("Data calendaristica invalida"));
    return FromDate(d);
}

TDateTime TDateTime::EncodeTime(int hour, int minute, int second, int msec)
{
    QTime t(hour, minute, second, msec);
    if (!t.isValid())
        throw EroareAplicatie(QStringLiteral("Ora invalida"));
    return FromTime(t);
}

QDate TDateTime::ToDate() const
{
    return Epoch().addDays(Days());
}

QTime TDateTime::ToTime() const
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(MsOfDay()));
}

QDateTime TDateTime::ToDateTime() const
{
    return QDateTime(ToDate(), ToTime());
}
