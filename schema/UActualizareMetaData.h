#pragma once

#include "schema/SchemaStep.h"

namespace schema {

// Brings the database from CONFIGURARE.DB_VER to the current version, one step
// after another. The transaction is inactive on entry and on return.
void ActualizeazaMetaData(db::Transaction &tr, db::Query &q);

// The same over a given set of steps (tests run chains of their own).
void ActualizeazaMetaData(db::Transaction &tr, db::Query &q, const RegistruPasi &pasi, int versiuneFinala);

// The connection went during an upgrade step (a commit's outcome unknown included): what is
// committed stays, and the next start goes on from the version the database holds.
class ActualizareIntrerupta : public db::ConnectionLostError
{
public:
    using db::ConnectionLostError::ConnectionLostError;
};
QString MesajActualizareIntrerupta(const QString &numeBaza, int pas);

// What the clerk reads when a step stops on an error the engine raised: `motiv` is the
// engine's text, kept inside a sentence of ours.
QString MesajEsecPas(int pas, const QString &motiv);

// The highest version the built steps reach from a new database.
int VersiuneAtinsa(const RegistruPasi &pasi);

} // namespace schema
