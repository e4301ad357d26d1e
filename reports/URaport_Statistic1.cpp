#include "URaport_Statistic1.h"

#include "core/util/EroareAplicatie.h"

namespace URaport_Statistic1 {

void TRezultate::Populeaza(int, int)
{
    throw EroareAplicatie(QStringLiteral("De revenit"));
}

QStringList AniOferiti(int anCurent)
{
    QStringList l;
    for (int an = 2018; an <= anCurent + 1; ++an)
        l << QString::number(an);
    return l;
}

} // namespace URaport_Statistic1
