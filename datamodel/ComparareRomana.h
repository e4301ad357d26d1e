#pragma once

#include "core/util/TDateTime.h"

#include <QString>

namespace UStructuriDate {

// The one text order of the sorted lists: Romanian collation, case-sensitive
// (names that differ only in case are not equal). Returns <0, 0 or >0.
int ComparaText(const QString &a, const QString &b);
int ComparaText(QStringView a, QStringView b);

// Ascending by sign, so large keys cannot overflow a difference.
inline int ComparaIntregi(long long a, long long b) { return (a > b) - (a < b); }
inline int ComparaMomente(TDateTime a, TDateTime b) { return ComparaIntregi(a.Ms(), b.Ms()); }

} // namespace UStructuriDate
