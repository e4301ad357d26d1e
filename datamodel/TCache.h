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

#include <functional>
#include <memory>

namespace UStructuriDate {

// Every cached table of the workstation. Creating it loads them all in the
// order of the table registry (the cache's own lists, then each group's), in
// the caller's transaction when one is open; freeing goes in the same order.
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
    void PentruFiecareTabela(const std::function<void(TabelaCache &)> &f);

private:
    void Elibereaza();
};

} // namespace UStructuriDate

// The workstation's one cache; empty until CreeazaCache succeeds.
extern std::unique_ptr<UStructuriDate::TCache> Cache;

// Builds the cache over the data module the globals point to and publishes it;
// on any error the error is raised and `Cache` stays as it was (empty at start-up).
void CreeazaCache();

// Frees the cache (tests; the program keeps it until the process ends).
void ElibereazaCache();
