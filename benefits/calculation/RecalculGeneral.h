#pragma once

#include "benefits/calculation/TListaDosareLoco.h"

#include <functional>
#include <vector>

namespace UStructuriDate {
class TabelaCache;
}

namespace UProceduriCalcul {

// The change checks of the 25 lists a general recalculation reads for every case file, off
// (after one refresh) for the scope and on again in the same order, however the scope ends.
class PauzaListeRecalcul
{
public:
    PauzaListeRecalcul();
    ~PauzaListeRecalcul();
    PauzaListeRecalcul(const PauzaListeRecalcul &) = delete;
    PauzaListeRecalcul &operator=(const PauzaListeRecalcul &) = delete;

    // DOSARE, LISTA_FISE_CALCUL_DOSAR, COPIII_SOLICITANTULUI, PERSOANE_IN_INTRETINERE, PERSOANE_D,
    // PERSOANE_H1 .. H17, FORMULE_ISR_VALORI_ASF, CFG_AJUTOR_INCALZIRE, CERERI_DOSAR.
    static std::vector<UStructuriDate::TabelaCache *> Liste();

private:
    std::vector<UStructuriDate::TabelaCache *> m_oprite;
};

// The three steps over every case file with a sheet, each announced through Say: fill, recompute at
// the day of LaData (its time of day dropped), save. Lista none: a set of the run's own. Q1 and Q2
// go to SalveazaModificarile as they are. Returns how many sheets were inserted; NrDosareLasate, when
// given, gets how many case files were left as another workstation saved them meanwhile.
// The run first claims the decisions' work (one recalculation, decisions save or closing at a time
// among the workstations) and raises EroareDate at once, nothing read or written, when another
// workstation holds it. Run in the caller's transaction (Q1, Q2 given), the claim must outlive that
// transaction: the caller holds its own claim to its commit, and a set the caller gave keeps the
// run's claim for as long as it lives.
int RuleazaRecalculGeneral(TDateTime LaData, TListaDosareLoco *Lista, db::Query *Q1, db::Query *Q2,
                           const std::function<void(const QString &)> &Say, int *NrDosareLasate = nullptr);

// What another workstation is told while a run holds the claim.
QString MesajRecalculOcupat();

// The closing message of a verbose run.
QString MesajRecalculGeneral(int NrFiseAdaugate, int NrDosareLasate = 0);

} // namespace UProceduriCalcul
