#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace UStructuriDate {

struct TDISPOZITIA_PRIMARULUI;
struct TLISTA_FISE_CALCUL_DOSAR;

// The household a sheet's amount was computed for: its member count, to the nearest whole; 0 when the
// sheet holds none (rows older than that column). The decision, the payments table and the sheet
// itself all give this size.
int NrPersoaneFisa(const TLISTA_FISE_CALCUL_DOSAR &f);

// The household size every paper states for a decision: the member count of the sheet its amount was
// computed with; where that sheet holds none, or is missing, the family as recorded: the holder, the
// partner when the partner's name (trimmed) is filled in, the dependants and the children. The decision
// lists, their documents, the payments table and the registers all ask here. The family counts are
// gathered from the cache once, at the first holder that needs them.
class TGospodarii
{
public:
    int NrPersoane(const TLISTA_FISE_CALCUL_DOSAR *fisa, int idPersoana);
    // The sheet looked up in the cache by its id.
    int NrPersoane(int idFisaCalcul, int idPersoana);
    // The family as recorded, without a sheet.
    int NrPersoaneFamilie(int idPersoana);
    int NrCopii(int idPersoana);

private:
    void Numara();
    bool m_numarate = false;
    std::unordered_map<int, int> m_copii, m_intretinuti;
    std::unordered_set<int> m_parteneri;
};

// The day a decision takes effect: the first day of the month after the one it was drawn up in (the save
// writes the drawing-up date into DATA_START_APLICARE and that first day into DATA_START_ACORDARE), or a
// later DATA_START_ACORDARE. Rows without DATA_START_ACORDARE (older than that column, waiting ones)
// take effect by their DATA_START_APLICARE alone.
TDateTime IntrareInVigoare(const TDISPOZITIA_PRIMARULUI &z);

// ACORDARE, MODIFICARE, REPUNERE and "REPUNERE IN PLATA SI MODIFICARE" pay; every other state does not.
bool StarePlatita(const QString &stare);

// Of one case file's decisions, offered one by one, the one in force on a day: the latest to have
// taken effect by then; of two taking effect together, the later drawn up, then the newer.
class TDispozitiaInVigoare
{
public:
    explicit TDispozitiaInVigoare(TDateTime ziua) : m_ziua(ziua) {}
    void Ofera(const TDISPOZITIA_PRIMARULUI &z);
    const TDISPOZITIA_PRIMARULUI *Aleasa() const { return m_aleasa; }

private:
    TDateTime m_ziua;
    const TDISPOZITIA_PRIMARULUI *m_aleasa = nullptr;
    TDateTime m_vigoare;
};

// One case file paid for a month, at the amount of the decision that pays it.
struct TDosarPlatit
{
    int ID_DOSAR = 0;
    int TIP_DOSAR = 0;
    int ID_PERSOANA = 0;
    int ID_DISPOZITIE = 0;
    int ID_FISA_CALCUL = 0;
    QString NR_INREGISTRARE;
    Currency CUANTUM_AJUTOR;
};

// The case files paid for the month that starts on `primaZi`: those whose decision in force on that day
// pays, at that decision's amount; the state as the month starts, so that whatever is decided during the
// month changes the next month's payments. In case-file order; `tipuri` keeps only the types it accepts.
// Every list that says who is paid for a month (the payments table, Annex 6, the monthly registers)
// takes its case files from here. Like `TGospodarii`, it reads the cache the login loads and raises
// EroareDate when there is none.
std::vector<TDosarPlatit> DosarePlatitePeLuna(TDateTime primaZi, const std::function<bool(int tip)> &tipuri = {});

} // namespace UStructuriDate
