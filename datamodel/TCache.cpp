#include "TCache.h"

#include "datamodel/ContorModificari.h"
#include "datamodel/RegistruTabele.h"
#include "platform/db/Error.h"

std::unique_ptr<UStructuriDate::TCache> Cache;

namespace UStructuriDate {

TCache::TCache()
{
    VerificaModulDate();
    try {
        registru::Creeaza(*this);
        Generatoare = std::make_unique<TGeneratoare>();
        // persons changed elsewhere get their address composed again when a refresh brings them
        ListaPERSOANE->Nomenclatura = NomenclaturaAdrese.get();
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
    registru::Elibereaza(*this);
    Generatoare.reset();
}

void TCache::PentruFiecareTabela(const std::function<void(TabelaCache &)> &f)
{
    registru::PentruFiecare(*this, f);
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
