#pragma once

#include "core/util/LoginGlobals.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/DescriereTabela.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace UStructuriDate {

template <class Row>
class TListaTabela;

// A snapshot of a list's copies. Holding it keeps every copy alive: a later
// refresh or write builds a new snapshot and never frees one a caller walks.
// The copies lie in pieces of a few hundred that snapshots share, so a new
// snapshot after a few changed rows copies only the pieces that hold them.
template <class Row>
class CopiiLista
{
public:
    using Vector = std::vector<std::shared_ptr<Row>>;
    static constexpr size_t MarimeBucata = 256;

    CopiiLista() : m_d(std::make_shared<const Date>()) {}
    explicit CopiiLista(std::shared_ptr<const Vector> v) : m_d(Imparte(Vector(*v))) {}
    explicit CopiiLista(Vector &&v) : m_d(Imparte(std::move(v))) {}

    int Count() const { return static_cast<int>(m_d->Total); }
    bool isEmpty() const { return m_d->Total == 0; }
    const std::shared_ptr<Row> &operator[](int i) const
    {
        if (i < 0 || static_cast<size_t>(i) >= m_d->Total)
            throw std::out_of_range("CopiiLista: pozitie in afara listei");
        const auto &inc = m_d->Inceput;
        const size_t b = static_cast<size_t>(std::upper_bound(inc.begin(), inc.end(), static_cast<size_t>(i)) - inc.begin()) - 1;
        return (*m_d->Bucati[b])[static_cast<size_t>(i) - inc[b]];
    }

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<Row>;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::shared_ptr<Row> *;
        using reference = const std::shared_ptr<Row> &;

        const_iterator() = default;
        reference operator*() const { return (*m_d->Bucati[m_b])[m_k]; }
        pointer operator->() const { return &**this; }
        const_iterator &operator++()
        {
            if (++m_k == m_d->Bucati[m_b]->size()) {
                ++m_b;
                m_k = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const const_iterator &o) const { return m_b == o.m_b && m_k == o.m_k; }
        bool operator!=(const const_iterator &o) const { return !(*this == o); }

    private:
        friend class CopiiLista;
        const_iterator(const typename CopiiLista::Date *d, size_t b) : m_d(d), m_b(b) {}
        const typename CopiiLista::Date *m_d = nullptr;
        size_t m_b = 0, m_k = 0;
    };

    const_iterator begin() const { return const_iterator(m_d.get(), 0); }
    const_iterator end() const { return const_iterator(m_d.get(), m_d->Bucati.size()); }
    bool AcelasiInstantaneu(const CopiiLista &o) const { return m_d == o.m_d; }

private:
    friend class TListaTabela<Row>;
    using Bucata = std::shared_ptr<const Vector>;

    struct Date
    {
        std::vector<Bucata> Bucati;   // none empty
        std::vector<size_t> Inceput;  // the position of each piece's first copy
        size_t Total = 0;
    };

    explicit CopiiLista(std::shared_ptr<const Date> d) : m_d(std::move(d)) {}

    static void Numara(Date &d)
    {
        d.Inceput.clear();
        d.Total = 0;
        for (const Bucata &b : d.Bucati) {
            d.Inceput.push_back(d.Total);
            d.Total += b->size();
        }
    }

    // Appends the copies as pieces: whole up to `pana` copies, else cut at the usual size.
    static void AdaugaBucata(std::vector<Bucata> &bucati, Vector &&v, size_t pana = 2 * MarimeBucata)
    {
        if (v.empty())
            return;
        if (v.size() <= pana) {
            bucati.push_back(std::make_shared<const Vector>(std::move(v)));
            return;
        }
        for (size_t i = 0; i < v.size(); i += MarimeBucata) {
            const size_t sf = std::min(v.size(), i + MarimeBucata);
            bucati.push_back(std::make_shared<const Vector>(std::make_move_iterator(v.begin() + i),
                                                            std::make_move_iterator(v.begin() + sf)));
        }
    }

