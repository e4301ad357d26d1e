/*
 * Turns text into a 32-bit number, and separate parts into a date or time, throwing EConvertError
 * rather than adjusting bad input. The number reader goes through the text once, left to right;
 * the two encoders let Qt judge the parts.
 */
#include "EConvertError.h"

#include "TDateTime.h"

#include <limits>

int StrToIntStrict(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Empty text, blanks alone and a lone sign all end here.
    if (i == n)
        throw EConvertError(QStringLiteral("'%1' nu este un numar intreg valid").arg(text));
    int64_t value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            throw EConvertError(QStringLiteral("'%1' nu este un numar intreg valid").arg(text));
        value = value * 10 + (c.unicode() - u'0');
        // Checked at every digit so that long input cannot overflow value. The extra 1 lets
        // 2147483648 through, which is valid after a minus; the test after the loop rejects it
        // without one.
        if (value > int64_t(std::numeric_limits<int>::max()) + 1)
            throw EConvertError(QStringLiteral("'%1' nu este un numar intreg valid").arg(text));
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw EConvertError(QStringLiteral("'%1' nu este un numar intreg valid").arg(text));
    return static_cast<int>(value);
}

TDateTime EncodeDateStrict(int year, int month, int day)
{
    // the platform's dates run from year 1 to 9999
    const QDate d(year, month, day);
    // QDate also accepts years outside this range, so isValid alone is not enough; it does reject
    // days such as 30 February.
    if (year < 1 || year > 9999 || !d.isValid())
        throw EConvertError(QStringLiteral("Argument invalid pentru codificarea datei"));
    return TDateTime::FromDate(d);
}

TDateTime EncodeTimeStrict(int hour, int minute, int second, int msec)
{
    const QTime t(hour, minute, second, msec);
    if (!t.isValid())
        throw EConvertError(QStringLiteral("Argument invalid pentru codificarea orei"));
    return TDateTime::FromTime(t);
}
