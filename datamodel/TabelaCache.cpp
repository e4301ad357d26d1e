#include "TabelaCache.h"

#include "datamodel/EroareReimprospatare.h"

namespace UStructuriDate {

void TabelaCache::StartValidareHash()
{
    if (m_pauze > 0)
        --m_pauze;
    else
        m_validez = true;
}

void TabelaCache::StopValidareHash(bool ValidareInitiala)
{
    // a window pausing the checks for its walk shows the rows held when this refresh fails
    if (ValidareInitiala)
        ReimprospateazaPentruCititor(*this, FC_HASH, [this] { Reimprospateaza(); });
    ++m_pauze;
}

void TabelaCache::Incarca()
{
    StartValidareHash();
    Reimprospateaza();
}

} // namespace UStructuriDate
