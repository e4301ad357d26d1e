#pragma once

// VerificaDrept lives with the rights it reads again; this header is kept for the writers that include it.
#include "datamodel/UListaObiecteInitializate.h"
