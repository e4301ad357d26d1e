#pragma once

#include "platform/db/DataModule.h"

// One write of a configuration page or dialog: the shared transaction, committed, rolled back on
// any error. After a failure the touched list is read again, so that it holds what is stored.
template <class Lista, class F>
void ScrieInTranzactie(Lista &lista, F &&scrie)
{
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        scrie(*GlobalQ);
        GlobalTR->Commit();
    } catch (...) {
        try {
            lista.Lista();
        } catch (...) {
        }
        throw;
    }
}
