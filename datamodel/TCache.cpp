#include "TCache.h"

std::unique_ptr<UStructuriDate::TCache> Cache;

namespace UStructuriDate {

TCache::TCache()
{
    VerificaModulDate();
    try {
        ListaACTIVITATI_PRESTATE = std::make_unique<TListaACTIVITATI_PRESTATE>(true);
        ListaISTORIC_ORE_MUNCITE = std::make_unique<TListaISTORIC_ORE_MUNCITE>(true);
        ListaLUNI_INCHISE = std::make_unique<TListaLUNI_INCHISE>(true);
        ListaORE_MUNCITE = std::make_unique<TListaORE_MUNCITE>(true);
        ListaPERSOANE = std::make_unique<TListaPERSOANE>(true);
        ListaPREZENTE_GRADINITA = std::make_unique<TListaPREZENTE_GRADINITA>(true);
        ListaSUGESTIE = std::make_unique<TListaSUGESTIE>(true);
        SemnaturiPeRapoarte = std::make_unique<TSemnaturiPeRapoarte>();
        NomenclaturaAdrese = std::make_unique<TNomenclaturaAdrese>();
        // persons changed elsewhere get their address composed again when a refresh brings them
        ListaPERSOANE->Nomenclatura = NomenclaturaAdrese.get();
        ListaCuDosare = std::make_unique<TListaCuDosare>();
        InfoPersoane = std::make_unique<TInfoPersoane>();
        Orar = std::make_unique<TOrar>();
        SituatiiLunare = std::make_unique<TSituatiiLunare>();
        Configurari = std::make_unique<TConfigurari>();
        Generatoare = std::make_unique<TGeneratoare>();
    } catch (...) {
        Elibereaza();
        throw;
    }
}

TCache::~TCache()
{
    Elibereaza();
}

void TCache::Elibereaza()
{
    if (ListaPERSOANE)
        ListaPERSOANE->Nomenclatura = nullptr;
    ListaACTIVITATI_PRESTATE.reset();
    ListaISTORIC_ORE_MUNCITE.reset();
    ListaLUNI_INCHISE.reset();
    ListaORE_MUNCITE.reset();
    ListaPERSOANE.reset();
    ListaPREZENTE_GRADINITA.reset();
    ListaSUGESTIE.reset();
    SemnaturiPeRapoarte.reset();
    NomenclaturaAdrese.reset();
    ListaCuDosare.reset();
    InfoPersoane.reset();
    Orar.reset();
    SituatiiLunare.reset();
    Configurari.reset();
    Generatoare.reset();
}

} // namespace UStructuriDate

void CreeazaCache()
{
    // one cache per workstation: a second would be an independent copy of every table
    if (Cache)
        throw db::Error(QStringLiteral("Cache-ul este deja creat"));
    auto nou = std::make_unique<UStructuriDate::TCache>();
    Cache = std::move(nou);
}

void ElibereazaCache()
{
    Cache.reset();
}
