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
// go to SalveazaModificarile as they are. Returns how many sheets were inserted.
int RuleazaRecalculGeneral(TDateTime LaData, TListaDosareLoco *Lista, db::Query *Q1, db::Query *Q2,
                           const std::function<void(const QString &)> &Say);

// The closing message of a verbose run.
QString MesajRecalculGeneral(int NrFiseAdaugate);

} // namespace UProceduriCalcul