    static std::shared_ptr<const Date> Imparte(Vector &&v)
    {
        auto d = std::make_shared<Date>();
        AdaugaBucata(d->Bucati, std::move(v), MarimeBucata);
        Numara(*d);
        return d;
    }

    std::shared_ptr<const Date> m_d;
};

// The list of one cached table: master rows by key, copies for readers, writes
// through the caller's query and transaction, refresh from the change counters.
template <class Row>
class TListaTabela
{
public:
    using PtrRand = std::shared_ptr<Row>;

    explicit TListaTabela(bool InitializezLista)
    {
        const auto &d = Row::Descriere();
        const auto &cheie = d.ColoanaCheie().Nume;
        QStringList sel, ins, par, upd;
        for (const auto &c : d.Coloane) {
            sel << c.Nume;
            ins << c.Nume;
            par << QLatin1Char(':') + c.Nume;
            if (c.Nume != cheie)
                upd << c.Nume + QStringLiteral(" = :") + c.Nume;
        }
        if (d.AreScriitor()) {
            for (const char *n : {"UTILIZATOR", "CALCULATOR"}) {
                const QString s = QString::fromLatin1(n);
                ins << s;
                par << QLatin1Char(':') + s;
                upd << s + QStringLiteral(" = :") + s;
            }
        }
        m_sql = QStringLiteral("SELECT   %1 FROM   %2").arg(sel.join(QStringLiteral(", ")), d.Tabela);
        m_sqlInsert = QStringLiteral("INSERT INTO %1   (     %2   ) VALUES   (     %3   )")
                          .arg(d.Tabela, ins.join(QStringLiteral(", ")), par.join(QStringLiteral(", ")));
        m_sqlUpdate = QStringLiteral("UPDATE   %1 SET   %2 WHERE   %3 = :%3 ")
                          .arg(d.Tabela, upd.join(QLatin1Char(',')), cheie);
        m_sqlDelete = QStringLiteral("DELETE FROM %1 WHERE %2 = :%2").arg(d.Tabela, cheie);
        m_sqlDeleteUpdate = QStringLiteral(
            "insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:u, :c, :t)");
        if (InitializezLista) {
            StartValidareHash();
            ReimprospateazaDinHash();
        }
    }

    virtual ~TListaTabela() = default;
    TListaTabela(const TListaTabela &) = delete;
    TListaTabela &operator=(const TListaTabela &) = delete;

    static const DescriereTabela<Row> &Descriere() { return Row::Descriere(); }

    // ---- reading

    // Refreshes from the change counters, then hands out the copies.
    CopiiLista<Row> Lista() { return CitesteLista(); }

    CopiiLista<Row> CitesteLista()
    {
        ReimprospateazaDinHash();
        if (m_copiiInvalide)
            reconstruiesteCopii();
        else if (!m_cheiDeCopiat.empty()) {
            m_cheiDeCopiat.merge(m_cheiInMemorie);
            m_cheiInMemorie.clear();
            actualizeazaCopii();
        }
        return FLista;
    }

    // Copies in an order of the caller's; the next change rebuilds them all.
    void AtribuieLista(const CopiiLista<Row> &lista)
    {
        FLista = lista;
        m_copiiInvalide = false;
        m_cheiDeCopiat.clear();
        m_cheiInMemorie.clear();
        m_copii.clear();
        m_hartaCopii = false;
    }

    // The master row itself; no database access, no refresh.
    bool Get(int cheie, PtrRand &ou) const
    {
        auto it = Dict.find(cheie);
        if (it == Dict.end()) {
            ou.reset();
            return false;
        }
        ou = it->second;
        return true;
    }

    int NumarRanduri() const { return static_cast<int>(Dict.size()); }
    // How many new snapshots of the copies were made (a write marks them, the next read makes one).
    int NumarReconstruiri() const { return m_reconstruiri; }
    // How many of them copied every row again (the others copied only the changed rows).
    int NumarReconstruiriComplete() const { return m_reconstruiriComplete; }
    int64_t HashCurent() const { return FC_HASH; }

