#pragma once

#include "datamodel/CopiiLista.h"
#include "datamodel/DescriereTabela.h"
#include "datamodel/TabelaCache.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace db {
class ConflictError;
}

namespace UStructuriDate {

struct StareContor;

// The master rows in key order, with a flat index beside the tree. The tree owns the rows and gives
// the walk in key order; a lookup by key reads one slot of the index, which holds the row's address,
// and then the row. A tree, or a hash of linked nodes, of a hundred thousand rows misses the
// processor's cache at each of its levels, so a reader that looks up each holder's rows would pay
// more per row as the town grows.
class DictMasteri
{
public:
    using PtrBaza = std::shared_ptr<RandBaza>;
    using Harta = std::map<int, PtrBaza>;
    // Read only: a row's pointer is replaced through Pune, which keeps the index's address with it.
    using const_iterator = Harta::const_iterator;

    DictMasteri() = default;
    // the slots point into this very tree
    DictMasteri(const DictMasteri &) = delete;
    DictMasteri &operator=(const DictMasteri &) = delete;

    const_iterator begin() const { return m_h.begin(); }
    const_iterator end() const { return m_h.end(); }
    size_t size() const { return m_h.size(); }
    bool empty() const { return m_h.empty(); }
    size_t count(int k) const { return loc(k) ? 1 : 0; }
    const_iterator find(int k) const
    {
        const Loc *l = loc(k);
        return l ? const_iterator(l->It) : m_h.end();
    }
    // The row of the key without touching the tree; nullptr when absent.
    RandBaza *Rand(int k) const
    {
        const Loc *l = loc(k);
        return l ? l->Rand : nullptr;
    }
    // Start the reads of a lookup ahead of it: the key's slot (its place needs no read), or, once the
    // slot is at hand, the row it names.
    void CitesteInainteLocul(int k) const
    {
        if (!m_loc.empty())
            CitesteInainte(&m_loc[pozitie(k)]);
    }
    void CitesteInainteRandul(int k) const
    {
        if (const Loc *l = loc(k))
            CitesteInainte(l->Rand);
    }
    // Adds the row under a key it does not hold yet; a key already held keeps its row.
    std::pair<const_iterator, bool> emplace(int k, PtrBaza v);
    // The key's row from now on, replacing the one it had.
    void Pune(int k, PtrBaza v);
    size_t erase(int k);
    const_iterator erase(const_iterator it);
    // Every row, in the index's order rather than the keys': the slots lie side by side, and each row's
    // read starts some slots before it is met.
    template <class F>
    void PentruFiecareRand(F &&f) const
    {
        constexpr size_t inainte = 8;
        const size_t n = m_loc.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + inainte < n && m_loc[i + inainte].Plin)
                CitesteInainte(m_loc[i + inainte].Rand);
            if (m_loc[i].Plin)
                f(*m_loc[i].Rand);
        }
    }
    void clear();
    const Harta &harta() const { return m_h; }

private:
    // Asks the processor to start reading `p` into its caches; the caller goes on meanwhile.
    static void CitesteInainte(const void *p)
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(p);
#else
        (void)p;
#endif
    }

    struct Loc
    {
        int Cheie = 0;
        bool Plin = false;
        RandBaza *Rand = nullptr;
        Harta::iterator It;
    };

    // The key itself, with its higher bits folded in: keys from a generator, dense and mostly in order, land
    // in neighbouring slots, so that a load or a reader that goes in key order walks the table nearly in
    // order; keys alike in their low bits still spread by the folded ones.
    size_t pozitie(int k) const
    {
        const uint64_t u = uint32_t(k);
        return size_t(u ^ (u >> m_biti) ^ (u >> (2 * m_biti))) & m_masca;
    }
    const Loc *loc(int k) const
    {
        if (m_loc.empty())
            return nullptr;
        for (size_t i = pozitie(k);; i = (i + 1) & m_masca) {
            const Loc &l = m_loc[i];
            if (!l.Plin)
                return nullptr;
            if (l.Cheie == k)
                return &l;
        }
    }
    size_t indice(int k) const;
    void rezerva(size_t n);
    void adaugaLoc(Harta::iterator it);
    void golesteLoc(size_t i);

    Harta m_h;
    std::vector<Loc> m_loc;   // empty, or a power of two slots at most 70% full
    size_t m_masca = 0;
    int m_biti = 0;   // log2 of the table's size
};

// The list of one cached table, whichever the table: master rows by key, copies
// for readers, writes through the caller's query and transaction, refresh from
// the change counters. The table's description gives the columns and the row
// struct's own operations; TListaTabela<Row> gives it the row's type.
class ListaTabelaBaza : public TabelaCache
{
public:
    using PtrBaza = std::shared_ptr<RandBaza>;

