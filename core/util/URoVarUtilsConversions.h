#pragma once

#include "Currency.h"

#include <QString>
#include <QVariant>
#include <optional>

// The program-wide value-to-text rules of reports and data fields.

// A Currency as "1.234,56" (two decimals cut), a date (TDateTime, QDate, QDateTime) as "5.07.2004"
// without its time, a null value as an empty text, anything else as its own text.
QString VariantToRoText(const QVariant &valoare);

// The text of a decimal field: with a format (the display one, or for editing the edit one, the display
// one when that is empty) the pattern formatting; without one "1.234,56 lei" for display and "1234,56"
// for editing; an empty field gives an empty text.
QString TextCampBCD(const std::optional<Currency> &valoare, const QString &FormatAfisare, const QString &FormatEditare,
                    bool PentruAfisare, int ZecimaleMoneda = 2);

enum class TipFormatMemo { Niciunul, Numeric, DataOra, Boolean };

// A report memo's value with its display format. Numeric: a pattern with "#" formats a number, one with
// "d" or "u" a whole number, any other a number; date formats the date; Boolean "Nu,Da" gives the text after
// the comma for true. Without a format a number reads as an amount with two decimals cut ("1.234,56").
QString TextMemo(const QVariant &valoare, TipFormatMemo tip, const QString &format);
