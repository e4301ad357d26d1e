#pragma once

#include "platform/db/Query.h"

// Report-signature rows and access sections that every database needs.
namespace schema::valori {

// The rows of code `cod` in both tables (code 001 and 002 empty their table first).
void ScrieRapoarteSiSectiunileCodului(int cod, db::Query &Q);

void CodRedenumesteSectiunea3(db::Query &Q);        // 021
void CodFisaDeCalculCuDouaSemnaturi(db::Query &Q);  // 038

} // namespace schema::valori
