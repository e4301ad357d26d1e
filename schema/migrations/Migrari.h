#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>

// The data migrations that schema steps call, on the step's transaction and query.
namespace schema {

// Case-file unification and orphan clean-ups.
inline const QString GuidConsolidareDosare = QStringLiteral("{A20D495B-DF12-4AAD-936A-818A02EF3091}");
void ConsolideazaDosarele(db::Transaction &tr, db::Query &q);
void StergeAncheteFaraPersoana(db::Transaction &tr, db::Query &q);
void StergeAncheteFaraDosar(db::Transaction &tr, db::Query &q);
void StergeCereriFaraDosar(db::Transaction &tr, db::Query &q);

// NULL fills and section-key back-fills.
void ValoareNeutra(db::Query &q, const QString &tabela, const QString &coloana, const QString &tip,
                   const QString &valoare);
// The UPDATE that ValoareNeutra sends; raises for a type it does not know.
QString TextValoareNeutra(const QString &tabela, const QString &coloana, const QString &tip, const QString &valoare);
void RuleazaComanda(db::Query &q, const QString &sql);
void CompleteazaNulurile(db::Transaction &tr, db::Query &q);
void CompleteazaNulurileFcHash(db::Transaction &tr, db::Query &q);
// The statements of the two fills, in order. Where a fill would have to invent a
// person or a locality, a select of the rows left NULL stands in its place.
QStringList ComenziCompleteazaNulurile(bool cuCopii);
QStringList ComenziCompleteazaNulurileFcHash();
// The columns that the fills leave NULL where no true value exists, as
// "TABLE.COLUMN": the steps that follow the fills keep them nullable.
QStringList ColoaneFaraValoareInventata();
void CompleteazaIdSectiuni(db::Transaction &tr, db::Query &q);
void CompleteazaDreptDeMunca(db::Transaction &tr, db::Query &q);
void CompleteazaFrecventeazaScoala(db::Transaction &tr, db::Query &q);
// One back-fill per section table ("D", "F", "G", "H", "H1" … "H17"), in the order step 65 calls them.
void CompleteazaIdPersoanaSectiune(db::Transaction &tr, db::Query &q, const QString &sectiune);
void CompleteazaIdPersoanaD(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaF(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaG(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH1(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH2(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH3(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH4(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH5(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH6(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH7(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH8(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH9(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH10(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH11(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH12(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH13(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH14(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH15(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH16(db::Transaction &tr, db::Query &q);
void CompleteazaIdPersoanaH17(db::Transaction &tr, db::Query &q);
// The section letters in the order step 65 takes them: D, F, G, H, H1 … H17.
QStringList SectiuniCuCheie();

// Address and series repairs.
inline const QString MesajMetaTrigger1 = QStringLiteral("Nu am reusit sa rulez pana la final un meta trigger (1)");
inline const QString MesajMetaTrigger2 = QStringLiteral("Nu am reusit sa implementez un meta trigger (2)");
void RuleazaMetaTrigger1(db::Transaction &tr, db::Query &q);
void RuleazaMetaTrigger2(db::Transaction &tr, db::Query &q);
// The series normaliser of one column, in the caller's transaction.
void NormalizeazaSerii(db::Query &q, const QString &tabela, const QString &coloana);

// The closing note of the upgrade: rows that a fill left NULL rather than give
// them an arbitrary person or locality. Each fill replaces its own lines, so a
// step run again after a rollback does not repeat them.
QStringList NotaMigrari();
void GolesteNotaMigrari();
// Shows the note's lines through the message service.
void AfiseazaNotaMigrari(const QStringList &linii);
// Shows the note (when it has lines) and clears it.
void AfiseazaNotaMigrari();

} // namespace schema
