#pragma once

#include "platform/mem/ArenaObiecte.h"
#include "core/util/Currency.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/TDateTime.h"
#include "platform/db/Query.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace UProceduriCalcul {
class TListaDosareLoco;
}
namespace UStructuriDate {
struct TCERERI_DOSAR;
}
namespace db {
class Transaction;
}

namespace UHelper_DispozitiaPrimarului_N {

// A save refused because the working year its decisions were made for was changed meanwhile elsewhere:
// nothing was written; the closing tells it as its own stop.
class EroareAnDeLucruSchimbat : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

// One case file on the decisions workbench.
class TDosar
{
public:
    // The latest calculation sheet's id; -1 when the case file has none.
    int id_fisa_calcul_max() const { return fid_fisa_calcul_max; }

    int id_dosar = 0;
    int NrDosar = 0;
    TDateTime DataDosar;
    QString TipDosar;
    int TipDosar_INT = 0;
    QString StadiuVechi;
    QString cerere_nr;
    TDateTime cerere_data;
    QString NrDispozitieInregistrataACUM;
    TDateTime DataStartAplicareAcum;
    TDateTime DataIntocmiriiAcum;
    int id_persoana = 0;
    QString NumeSiPrenume;
    QString AdresaTituar;
    QString CNP;
    int NrPersoane = 0;
    int NrPersoaneDintreCareCopii = 0;
    Currency CuantumAjutor_Anterior;
    Currency CuantumAjutor_CalculatCurent;
    Currency NrOre_Anterior;
    Currency NrOre_CalculatCurent;
    QString MotivSuspendare_Incetare;
    QString ElementeLipsaLaDosar;
    bool AreCereri = false;
    bool AreAnchete = false;
    bool AreAncheteInTermen = false;
    bool AreFisaDeCalcul = false;
    TDateTime DataAdeverintaForteleDeMunca;
    TDateTime DataAdeverintaFinante;
    bool VIZIBIL = false;
    int id_dispozitia_primarului_activa = 0;

    // What the case file is; the per-run fields (numbers, flags, visibility) stay fresh.
    void CloneazaDinObiectul(const TDosar &D);
    // Keeps the highest sheet id and, with it, that sheet's amount.
    void Gestioneaza_id_fisa_calcul(int id_fisa_calcul, Currency CuantumAnterior);

private:
    friend class TListaDosare;
    // A clone copied whole gets back the per-run fields CloneazaDinObiectul does not copy.
    void FaraCampurileRularii();

    int fid_fisa_calcul_max = 0;
    size_t fOrdine = 0;   // position in the complete list, which every other list follows
    uint32_t fTitular = 0;   // the holder's number in this run, shared by the holder's case files
    const UStructuriDate::TCERERI_DOSAR *fCerere = nullptr;   // the latest application, while the run walks them
    TDosar *fClona = nullptr;   // of a master, its clone in a decision list
    size_t fListaClonei = 0;
    bool fDecisUlterior = false;   // a decision of it comes into force after this run's would
};

// A sheet or decision of an older version may hold an income above the level as a negative aid (or negative
// hours): nothing is paid, and no list, total or paper states less than 0. Stored rows are not rewritten.
Currency FaraMinus(Currency c);

// The lists of one decisions run, in the order their decisions are numbered and saved.
enum class TLista : int {
    Completa,
    InAsteptare,
    Suspendare,
    Modificare,
    RepunereInPlata,
    RepunereInPlataSiModificare,
    Incetare,
    Nefinalizate,
    Neacordare,
    PtRespingere,
    Istoric,
};
constexpr int NrListe = 11;

// The eight decision kinds, in the order decisions are numbered and saved.
enum TFelDispozitie : int {
    fdAcordare,
    fdSuspendare,
    fdModificare,
    fdRepunere,
    fdRepunereSiModificare,
    fdIncetare,
    fdNeacordare,
    fdRespingere,
};
constexpr int NrFeluriDispozitie = 8;

struct TDescriereFel
{
    TFelDispozitie Fel;
    TLista Lista;
    const char *Stadiu;   // DOSARE.STADIU after the decision
    const char *Stare;    // DISPOZITIA_PRIMARULUI.STARE
};
// The eight kinds in saving order.
const std::array<TDescriereFel, NrFeluriDispozitie> &FeluriDispozitie();

using TListaSortata = std::vector<TDosar *>;

// The decision lists of one decisions run: built once by Populeaza, then read,
// numbered and saved. A new run takes a new object.
class TListaDosare
{
public:
    TListaDosare();
    ~TListaDosare();
    TListaDosare(const TListaDosare &) = delete;
    TListaDosare &operator=(const TListaDosare &) = delete;

    // Sorts every case file of the cache into its decision list for the working month
    // and year; `ListaDosareLoco` holds the amounts just recalculated. Reads only the cache.
    void Populeaza(int PentruLuna, int PentruAnul, const UProceduriCalcul::TListaDosareLoco &ListaDosareLoco);

