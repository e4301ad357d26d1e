/*
 * Walks the case files and the four document lists of each, looking for a state other than
 * slVechi, and stops at the first one found.
 */
#include "personfile/LucruNesalvat.h"

#include "casemodel/UAsistentaInput_Dosare.h"

using namespace UAsistentaInput;

namespace {

template <class Lista>
bool Schimbata(const Lista *l)
{
    // A null list counts as unchanged: the test on l fails before Count() is reached.
    for (int i = 0; l && i < l->Count(); ++i)
        if (l->GetItem(i)->StareLinie != slVechi)
            return true;
    return false;
}

} // namespace

bool DosareCuLucruNesalvat(const TListaDosare &dosare)
{
    for (int i = 0; i < dosare.Count(); ++i) {
        const TDosarN *d = dosare.GetItem(i);
        if (d->Stadiu != slVechi || Schimbata(d->ListaCereri.get()) || Schimbata(d->ListaAncheteSociale.get()) ||
            Schimbata(d->ListaAncheteSocialeAsociate.get()) || Schimbata(d->ListaFiseCalcul.get()))
            return true;
    }
    return false;
}
