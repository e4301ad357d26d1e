#include "Legaturi.h"

#include "core/app/URegFunctiiKebInFastReport.h"

void LeagaModulele()
{
    InregistreazaFunctiiKeb();
}
