#pragma once

#include "datamodel/TConfigurari.h"
#include "datamodel/TGeneratoare.h"
#include "datamodel/TInfoPersoane.h"
#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabelaSugestie.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabeleMunca.h"
#include "datamodel/TabeleOrar.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabelePrezente.h"
#include "datamodel/TabeleSemnaturi.h"
#include "datamodel/TabeleSituatiiLunare.h"

#include <memory>

namespace UStructuriDate {

// Every cached table of the workstation. Creating it loads them all, in field
// order (each group loads its own lists in its field order), in the caller's
// transaction when one is open; freeing goes in the same order.
class TCache
{
public:
    TCache();
    ~TCache();
    TCache(const TCache &) = delete;
    TCache &operator=(const TCache &) = delete;

    std::unique_ptr<TListaACTIVITATI_PRESTATE> ListaACTIVITATI_PRESTATE;
    std::unique_ptr<TListaISTORIC_ORE_MUNCITE> ListaISTORIC_ORE_MUNCITE;
    std::unique_ptr<TListaLUNI_INCHISE> ListaLUNI_INCHISE;
    std::unique_ptr<TListaORE_MUNCITE> ListaORE_MUNCITE;
    std::unique_ptr<TListaPERSOANE> ListaPERSOANE;
    std::unique_ptr<TListaPREZENTE_GRADINITA> ListaPREZENTE_GRADINITA;
    std::unique_ptr<TListaSUGESTIE> ListaSUGESTIE;
    std::unique_ptr<TSemnaturiPeRapoarte> SemnaturiPeRapoarte;
    std::unique_ptr<TNomenclaturaAdrese> NomenclaturaAdrese;
    std::unique_ptr<TListaCuDosare> ListaCuDosare;
    std::unique_ptr<TInfoPersoane> InfoPersoane;
    std::unique_ptr<TOrar> Orar;
    std::unique_ptr<TSituatiiLunare> SituatiiLunare;
    std::unique_ptr<TConfigurari> Configurari;
    std::unique_ptr<TGeneratoare> Generatoare;

    static constexpr int NumarTabele = 71;

    // Calls `f` with every cached table (69 lists and the 2 single rows), in load order.
    template <class F>
    void PentruFiecareTabela(F &&f);

private:
    void Elibereaza();
};

template <class F>
void TCache::PentruFiecareTabela(F &&f)
{
    f(*ListaACTIVITATI_PRESTATE);
    f(*ListaISTORIC_ORE_MUNCITE);
    f(*ListaLUNI_INCHISE);
    f(*ListaORE_MUNCITE);
    f(*ListaPERSOANE);
    f(*ListaPREZENTE_GRADINITA);
    f(*ListaSUGESTIE);

    f(SemnaturiPeRapoarte->ListaSEMNATURI_PE_RAPOARTE);
    f(SemnaturiPeRapoarte->ListaLISTA_FUNCTIONARI);

    f(NomenclaturaAdrese->ListaJUDETE);
    f(NomenclaturaAdrese->ListaLOCALITATI);
    f(NomenclaturaAdrese->ListaSTRAZI);
    f(NomenclaturaAdrese->ListaCODURI_POSTALE);

    f(ListaCuDosare->ListaDOSARE);
    f(ListaCuDosare->ListaCERERI_DOSAR);
    f(ListaCuDosare->ListaCERERI_DOSAR_LINK);
    f(ListaCuDosare->ListaANCHETE_SOCIALE_DOSAR);
    f(ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR);
    f(ListaCuDosare->ListaDISPOZITIA_PRIMARULUI);
    f(ListaCuDosare->ListaANCHETE_ASOCIATE);

    TInfoPersoane &p = *InfoPersoane;
    f(*p.ListaPERSOANE_B);
    f(*p.ListaPERSOANE_C);
    f(*p.ListaPERSOANE_D);
    f(*p.ListaCOPIII_SOLICITANTULUI);
    f(*p.ListaPERSOANE_F);
    f(*p.ListaPERSOANE_G);
    f(*p.ListaPERSOANE_H);
    f(*p.ListaPERSOANE_H1);
    f(*p.ListaPERSOANE_H2);
    f(*p.ListaPERSOANE_H3);
    f(*p.ListaPERSOANE_H4);
    f(*p.ListaPERSOANE_H5);
    f(*p.ListaPERSOANE_H6);
    f(*p.ListaPERSOANE_H7);
    f(*p.ListaPERSOANE_H8);
    f(*p.ListaPERSOANE_H9);
    f(*p.ListaPERSOANE_H10);
    f(*p.ListaPERSOANE_H11);
    f(*p.ListaPERSOANE_H12);
    f(*p.ListaPERSOANE_H13);
    f(*p.ListaPERSOANE_H14);
    f(*p.ListaPERSOANE_H15);
    f(*p.ListaPERSOANE_H16);
    f(*p.ListaPERSOANE_H17);
    f(*p.ListaPERSOANE_IN_INTRETINERE);
    f(*p.ListaCOMPONENTA_PERSOANE);
    f(*p.ListaADEVERINTE_FORTELE_DE_MUNCA);
    f(*p.ListaADEVERINTE_FINANTE);
    f(*p.ListaISTORIC_ADEVERINTE_VENIT);
    f(*p.ListaREFUZ_LOC_DE_MUNCA);
    f(*p.ListaANGAJARI);
    f(*p.ListaREFUZ_CURS);
    f(*p.ListaPERSOANELE_CARE_MUNCESC);

    f(Orar->ListaMACROU_ORAR);
    f(Orar->ListaMACROU_ORAR_POZITII);
    f(Orar->ListaORAR_ZILNIC);
    f(Orar->ListaORAR_ZILNIC_POZITII);

    f(SituatiiLunare->ListaSITUATIE_LUNARA);

    TConfigurari &c = *Configurari;
    f(c.ListaCFG_SAL_MIN);
    f(c.ListaCFG_AJUTOR_INCALZIRE);
    f(c.ListaCFG_AJUTOR_INCALZIRE_LINII);
    f(c.ListaFORMULE_ISR);
    f(c.ListaFORMULE_ISR_VALORI_ASF);
    f(c.ListaFORMULE_ISR_SE);
    f(c.CONFIGURARE);
    f(c.ListaLISTA_DELEGATI);
    f(c.ListaFORMULE_SALAR_MINIM);
    f(c.ListaUTILIZATORI);
    f(c.ListaSECTIUNI_ACCESE);
    f(c.CFG_DOCUMENTE_INCHIDERE);
    f(c.ListaPOZE_HEADER);
}

} // namespace UStructuriDate

// The workstation's one cache; empty until CreeazaCache succeeds.
extern std::unique_ptr<UStructuriDate::TCache> Cache;

// Builds the cache over the data module the globals point to and publishes it;
// on any error the error is raised and `Cache` stays as it was (empty at start-up).
void CreeazaCache();

// Frees the cache (tests; the program keeps it until the process ends).
void ElibereazaCache();
