#pragma once

#include "core/util/TDateTime.h"
#include "reports/DateRaportSQL.h"

struct SelectieStandard;

// The VMG payments of Annex 8 for the month before `primaZiALuniiUrmatoare`: one line per VMG case file
// of the chosen persons paid for that month, at the amount of the decision that pays it, in case-file order.
// Columns: NR_CRT, NUME, PRENUME, CNP, ADRESA, SUMA_CURENTA, SUMA_RESTANTA, SUMA_TOTALA, DREPT_LUNA (the
// month paid, 1 to 12), AN_DREPT, MOD_PLATA, BANCA, IBAN, PRESTATIE ("VMG").
TabelText LiniiAnexa8(const SelectieStandard &s, TDateTime primaZiALuniiUrmatoare, int anDrept);
