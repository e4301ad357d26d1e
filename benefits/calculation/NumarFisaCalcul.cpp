/*
 * Gives the order number for a new calculation sheet, read either from the table or from the
 * cached sheets. Nothing is reserved: the number holds until another sheet is inserted.
 */
#include "NumarFisaCalcul.h"

#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <optional>

namespace UProceduriCalcul {

using namespace UStructuriDate;

int UrmatorulNrOrdineFisa()
{
    db::Transaction &tr = *GlobalTR;
    std::optional<db::RollbackGuard> garda;
    // With the caller's transaction open the guard stays empty, so pending changes there are not
    // rolled back.
    const bool proprie = !tr.Active();
    if (proprie) {
        garda.emplace(tr);
        tr.StartTransaction();
    }
    db::Query &q = *GlobalQ;
    q.SetSQL(QStringLiteral("select max(nr_ordine) as \"NextNr\" from lista_fise_calcul_dosar"));
    q.Open();
    const db::Field &f = q.FieldByName(QStringLiteral("NextNr"));
    // Without rows, max still returns one row, holding NULL; a largest number of 41 gives 42.
    const int urmator = f.IsNull() ? 1 : f.AsInteger() + 1;
    q.Close();
    if (proprie)
        tr.Rollback();
    return urmator;
}

int UrmatorulNrOrdineFisaDinCache()
{
    auto &lista = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    PauzaValidare pauza(lista);
    int maxim = 0;
    for (const auto &f : lista.Lista())
        maxim = std::max(maxim, f->NR_ORDINE);
    return maxim + 1;
}

} // namespace UProceduriCalcul
