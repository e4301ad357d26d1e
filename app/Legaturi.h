#pragma once

// The one place that fills the hooks through which lower folders reach higher ones (a window of a
// lower folder opening a higher one, the report layer's script functions); main() calls it once.
void LeagaModulele();