    const QString &SQL() const { return m_sql; }
    const QString &SQL_INSERT() const { return m_sqlInsert; }
    const QString &SQL_UPDATE() const { return m_sqlUpdate; }
    const QString &SQL_DELETE() const { return m_sqlDelete; }
    const QString &SQL_DELETE_UPDATE() const { return m_sqlDeleteUpdate; }

    // ---- change checking

    // Pauses nest: each StopValidareHash is undone by one StartValidareHash, so
    // an inner pair never turns checking on inside a caller's pause.
    void StartValidareHash()
    {
        if (m_pauze > 0)
            --m_pauze;
        else
            m_validez = true;
    }

    void StopValidareHash(bool ValidareInitiala)
    {
        if (ValidareInitiala)
            ReimprospateazaDinHash();
        ++m_pauze;
    }

    bool ValidezHASH() const { return m_validez && m_pauze == 0; }

    // ---- memory only

    void ClearDict()
    {
        Dict.clear();
        invalideazaCopiile();
    }

    void PopuleazaDict(db::Query &Q)
    {
        Dict.clear();
        invalideazaCopiile();
        Q.SetSQL(m_sql);
        try {
            Q.Open();
            citesteToate(Q);
        } catch (...) {
            Q.Close();
            throw;
        }
        Q.Close();
    }

    void Sortare(bool CuREscriereLista)
    {
        if (CuREscriereLista) {
            invalideazaCopiile();   // rebuilt at the next read of Lista
            return;
        }
        if (m_copiiInvalide || !Row::Descriere().Comparator)
            return;
        typename CopiiLista<Row>::Vector v(FLista.begin(), FLista.end());
        sorteaza(v);
        FLista = CopiiLista<Row>(std::move(v));
    }

    void ModificaLinieDict(const Row &rand, bool CuSortare)
    {
        auto it = Dict.find(rand.*Row::Descriere().Cheie);
        if (it == Dict.end())
            return;
        if (it->second.get() != &rand)
            *it->second = rand;
        coloane::TaieOraDinDate(*it->second);
        noteazaSchimbareInMemorie(it->first);
        if (CuSortare)
            Sortare(true);
    }

    void AdaugaLaDictDinExterior(PtrRand rand)
    {
        const int cheie = (*rand).*Row::Descriere().Cheie;
        if (Dict.count(cheie))
            throw db::Error(QStringLiteral("Tabela %1: cheia %2 exista deja in lista")
                                .arg(Row::Descriere().Tabela).arg(cheie));
        coloane::TaieOraDinDate(*rand);
        Dict.emplace(cheie, std::move(rand));
        noteazaSchimbareInMemorie(cheie);
    }

    // ---- single-row writes, in the caller's transaction

    // Takes ownership of `rand`, which becomes the master row of its new key.
    int FaInsert(PtrRand rand, db::Query &Q)
    {
        return FaInsertCuCheie(std::move(rand), UrmatorulId(Q, Row::Descriere().Generator), Q);
    }

    // The insert under a key the caller fixed (tables whose key must equal another row's).
    int FaInsertCuCheie(PtrRand rand, int cheie, db::Query &Q)
    {
        const auto &d = Row::Descriere();
        (*rand).*d.Cheie = cheie;
        coloane::TaieOraDinDate(*rand);
        Q.SetSQL(m_sqlInsert);
        leagaParametri(*rand, Q);
        Q.ExecSQL();
        Dict[cheie] = rand;
        marcheazaCopie(cheie);
        noteazaScriere(Q, {cheie});
        return cheie;
    }

