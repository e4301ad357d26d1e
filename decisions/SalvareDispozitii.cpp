/*
 * Numbers and dates the decisions of a list of case files, then writes them to the database. State
 * is carried in the case files themselves, so numbering must come before Salveaza, which assigns
 * no numbers.
 */
#include "decisions/SalvareDispozitii.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"

namespace UHelper_DispozitiaPrimarului_N {

TSalvareDispozitii::TSalvareDispozitii(TListaDosare &Lista, int NrPrim, TDateTime DataDocumente)
    : m_lista(Lista), m_nrPrim(NrPrim), m_data(DataDocumente)
{
}

void TSalvareDispozitii::Compune(bool Web, const std::function<void(const TDispozitieCompusa &)> &pagina) const
{
    CompuneDispozitiile(m_lista, m_nrPrim, m_data, Web, pagina);
}

void TSalvareDispozitii::Numeroteaza() const
{
    const TDateTime start = PrimaZiDinLunaUrmatoare(m_data);
    int nr = m_nrPrim;
    for (const TDescriereFel &f : FeluriDispozitie())
        for (TDosar *d : m_lista.Lista(f.Lista)) {
            // The count runs on across the kinds: from 10, two case files in the first list take
            // 10 and 11, and the next list starts at 12.
            d->NrDispozitieInregistrataACUM = QString::number(nr++);
            d->DataIntocmiriiAcum = m_data;
            d->DataStartAplicareAcum = start;
        }
}

void TSalvareDispozitii::Salveaza(db::Query *Q1, db::Query *Q2, db::Query *Q3) const
{
    // asked in the save's transaction (the caller's, or the one started here), before its first write
    if (Q1 && Q2 && Q3) {
        VerificaDrept(Sectiune::ContractePrimar);
        // No commit here, and InainteDeCommit is not called: the caller ends its own transaction.
        m_lista.Salveaza(*Q1, *Q2, *Q3);
        return;
    }
    // Reached when even one query is null.
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    VerificaDrept(Sectiune::ContractePrimar);
    m_lista.Salveaza(*GlobalQ1, *GlobalQ2, *GlobalQ3);
    if (InainteDeCommit)
        InainteDeCommit();
    GlobalTR->Commit();
}

} // namespace UHelper_DispozitiaPrimarului_N
