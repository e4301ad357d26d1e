#pragma once

#include "platform/report/Layout.h"

#include <vector>

// The designs of the statutory application over the tables of TabeleCerere and the box variables.
namespace machetacerere {

std::vector<report::Page> Raport2();   // the earlier generation, 11 pages
std::vector<report::Page> Raport3();   // the current generation and the blank form, 11 pages
std::vector<report::Page> Raport4();   // the application for changes, 4 pages
std::vector<report::Page> Raport5();   // heating and energy supplements, 12 pages

} // namespace machetacerere
