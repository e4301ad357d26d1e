#pragma once

namespace UHelper_DispozitiaPrimarului_N {

// Line `nr` (1 to 41) of the considerations when it is fixed text; none for the composed lines and outside.
const char *LinieConsiderenteFixa(int nr);

} // namespace UHelper_DispozitiaPrimarului_N