    ~ListaTabelaBaza() override;

    // Refreshes from the change counters, then hands out the copies.
    CopiiBaza CitesteCopii();

    int NumarRanduri() const override { return static_cast<int>(m_dict.size()); }
    void ElibereazaRandurile() override;
    // How many new snapshots of the copies were made (a write marks them, the next read makes one).
    int NumarReconstruiri() const { return m_reconstruiri; }
    // How many of them copied every row again (the others copied only the changed rows).
    int NumarReconstruiriComplete() const { return m_reconstruiriComplete; }

    // The row's change counter as this list last read or wrote it; -1 when it knows none.
    int64_t HashRand(int cheie) const
    {
        const auto it = m_hashRand.find(cheie);
        return it == m_hashRand.end() ? -1 : it->second;
    }

    const QString &SQL() const { return m_sql; }
    const QString &SQL_INSERT() const { return m_sqlInsert; }
    const QString &SQL_UPDATE() const { return m_sqlUpdate; }
    const QString &SQL_DELETE() const { return m_sqlDelete; }
    const QString &SQL_DELETE_UPDATE() const { return m_sqlDeleteUpdate; }

    // Brings several lists up to date as each one's own refresh would, with one read of their
    // counters for all: a reader of one table that needs the others fresh pays one round trip.
    // Lists whose checks are paused are left alone.
    static void ReimprospateazaImpreuna(std::span<ListaTabelaBaza *const> liste);
    static void ReimprospateazaImpreuna(std::initializer_list<ListaTabelaBaza *> liste)
    {
        ReimprospateazaImpreuna(std::span<ListaTabelaBaza *const>(liste.begin(), liste.size()));
    }

    void ClearDict();
    void PopuleazaDict(db::Query &Q);
    void Sortare(bool CuREscriereLista);

    // Bulk writes: the cache is left alone until the stop, which refreshes once. Told how many rows
    // follow (`Cate`), the insert draws their keys from the generator in one call, ascending; rows past
    // them draw one key each. Without `Reimprospatare` the stop leaves the refresh to the caller
    // (ReimprospateazaDupaMasiv, several lists at once).
    void FaInsertMasivStart(db::Query &Q1, db::Query &Q2, int Cate = 0);
    void FaInsertMasivStop(db::Query &Q1, db::Query &Q2, bool Reimprospatare = true);
    void FaUpdateMasivStart(db::Query &Q);
    void FaUpdateMasivStop(db::Query &Q, bool Reimprospatare = true);
    // The refresh of several bulk stops, with one read of their counters; run whatever the checking state,
    // and raising, as the stop's own would.
    static void ReimprospateazaDupaMasiv(std::initializer_list<ListaTabelaBaza *> liste);

protected:
    ListaTabelaBaza(const DescriereTabelaBaza &d, bool InitializezLista);

    // The operations of the typed front end, over the base of its rows.
    bool GetRand(int cheie, PtrBaza &ou) const;
    RandBaza *Master(int cheie) const { return m_dict.Rand(cheie); }
    void CitesteInainteLocul(int cheie) const { m_dict.CitesteInainteLocul(cheie); }
    void CitesteInainteRandul(int cheie) const { m_dict.CitesteInainteRandul(cheie); }
    void AtribuieCopii(const CopiiBaza &lista);
    void ModificaRand(const RandBaza &rand, bool CuSortare);
    void AdaugaRand(PtrBaza rand);
    int Insereaza(PtrBaza rand, db::Query &Q);
    int InsereazaCuCheie(PtrBaza rand, int cheie, db::Query &Q);
    // An update that finds its row deleted, or no row under its key, raises and changes nothing.
    int64_t Modifica(const RandBaza &rand, db::Query &Q);
    void CitesteColoaneStocate(RandBaza &rand, const QStringList &coloane, db::Query &Q);
    void Sterge(const RandBaza &rand, db::Query &Q);
    void InsereazaMasiv(RandBaza &rand, db::Query &Q1, db::Query &Q2, int PasCommitRetaining);
    void ModificaMasiv(const RandBaza &rand, db::Query &Q, int PasCommitRetaining);

    // Called once a refresh has read rows changed elsewhere, with their keys, after its queries closed.
    virtual void DupaRecitire(const std::vector<int> &chei) {}

    void Reimprospateaza() override { ReimprospateazaDinHash(); }
    // The change-counter refresh; `fortat` runs it whatever the checking state.
    void ReimprospateazaDinHash(bool fortat = false);

