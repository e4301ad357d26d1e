#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

// A text that does not read as the number, date or time it should be.
class EConvertError : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

// Strict whole-number reading: optional leading blanks, an optional sign, digits, nothing else; fits 32 bits.
int StrToIntStrict(const QString &text);

// A date or time from its parts; a part out of range raises EConvertError.
class TDateTime;
TDateTime EncodeDateStrict(int year, int month, int day);
TDateTime EncodeTimeStrict(int hour, int minute, int second, int msec);
