#pragma once

#include "BazaTest.h"

namespace testdate {

// The data-model database of BazaTest plus the person, section, household,
// certificate, employment and income tables with their change tracking and
// the income triggers that fill the certificate history.
void PregatesteBazaPersoane(testsupport::TempDatabase &tmp);

// The text columns' widths that differ from the income family's (series 10, number 24).
int LatimeVenit(const QString &coloana);

} // namespace testdate