    // Writes the eight decision lists in the caller's transaction: Q1 updates the
    // case files, Q2 draws the decision ids, Q3 inserts the decisions. Every record
    // is checked first: a failed check raises one message and nothing is written.
    void Salveaza(db::Query &Q1, db::Query &Q2, db::Query &Q3);
    // Milliseconds of the last Salveaza's database writes (0 before one): what the run's documents
    // cost around them is told apart by the callers that time them.
    qint64 MsUltimaSalvare() const { return m_msUltimaSalvare; }

    const TListaSortata &Lista(TLista l) const { return m_liste[idx(l)].Sortata; }
    int Nr(TLista l) const { return static_cast<int>(Lista(l).size()); }
    bool Am(TLista l) const { return !Lista(l).empty(); }
    Currency TotalSume(TLista l) const { return m_liste[idx(l)].Total; }
    bool GetDosar(TLista l, int id_dosar, TDosar *&Dosar) const;

    const TListaSortata &ListaDosareCompleta() const { return Lista(TLista::Completa); }
    const TListaSortata &ListaDosareInAsteptare() const { return Lista(TLista::InAsteptare); }
    const TListaSortata &ListaDosareSuspendare() const { return Lista(TLista::Suspendare); }
    const TListaSortata &ListaDosareModificare() const { return Lista(TLista::Modificare); }
    const TListaSortata &ListaDosareRepunereInPlata() const { return Lista(TLista::RepunereInPlata); }
    const TListaSortata &ListaDosareRepunereInPlataSiModificare() const
    {
        return Lista(TLista::RepunereInPlataSiModificare);
    }
    const TListaSortata &ListaDosareIncetare() const { return Lista(TLista::Incetare); }
    const TListaSortata &ListaDosareNefinalizate() const { return Lista(TLista::Nefinalizate); }
    const TListaSortata &ListaDosareNeacordare() const { return Lista(TLista::Neacordare); }
    const TListaSortata &ListaDosarePtRespingere() const { return Lista(TLista::PtRespingere); }
    const TListaSortata &ListaDosareIstoric() const { return Lista(TLista::Istoric); }

    int NrDosareInAsteptare() const { return Nr(TLista::InAsteptare); }
    int NrDosarePtSuspendare() const { return Nr(TLista::Suspendare); }
    int NrDosarePtModificare() const { return Nr(TLista::Modificare); }
    int NrDosarePtRepunereInPlata() const { return Nr(TLista::RepunereInPlata); }
    int NrDosarePtRepunereInPlataSiModificare() const { return Nr(TLista::RepunereInPlataSiModificare); }
    int NrDosarePtIncetare() const { return Nr(TLista::Incetare); }
    int NrDosareNoiNefinalizate() const { return Nr(TLista::Nefinalizate); }
    int NrDosareNeacordare() const { return Nr(TLista::Neacordare); }
    int NrDosarePtRespingere() const { return Nr(TLista::PtRespingere); }
    int NrIstoric() const { return Nr(TLista::Istoric); }

    bool AmDosareInAsteptare() const { return Am(TLista::InAsteptare); }
    bool AmDosarePtSuspendare() const { return Am(TLista::Suspendare); }
    bool AmDosarePtModificare() const { return Am(TLista::Modificare); }
    bool AmDosarePtRepunereInPlata() const { return Am(TLista::RepunereInPlata); }
    bool AmDosarePtRepunereInPlataSiModificare() const { return Am(TLista::RepunereInPlataSiModificare); }
    bool AmDosarePtIncetare() const { return Am(TLista::Incetare); }
    bool AmDosareNoiNefinalizate() const { return Am(TLista::Nefinalizate); }
    bool AmDosareNeacordare() const { return Am(TLista::Neacordare); }
    bool AmDosarePtRespingere() const { return Am(TLista::PtRespingere); }
    bool AmIstoric() const { return Am(TLista::Istoric); }

    Currency TotalSumeInAsteptare() const { return TotalSume(TLista::InAsteptare); }
    Currency TotalSumePtSuspendare() const { return TotalSume(TLista::Suspendare); }
    Currency TotalSumePtModificare() const { return TotalSume(TLista::Modificare); }
    Currency TotalSumePtRepunereInPlata() const { return TotalSume(TLista::RepunereInPlata); }
    Currency TotalSUmeRepunereInPlataSiModificare() const { return TotalSume(TLista::RepunereInPlataSiModificare); }
    Currency TotalSumePtIncetare() const { return TotalSume(TLista::Incetare); }
    Currency TotalSumePtNoiNefinalizate() const { return TotalSume(TLista::Nefinalizate); }
    Currency TotalSumeNeacordare() const { return TotalSume(TLista::Neacordare); }
    Currency TotalSumePtRespingere() const { return TotalSume(TLista::PtRespingere); }
    Currency TotalSumeInIstoric() const { return TotalSume(TLista::Istoric); }

