#pragma once

#include "Currency.h"
#include "TDateTime.h"

#include <QString>

// Number and date texts from the pattern strings that report templates and field formats carry,
// with the Romanian marks: "," before the decimals and "." between thousands.

// "#,##0.00" style: 0 a digit always shown, # a digit when there is one, "." the decimal point,
// "," thousands grouping, quoted text and other characters as written; up to three sections
// (positive;negative;zero).
QString FormatFloat(const QString &sablon, double valoare);
QString FormatCurr(const QString &sablon, Currency valoare);

// One "%[-][width][.prec]type" field (d u f n e g s x, and %% for "%"); more than one raises.
QString FormatCuValoare(const QString &sablon, double valoare);

// dd mm yyyy hh nn ss zzz style; "m" right after an hour means minutes; "/" gives "." and text in quotes stays.
QString FormatDateTime(const QString &sablon, TDateTime valoare);