    // Returns how many database rows the update changed.
    int64_t FaUpdate(const Row &rand, db::Query &Q)
    {
        const auto &d = Row::Descriere();
        const int cheie = rand.*d.Cheie;
        Q.SetSQL(m_sqlUpdate);
        leagaParametri(rand, Q);
        Q.ExecSQL();
        const int64_t schimbate = Q.RowsAffected();
        auto it = Dict.find(cheie);
        if (it != Dict.end()) {
            it->second->CloneazaDinElementul(rand);
            coloane::TaieOraDinDate(*it->second);
        }
        marcheazaCopie(cheie);
        noteazaScriere(Q, {cheie});
        return schimbate;
    }

    void FaDelete(const Row &rand, db::Query &Q)
    {
        const auto &d = Row::Descriere();
        const int cheie = rand.*d.Cheie;   // `rand` may be the master row that leaves below
        if (d.AreScriitor() && IdentitateaStergeriiInRand(d.Tabela)) {
            // these tables' delete audit reads the deleter from the row itself, which the insert
            // and update audit leave empty: the marking update puts it there without an audit row
            Q.SetSQL(QStringLiteral("UPDATE %1 SET UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE %2 = :%2")
                         .arg(d.Tabela, d.ColoanaCheie().Nume));
            Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(QStringLiteral("DELETE ") + NumeUtilizatorLogat);
            Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
            Q.ParamByName(d.ColoanaCheie().Nume).SetAsInteger(cheie);
            Q.ExecSQL();
        }
        Q.SetSQL(m_sqlDeleteUpdate);
        Q.ParamByName(QStringLiteral("u")).SetAsString(NumeUtilizatorLogat);
        Q.ParamByName(QStringLiteral("c")).SetAsString(NumeCalculatorLocal());
        Q.ParamByName(QStringLiteral("t")).SetAsString(d.Tabela);
        Q.ExecSQL();
        Q.SetSQL(m_sqlDelete);
        Q.ParamByName(d.ColoanaCheie().Nume).SetAsInteger(cheie);
        Q.ExecSQL();
        Dict.erase(cheie);
        Q.SetSQL(QStringLiteral("delete from tmp_for_delete where pentru_tabela = :pentru_tabela"));
        Q.ParamByName(QStringLiteral("pentru_tabela")).SetAsString(d.Tabela);
        Q.ExecSQL();
        marcheazaCopie(cheie);
        noteazaScriere(Q, {cheie});
    }

    // ---- bulk writes: the cache is left alone until the stop, which refreshes once

    void FaInsertMasivStart(db::Query &Q1, db::Query &Q2)
    {
        Q1.SetSQL(QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(Row::Descriere().Generator));
        Q1.Prepare();
        Q2.SetSQL(m_sqlInsert);
        Q2.Prepare();
        fLiniiModificateMasiv = 0;
    }

    void FaInsertMasiv(Row &rand, db::Query &Q1, db::Query &Q2)
    {
        const auto &d = Row::Descriere();
        Q1.Open();
        int cheie = 0;
        try {
            cheie = Q1.FieldByName(QStringLiteral("NextId")).AsInteger();
        } catch (...) {
            Q1.Close();
            throw;
        }
        Q1.Close();
        rand.*d.Cheie = cheie;
        leagaParametri(rand, Q2);
        Q2.ExecSQL();
        m_cheiMasiv.insert(cheie);
    }

    void FaInsertMasivCuCommitRetaining(Row &rand, db::Query &Q1, db::Query &Q2, int PasCommitRetaining)
    {
        FaInsertMasiv(rand, Q1, Q2);
        if (++fLiniiModificateMasiv == PasCommitRetaining) {
            Q1.Tr().CommitRetaining();
            fLiniiModificateMasiv = 0;
        }
    }

    void FaInsertMasivStop(db::Query &Q1, db::Query &Q2)
    {
        Q1.Unprepare();
        Q2.Unprepare();
        incheieMasiv(Q1);
    }

    void FaUpdateMasivStart(db::Query &Q)
    {
        Q.SetSQL(m_sqlUpdate);
        Q.Prepare();
        fLiniiModificateMasiv = 0;
    }

