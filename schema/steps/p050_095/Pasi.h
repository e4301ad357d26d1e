#pragma once

#include "schema/SchemaStep.h"

#include <QString>
#include <QStringList>

namespace schema::p050_095 {

void AdaugaPasii_050_061(RegistruPasi &r);
void AdaugaPasii_059_060(RegistruPasi &r);
void AdaugaPasii_062_068(RegistruPasi &r);
void AdaugaPasii_069_080(RegistruPasi &r);
void AdaugaPasii_081_090(RegistruPasi &r);
void AdaugaPasii_091_095(RegistruPasi &r);

// Makes a column required through the server's own statement (it checks stored rows).
void Obligatorie(ContextPas &c, const QString &tabela, const QString &coloana);

// The 21 older section tables' suffixes, in the order the steps use them.
const QStringList &SectiuniVechi();

// The income items of sections H1 to H17.
int ArticoleInSectiune(int sectiune);
// The five columns of item k of section n with their types.
QStringList ColoaneArticol(int sectiune, int articol, bool obligatorii);

// The 123 columns step 70 makes required, as TABLE.COLUMN in statement order.
const QStringList &ColoaneObligatoriiPas70();

// The placeholder decision that every new calculation sheet receives.
QString TriggerDecizieInAsteptare(const QString &generator, bool cuSuplimentEducational);

} // namespace schema::p050_095
