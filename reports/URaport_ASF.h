#pragma once

#include "reports/RanduriBorderou.h"

// The family-allowance annexes 3 (new rights) and 4 (modified amounts, ended rights): twin
// registers whose rows the agency's register builder makes, as for the VMG Annex 5.
namespace URaport_ASF {

using Anexa = RanduriBorderou::Anexa;
using RanduriBorderou::TDosarCuElemente;
using RanduriBorderou::TLinieRaport;
using RanduriBorderou::TListaSume;

class TListaDosareCuElemente : public RanduriBorderou::TListaDosareCuElemente
{
public:
    explicit TListaDosareCuElemente(Anexa) {}
};

class TRaport : public RanduriBorderou::TRaport
{
public:
    explicit TRaport(Anexa anexa) : RanduriBorderou::TRaport(anexa) {}
};

} // namespace URaport_ASF
