#pragma once

#include "platform/report/Layout.h"

#include <vector>

// The pages the application designs share.
namespace machetacerere::parti {

report::Page Solicitant(bool CuSuplimentEnergie);   // page 1: title, kinds, applicant
report::Page AlteDate();                            // page 2: benefits before, other data
report::Page FamiliaSiCopiii();                     // page 3: partner and children
report::Page AltePersoane();                        // page 4: only with other adults
report::Page Locuinta();                            // page 5: dwelling and heating
report::Page IntroducereVenituri();                 // the energy design's chapter introduction
std::vector<report::Page> Venituri();               // pages 6 to 8: the 82 income lines
report::Page VenitPeMembruSiBunuri();               // page 9 of the current generation
report::Page TerenuriSiAnimale();                   // farm land by crop, animals
report::Page BunuriVechi();                         // page 9 of the earlier generation
report::Page PlataSiDeclaratie(bool CuNotaDatePersonale);
report::Page DocumenteAtasate();

} // namespace machetacerere::parti