    // A master changed in memory only: its copy follows at the next new snapshot, as every copy would.
    void noteazaSchimbareInMemorie(int cheie);

    // The copies in an order of the caller's (`inainte`: a comes before b). With
    // `CuREscriere` they are first made again from the masters and the next change
    // rebuilds them all; otherwise the same copies are reordered and changes still
    // pending stay pending.
    void OrdoneazaCopiile(bool CuREscriere, const std::function<bool(const RandBaza &, const RandBaza &)> &inainte);

    // Every master row, in the dictionary's order.
    const std::map<int, PtrBaza> &Dict() const { return m_dict.harta(); }
    // The same rows in no particular order, faster.
    template <class F>
    void PentruFiecareMasterOricum(F &&f) const
    {
        m_dict.PentruFiecareRand(std::forward<F>(f));
    }

    int fLiniiModificateMasiv = 0;

private:
    // Writes whose transaction may still roll back: their keys are read again
    // once that transaction has ended, and the counter goes back to where it was
    // before them, so nothing committed meanwhile by others is skipped.
    struct ScrieriNeconfirmate
    {
        bool Exista = false;
        std::set<int> Chei;
        int64_t Tranzactie = -1;
        int64_t HashInainte = -1;
    };

    // The masters as they were before the single-row writes of a transaction still open, put
    // back at once when it ends without a commit (a rollback, a commit cut off by a lost
    // connection): the list never shows a row or a value its rolled-back save left behind.
    struct Anulare
    {
        struct Inainte
        {
            PtrBaza Rand;       // nullptr: the key was absent
            int64_t Hash = -1;  // its counter as last read; -1: none known
        };
        int64_t Tranzactie = -1;
        std::map<int, Inainte> Chei;
        size_t Copii = 0;       // rows copied; past a bound the list is read again instead
        bool Depasita = false;
    };

    // A version this list's own update wrote, and the version the copy it wrote carried: a copy
    // saved again without copying anew (a second OK) carries that same version and may pass over
    // what such saves wrote, and only that; a later window's copy, even on this workstation, was
    // taken at another version, so what it writes never lets an older copy through. (Two copies
    // taken at one version cannot be told apart: the second's save passes over the first's.)
    struct ScriereProprie
    {
        int64_t Din = -1;
        int64_t Spre = -1;
        int64_t Tranzactie = -1;
    };

    class CampuriSelect;

    // Before the first write of `cheie` in the transaction of `Q`; `pastreaza` keeps the master
    // itself instead of a copy, for a write that takes it out of the list unchanged.
    void retineInainte(db::Query &Q, int64_t tranzactie, int cheie, bool pastreaza = false);
    void laSfarsitulTranzactiei(int64_t tranzactie, bool confirmata);
    void noteazaScriere(int64_t tranzactie, const std::set<int> &chei);
    void noteazaScriereProprie(int cheie, int64_t din, int64_t spre, int64_t tranzactie);
    // Whether the stored row (its FC_HASH, the transaction that wrote it) was left by this list's own
    // save of a copy taken at `citit`, and by no other copy's write after it.
    bool scrisDeCopie(int cheie, int64_t citit, std::optional<int64_t> stocat, int64_t versiune) const;
    // Why a write was refused: the row changed, only held by a transaction still open, or deleted.
    enum class Refuz { Schimbat, Tinut, Sters };
    static Refuz felRefuz(const db::ConflictError &e);
    [[noreturn]] void conflict(int cheie, db::Query &Q, Refuz fel);
    // False when the row is no longer stored: it leaves the list.
    bool recitesteCheie(int cheie);
    void confirmaScrieri(bool tranzactiaEraActiva);
    void aplicaStarea(const StareContor &st);
    void incheieMasiv(db::Query &Q, bool Reimprospatare);
    void cheieCuCheie(db::Query &Q1);
    int cheieMasiv(db::Query &Q1);
    int citesteRand(const CampuriSelect &f);
    // The keys read, ascending, each once.
    std::vector<int> citesteToate(db::Query &q);
    void leagaParametri(const RandBaza &r, db::Query &Q) const;
    bool inainte(const RandBaza &a, const RandBaza &b) const;
    void sorteaza(CopiiBaza::Vector &v) const;
    PtrBaza copie(const RandBaza &master) const;
    void marcheazaCopie(int cheie);
    void invalideazaCopiile();
    void reconstruiesteCopii();
    void actualizeazaCopii();

