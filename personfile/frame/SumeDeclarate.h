#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace UAsistentaInput {
class TInfoPersoana;
}

// The amounts and counts a family declares on its application (incomes, surfaces and rooms of the dwelling,
// land and animals) are never below zero. The boxes refuse a minus; a value stored before that, or set
// by any other road, is caught here before the save, each one named as the clerk sees it.
namespace SumeDeclarate {

// Reads a value by its column: "H2_1_VALOARE", "F_SL_CASA_AP_SUPRAFATA", "G2_5"; the rooms by "..._CAMERE".
struct Citire
{
    std::function<Currency(const QString &coloana)> Suma;
    std::function<int(const QString &coloana)> Numar;
};

// One line per value below zero, in the order of the form (F, G, H).
QStringList Negative(const Citire &c);
// The lines as a refusal's reasons ("\r\n     - ..."), empty when every value stands.
QString Motive(const QStringList &negative);
// The person file's model.
QString PotSalva(UAsistentaInput::TInfoPersoana &ip);

} // namespace SumeDeclarate
