#pragma once

#include "platform/report/Layout.h"

#include <vector>

// The designs of the social-inquiry form over the tables of TabeleAncheta and the box variables:
// edition 2 is the earlier form (blank, field-visit and duplicate printouts), 3 the current one,
// 4 the current one with the energy-supplement column.
namespace machetaancheta {

std::vector<report::Page> Raport(int editie);

// The goods amounts as the form writes them: cut (not rounded) to two decimals, "1.234,50".
QString TextSuma(Currency v);

// The pages, in the order they print.
namespace parti {
report::Page Solicitant(int editie);       // Page1
report::Page PersoanaIndreptatita(int editie);   // Page2
report::Page Partener(int editie);         // Page3
report::Page Copii();                      // Page13
report::Page AltePersoane(int editie);     // Page12, hidden without other adults
report::Page Locuinta(int editie);         // Page4
std::vector<report::Page> Venituri(int editie);   // Page5 to Page9
report::Page NevoiSiConcluzii();           // Page10
report::Page Documente();                  // Page11
} // namespace parti

} // namespace machetaancheta
