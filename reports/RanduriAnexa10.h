#pragma once

#include "reports/DateRaportSQL.h"

struct SelectieStandard;

// Annex 10 for month `luna` (1 to 12) of year `an`: per chosen holder of a VMG case file paid for that
// month (the rule the payments follow), one line per member who does the community work, with the
// hours the paying decision's sheet asks and the hours and activities dated in that month. Columns:
// NUMETITULAR, PRENUMETITULAR, CNPTITULAR, NUMEMUNCITOR, PRENUMEMUNCITOR, CNPMUNCITOR,
// NR_ORE_MUNCA_CALCULAT, NR_ORE_EFECTUATE, LISTAACTIVITATIPRESTATE. Reads the cache the login loads and
// three statements over all chosen persons.
TabelText RanduriAnexa10(const SelectieStandard &s, int luna, int an);
