#pragma once

#include "BazaInstrumente.h"

#include "benefits/tools/UListaCompletaCereri.h"

namespace testinstrumente {

// The special list of applications over the tools' fixture.
class BazaListaSpeciala : public Instrumente
{
protected:
    // The application as the list shows it when the clerk opens "Modificare cerere" on it, read by A.
    UListaSpecialaCereri::TCerere deschisa(int idCerere)
    {
        A->Activeaza();
        UListaSpecialaCereri::TListaPersoane l;
        l.Populeaza();
        for (int i = 0; i < l.Count(); ++i)
            if (UListaSpecialaCereri::TCerere *c = nullptr; l[i]->ListaCereri.GetCerere(idCerere, c))
                return *c;
        ADD_FAILURE() << "application " << idCerere << " not listed";
        return UListaSpecialaCereri::TCerere();
    }
};

} // namespace testinstrumente
