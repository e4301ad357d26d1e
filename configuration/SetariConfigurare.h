#pragma once

#include "datamodel/RanduriConfigurare.h"

// The cached settings row, refreshed once from the change counters.
UStructuriDate::TCONFIGURARE &ConfigurareCitita();
// The cached settings row as it stands.
UStructuriDate::TCONFIGURARE &Configurare();
// Writes the columns changed in the cached row, in a transaction of its own; on failure the error is
// raised, nothing is stored and the row is read again at its next refresh.
void SalveazaConfigurarea();
// The same, waiting at most `secunde` (never longer than the transaction's own wait) for the row
// another workstation holds.
void SalveazaConfigurarea(int secunde);
