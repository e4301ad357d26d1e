#pragma once

#include "tests/datamodel/BazaTest.h"

namespace testdosare {

// The data-model seed of tests/datamodel plus the case-file and work-time tables
// with their change tracking, cascades and the trigger that gives a case file
// without a decision its waiting decision when a calculation sheet is saved.
void PregatesteBaza(testsupport::TempDatabase &tmp);

} // namespace testdosare
