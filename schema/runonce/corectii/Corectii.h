#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

// The data corrections among the run-once codes. Each runs inside the
// transaction its driver opened and answers how many rows it left alone or
// neutralised instead of failing on them, so that one bad row cannot keep
// every start at the login window.
namespace schema::corectii {

// Persons and households.
int CodRulareUnica_013(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_029(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_030(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_031(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_036(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_043(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_047(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_050(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_052(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_053(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_055(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_056(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_061(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_068(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_075(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_075_LaAnul(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR, int anCurent);
int CodRulareUnica_079(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_080(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_084(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_089(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_092(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_116(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);

// Case files and decisions.
int CodRulareUnica_044(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_045(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_049(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_051(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_070(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_087(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_090(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_093(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_095(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_096(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
int CodRulareUnica_100(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);

// Whether the child of that CNP is of kindergarten age in `anCurent` (3 to 6 years by the calendar year).
// A CNP that gives no birth date answers no; `eronat` tells whether it raised while being read.
bool CodRulareUnica_075_Pas(const QString &cnp, int anCurent, bool *eronat = nullptr);

// Appends `piesa` to the comma-separated list of assignments.
void CodRulareUnica_093_Pas(QString &lista, const QString &piesa);

// The G columns of section G: the 29 counts, then the 75 amounts.
QStringList ColoaneNumarSectiuneaG();
QStringList ColoaneSumaSectiuneaG();

// Metadata, read in Q's transaction.
bool ExistaColoanele(db::Query &q, const QString &tabela, const QStringList &coloane);

// A column of another table whose foreign key names `tabela`'s key.
struct Referinta
{
    QString Tabela;
    QString Coloana;
};
QList<Referinta> ReferinteCatre(db::Query &q, const QString &tabela);

// " or exists (select 1 from T r where r.C = <expresie>)" for each reference, joined with " or ";
// empty when nothing refers to the table.
QString ConditieReferit(const QList<Referinta> &referinte, const QString &expresie);

// Writes the count of rows a code left alone to the program's log.
void RaporteazaSarite(int numar, int sarite);

} // namespace schema::corectii
