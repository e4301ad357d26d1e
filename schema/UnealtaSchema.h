#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>

// Schema changes by table and column name. Firebird 3 refuses writes to its
// system tables and gives columns RDB$n field names that depend on history, so
// every change of a column's type or nullability goes through here.
namespace schema::unealta {

// Metadata reads, in the query's transaction (started and rolled back here when inactive).
bool ExistaTabela(db::Query &q, const QString &tabela);
bool ExistaColoana(db::Query &q, const QString &tabela, const QString &coloana);
bool ExistaGenerator(db::Query &q, const QString &nume);
bool ExistaTrigger(db::Query &q, const QString &nume);
bool ExistaProcedura(db::Query &q, const QString &nume);
bool ExistaConstrangere(db::Query &q, const QString &nume);
bool ExistaIndex(db::Query &q, const QString &nume);
bool ExistaExceptie(db::Query &q, const QString &nume);
bool ExistaDomeniu(db::Query &q, const QString &nume);
bool ColoanaAcceptaNull(db::Query &q, const QString &tabela, const QString &coloana);
int PozitiaColoanei(db::Query &q, const QString &tabela, const QString &coloana);   // 0-based
// RDB$FIELD_TYPE of the column (13 TIME, 8 INTEGER, …); 0 when there is no such column.
int TipulColoanei(db::Query &q, const QString &tabela, const QString &coloana);

// The DDL texts, for steps that send them as their own statements.
QString SqlSeteazaNotNull(const QString &tabela, const QString &coloana);
QString SqlStergeNotNull(const QString &tabela, const QString &coloana);
QString SqlSchimbaTip(const QString &tabela, const QString &coloana, const QString &tipNou);

// Rebuilds a column with a type that Firebird will not convert in place (DATE
// to NUMERIC, INTEGER to TIME, narrowing): a new column takes the values through
// `expresie` (SQL over the old column's name, NULL for none), the old one is
// dropped, the new one renamed and put back at the old position. Runs in the
// query's active transaction with commit-retaining points, since DDL must be
// committed before the new column takes data.
void RefaColoana(db::Transaction &tr, db::Query &q, const QString &tabela, const QString &coloana,
                 const QString &tipNou, const QString &expresie);

// Whether a CREATE statement's object already exists or a DROP statement's
// object is already gone, so that a step cut off half-way can be run again.
bool DejaAplicata(db::Query &q, const QString &statement);

} // namespace schema::unealta
