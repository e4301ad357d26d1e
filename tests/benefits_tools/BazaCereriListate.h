#pragma once

#include "BazaInstrumente.h"

#include "benefits/tools/UListaCompletaCereri.h"

namespace testinstrumente {

// The tools' fixture with the applications as the list of every application shows them.
class BazaCereriListate : public Instrumente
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
