/*
 * Puts module registration behind one call, which currently runs InregistreazaFunctiiKeb.
 */
#include "Legaturi.h"

#include "core/app/URegFunctiiKebInRapoarte.h"

void LeagaModulele()
{
    InregistreazaFunctiiKeb();
}