    void FaUpdateMasiv(const Row &rand, db::Query &Q)
    {
        leagaParametri(rand, Q);
        Q.ExecSQL();
        m_cheiMasiv.insert(rand.*Row::Descriere().Cheie);
    }

    void FaUpdateMasivCuCommitRetaining(const Row &rand, db::Query &Q, int PasCommitRetaining)
    {
        FaUpdateMasiv(rand, Q);
        if (++fLiniiModificateMasiv == PasCommitRetaining) {
            Q.Tr().CommitRetaining();
            fLiniiModificateMasiv = 0;
        }
    }

    void FaUpdateMasivStop(db::Query &Q)
    {
        Q.Unprepare();
        incheieMasiv(Q);
    }

protected:
    // Called once a refresh has read rows changed elsewhere, with their keys, after its queries closed.
    virtual void DupaRecitire(const std::set<int> &chei) {}

    // The change-counter refresh; `fortat` runs it whatever the checking state.
    void ReimprospateazaDinHash(bool fortat = false)
    {
        if (!fortat && !ValidezHASH())
            return;
        TranzactieCitire tr;
        confirmaScrieri(tr.EraActiva());
        const QString &tabela = Row::Descriere().Tabela;
        const int64_t nou = CitesteHashTabela(tabela);
        if (nou == FC_HASH)
            return;
        db::Query &q = *GlobalQ_REZERVAT_HASH;
        std::set<int> recitite;
        try {
            if (FC_HASH == -1) {
                // the first load takes every row, also those whose counter is still NULL
                q.SetSQL(m_sql);
            } else {
                q.SetSQL(m_sql + QStringLiteral("  WHERE ") + QStringLiteral("  FC_HASH > :FC_HASH"));
                q.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(FC_HASH);
            }
            q.Open();
            recitite = citesteToate(q);
            q.Close();
            if (FC_HASH != -1) {
                q.SetSQL(QStringLiteral(
                    "SELECT PK FROM HASH_DELETED WHERE (DEN_TABELA = :DEN_TABELA) AND (FC_HASH > :FC_HASH)"));
                q.ParamByName(QStringLiteral("DEN_TABELA")).SetAsString(tabela);
                q.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(FC_HASH);
                q.Open();
                while (!q.Eof()) {
                    const int sters = q.FieldByName(QStringLiteral("PK")).AsInteger();
                    Dict.erase(sters);
                    marcheazaCopie(sters);
                    q.Next();
                }
                q.Close();
            }
        } catch (...) {
            q.Close();
            invalideazaCopiile();
            throw;
        }
        if (FC_HASH == -1 || recitite.size() > Dict.size() / 8)
            invalideazaCopiile();   // a first load or a large change: every copy is made again
        else
            marcheazaCopii(recitite);
        FC_HASH = nou;
        if (!recitite.empty())
            DupaRecitire(recitite);
    }

    // The row's copy is made again at the next read.
    void marcheazaCopie(int cheie)
    {
        if (!m_copiiInvalide)
            m_cheiDeCopiat.insert(cheie);
    }

    template <class Chei>
    void marcheazaCopii(const Chei &chei)
    {
        if (!m_copiiInvalide)
            m_cheiDeCopiat.insert(chei.begin(), chei.end());
    }

    // A master changed in memory only: its copy follows at the next new snapshot, as every copy would.
    void noteazaSchimbareInMemorie(int cheie)
    {
        if (!m_copiiInvalide)
            m_cheiInMemorie.insert(cheie);
    }

    // The same copies in an order of the caller's; changes still pending stay pending.
    void ReordoneazaCopiile(CopiiLista<Row> lista)
    {
        FLista = std::move(lista);
        m_copii.clear();
        m_hartaCopii = false;
    }

    std::map<int, PtrRand> Dict;
    int fLiniiModificateMasiv = 0;
    int64_t FC_HASH = -1;
    CopiiLista<Row> FLista;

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

