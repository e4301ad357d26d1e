#pragma once

#include "schema/SchemaStep.h"

#include <QString>
#include <QStringList>

namespace schema::p002_031 {

// "CREATE TABLE name (...)" from column definitions, on one line or one line per column.
QString CreeazaTabela(const QString &tabela, const QStringList &coloane, bool oLiniePeColoana);

struct ColoanaNoua
{
    QString coloana;
    QString tip;
    QString expresie;   // SQL over $COL giving the new value; empty: NULL
};

// Columns rebuilt to types Firebird will not convert in place, inside a
// one-transaction-per-statement step, in the toolkit's add/copy/drop/rename/
// reposition manner; columns already of their type are left alone.
void RefaColoaneInPas(ContextPas &c, const QString &tabela, const QList<ColoanaNoua> &coloane);
// A type change Firebird makes in place (widening), skipped when already applied.
void SchimbaTipInPas(ContextPas &c, const QString &tabela, const QString &coloana, const QString &tipNou);

// The procedures of the base schema, in the order they are created.
QStringList ProceduriPas2();
QString ProceduraAdresaMasiva();
// The payments annex; the later form takes only sheets of guaranteed-income case files.
QString ProceduraRapAnexa8(bool doarVmg);

QString ProceduraListaSuspendare(int forma);

void Pas2(ContextPas &c);
void Pas3_12(RegistruPasi &r);
void Pas13_17(RegistruPasi &r);
void Pas18_24(RegistruPasi &r);
void Pas25_31(RegistruPasi &r);

} // namespace schema::p002_031
