#pragma once

#include "datamodel/Eroare.h"
#include "datamodel/UListaObiecteInitializate.h"

// Imports that write holders' rows (their certificates, employments, refusals) ask the right to
// change holders in the function that writes, before its first write, so that no window passes it.
inline void VerificaDreptulDeModificareTitulari()
{
    if (!AreDrept(Sectiune::AdaugaModificaTitulari))
        throw UStructuriDate::EroareDate(QStringLiteral("Nu aveti acces la aceasta sectiune"));
}
