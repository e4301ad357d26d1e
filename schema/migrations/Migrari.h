#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>

// The data migrations that schema steps call, on the step's transaction and query.
namespace schema {

// Case-file unification and orphan clean-ups.
void ConsolideazaDosarele(db::Transaction &tr, db::Query &q);
void StergeAncheteFaraPersoana(db::Transaction &tr, db::Query &q);
void StergeAncheteFaraDosar(db::Transaction &tr, db::Query &q);
void StergeCereriFaraDosar(db::Transaction &tr, db::Query &q);

// NULL fills and section-key back-fills.
void ValoareNeutra(db::Query &q, const QString &tabela, const QString &coloana, const QString &tip,
                   const QString &valoare);
void CompleteazaNulurile(db::Transaction &tr, db::Query &q);
void CompleteazaNulurileFcHash(db::Transaction &tr, db::Query &q);
void CompleteazaIdSectiuni(db::Transaction &tr, db::Query &q);
void CompleteazaDreptDeMunca(db::Transaction &tr, db::Query &q);
void CompleteazaFrecventeazaScoala(db::Transaction &tr, db::Query &q);
// One back-fill per section table ("D", "F", "G", "H", "H1" … "H17"), in the order step 65 calls them.
void CompleteazaIdPersoanaSectiune(db::Transaction &tr, db::Query &q, const QString &sectiune);

// Address and series repairs.
void RuleazaMetaTrigger1(db::Transaction &tr, db::Query &q);
void RuleazaMetaTrigger2(db::Transaction &tr, db::Query &q);
// The series normaliser of one column, in the caller's transaction.
void NormalizeazaSerii(db::Query &q, const QString &tabela, const QString &coloana);

} // namespace schema