    const DescriereTabelaBaza &m_d;
    DictMasteri m_dict;
    CopiiBaza m_lista;
    QString m_sql, m_sqlInsert, m_sqlUpdate, m_sqlDelete, m_sqlDeleteUpdate;
    QString m_sqlCitire;            // m_sql with the row's counter
    QString m_sqlUpdateVerificat;   // the update of a row only as it was read
    QString m_sqlInsertCuHash, m_sqlUpdateCuHash, m_sqlVersiune, m_sqlScriitorSters;
    QString m_sqlSchimbate, m_sqlSterse, m_sqlRecitire;   // the refresh's own texts
    std::unordered_map<int, int64_t> m_hashRand;   // each row's counter as last read or written
    int64_t m_maxVazut = -1;                      // the table's counter at the last refresh
    std::map<int64_t, int64_t> m_inLucru;         // transactions then open that may still commit counters below it
    bool m_copiiInvalide = false;
    std::set<int> m_cheiDeCopiat;                     // rows whose copies are older than their masters
    std::set<int> m_cheiInMemorie;                    // the same, changed in memory only: no new snapshot for them alone
    std::unordered_map<int, const RandBaza *> m_copii; // each key's copy in m_lista
    bool m_hartaCopii = false;                        // m_copii describes m_lista, in the default order
    int m_reconstruiri = 0;
    int m_reconstruiriComplete = 0;
    std::set<int> m_cheiMasiv;
    // the keys of a bulk insert: how many to draw at its first row, then the next one and how many are left
    int m_cheiDeTras = 0;
    int m_cheieUrmatoare = 0;
    int m_cheiRamase = 0;
    bool m_cheieCuCheie = false;   // Q1 holds the one-key draw
    ScrieriNeconfirmate m_neconfirmate;
    std::map<int64_t, Anulare> m_anulare;   // by transaction number
    std::unordered_map<int, std::vector<ScriereProprie>> m_scrieriProprii;   // by key, oldest first
    std::shared_ptr<ListaTabelaBaza *> m_viu = std::make_shared<ListaTabelaBaza *>(this);   // for the listeners
    uint64_t m_generatie = 0;   // the attachment the rows were read under
    PtrBaza m_citit;   // where a refresh reads a row before it reaches its master
};

// The list of a cached table, typed by its row struct.
//
// How a form saves rows that several workstations may change: it keeps its own copies of the rows
// (a copy from Lista(), Get(), the copy constructor or CloneazaDinElementul carries the row's
// FC_HASH as it was copied, RandBaza::VersiuneCopiata), lets the clerk change them, and hands
// those same copies to FaUpdate inside its saving transaction. The update goes through only while
// the stored row is still that version, or a version this list's own saves of that copy wrote since
// (the form's OK pressed again after a save that went through, without copying anew, or the same
// save writing that copy again, a trigger after its write included). Another window's save is never
// one of these, even on this workstation, and neither is another copy's write earlier in the same
// save: db::ConflictError with db::MesajConflict(), the transaction rolled back and nothing written. A form should hand over only
// the rows its clerk changed (RanduriIncarcate keeps them as loaded): an unchanged row not written
// never meets another's save.
// A refresh of the list in between never moves the copy's version, so the refusal repeats at
// every press until the form copies the rows again (its reload). Columns the form must not write
// back over others' work (a case file's stage) are taken from the stored row first, with
// PastreazaStocate in the same transaction.
template <class Row>
class TListaTabela : public ListaTabelaBaza
{
public:
    using PtrRand = std::shared_ptr<Row>;

    explicit TListaTabela(bool InitializezLista) : ListaTabelaBaza(Row::Descriere(), InitializezLista) {}

    static const DescriereTabela<Row> &Descriere() { return Row::Descriere(); }

    CopiiLista<Row> Lista() { return CitesteLista(); }
    CopiiLista<Row> CitesteLista() { return CopiiLista<Row>(CitesteCopii()); }
    // Copies in an order of the caller's; the next change rebuilds them all.
    void AtribuieLista(const CopiiLista<Row> &lista) { AtribuieCopii(lista.Baza()); }

    // The master row itself, without copying a shared pointer; nullptr when absent. Valid only while
    // the list stays unchanged: its checks paused and nothing written meanwhile.
    const Row *CautaMaster(int cheie) const
    {
        Q_ASSERT_X(!ValidezHASH(), "CautaMaster", "the caller must pause the list's checks while it borrows rows");
        return Master(cheie);
    }

