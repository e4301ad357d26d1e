#pragma once

#include <array>

namespace schema {

// The lock sequence of CONFIGURARE.LACAT: CONFIGURARE_BU50 accepts these values
// only in this order, one update each, and the start-up lock routine writes them.
inline constexpr std::array<int, 5> ValoriLacat{7301, 4127, 9859, 2683, 5519};

} // namespace schema
