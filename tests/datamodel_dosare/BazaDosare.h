#pragma once

#include "tests/datamodel/BazaTest.h"

namespace testdosare {

// The template database as the start-up leaves it: the case-file and work-time
// tables with their change tracking, cascades, audit trail and the trigger that
// gives a case file without a decision its waiting decision when a calculation
// sheet is saved.
inline void PregatesteBaza(testsupport::TempDatabase &tmp) { testdate::PregatesteBazaReala(tmp); }

} // namespace testdosare
