#pragma once

#include "configuration/DreptPagina.h"
#include "platform/db/DataModule.h"

#include <functional>

// One write of a configuration page or dialog: the shared transaction, committed, rolled back on
// any error; the open page's right is asked first, inside it. After a failure the touched list is
// read again, so that it holds what is stored.
template <class Lista, class F>
void ScrieInTranzactie(Lista &lista, F &&scrie)
{
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        CereDreptulPaginii();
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

// A write of the page's own SQL, with no cache list to re-read: the shared transaction, committed,
// rolled back on any error; the open page's right is asked first, inside it.
template <class F>
void ScrieDirect(F &&scrie)
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    CereDreptulPaginii();
    scrie(*GlobalQ);
    GlobalTR->Commit();
}

// A read of the page's own SQL: in the caller's transaction when one is open, else in one of its own,
// rolled back at the end.
template <class F>
void CitesteDirect(F &&citeste)
{
    if (GlobalTR->Active()) {
        citeste(*GlobalQ);
        return;
    }
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    citeste(*GlobalQ);
    GlobalTR->Rollback();
}

// A delete of the page's own SQL on `tabela`, inside the caller's transaction: the deleter is handed
// to the audit trail first, as the lists hand it.
void CuStergereInregistrata(db::Query &q, const QString &tabela, const std::function<void()> &sterge);

// Why an update of a line of the page's own SQL on `tabela` met no row as it was read: the line
// changed since (the conflict) or was deleted; raises either, in the caller's transaction.
[[noreturn]] void RefuzaLinia(db::Query &q, const QString &tabela, const QString &cheie, int id);
