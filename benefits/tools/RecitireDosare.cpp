/*
 * Wraps a caller's write in one transaction and refreshes the cached case-file lists when it was
 * not committed. The rollback guard lives inside the try block, so it has finished before either
 * refresh reads.
 */
#include "RecitireDosare.h"

#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"

using namespace UStructuriDate;

namespace ScriereDosare {

void RecitesteListeleDosarelor()
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    PauzaValidare<TListaDOSARE> p1(d.ListaDOSARE);
    PauzaValidare<TListaCERERI_DOSAR> p2(d.ListaCERERI_DOSAR);
    PauzaValidare<TListaANCHETE_SOCIALE_DOSAR> p3(d.ListaANCHETE_SOCIALE_DOSAR);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p4(d.ListaLISTA_FISE_CALCUL_DOSAR);
}

bool ScrieInTranzactie(const std::function<bool()> &scrie)
{
    bool scris = false;
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        if (scrie()) {
            GlobalTR->Commit();
            scris = true;
        }
    } catch (...) {
        // An error from this refresh is swallowed, so the caller receives the write's own
        // exception.
        try { RecitesteListeleDosarelor(); } catch (...) {}
        throw;
    }
    if (!scris)
        RecitesteListeleDosarelor();
    return scris;
}

} // namespace ScriereDosare
