#pragma once

#include "datamodel/TabeleAnchete.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabeleFiseDispozitii.h"

namespace UStructuriDate {

// The case files and what hangs on them, each list loaded in the registry's order.
class TListaCuDosare
{
public:
    TListaCuDosare();
    ~TListaCuDosare();
    TListaCuDosare(const TListaCuDosare &) = delete;
    TListaCuDosare &operator=(const TListaCuDosare &) = delete;

    TListaDOSARE ListaDOSARE{false};
    TListaCERERI_DOSAR ListaCERERI_DOSAR{false};
    TListaCERERI_DOSAR_LINK ListaCERERI_DOSAR_LINK{false};
    TListaANCHETE_SOCIALE_DOSAR ListaANCHETE_SOCIALE_DOSAR{false};
    TListaLISTA_FISE_CALCUL_DOSAR ListaLISTA_FISE_CALCUL_DOSAR{false};
    TListaDISPOZITIA_PRIMARULUI ListaDISPOZITIA_PRIMARULUI{false};
    TListaANCHETE_ASOCIATE ListaANCHETE_ASOCIATE{false};

    // One more than the largest positive number of any kind; 1 when there is none.
    int SugestieNumarDosar();

    // '' when no other case file carries `nr_dosar`, else the duplicate message.
    // The case file being edited (`id_dosar_editat`, -1 for a new one) does not count.
    QString NumarulDeDosarEsteDuplicat(int nr_dosar, int id_dosar_editat = -1);

    // The same test against the database, on the saving query and inside its
    // transaction, so that a number taken meanwhile by another workstation is seen.
    static QString NumarulDeDosarEsteDuplicatInBaza(int nr_dosar, int id_dosar_editat, db::Query &Q);

    static QString MesajNumarDuplicat(int nr_dosar, int tip_dosar);
};

} // namespace UStructuriDate