    static constexpr size_t MaxCheiRecitite = 64;

    void noteazaScriere(db::Query &Q, std::initializer_list<int> chei)
    {
        std::set<int> s(chei);
        noteazaScriere(Q, s);
    }

    void noteazaScriere(db::Query &Q, const std::set<int> &chei)
    {
        const int64_t id = IdTranzactie(Q);
        if (!m_neconfirmate.Exista) {
            m_neconfirmate.Exista = true;
            m_neconfirmate.HashInainte = FC_HASH;
        }
        m_neconfirmate.Chei.insert(chei.begin(), chei.end());
        m_neconfirmate.Tranzactie = id;
    }

    void confirmaScrieri(bool tranzactiaEraActiva)
    {
        if (!m_neconfirmate.Exista)
            return;
        if (tranzactiaEraActiva && IdTranzactie(*GlobalQ_HASH) == m_neconfirmate.Tranzactie)
            return;   // still open: our reads see its writes
        db::Query &q = *GlobalQ_REZERVAT_HASH;
        const auto &d = Row::Descriere();
        try {
            if (m_neconfirmate.Chei.size() <= MaxCheiRecitite) {
                const QString &cheie = d.ColoanaCheie().Nume;
                q.SetSQL(m_sql + QStringLiteral(" WHERE %1 = :%1").arg(cheie));
                for (int k : m_neconfirmate.Chei) {
                    q.ParamByName(cheie).SetAsInteger(k);
                    q.Open();
                    if (citesteToate(q).empty())
                        Dict.erase(k);
                    q.Close();
                }
                marcheazaCopii(m_neconfirmate.Chei);
            } else {
                q.SetSQL(m_sql);
                q.Open();
                const std::set<int> vazute = citesteToate(q);
                q.Close();
                for (auto it = Dict.begin(); it != Dict.end();)
                    it = vazute.count(it->first) ? std::next(it) : Dict.erase(it);
                invalideazaCopiile();
            }
        } catch (...) {
            q.Close();
            invalideazaCopiile();
            throw;
        }
        FC_HASH = std::min(FC_HASH, m_neconfirmate.HashInainte);
        m_neconfirmate = ScrieriNeconfirmate();
    }

    void incheieMasiv(db::Query &Q)
    {
        if (!m_cheiMasiv.empty()) {
            noteazaScriere(Q, m_cheiMasiv);
            m_cheiMasiv.clear();
        }
        ReimprospateazaDinHash(true);
    }

    // The query's fields in column order, looked up once per opened select.
    class CampuriSelect
    {
    public:
        explicit CampuriSelect(db::Query &q)
        {
            const auto &d = Row::Descriere();
            for (const auto &c : d.Coloane) {
                m_campuri.push_back(&q.FieldByName(c.Nume));
                if (c.Intreg == d.Cheie)
                    m_cheie = m_campuri.back();
            }
        }
        const db::Field &operator[](size_t i) const { return *m_campuri[i]; }
        const db::Field &Cheie() const { return *m_cheie; }

    private:
        std::vector<const db::Field *> m_campuri;
        const db::Field *m_cheie = nullptr;
    };

    // Reads the current row into its master (in place, computed fields kept) or a new one.
    int citesteRand(const CampuriSelect &f)
    {
        const auto &d = Row::Descriere();
        if (f.Cheie().IsNull())
            coloane::NullNepermis(d.Tabela, d.ColoanaCheie().Nume, QStringLiteral("NULL"));
        const int cheie = f.Cheie().AsInteger();
        const QString textCheie = QString::number(cheie);
        auto citeste = [&](Row &r) {
            for (size_t i = 0; i < d.Coloane.size(); ++i)
                coloane::Citeste(d.Coloane[i], r, f[i], d.Tabela, textCheie);
        };
        auto it = Dict.find(cheie);
        if (it != Dict.end()) {
            Row citit = *it->second;
            citeste(citit);
            Row &master = *it->second;
            for (const auto &c : d.Coloane)
                coloane::Copiaza(c, master, citit);
            golesteScriitor(master);
        } else {
            auto r = std::make_shared<Row>();
            citeste(*r);
            golesteScriitor(*r);
            Dict.emplace(cheie, std::move(r));
        }
        return cheie;
    }

