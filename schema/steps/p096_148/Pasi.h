#pragma once

#include "schema/SchemaStep.h"

#include <QString>
#include <QStringList>

// Steps 96 to 148, one file per group, and the helpers they share.
namespace schema::p096 {

void AdaugaPasii_096_109(RegistruPasi &r);
void AdaugaPasii_110_120(RegistruPasi &r);
void AdaugaPasii_121_138(RegistruPasi &r);
void AdaugaPasii_139_148(RegistruPasi &r);

// Nullability and type changes by table and column name.
void SeteazaNotNull(ContextPas &c, const QString &tabela, const QString &coloana);
void StergeNotNull(ContextPas &c, const QString &tabela, const QString &coloana);
void SchimbaTip(ContextPas &c, const QString &tabela, const QString &coloana, const QString &tip);

// "ALTER TABLE t ADD a ..., ADD b ..." from column definitions.
QString AdaugaColoane(const QString &tabela, const QStringList &definitii);

// The snapshot tables' column lists ("NAME TYPE NOT NULL"), in table order.
QStringList ColoaneBkCerere();
QStringList ColoaneBkAncheta();
QStringList ColoaneBkPersoaneIntr(const QString &cheie, const QString &parinte);
QStringList ColoaneBkCopii(const QString &cheie, const QString &parinte);

// The delete audit of PERSOANE from step 137 on.
QString TextPersoaneBd100(bool stergeTmp);

// The income history of section H5 with its eleventh item, and the VMG payment export.
QString TextPersoaneH5Ai0();
QString TextRapExpVmg();

// Income items of the application form, in form order ("H1_1" ... "H17_4").
QStringList ItemiVenit();

} // namespace schema::p096
