#pragma once

#include "platform/db/Query.h"

#include <QStringList>

// Change counters of the tracked tables, the single HASH row and the key generators.
namespace schema::valori {

// Codes 058, 059, 060, 063 and 066: FC_HASH written into every row (or every NULL) of their tables.
void ScrieContoareleCodului(int cod, db::Query &Q);
// Codes 064, 072, 073, 076 and 083: generators moved past the largest keys.
void AliniazaGeneratoareleCodului(int cod, db::Query &Q);

void CodRandulHash(db::Query &Q);                        // 062
void CodContorSuplimentPrescolar(db::Query &Q);          // 071
void CodRandulDocumentelorDeInchidere(db::Query &Q);      // 099

// The tables of codes 060 and 063, in their order (exposed for the checks of their size).
const QStringList &TabeleCod060();
const QStringList &TabeleCod063();
const QStringList &ColoaneHashCod062();

} // namespace schema::valori
