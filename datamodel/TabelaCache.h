#pragma once

#include "datamodel/DescriereTabela.h"

#include <cstdint>

namespace UStructuriDate {

// What the lists and the single rows share: their table's description, the
// change counter last taken over and the switch of the change checks.
class TabelaCache
{
public:
    virtual ~TabelaCache() = default;
    TabelaCache(const TabelaCache &) = delete;
    TabelaCache &operator=(const TabelaCache &) = delete;

    const DescriereTabelaBaza &Descriere() const { return m_descriere; }
    int64_t HashCurent() const { return FC_HASH; }

    // Pauses nest: each StopValidareHash is undone by one StartValidareHash, so
    // an inner pair never turns checking on inside a caller's pause.
    void StartValidareHash();
    void StopValidareHash(bool ValidareInitiala);
    bool ValidezHASH() const { return m_validez && m_pauze == 0; }

    // Checking on and the first read: what making the table with InitializezLista does.
    void Incarca();

    // The rows held: a list's cached rows, 1 for a single row.
    virtual int NumarRanduri() const = 0;
    // Frees the rows held in memory; a list is empty afterwards.
    virtual void ElibereazaRandurile() {}

protected:
    explicit TabelaCache(const DescriereTabelaBaza &d) : m_descriere(d) {}

    // The change-counter refresh, which acts only while checking is on.
    virtual void Reimprospateaza() = 0;

    int64_t FC_HASH = -1;

private:
    const DescriereTabelaBaza &m_descriere;
    bool m_validez = false;
    int m_pauze = 0;
};

} // namespace UStructuriDate
