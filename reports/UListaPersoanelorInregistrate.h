#pragma once

#include "reports/DateRaportSQL.h"

// Every registered person from the cache (its PERSOANE, PERSOANE_D and children lists paused), in
// ascending id order. Columns: NrCrt, NumeSiPrenume, CNP, AdresaTitular, NrPersoane, NrDosareActive.
TabelText LiniiPersoaneInregistrate();
