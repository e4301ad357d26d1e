#pragma once

#include <QString>

// The form in which the person searches compare: the comma-below letters as the database
// keeps them (cedilla), then upper case of a to z and of the Romanian letters.
QString FormaDeCautare(const QString &s);
