#pragma once

#include "platform/db/Query.h"

// The legal values of 2013 to 2023 and the settings of the configuration row, kept as
// tables by kind; a code writes the rows that carry its number.
namespace schema::valori {

// Walks every table of legal values and settings and writes the rows of code `cod`,
// kind after kind (configuration row, minimum wage, ISR, minimum income, family
// allowance, heating aid, kindergarten supplement).
void ScrieValorileCodului(int cod, db::Query &Q);

// Codes whose change is not a row of values.
void CodPrimaLinieSalarMinimDeLaData0(db::Query &Q);   // 028
void CodOreLunareSalarMinim(db::Query &Q);             // 042
void CodPerioadaUnicaVenitMinim(db::Query &Q);          // 016

// Empties CFG_SAL_MIN and writes again the minimum-income levels of every code, in code order:
// the periods a database holds once all the codes ran, every line marked as written by them (AUTOMAT).
void RefaNivelurileVenitMinim(db::Query &Q);

} // namespace schema::valori
