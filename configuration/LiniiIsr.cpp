/*
 * Copies the ISR rows of the cached list into lines the page can edit, and writes the new and
 * changed ones back through the same list. Each copy carries the version it was read at, which
 * goes back with its update. Saving does not refresh the copies: a new line keeps the key -1, so
 * CitesteDinDB has to run before another save, or that line would be inserted again.
 */
#include "LiniiIsr.h"

#include "ScriereInTranzactie.h"
#include "datamodel/TCache.h"

#include <algorithm>

using UStructuriDate::TFORMULE_ISR;
using UStructuriDate::TListaFORMULE_ISR;

namespace {

TListaFORMULE_ISR &listaIsr()
{
    return Cache->Configurari->ListaFORMULE_ISR;
}

} // namespace

void TListaLiniiVT::CitesteDinDB()
{
    m_linii.clear();
    UStructuriDate::PauzaValidare<TListaFORMULE_ISR> p(listaIsr());
    for (const auto &r : listaIsr().Lista()) {
        auto l = std::make_unique<TLinieVT>();
        l->ID_FORMULA_ISR = r->ID_FORMULA_ISR;
        l->DATA_START = r->DATA_START;
        l->DATA_STOP = r->DATA_STOP;
        l->VALOARE = r->VALOARE;
        l->FC_HASH = r->VersiuneCopiata;
        Add(std::move(l));
    }
    std::stable_sort(m_linii.begin(), m_linii.end(),
                     [](const auto &a, const auto &b) { return a->ID_FORMULA_ISR < b->ID_FORMULA_ISR; });
}

void TListaLiniiVT::SalveazaInDB()
{
    ScrieInTranzactie(listaIsr(), [this](db::Query &q) {
        for (const auto &l : m_linii) {
            // A line with key 7 and Modificata false is skipped; one with key -1 goes on to the
            // insert whatever its flag says.
            if (l->ID_FORMULA_ISR != -1 && !l->Modificata)
                continue;
            auto r = std::make_shared<TFORMULE_ISR>();
            r->ID_FORMULA_ISR = l->ID_FORMULA_ISR;
            r->DATA_START = l->DATA_START;
            r->DATA_STOP = l->DATA_STOP;
            r->VALOARE = l->VALOARE;
            if (l->ID_FORMULA_ISR == -1) {
                listaIsr().FaInsert(r, q);
            } else {
                // only the line as it was copied: a change saved meanwhile elsewhere is never written over
                r->VersiuneCopiata = l->FC_HASH;
                listaIsr().FaUpdate(*r, q);
            }
        }
    });
}

void StergeLinieIsr(int ID_FORMULA_ISR)
{
    TFORMULE_ISR r;
    r.ID_FORMULA_ISR = ID_FORMULA_ISR;
    ScrieInTranzactie(listaIsr(), [&](db::Query &q) { listaIsr().FaDelete(r, q); });
}
