#pragma once

#include <QString>
#include <stdexcept>

// A text that does not read as the number, date or time it should be.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// Strict whole-number reading: optional leading blanks, an optional sign, digits, nothing else; fits 32 bits.
int StrToIntStrict(const QString &text);

// A date or time from its parts; a part out of range raises EConvertError.
class TDateTime;
TDateTime EncodeDateStrict(int year, int month, int day);
TDateTime EncodeTimeStrict(int hour, int minute, int second, int msec);