    // Calls f(cheie, master or nullptr) for each key of `chei` in turn, the masters borrowed as from
    // CautaMaster. Each lookup's reads start some keys before it, so that in a list larger than the
    // processor's caches the misses of several keys overlap instead of following one another.
    template <class F>
    void PentruMasteri(const std::vector<int> &chei, F &&f) const
    {
        Q_ASSERT_X(!ValidezHASH(), "PentruMasteri", "the caller must pause the list's checks while it borrows rows");
        constexpr size_t InainteLoc = 16, InainteRand = 8;
        const size_t n = chei.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + InainteLoc < n)
                CitesteInainteLocul(chei[i + InainteLoc]);
            if (i + InainteRand < n)
                CitesteInainteRandul(chei[i + InainteRand]);
            f(chei[i], CautaMaster(chei[i]));
        }
    }

    // The master row itself; no database access, no refresh.
    bool Get(int cheie, PtrRand &ou) const
    {
        PtrBaza r;
        const bool gasit = GetRand(cheie, r);
        ou = std::static_pointer_cast<Row>(std::move(r));
        return gasit;
    }

    // Every master row in key order, read only, without a refresh: for a bulk reader that paused
    // the refresh and keeps no row (after a bulk write the copies would all be made again).
    template <class F>
    void ParcurgeMasterii(F &&f) const
    {
        for (const auto &[cheie, master] : Dict())
            f(static_cast<const Row &>(*master));
    }

    // The same, in no particular order: for a reader whose result does not depend on it (flags, maxima).
    template <class F>
    void ParcurgeMasteriiOricum(F &&f) const
    {
        PentruFiecareMasterOricum([&f](const RandBaza &r) { f(static_cast<const Row &>(r)); });
    }

    void ModificaLinieDict(const Row &rand, bool CuSortare) { ModificaRand(rand, CuSortare); }
    void AdaugaLaDictDinExterior(PtrRand rand) { AdaugaRand(std::move(rand)); }

    // Takes ownership of `rand`, which becomes the master row of its new key.
    int FaInsert(PtrRand rand, db::Query &Q) { return Insereaza(std::move(rand), Q); }
    // The insert under a key the caller fixed (tables whose key must equal another row's).
    int FaInsertCuCheie(PtrRand rand, int cheie, db::Query &Q) { return InsereazaCuCheie(std::move(rand), cheie, Q); }
    // Returns how many database rows the update changed.
    int64_t FaUpdate(const Row &rand, db::Query &Q) { return Modifica(rand, Q); }
    // Puts into `rand` the named columns as stored now, read in the transaction of `Q`; a row no
    // longer stored is left as it is (its update then refuses).
    void PastreazaStocate(Row &rand, const QStringList &coloane, db::Query &Q) { CitesteColoaneStocate(rand, coloane, Q); }
    void FaDelete(const Row &rand, db::Query &Q) { Sterge(rand, Q); }

    void FaInsertMasiv(Row &rand, db::Query &Q1, db::Query &Q2) { InsereazaMasiv(rand, Q1, Q2, 0); }
    void FaInsertMasivCuCommitRetaining(Row &rand, db::Query &Q1, db::Query &Q2, int PasCommitRetaining)
    {
        InsereazaMasiv(rand, Q1, Q2, PasCommitRetaining);
    }
    void FaUpdateMasiv(const Row &rand, db::Query &Q) { ModificaMasiv(rand, Q, 0); }
    void FaUpdateMasivCuCommitRetaining(const Row &rand, db::Query &Q, int PasCommitRetaining)
    {
        ModificaMasiv(rand, Q, PasCommitRetaining);
    }

protected:
    Row *Master(int cheie) const { return static_cast<Row *>(ListaTabelaBaza::Master(cheie)); }

    template <class F>
    void PentruFiecareMaster(F &&f) const
    {
        for (const auto &[cheie, master] : Dict())
            f(static_cast<const Row &>(*master));
    }

    template <class F>
    void OrdoneazaCopiile(bool CuREscriere, F &&inainte)
    {
        ListaTabelaBaza::OrdoneazaCopiile(CuREscriere, [&inainte](const RandBaza &a, const RandBaza &b) {
            return inainte(static_cast<const Row &>(a), static_cast<const Row &>(b));
        });
    }
};

// A scoped pause of a list's change checks: one refresh at the start when
// asked, and the previous state back at the end, also when the scope throws.
template <class Lista>
class PauzaValidare
{
public:
    explicit PauzaValidare(Lista &l, bool cuReimprospatare = true) : m_l(l) { m_l.StopValidareHash(cuReimprospatare); }
    ~PauzaValidare() { m_l.StartValidareHash(); }
    PauzaValidare(const PauzaValidare &) = delete;
    PauzaValidare &operator=(const PauzaValidare &) = delete;

private:
    Lista &m_l;
};

} // namespace UStructuriDate
