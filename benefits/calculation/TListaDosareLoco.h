#pragma once

#include "benefits/calculation/UProceduriCalcul.h"
#include "platform/db/Query.h"

#include <cstdint>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class RevendicareLucrare;

namespace UProceduriCalcul {

// An amount or hours as DOSARE and a sheet's CUANTUM_AJUTOR keep them: two decimals, rounded half
// away from zero as the database rounds. A four-decimal result compared with a stored one would
// differ at every run.
Currency SumaCumSePastreaza(Currency suma);

// One case file of a recalculation run: its latest sheet, kept, and a copy recomputed.
class TDosarLoco
{
public:
    int id_dosar = -1;
    int id_persoana = -1;
    TTipDosar TipDosar = TTipDosar::tdVMG;
    Currency InPlata;
    Currency NrOreInPlata;
    Currency PlataCalculata;
    Currency NrOreCalculate;
    int nr_copii = 0;
    int nr_copii_nerepetenti = 0;
    int NrPersoaneInIntretinere = 0;
    int nr_parteneri = 0;
    UStructuriDate::TLISTA_FISE_CALCUL_DOSAR LISTA_FISE_CALCUL_DOSAR_Existent;
    UStructuriDate::TLISTA_FISE_CALCUL_DOSAR LISTA_FISE_CALCUL_DOSAR_Calculat;
    bool AmDosarModificat = false;
    // a kind without calculation (8, 200): the entry stays a plain copy of its latest sheet
    bool FaraCalcul = false;
    int nr_dosar = -1;   // for the messages
    // the latest sheet's change counter as read, looked up when the save needs it: the save
    // writes over that version only
    int64_t HashExistent = -1;
    // its latest sheet was changed elsewhere after the read: nothing saved, _Existent and _Calculat
    // hold the sheet stored now
    bool SchimbatIntreTimp = false;
};

// The working set of one recalculation of every case file that has a sheet.
class TListaDosareLoco
{
public:
    TListaDosareLoco();
    ~TListaDosareLoco();
    TListaDosareLoco(const TListaDosareLoco &) = delete;
    TListaDosareLoco &operator=(const TListaDosareLoco &) = delete;

    // Empties the set and fills it from the cache.
    void Populeaza();
    // Recomputes every entry's _Calculat, holder by holder; an entry that fails stops the run.
    void CalculeazaDosare(TDateTime DataCalcul);
    // Inserts the sheets whose amount or hours changed; returns how many. With
    // both queries none it runs in a transaction of its own on the shared one;
    // else in the caller's transaction on the given pair (both are needed).
    // A case file whose latest sheet was changed elsewhere since Populeaza gets no sheet: it is
    // left as stored and counted in NrDosareLasate.
    int SalveazaModificarile(db::Query *Q1_Extern, db::Query *Q2_Extern);
    // The case files the last save left as another workstation stored them.
    int NrDosareLasate() const { return m_lasate; }
    // Keeps a run's claim for as long as the set lives: the caller's transaction that holds the
    // set's sheets has not ended yet.
    void PastreazaRevendicarea(std::unique_ptr<RevendicareLucrare> r);
    // The entry of a case file (owned by the set), or False when it has none.
    bool GetPozitie(int id_dosar, TDosarLoco *&ouDosarLoco) const;

    int Count() const { return int(Dict.size()); }
    // Every entry, ascending by case file.
    const std::vector<TDosarLoco *> &Dosare() const { return Dict; }

private:
    void NumaraCopil(int id_persoana, bool Nerepetent);
    void NumaraPersoanaInIntretinere(int id_persoana);
    void NumaraPartener(int id_persoana);
    template <class F>
    void PentruDosareleTitularului(int id_persoana, F &&f);
    void CalculeazaDosar(TDosarLoco &d, const SectiuniH &H, TDateTime DataCalcul, TDateTime Azi,
                         std::unique_ptr<TIndexGradinita> &Index);

    TDosarLoco &IntrareNoua();
    // Inside the saving transaction: the entries whose latest sheet is no longer the one read.
    std::vector<TDosarLoco *> SchimbateIntreTimp(db::Query &Q) const;
    static bool SchimbataDupaCitire(TDosarLoco &d, int64_t hashStocat, bool reimprospatata);
    void PreiaFisaStocata(const std::vector<TDosarLoco *> &schimbate);

    // The entries in key order. They live in blocks of a few dozen: one allocation per entry costs
    // more with every case file the heap already holds, and one block for all would be fresh pages
    // from the system at every run.
    std::vector<TDosarLoco *> Dict;
    std::vector<std::unique_ptr<TDosarLoco[]>> m_blocuri;
    size_t m_inUltimulBloc = 0;
    // (holder, position in Dict), ordered by holder
    std::vector<std::pair<int, int>> DictPersoane;
    // the sheet list's counter when the set was filled: sheets written later are above it
    int64_t m_hashFise = -1;
    int m_lasate = 0;
    std::unique_ptr<RevendicareLucrare> m_revendicare;
};

} // namespace UProceduriCalcul