    bool GetDosarCompleta(int id, TDosar *&D) const { return GetDosar(TLista::Completa, id, D); }
    bool GetDosarInAsteptare(int id, TDosar *&D) const { return GetDosar(TLista::InAsteptare, id, D); }
    bool GetDosarSuspendare(int id, TDosar *&D) const { return GetDosar(TLista::Suspendare, id, D); }
    bool GetDosarModificare(int id, TDosar *&D) const { return GetDosar(TLista::Modificare, id, D); }
    bool GetDosarRepunereInPlata(int id, TDosar *&D) const { return GetDosar(TLista::RepunereInPlata, id, D); }
    bool GetDosarRepunereInPlataSiModificare(int id, TDosar *&D) const
    {
        return GetDosar(TLista::RepunereInPlataSiModificare, id, D);
    }
    bool GetDosarIncetare(int id, TDosar *&D) const { return GetDosar(TLista::Incetare, id, D); }
    bool GetDosarNefinalizate(int id, TDosar *&D) const { return GetDosar(TLista::Nefinalizate, id, D); }
    bool GetDosarNeacordare(int id, TDosar *&D) const { return GetDosar(TLista::Neacordare, id, D); }
    bool GetDosarPtRespingere(int id, TDosar *&D) const { return GetDosar(TLista::PtRespingere, id, D); }
    bool GetDosarIstoric(int id, TDosar *&D) const { return GetDosar(TLista::Istoric, id, D); }

    // True when a decision is to be issued: any of the eight decision lists holds a case file
    // (cessations and refusals included, else ended rights would stay in payment).
    bool AmDosareDePusInInchidereaDeLuna() const;

    // Shows the whole waiting list (0) or only one benefit (1 to 8).
    void VizibilitateDosareInAsteptare(int ce);

    // Case files of type 200 (electricity supplement): they have no calculation and no decision,
    // so the run leaves them out and counts them.
    int NrDosareTip200() const { return m_nrTip200; }
    // The one line that names them; empty when there are none.
    QString TextDosareTip200() const;

    // Case files with a decision in force after the first day this run's decisions would be (a later
    // month's, or a single decision issued since): this run's, dated before it, would undo it, so they are
    // in no decision list, and counted.
    int NrDosareDeciseUlterior() const { return m_nrDeciseUlterior; }
    // The one line that names them; empty when there are none.
    QString TextDosareDeciseUlterior() const;

    // Rebuilds every sorted list from its dictionary.
    void SortareTotala();

private:
    struct Lista_
    {
        std::vector<TDosar *> Membri;   // into m_blocuri, as they were added
        TListaSortata Sortata;
        Currency Total;
        // by id, made at the first lookup: most runs are only read in order
        mutable std::unordered_map<int, TDosar *> Dict;
        mutable bool DictFacut = false;
    };

    static size_t idx(TLista l) { return static_cast<size_t>(l); }
    void Goleste();
    void Construieste(int PentruLuna, int PentruAnul, const UProceduriCalcul::TListaDosareLoco &ListaDosareLoco);
    void Clasifica(TDosar &D, TDateTime LimitaFortaMunca, TDateTime LimitaFinante);
    void Adauga(TLista l, TDosar &master, bool vizibil = false);
    // `masteri` carry their holders' numbers, 0 to nrTitulari - 1.
    void Sorteaza(const std::vector<TDosar *> &masteri, size_t nrTitulari);
    // Refuses the save when another workstation decided one of the case files, or took one of the
    // numbers, since the lists were built.
    void RefuzaDacaDecisIntreTimp(db::Transaction &tr) const;

    // The case files and their clones: a run makes at most two for each case file of the town.
    ArenaObiecte<TDosar> m_dosare;

    std::array<Lista_, NrListe> m_liste;
    // the month decided (year * 100 + month), 0 for lists not made by Populeaza
    int m_codLuna = 0;
    // the newest decision the cache held when the lists were built
    int m_ultimaDispozitieVazuta = 0;
    int m_nrTip200 = 0;
    int m_nrDeciseUlterior = 0;
    qint64 m_msUltimaSalvare = 0;
};

// Type 200: the electricity supplement, which nothing calculates or decides.
constexpr int TipDosarFaraDecizii = 200;
// "N dosare de tip 200 ... nu au fost luate in calcul"; empty for 0.
QString TextDosareFaraDecizii(int numar);

// The latest certificate date of each person, per office.
class TAdeverinteComasate
{
public:
    void Populeaza();
    TDateTime GetDataAdeverinteFinante(int id_persoana) const;
    TDateTime GetDataAdeverinteForteleDeMunca(int id_persoana) const;

private:
    struct TLinieAdeverinte
    {
        int id_persoana = 0;
        TDateTime data_adeverinte_finante;
        TDateTime data_adeverinte_fortele_de_munca;
    };
    std::unordered_map<int, TLinieAdeverinte> Dict;
};

// The first day of the six-month window in which a social inquiry counts.
TDateTime InceputFereastraAnchete(int PentruLuna, int PentruAnul);

} // namespace UHelper_DispozitiaPrimarului_N
