/*
 * Lists the cached children marked as going to kindergarten, with the parent's name looked up by
 * ID_PERSOANA among the cached persons.
 */
#include "CopiiSuplimentEducational.h"

#include "datamodel/TCache.h"

using namespace UStructuriDate;

namespace UForm_Raport_ListaCopiilorCuSuplimentEducational {

TListaCopii CopiiLaGradinita()
{
    TListaCOPIII_SOLICITANTULUI &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p1(copii);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    TListaCopii l;
    for (const auto &c : copii.Lista()) {
        // Only an exact "D" counts; an empty or lower-case mark leaves the child out.
        if (c->MERGE_LA_GRADINITA != QLatin1String("D"))
            continue;
        TCopil x;
        x.id_copil = c->ID_COPIL;
        x.nume_si_prenume = c->NUME + QLatin1Char(' ') + c->PRENUME;
        x.cnp = c->CNP;
        x.id_persoana = c->ID_PERSOANA;
        TListaPERSOANE::PtrRand parinte;
        // A parent who is not found costs only the name; the child is listed all the same.
        if (persoane.Get(c->ID_PERSOANA, parinte))
            x.nume_si_prenume_parinte = parinte->NUME + QLatin1Char(' ') + parinte->PRENUME;
        l.push_back(std::move(x));
    }
    return l;
}

} // namespace UForm_Raport_ListaCopiilorCuSuplimentEducational
