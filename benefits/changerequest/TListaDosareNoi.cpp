/*
 * Builds and keeps the lines of new case files that a change request will open. Linie turns the
 * chosen kind and the person's present benefits into one line, QuickAdd appends such a line, and
 * the rest edit the list by position. Nothing here reaches the database.
 */
#include "benefits/changerequest/TListaDosareNoi.h"

namespace UHelper_CerereDeModificareACereriiInitiale {

std::unique_ptr<TLinieDosarNou> TListaDosareNoi::Linie(TTipDosarCM tip_dosar, int nr_dosar, TDateTime DinData,
                                                       bool SUPL_ENERGIE_ELECTICA_30, bool SUPL_COMBUSTIBILI_SOLIZI_20,
                                                       bool SUPL_ENERGIE_TERMICA_CENTR_20, bool SUPL_ENERGIE_TERMICA_10,
                                                       bool AreVMG, bool AreASF, bool AreIncalzire,
                                                       bool AreStimulentEducational, bool AreSuplimentEnergie)
{
    auto l = std::make_unique<TLinieDosarNou>();
    // No case file exists yet, so the line has no row id to point to.
    l->fid_dosar = -1;
    l->fid_fisa = 0;
    l->tip_dosar = tip_dosar;
    l->nr_dosar = nr_dosar;
    l->DinData = DinData;
    l->ARE_VMG = AreVMG;
    l->ARE_ALOCATIE = AreASF;
    l->ARE_INCALZIRE = AreIncalzire;
    // The educational benefit already held shares this field too, matching the wish flag set
    // below.
    l->ARE_SUPLIMENT_INCALZIRE = AreStimulentEducational;
    l->ARE_SUPLIMENT_ENERGIE = AreSuplimentEnergie;
    l->SUPL_ENERGIE_ELECTICA_30 = SUPL_ENERGIE_ELECTICA_30;
    l->SUPL_COMBUSTIBILI_SOLIZI_20 = SUPL_COMBUSTIBILI_SOLIZI_20;
    l->SUPL_ENERGIE_TERMICA_CENTR_20 = SUPL_ENERGIE_TERMICA_CENTR_20;
    l->SUPL_ENERGIE_TERMICA_10 = SUPL_ENERGIE_TERMICA_10;
    // At most one wish flag comes out true, since each tests the same kind; tdcmUrgenta and
    // tdcmInmormantare leave all five false.
    l->VREA_VMG = tip_dosar == tdcmVMG;
    l->VREA_ALOCATIE = tip_dosar == tdcmASF_Monoparental || tip_dosar == tdcmASF_Complementara;
    l->VREA_INCALZIRE = tip_dosar == tdcmIncalzire;
    // the educational supplement rides on the heating-supplement flag
    l->VREA_SUPLIMENT_INCALZIRE = tip_dosar == tdcmEducational;
    l->VREA_SUPLIMENT_ENERGIE = tip_dosar == tdcmEnergie;
    return l;
}

void TListaDosareNoi::QuickAdd(TTipDosarCM tip_dosar, int nr_dosar, TDateTime DinData, bool SUPL_ENERGIE_ELECTICA_30,
                               bool SUPL_COMBUSTIBILI_SOLIZI_20, bool SUPL_ENERGIE_TERMICA_CENTR_20,
                               bool SUPL_ENERGIE_TERMICA_10, bool AreVMG, bool AreASF, bool AreIncalzire,
                               bool AreStimulentEducational, bool AreSuplimentEnergie)
{
    Add(Linie(tip_dosar, nr_dosar, DinData, SUPL_ENERGIE_ELECTICA_30, SUPL_COMBUSTIBILI_SOLIZI_20,
              SUPL_ENERGIE_TERMICA_CENTR_20, SUPL_ENERGIE_TERMICA_10, AreVMG, AreASF, AreIncalzire,
              AreStimulentEducational, AreSuplimentEnergie));
}

void TListaDosareNoi::Inlocuieste(int i, std::unique_ptr<TLinieDosarNou> X)
{
    // The old line is destroyed here, so a pointer taken earlier through operator[] must not be
    // used afterwards; an index outside the list throws std::out_of_range.
    m_linii.at(static_cast<size_t>(i)) = std::move(X);
}

void TListaDosareNoi::Sterge(int i)
{
    // The index is not checked and must lie between 0 and Count() - 1. Later lines move down by
    // one: after Sterge(1), the line at 2 is at 1.
    m_linii.erase(m_linii.begin() + i);
}

bool TListaDosareNoi::Salveaza(db::Query &, int) const
{
    return !m_linii.empty();
}

}  // namespace UHelper_CerereDeModificareACereriiInitiale
