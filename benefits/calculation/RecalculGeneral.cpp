/*
 * Drives a recalculation from start to end, leaving the arithmetic and the inserts to the
 * TListaDosareLoco set. The claim is taken first, then the lists are refreshed and their checks
 * stopped, so that the set fills, computes and saves from one unchanging picture. An exception at
 * any step passes through the scopes, which turn the checks back on. The messages at the end are
 * built from the counts a run returns.
 */
#include "RecalculGeneral.h"

#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"

namespace UProceduriCalcul {

using namespace UStructuriDate;

// The pointers are borrowed: the lists stay owned by Cache and must outlive the pause.
std::vector<TabelaCache *> PauzaListeRecalcul::Liste()
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    TInfoPersoane &p = *Cache->InfoPersoane;
    TConfigurari &c = *Cache->Configurari;
    return {&d.ListaDOSARE,
            &d.ListaLISTA_FISE_CALCUL_DOSAR,
            p.ListaCOPIII_SOLICITANTULUI.get(),
            p.ListaPERSOANE_IN_INTRETINERE.get(),
            p.ListaPERSOANE_D.get(),
            p.ListaPERSOANE_H1.get(),
            p.ListaPERSOANE_H2.get(),
            p.ListaPERSOANE_H3.get(),
            p.ListaPERSOANE_H4.get(),
            p.ListaPERSOANE_H5.get(),
            p.ListaPERSOANE_H6.get(),
            p.ListaPERSOANE_H7.get(),
            p.ListaPERSOANE_H8.get(),
            p.ListaPERSOANE_H9.get(),
            p.ListaPERSOANE_H10.get(),
            p.ListaPERSOANE_H11.get(),
            p.ListaPERSOANE_H12.get(),
            p.ListaPERSOANE_H13.get(),
            p.ListaPERSOANE_H14.get(),
            p.ListaPERSOANE_H15.get(),
            p.ListaPERSOANE_H16.get(),
            p.ListaPERSOANE_H17.get(),
            &c.ListaFORMULE_ISR_VALORI_ASF,
            &c.ListaCFG_AJUTOR_INCALZIRE,
            &d.ListaCERERI_DOSAR};
}

PauzaListeRecalcul::PauzaListeRecalcul()
{
    // The destructor does not run for a constructor that throws, so the restart has to happen
    // here: if the third list fails to refresh, m_oprite holds the first two.
    try {
        for (TabelaCache *t : Liste()) {
            t->StopValidareHash(true);
            m_oprite.push_back(t);
        }
    } catch (...) {
        // a refresh that fails half way must not leave the earlier lists unchecked
        for (TabelaCache *t : m_oprite)
            t->StartValidareHash();
        throw;
    }
}

PauzaListeRecalcul::~PauzaListeRecalcul()
{
    for (TabelaCache *t : m_oprite)
        t->StartValidareHash();
}

int RuleazaRecalculGeneral(TDateTime LaData, TListaDosareLoco *Lista, db::Query *Q1, db::Query *Q2,
                           const std::function<void(const QString &)> &Say, int *NrDosareLasate)
{
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    // before the refresh: what the run reads is what the last one committed
    auto revendicare = std::make_unique<RevendicareLucrare>(Q1 ? Q1->Db() : GlobalQ1->Db(), Lucrare::DecizieDosare,
                                                            MesajRecalculOcupat());
    // Used when the caller gave no set; Lista then points into it and is invalid after the return.
    std::unique_ptr<TListaDosareLoco> proprie;
    if (!Lista) {
        proprie = std::make_unique<TListaDosareLoco>();
        Lista = proprie.get();
    }
    int n = 0;
    {
        // The pause must span fill and save: SchimbateIntreTimp compares the list's counter with
        // the one Populeaza noted, and after a refresh in between it can no longer compare a
        // sheet's own counter.
        PauzaListeRecalcul pauza;
        Say(QStringLiteral("Colectez informatiile necesare..."));
        Lista->Populeaza();
        Say(QStringLiteral("Calculez valorile dosarelor..."));
        // a time of day would drop a legal line on its last day
        Lista->CalculeazaDosare(LaData.DatePart());
        Say(QStringLiteral("Salvez modificarile..."));
        // One query without the other makes this throw. With neither, the sheets are already
        // committed when it returns.
        n = Lista->SalveazaModificarile(Q1, Q2);
    }
    if (NrDosareLasate)
        *NrDosareLasate = Lista->NrDosareLasate();
    // the sheets are not committed yet: the claim goes with the set the caller keeps
    if (Q1 && !proprie)
        Lista->PastreazaRevendicarea(std::move(revendicare));
    // A claim not handed to the set ends with this return.
    return n;
}

QString MesajRecalculOcupat()
{
    return MesajLucrareOcupata(
        QStringLiteral("O recalculare a dosarelor, o salvare de dispozitii sau o inchidere de luna"));
}

QString MesajRecalculGeneral(int NrFiseAdaugate, int NrDosareLasate)
{
    // The two parts are independent: 0 sheets added and 3 files left gives the text for no
    // changes, followed by the notice about 3 files.
    QString m = NrFiseAdaugate > 0
                    ? QStringLiteral("Am adaugat un numar de %1 fise de calcul, cu sumele modificate").arg(NrFiseAdaugate)
                    : QStringLiteral("Nu au fost operate modificari");
    if (NrDosareLasate > 0)
        m += QStringLiteral("\r\nUn numar de %1 dosare nu au fost recalculate: fisele lor de calcul au fost "
                            "modificate intre timp pe alt calculator si au ramas asa cum au fost salvate acolo. "
                            "Reluati recalcularea pentru ele.")
                 .arg(NrDosareLasate);
    return m;
}

} // namespace UProceduriCalcul
