#include "TabelaCache.h"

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
    if (ValidareInitiala)
        Reimprospateaza();
    ++m_pauze;
}

void TabelaCache::Incarca()
{
    StartValidareHash();
    Reimprospateaza();
}

} // namespace UStructuriDate
