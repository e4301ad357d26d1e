/*
 * Resolves the street, locality and postal code ids of a person into printable text; each lookup
 * sets its own flag, so a caller can tell a missing row from a blank name.
 */
#include "AdresaTitular.h"

using namespace UStructuriDate;

AdresaTitular CautaAdresaTitular(const TPERSOANE &p, const TNomenclaturaAdrese &n)
{
    AdresaTitular a;
    TListaSTRAZI::PtrRand s;
    if ((a.AreStrada = n.ListaSTRAZI.GetSTRAZI(p.ID_STRADA, s)))
        a.Strada = s->DENUMIRE;
    TListaLOCALITATI::PtrRand l;
    if ((a.AreLocalitate = n.ListaLOCALITATI.GetLOCALITATI(p.ID_LOCALITATE, l)))
        a.Localitate = l->DENUMIRE;
    TListaCODURI_POSTALE::PtrRand c;
    if ((a.AreCodPostal = n.ListaCODURI_POSTALE.GetCODURI_POSTALE(p.ID_COD_POSTAL, c)))
        a.CodPostal = QString::number(c->COD_POSTAL);
    return a;
}
