#pragma once

#include <QString>

namespace db {

// Romanian comma-below letters become the cedilla letters the database holds.
QString MapRomanianCommaBelow(const QString &text);
// Index of the first character WIN1250 cannot hold, or -1.
int FirstCharOutsideWin1250(const QString &text);

} // namespace db