    // Every row of an opened select, read into the dictionary; returns the keys seen.
    std::set<int> citesteToate(db::Query &q)
    {
        std::set<int> vazute;
        if (q.Eof())
            return vazute;
        const CampuriSelect f(q);
        while (!q.Eof()) {
            vazute.insert(citesteRand(f));
            q.Next();
        }
        return vazute;
    }

    static void golesteScriitor(Row &r)
    {
        const auto &d = Row::Descriere();
        if (d.AreScriitor()) {
            (r.*d.Utilizator).clear();
            (r.*d.Calculator).clear();
        }
    }

    void leagaParametri(const Row &r, db::Query &Q) const
    {
        const auto &d = Row::Descriere();
        for (const auto &c : d.Coloane)
            coloane::Leaga(c, r, Q);
        if (d.AreScriitor()) {
            Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
            Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
        }
    }

    // The copies' order: the table's comparator, equal rows by key, so that a
    // rebuilt and a patched snapshot agree row for row.
    static bool inainte(const Row &a, const Row &b)
    {
        const auto &d = Row::Descriere();
        if (d.Comparator) {
            const int c = d.Comparator(a, b);
            if (c != 0)
                return c < 0;
        }
        return a.*d.Cheie < b.*d.Cheie;
    }

    static void sorteaza(typename CopiiLista<Row>::Vector &v)
    {
        if (Row::Descriere().Comparator)
            std::sort(v.begin(), v.end(), [](const PtrRand &a, const PtrRand &b) { return inainte(*a, *b); });
    }

    void invalideazaCopiile()
    {
        m_copiiInvalide = true;
        m_cheiDeCopiat.clear();
        m_cheiInMemorie.clear();
    }

    void reconstruiesteCopii()
    {
        typename CopiiLista<Row>::Vector v;
        v.reserve(Dict.size());
        m_copii.clear();
        m_copii.reserve(Dict.size());
        for (const auto &[cheie, master] : Dict) {
            auto copie = std::make_shared<Row>();
            copie->CloneazaDinElementul(*master);
            m_copii.emplace(cheie, copie.get());
            v.push_back(std::move(copie));
        }
        sorteaza(v);
        FLista = CopiiLista<Row>(std::move(v));
        m_copiiInvalide = false;
        m_cheiDeCopiat.clear();
        m_cheiInMemorie.clear();
        m_hartaCopii = true;
        ++m_reconstruiri;
        ++m_reconstruiriComplete;
    }

