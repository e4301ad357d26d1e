#pragma once

#include "datamodel/Eroare.h"
#include "datamodel/UListaObiecteInitializate.h"

// The refusal of a function that writes, when the logged-in user lacks the right: asked where the
// write is, before the first one, so that no window passes it.
inline void VerificaDrept(Sectiune s)
{
    if (!AreDrept(s))
        throw UStructuriDate::EroareDate(QStringLiteral("Nu aveti acces la aceasta sectiune"));
}
