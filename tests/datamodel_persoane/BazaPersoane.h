#pragma once

#include "BazaTest.h"

namespace testdate {

// The template database as the start-up leaves it: the person, section, household,
// certificate, employment and income tables with their change tracking, the
// income triggers that fill the certificate history and the audit trail.
inline void PregatesteBazaPersoane(testsupport::TempDatabase &tmp) { PregatesteBazaReala(tmp); }

} // namespace testdate
