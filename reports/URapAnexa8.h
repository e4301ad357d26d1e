#pragma once

#include "core/util/TDateTime.h"
#include "reports/DateRaportSQL.h"

struct SelectieStandard;

// The VMG payments of Annex 8: one line per granting sheet of a VMG case file of the chosen persons
// (the holder through the case file) drawn up before `primaZiALuniiUrmatoare`, in one statement.
// Columns: NR_CRT, NUME, PRENUME, CNP, ADRESA, SUMA_CURENTA, SUMA_RESTANTA, SUMA_TOTALA, DREPT_LUNA,
// AN_DREPT, MOD_PLATA, BANCA, IBAN, PRESTATIE.
TabelText LiniiAnexa8(const SelectieStandard &s, TDateTime primaZiALuniiUrmatoare, int anDrept);