    // A new snapshot that shares with the previous one every piece no changed
    // row lies in, and copies only the changed rows: a one-row change costs a
    // few searches and one piece, not a copy and a sort of every row.
    void actualizeazaCopii()
    {
        using Vector = typename CopiiLista<Row>::Vector;
        using Bucata = typename CopiiLista<Row>::Bucata;
        if (!m_hartaCopii || m_cheiDeCopiat.size() > std::max<size_t>(64, Dict.size() / 8)) {
            reconstruiesteCopii();
            return;
        }
        const auto &vechi = *FLista.m_d;
        const auto inaintePtr = [](const PtrRand &a, const PtrRand &b) { return inainte(*a, *b); };
        // the first piece whose last copy does not come before `r` (`strict`: comes after it)
        auto bucataPentru = [&](const Row &r, bool strict) {
            return static_cast<size_t>(std::partition_point(vechi.Bucati.begin(), vechi.Bucati.end(),
                                                            [&](const Bucata &p) {
                                                                const Row &ultim = *p->back();
                                                                return strict ? !inainte(r, ultim) : inainte(ultim, r);
                                                            }) -
                                       vechi.Bucati.begin());
        };

        struct Schimbari
        {
            std::set<const Row *> Scoase;
            Vector Noi;
        };
        std::map<size_t, Schimbari> peBucati;

        for (int cheie : m_cheiDeCopiat) {
            auto c = m_copii.find(cheie);
            if (c == m_copii.end())
                continue;
            const Row *copie = c->second;
            size_t b = bucataPentru(*copie, false);
            bool gasit = b < vechi.Bucati.size() &&
                         std::any_of(vechi.Bucati[b]->begin(), vechi.Bucati[b]->end(),
                                     [copie](const PtrRand &p) { return p.get() == copie; });
            if (!gasit) {   // a reader changed the copy in place: search every piece for it
                for (b = 0; b < vechi.Bucati.size(); ++b)
                    if (std::any_of(vechi.Bucati[b]->begin(), vechi.Bucati[b]->end(),
                                    [copie](const PtrRand &p) { return p.get() == copie; }))
                        break;
            }
            if (b < vechi.Bucati.size())
                peBucati[b].Scoase.insert(copie);
            m_copii.erase(c);
        }

        for (int cheie : m_cheiDeCopiat) {
            auto m = Dict.find(cheie);
            if (m == Dict.end())
                continue;
            auto copie = std::make_shared<Row>();
            copie->CloneazaDinElementul(*m->second);
            m_copii[cheie] = copie.get();
            size_t b = bucataPentru(*copie, true);
            if (b == vechi.Bucati.size() && b > 0)
                --b;   // after every copy: the end of the last piece
            peBucati[b].Noi.push_back(std::move(copie));
        }

        auto nou = std::make_shared<typename CopiiLista<Row>::Date>();
        nou->Bucati.reserve(vechi.Bucati.size() + 1);
        auto urm = peBucati.begin();
        for (size_t b = 0; b < std::max<size_t>(vechi.Bucati.size(), 1); ++b) {
            if (urm == peBucati.end() || urm->first != b) {
                if (b < vechi.Bucati.size())
                    nou->Bucati.push_back(vechi.Bucati[b]);
                continue;
            }
            Schimbari &sch = urm->second;
            ++urm;
            Vector v;
            if (b < vechi.Bucati.size()) {
                v.reserve(vechi.Bucati[b]->size() + sch.Noi.size());
                for (const PtrRand &p : *vechi.Bucati[b])
                    if (!sch.Scoase.count(p.get()))
                        v.push_back(p);
            }
            std::sort(sch.Noi.begin(), sch.Noi.end(), inaintePtr);
            for (PtrRand &n : sch.Noi)
                v.insert(std::upper_bound(v.begin(), v.end(), n, inaintePtr), std::move(n));
            CopiiLista<Row>::AdaugaBucata(nou->Bucati, std::move(v));
        }
        CopiiLista<Row>::Numara(*nou);
        FLista = CopiiLista<Row>(std::shared_ptr<const typename CopiiLista<Row>::Date>(std::move(nou)));
        m_cheiDeCopiat.clear();
        ++m_reconstruiri;
    }

    QString m_sql, m_sqlInsert, m_sqlUpdate, m_sqlDelete, m_sqlDeleteUpdate;
    bool m_validez = false;
    int m_pauze = 0;
    bool m_copiiInvalide = false;
    std::set<int> m_cheiDeCopiat;                 // rows whose copies are older than their masters
    std::set<int> m_cheiInMemorie;                // the same, changed in memory only: no new snapshot for them alone
    std::unordered_map<int, const Row *> m_copii;   // each key's copy in FLista
    bool m_hartaCopii = false;                    // m_copii describes FLista, in the default order
    int m_reconstruiri = 0;
    int m_reconstruiriComplete = 0;
    std::set<int> m_cheiMasiv;
    ScrieriNeconfirmate m_neconfirmate;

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
