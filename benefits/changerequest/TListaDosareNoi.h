/*
 * Defines the kinds of new case file, the line that describes one, and the list that owns those
 * lines while the request is being edited. Lines enter through Add or QuickAdd and are reached by
 * position; Linie makes one on its own, ready to be passed to Inlocuieste.
 */
#pragma once

#include "core/util/TDateTime.h"

#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace UHelper_CerereDeModificareACereriiInitiale {

// Kinds of a new case file; not TIP_DOSAR codes.
enum TTipDosarCM : unsigned char {
    tdcmVMG,
    tdcmASF_Monoparental,
    tdcmASF_Complementara,
    tdcmUrgenta,
    tdcmInmormantare,
    tdcmIncalzire,
    tdcmEducational,
    tdcmEnergie
};

// Plain data for one case file still to be opened: what the person already has (ARE_), what this
// file asks for (VREA_) and the energy supplements (SUPL_).
class TLinieDosarNou
{
public:
    int fid_dosar = -1;
    int fid_fisa = 0;
    TTipDosarCM tip_dosar = tdcmVMG;
    int nr_dosar = 0;
    TDateTime DinData;
    bool ARE_VMG = false, ARE_ALOCATIE = false, ARE_INCALZIRE = false, ARE_SUPLIMENT_INCALZIRE = false,
         ARE_SUPLIMENT_ENERGIE = false;
    // Linie derives these from tip_dosar; code that changes the kind of a line directly must set
    // them again.
    bool VREA_VMG = false, VREA_ALOCATIE = false, VREA_INCALZIRE = false, VREA_SUPLIMENT_INCALZIRE = false,
         VREA_SUPLIMENT_ENERGIE = false;
    bool SUPL_ENERGIE_ELECTICA_30 = false, SUPL_COMBUSTIBILI_SOLIZI_20 = false,
         SUPL_ENERGIE_TERMICA_CENTR_20 = false, SUPL_ENERGIE_TERMICA_10 = false;

    int id_dosar() const { return fid_dosar; }
    int id_fisa() const { return fid_fisa; }
};

// Owns its lines through unique_ptr, so the list can be moved but not copied.
class TListaDosareNoi
{
public:
    void Add(std::unique_ptr<TLinieDosarNou> X) { m_linii.push_back(std::move(X)); }
    void QuickAdd(TTipDosarCM tip_dosar, int nr_dosar, TDateTime DinData, bool SUPL_ENERGIE_ELECTICA_30,
                  bool SUPL_COMBUSTIBILI_SOLIZI_20, bool SUPL_ENERGIE_TERMICA_CENTR_20, bool SUPL_ENERGIE_TERMICA_10,
                  bool AreVMG, bool AreASF, bool AreIncalzire, bool AreStimulentEducational, bool AreSuplimentEnergie);
    // A line as QuickAdd makes it, in no list.
    static std::unique_ptr<TLinieDosarNou> Linie(TTipDosarCM tip_dosar, int nr_dosar, TDateTime DinData,
                                                 bool SUPL_ENERGIE_ELECTICA_30, bool SUPL_COMBUSTIBILI_SOLIZI_20,
                                                 bool SUPL_ENERGIE_TERMICA_CENTR_20, bool SUPL_ENERGIE_TERMICA_10,
                                                 bool AreVMG, bool AreASF, bool AreIncalzire,
                                                 bool AreStimulentEducational, bool AreSuplimentEnergie);
    void Inlocuieste(int i, std::unique_ptr<TLinieDosarNou> X);
    void Sterge(int i);
    // Writes nothing: the form's save files the case files; true when there are any.
    bool Salveaza(db::Query &Q, int id_persoana) const;
    int Count() const { return static_cast<int>(m_linii.size()); }
    // The list keeps ownership. The pointer survives additions, which move only the unique_ptr,
    // but not the replacement or removal of its line. An index outside the list throws.
    TLinieDosarNou *operator[](int i) const { return m_linii.at(static_cast<size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TLinieDosarNou>> m_linii;
};

}  // namespace UHelper_CerereDeModificareACereriiInitiale
