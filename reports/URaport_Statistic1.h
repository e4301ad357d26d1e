#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <QStringList>

// Statistic report 1: the amounts granted in a month grouped by family size. The computation is
// not settled yet: `Populeaza` stops with "De revenit".
namespace URaport_Statistic1 {

class TRezultate
{
public:
    void Populeaza(int luna, int an);

    int TotalNrDosare = 0;
    Currency TotalCuantum;
};

// "2018" to the year after `anCurent`.
QStringList AniOferiti(int anCurent);

} // namespace URaport_Statistic1
