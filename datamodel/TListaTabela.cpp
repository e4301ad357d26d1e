#include "TListaTabela.h"

#include "core/util/LoginGlobals.h"
#include "core/util/MesajRefuz.h"
#include "datamodel/CeFolosesteRandul.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/EroareReimprospatare.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <stdexcept>

namespace UStructuriDate {

// ---- the masters' index

std::pair<DictMasteri::const_iterator, bool> DictMasteri::emplace(int k, PtrBaza v)
{
    // rows mostly arrive in key order: then the place is the end, found without a search
    const bool laSfarsit = m_h.empty() || m_h.rbegin()->first < k;
    if (!laSfarsit) {
        if (const Loc *l = loc(k))
            return {l->It, false};
    }
    rezerva(m_h.size() + 1);   // before the tree changes, so that a failure leaves both as they were
    const auto it = laSfarsit ? m_h.emplace_hint(m_h.end(), k, std::move(v)) : m_h.emplace(k, std::move(v)).first;
    adaugaLoc(it);
    return {it, true};
}

void DictMasteri::Pune(int k, PtrBaza v)
{
    const size_t i = indice(k);
    if (i == m_loc.size()) {
        emplace(k, std::move(v));
        return;
    }
    Loc &l = m_loc[i];
    l.It->second = std::move(v);
    l.Rand = l.It->second.get();
}

size_t DictMasteri::erase(int k)
{
    const size_t i = indice(k);
    if (i == m_loc.size())
        return 0;
    m_h.erase(m_loc[i].It);
    golesteLoc(i);
    return 1;
}

DictMasteri::const_iterator DictMasteri::erase(const_iterator it)
{
    golesteLoc(indice(it->first));
    return m_h.erase(it);
}

void DictMasteri::clear()
{
    m_h.clear();
    std::vector<Loc>().swap(m_loc);
    m_masca = 0;
    m_biti = 0;
}

// The key's slot, or the table's size when absent.
size_t DictMasteri::indice(int k) const
{
    const Loc *l = loc(k);
    return l ? size_t(l - m_loc.data()) : m_loc.size();
}

// Room for n keys: past 70% full the table is made again twice as large.
void DictMasteri::rezerva(size_t n)
{
    if (n * 10 <= m_loc.size() * 7)
        return;
    size_t capacitate = std::max<size_t>(16, m_loc.size());
    int biti = std::countr_zero(capacitate);
    while (n * 10 > capacitate * 7) {
        capacitate *= 2;
        ++biti;
    }
    std::vector<Loc> vechi(capacitate);
    vechi.swap(m_loc);
    m_masca = capacitate - 1;
    m_biti = biti;
    for (const Loc &l : vechi)
        if (l.Plin)
            adaugaLoc(l.It);
}

// A key not held yet, with room for it.
void DictMasteri::adaugaLoc(Harta::iterator it)
{
    size_t i = pozitie(it->first);
    while (m_loc[i].Plin)
        i = (i + 1) & m_masca;
    m_loc[i] = Loc{it->first, true, it->second.get(), it};
}

// Empties slot i and moves back the keys after it that probed past it, so that no search stops early
// at the hole and no slot needs a mark of its own.
void DictMasteri::golesteLoc(size_t i)
{
    for (size_t j = (i + 1) & m_masca; m_loc[j].Plin; j = (j + 1) & m_masca) {
        // the key at j stays unless the hole lies on its way from its own place to j
        const size_t dorit = pozitie(m_loc[j].Cheie);
        if (((j - dorit) & m_masca) >= ((j - i) & m_masca)) {
            m_loc[i] = m_loc[j];
            i = j;
        }
    }
    m_loc[i] = Loc{};
}

// ---- the copies

CopiiBaza::CopiiBaza() : m_d(std::make_shared<const Date>()) {}

CopiiBaza::CopiiBaza(Vector &&v)
{
    auto d = std::make_shared<Date>();
    AdaugaBucata(d->Bucati, std::move(v), MarimeBucata);
    Numara(*d);
    m_d = std::move(d);
}

const CopiiBaza::Ptr &CopiiBaza::La(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= m_d->Total)
        throw std::out_of_range("CopiiLista: pozitie in afara listei");
    const auto &inc = m_d->Inceput;
    const size_t b = static_cast<size_t>(std::upper_bound(inc.begin(), inc.end(), static_cast<size_t>(i)) - inc.begin()) - 1;
    return (*m_d->Bucati[b])[static_cast<size_t>(i) - inc[b]];
}

void CopiiBaza::Numara(Date &d)
{
    d.Inceput.clear();
    d.Total = 0;
    for (const Bucata &b : d.Bucati) {
        d.Inceput.push_back(d.Total);
        d.Total += b->size();
    }
}

void CopiiBaza::AdaugaBucata(std::vector<Bucata> &bucati, Vector &&v, size_t pana)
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

// ---- the list

ListaTabelaBaza::ListaTabelaBaza(const DescriereTabelaBaza &d, bool InitializezLista) : TabelaCache(d), m_d(d)
{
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
    m_sqlCitire = QStringLiteral("SELECT   %1, FC_HASH FROM   %2").arg(sel.join(QStringLiteral(", ")), d.Tabela);
    m_sqlInsert = QStringLiteral("INSERT INTO %1   (     %2   ) VALUES   (     %3   )")
                      .arg(d.Tabela, ins.join(QStringLiteral(", ")), par.join(QStringLiteral(", ")));
    m_sqlUpdate = QStringLiteral("UPDATE   %1 SET   %2 WHERE   %3 = :%3 ").arg(d.Tabela, upd.join(QLatin1Char(',')), cheie);
    m_sqlDelete = QStringLiteral("DELETE FROM %1 WHERE %2 = :%2").arg(d.Tabela, cheie);
    m_sqlUpdateVerificat = m_sqlUpdate + QStringLiteral("AND FC_HASH = :FC_HASH_CITIT RETURNING FC_HASH");
    m_sqlDeleteUpdate =
        QStringLiteral("insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:u, :c, :t)");
    m_sqlInsertCuHash = m_sqlInsert + QStringLiteral(" RETURNING FC_HASH");
    m_sqlUpdateCuHash = m_sqlUpdate + QStringLiteral("RETURNING FC_HASH");
    m_sqlVersiune =
        QStringLiteral("SELECT RDB$RECORD_VERSION AS RV, FC_HASH FROM %1 WHERE %2 = :%2").arg(d.Tabela, cheie);
    m_sqlScriitorSters =
        QStringLiteral("UPDATE %1 SET UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR WHERE %2 = :%2").arg(d.Tabela, cheie);
    m_sqlSchimbate = m_sqlCitire + QStringLiteral("  WHERE ") + QStringLiteral("  FC_HASH > :FC_HASH");
    m_sqlSterse = QStringLiteral("SELECT PK, FC_HASH ") + QLatin1String(DeletiiTabelei).arg(QStringLiteral("DEN_TABELA")) +
                  QStringLiteral(" AND FC_HASH > :FC_HASH");
    m_sqlRecitire = m_sqlCitire + QStringLiteral(" WHERE %1 = :%1").arg(cheie);
    if (InitializezLista)
        Incarca();
}

ListaTabelaBaza::~ListaTabelaBaza() = default;

// ---- reading

CopiiBaza ListaTabelaBaza::CitesteCopii()
{
    ReimprospateazaPentruCititor(*this, FC_HASH, [this] { ReimprospateazaDinHash(); });
    if (m_copiiInvalide)
        reconstruiesteCopii();
    else if (!m_cheiDeCopiat.empty()) {
        m_cheiDeCopiat.merge(m_cheiInMemorie);
        m_cheiInMemorie.clear();
        actualizeazaCopii();
    }
    return m_lista;
}

void ListaTabelaBaza::AtribuieCopii(const CopiiBaza &lista)
{
    m_lista = lista;
    m_copiiInvalide = false;
    m_cheiDeCopiat.clear();
    m_cheiInMemorie.clear();
    m_copii.clear();
    m_hartaCopii = false;
}

bool ListaTabelaBaza::GetRand(int cheie, PtrBaza &ou) const
{
    // the shared pointer's owner count lives beside the tree's copy of it
    auto it = m_dict.find(cheie);
    if (it == m_dict.end()) {
        ou.reset();
        return false;
    }
    // a form that copies the master takes the version it was read at
    it->second->VersiuneCopiata = HashRand(cheie);
    ou = it->second;
    return true;
}

void ListaTabelaBaza::ElibereazaRandurile()
{
    m_dict.clear();
    m_hashRand.clear();
    m_scrieriProprii.clear();
    m_lista = CopiiBaza();
    m_copii.clear();
    m_hartaCopii = false;
    invalideazaCopiile();
}

// ---- memory only

void ListaTabelaBaza::ClearDict()
{
    m_dict.clear();
    m_hashRand.clear();
    m_scrieriProprii.clear();
    invalideazaCopiile();
}

void ListaTabelaBaza::PopuleazaDict(db::Query &Q)
{
    m_dict.clear();
    m_hashRand.clear();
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

void ListaTabelaBaza::Sortare(bool CuREscriereLista)
{
    if (CuREscriereLista) {
        invalideazaCopiile();   // rebuilt at the next read of Lista
        return;
    }
    if (m_copiiInvalide || !m_d.Sorteaza())
        return;
    CopiiBaza::Vector v(m_lista.begin(), m_lista.end());
    sorteaza(v);
    m_lista = CopiiBaza(std::move(v));
}

void ListaTabelaBaza::OrdoneazaCopiile(bool CuREscriere,
                                       const std::function<bool(const RandBaza &, const RandBaza &)> &inainteLa)
{
    CopiiBaza::Vector v;
    if (CuREscriere) {
        v.reserve(m_dict.size());
        for (const auto &[cheie, master] : m_dict)
            v.push_back(copie(*master));
    } else {
        v.assign(m_lista.begin(), m_lista.end());
    }
    const auto ordine = [&](const PtrBaza &a, const PtrBaza &b) { return inainteLa(*a, *b); };
    if (CuREscriere) {
        // the new copies stand even when the order cannot be made
        try {
            std::sort(v.begin(), v.end(), ordine);
        } catch (...) {
            AtribuieCopii(CopiiBaza(std::move(v)));
            throw;
        }
        AtribuieCopii(CopiiBaza(std::move(v)));
        return;
    }
    std::sort(v.begin(), v.end(), ordine);
    // the same copies, reordered; changes still pending stay pending
    m_lista = CopiiBaza(std::move(v));
    m_copii.clear();
    m_hartaCopii = false;
}

void ListaTabelaBaza::ModificaRand(const RandBaza &rand, bool CuSortare)
{
    auto it = m_dict.find(rand.*m_d.Cheie);
    if (it == m_dict.end())
        return;
    if (it->second.get() != &rand)
        m_d.Atribuie(*it->second, rand);
    it->second->VersiuneCopiata = HashRand(it->first);
    coloane::TaieOraDinDate(m_d, *it->second);
    noteazaSchimbareInMemorie(it->first);
    if (CuSortare)
        Sortare(true);
}

void ListaTabelaBaza::AdaugaRand(PtrBaza rand)
{
    const int cheie = (*rand).*m_d.Cheie;
    if (m_dict.count(cheie))
        throw db::Error(QStringLiteral("Tabela %1: cheia %2 exista deja in lista").arg(m_d.Tabela).arg(cheie));
    coloane::TaieOraDinDate(m_d, *rand);
    rand->VersiuneCopiata = HashRand(cheie);
    m_dict.emplace(cheie, std::move(rand));
    noteazaSchimbareInMemorie(cheie);
}

// ---- single-row writes, in the caller's transaction; memory changes only
// after the last statement succeeded, so a failed write leaves it as it was

int ListaTabelaBaza::Insereaza(PtrBaza rand, db::Query &Q)
{
    return InsereazaCuCheie(std::move(rand), UrmatorulId(Q, m_d.Generator), Q);
}

int ListaTabelaBaza::InsereazaCuCheie(PtrBaza rand, int cheie, db::Query &Q)
{
    const int64_t tranzactie = IdTranzactie(Q);
    RandBaza &r = *rand;
    const int cheieVeche = r.*m_d.Cheie;
    r.*m_d.Cheie = cheie;
    coloane::TaieOraDinDate(m_d, r);
    int64_t hash = -1;
    db::Query &S = InstructiunePastrata(Q, m_sqlInsertCuHash);
    try {
        leagaParametri(r, S);
        S.ExecSQL();
        if (!S.Fields(0).IsNull())
            hash = S.Fields(0).AsInt64();
        S.Close();
    } catch (...) {
        S.Close();
        r.*m_d.Cheie = cheieVeche;   // a row never saved keeps saying so, to be inserted again
        throw;
    }
    retineInainte(Q, tranzactie, cheie);
    if (hash >= 0)
        m_hashRand[cheie] = hash;
    r.VersiuneCopiata = HashRand(cheie);
    m_dict.Pune(cheie, std::move(rand));
    marcheazaCopie(cheie);
    noteazaScriere(tranzactie, {cheie});
    return cheie;
}

int64_t ListaTabelaBaza::Modifica(const RandBaza &rand, db::Query &Q)
{
    const int cheie = rand.*m_d.Cheie;
    const int64_t tranzactie = IdTranzactie(Q);
    retineInainte(Q, tranzactie, cheie);
    // the version the form copied; a row copied before versions were known goes by the list's last read
    int64_t citit = rand.VersiuneCopiata;
    if (citit < 0)
        citit = HashRand(cheie);
    int64_t schimbate = 0;
    std::optional<Refuz> refuz;
    std::optional<int64_t> scris;   // the version this update wrote
    db::Query *S = nullptr;   // the statement running, closed again on a failure
    // One update, only while the stored row is version `v` (any version when v < 0): a change saved
    // meanwhile elsewhere is never overwritten without the clerk seeing it.
    const auto scrie = [&](int64_t v) {
        S = &InstructiunePastrata(Q, v >= 0 ? m_sqlUpdateVerificat : m_sqlUpdateCuHash);
        leagaParametri(rand, *S);
        if (v >= 0)
            S->ParamByName(QStringLiteral("FC_HASH_CITIT")).SetAsInt64(v);
        S->ExecSQL();
        const int64_t n = S->RowsAffected();
        if (n > 0) {
            if (S->Fields(0).IsNull()) {
                m_hashRand.erase(cheie);
            } else {
                scris = S->Fields(0).AsInt64();
                m_hashRand[cheie] = *scris;
            }
        }
        S->Close();
        return n;
    };
    try {
        // A wait that ends on a plain conflict: the transaction ahead committed on this row, maybe no more
        // than a hold on it (a save of the same person taking the holder first). Asked again, the update
        // sees what it stored: the same version goes on, another is refused below as changed.
        for (int incercare = 0;; ++incercare) {
            try {
                schimbate = scrie(citit);
                break;
            } catch (const db::ConflictError &e) {
                if (S)
                    S->Close();
                if (incercare >= 2 || felRefuz(e) != Refuz::Schimbat)
                    throw;
            }
        }
        if (schimbate == 0 && citit >= 0) {
            S = &InstructiunePastrata(Q, m_sqlVersiune);
            S->ParamByName(m_d.ColoanaCheie().Nume).SetAsInteger(cheie);
            S->Open();
            const bool exista = !S->Eof();
            const int64_t versiune = exista ? S->Fields(0).AsInt64() : -1;
            const std::optional<int64_t> stocat =
                exista && !S->Fields(1).IsNull() ? std::optional<int64_t>(S->Fields(1).AsInt64()) : std::nullopt;
            S->Close();
            if (!exista) {
                refuz = Refuz::Sters;
            } else if (!scrisDeCopie(cheie, citit, stocat, versiune)) {
                // a version the copy never led to: another's save, a later window's of this workstation,
                // or another copy's write earlier in this very save
                refuz = Refuz::Schimbat;
            } else {
                // an earlier save of this copy (the form's second OK, or the same save writing it again,
                // a trigger after it included): it goes on from there
                schimbate = scrie(stocat ? *stocat : -1);
                if (schimbate == 0)
                    refuz = Refuz::Schimbat;   // changed again since the read: the re-read tells what
            }
        } else if (schimbate == 0) {
            // a key no longer stored (a dialog saving again a row deleted elsewhere): never a save done
            refuz = Refuz::Sters;
        }
    } catch (const db::ConflictError &e) {
        if (S)
            S->Close();
        refuz = felRefuz(e);
    } catch (...) {
        if (S)
            S->Close();
        Q.Close();
        throw;
    }
    if (!refuz && scris && citit >= 0)
        noteazaScriereProprie(cheie, citit, *scris, tranzactie);
    if (refuz)
        conflict(cheie, Q, *refuz);
    auto it = m_dict.find(cheie);
    if (it != m_dict.end()) {
        m_d.Cloneaza(*it->second, rand);
        it->second->VersiuneCopiata = HashRand(cheie);
        coloane::TaieOraDinDate(m_d, *it->second);
    }
    marcheazaCopie(cheie);
    noteazaScriere(tranzactie, {cheie});
    return schimbate;
}

void ListaTabelaBaza::CitesteColoaneStocate(RandBaza &rand, const QStringList &coloane, db::Query &Q)
{
    if (coloane.isEmpty())
        return;
    std::vector<const Coloana *> alese;
    for (const QString &nume : coloane) {
        const auto c = std::find_if(m_d.Coloane.begin(), m_d.Coloane.end(),
                                    [&](const Coloana &x) { return x.Nume == nume; });
        if (c == m_d.Coloane.end())
            throw db::Error(QStringLiteral("Tabela %1 nu are coloana %2").arg(m_d.Tabela, nume));
        alese.push_back(&*c);
    }
    const QString &numeCheie = m_d.ColoanaCheie().Nume;
    const int cheie = rand.*m_d.Cheie;
    db::Query &S = InstructiunePastrata(
        Q, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :%3").arg(coloane.join(QStringLiteral(", ")), m_d.Tabela, numeCheie));
    try {
        S.ParamByName(numeCheie).SetAsInteger(cheie);
        S.Open();
        if (!S.Eof()) {
            // read whole first, so that a refused value leaves the row as it was
            PtrBaza citit = m_d.Nou();
            for (size_t i = 0; i < alese.size(); ++i)
                coloane::Citeste(*alese[i], *citit, S.Fields(int(i)), m_d.Tabela, cheie);
            for (const Coloana *c : alese)
                coloane::Copiaza(*c, rand, *citit);
        }
    } catch (...) {
        S.Close();
        throw;
    }
    S.Close();
}

void ListaTabelaBaza::Sterge(const RandBaza &rand, db::Query &Q)
{
    const int cheie = rand.*m_d.Cheie;   // `rand` may be the master row that leaves below
    const QString &numeCheie = m_d.ColoanaCheie().Nume;
    // noted before the first statement: one that fails after the row was already marked or
    // deleted leaves the transaction holding that write, which a refresh before its rollback can see
    const int64_t tranzactie = IdTranzactie(Q);
    retineInainte(Q, tranzactie, cheie, true);
    noteazaScriere(tranzactie, {cheie});
    try {
        if (m_d.AreScriitor() && IdentitateaStergeriiInRand(m_d.Tabela)) {
            // these tables' delete audit reads the deleter from the row itself, which the insert
            // and update audit leave empty: the marking update puts it there without an audit row
            db::Query &S = InstructiunePastrata(Q, m_sqlScriitorSters);
            S.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(QStringLiteral("DELETE ") + NumeUtilizatorLogat);
            S.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
            S.ParamByName(numeCheie).SetAsInteger(cheie);
            S.ExecSQL();
        }
        db::Query &S = InstructiunePastrata(Q, m_sqlDeleteUpdate);
        S.ParamByName(QStringLiteral("u")).SetAsString(NumeUtilizatorLogat);
        S.ParamByName(QStringLiteral("c")).SetAsString(NumeCalculatorLocal());
        S.ParamByName(QStringLiteral("t")).SetAsString(m_d.Tabela);
        S.ExecSQL();
        db::Query &D = InstructiunePastrata(Q, m_sqlDelete);
        D.ParamByName(numeCheie).SetAsInteger(cheie);
        D.ExecSQL();
    } catch (const db::ConflictError &e) {
        conflict(cheie, Q, felRefuz(e));
    } catch (const db::RowInUseError &e) {
        // the refusal in the clerk's words for what still uses the row
        throw db::RowInUseError(db::MesajRandFolosit(CeFolosesteRandul(e.Constraint(), e.Table())), e.Constraint(),
                                e.Table(), e.SqlCode(), e.GdsCode(), e.Detail());
    }
    // the markers are the transaction's own: no other workstation's delete meets them
    db::Query &S =
        InstructiunePastrata(Q, QStringLiteral("delete from tmp_for_delete where pentru_tabela = :pentru_tabela"));
    S.ParamByName(QStringLiteral("pentru_tabela")).SetAsString(m_d.Tabela);
    S.ExecSQL();
    m_dict.erase(cheie);
    m_hashRand.erase(cheie);
    marcheazaCopie(cheie);
}

// ---- bulk writes

void ListaTabelaBaza::FaInsertMasivStart(db::Query &Q1, db::Query &Q2, int Cate)
{
    m_cheiDeTras = std::max(Cate, 0);
    m_cheiRamase = 0;
    m_cheieCuCheie = false;
    if (m_cheiDeTras == 0)
        cheieCuCheie(Q1);
    Q2.SetSQL(m_sqlInsert);
    Q2.Prepare();
    fLiniiModificateMasiv = 0;
}

void ListaTabelaBaza::cheieCuCheie(db::Query &Q1)
{
    Q1.SetSQL(QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(m_d.Generator));
    Q1.Prepare();
    m_cheieCuCheie = true;
}

int ListaTabelaBaza::cheieMasiv(db::Query &Q1)
{
    if (m_cheiDeTras > 0) {
        // the generator moves by the whole block at once: another workstation's keys fall before or after it
        Q1.SetSQL(QStringLiteral("select gen_id(%1, %2) as \"NextId\" from RDB$DATABASE")
                      .arg(m_d.Generator)
                      .arg(m_cheiDeTras));
        const int64_t ultima = CitesteIntreg64(Q1, QStringLiteral("NextId"));
        const int64_t prima = ultima - m_cheiDeTras + 1;
        if (ultima > std::numeric_limits<int>::max())
            throw db::Error(QStringLiteral("Tabela %1: generatorul %2 a depasit cheile posibile")
                                .arg(m_d.Tabela, m_d.Generator));
        m_cheieUrmatoare = int(prima);
        m_cheiRamase = m_cheiDeTras;
        m_cheiDeTras = 0;
    }
    if (m_cheiRamase > 0) {
        --m_cheiRamase;
        return m_cheieUrmatoare++;
    }
    if (!m_cheieCuCheie)
        cheieCuCheie(Q1);
    return CitesteIntreg(Q1, QStringLiteral("NextId"));
}

void ListaTabelaBaza::InsereazaMasiv(RandBaza &rand, db::Query &Q1, db::Query &Q2, int PasCommitRetaining)
{
    const int cheie = cheieMasiv(Q1);
    rand.*m_d.Cheie = cheie;
    leagaParametri(rand, Q2);
    Q2.ExecSQL();
    m_cheiMasiv.insert(cheie);
    m_hashRand.erase(cheie);
    if (PasCommitRetaining != 0 && ++fLiniiModificateMasiv == PasCommitRetaining) {
        Q1.Tr().CommitRetaining();
        fLiniiModificateMasiv = 0;
    }
}

void ListaTabelaBaza::FaInsertMasivStop(db::Query &Q1, db::Query &Q2, bool Reimprospatare)
{
    Q1.Unprepare();
    Q2.Unprepare();
    m_cheiDeTras = m_cheiRamase = 0;
    m_cheieCuCheie = false;
    incheieMasiv(Q1, Reimprospatare);
}

void ListaTabelaBaza::FaUpdateMasivStart(db::Query &Q)
{
    Q.SetSQL(m_sqlUpdate);
    Q.Prepare();
    fLiniiModificateMasiv = 0;
}

void ListaTabelaBaza::ModificaMasiv(const RandBaza &rand, db::Query &Q, int PasCommitRetaining)
{
    leagaParametri(rand, Q);
    Q.ExecSQL();
    m_cheiMasiv.insert(rand.*m_d.Cheie);
    m_hashRand.erase(rand.*m_d.Cheie);
    if (PasCommitRetaining != 0 && ++fLiniiModificateMasiv == PasCommitRetaining) {
        Q.Tr().CommitRetaining();
        fLiniiModificateMasiv = 0;
    }
}

void ListaTabelaBaza::FaUpdateMasivStop(db::Query &Q, bool Reimprospatare)
{
    Q.Unprepare();
    incheieMasiv(Q, Reimprospatare);
}

void ListaTabelaBaza::incheieMasiv(db::Query &Q, bool Reimprospatare)
{
    if (!m_cheiMasiv.empty()) {
        noteazaScriere(IdTranzactie(Q), m_cheiMasiv);
        m_cheiMasiv.clear();
    }
    if (Reimprospatare)
        ReimprospateazaDinHash(true);
}

void ListaTabelaBaza::ReimprospateazaDupaMasiv(std::initializer_list<ListaTabelaBaza *> liste)
{
    if (liste.size() == 0)
        return;
    QStringList tabele;
    for (const ListaTabelaBaza *l : liste)
        tabele << l->m_d.Tabela;
    TranzactieCitire tr;
    for (ListaTabelaBaza *l : liste)
        l->confirmaScrieri(tr.EraActiva());
    std::vector<StareContor> st = CitesteStareContoare(tabele);
    if (st.front().DeCuratat) {
        CurataInLucru();
        st = CitesteStareContoare(tabele);
    }
    size_t i = 0;
    for (ListaTabelaBaza *l : liste)
        l->aplicaStarea(st[i++]);
}

// ---- the refresh

void ListaTabelaBaza::ReimprospateazaDinHash(bool fortat)
{
    if (!fortat && !ValidezHASH())
        return;
    TranzactieCitire tr;
    confirmaScrieri(tr.EraActiva());
    StareContor st = CitesteStareContor(m_d.Tabela);
    if (st.DeCuratat) {
        CurataInLucru();
        st = CitesteStareContor(m_d.Tabela);
    }
    aplicaStarea(st);
}

void ListaTabelaBaza::ReimprospateazaImpreuna(std::span<ListaTabelaBaza *const> liste)
{
    std::vector<ListaTabelaBaza *> active;
    QStringList tabele;
    int64_t contor = 0;
    for (ListaTabelaBaza *l : liste) {
        if (!l->ValidezHASH())
            continue;
        active.push_back(l);
        tabele << l->m_d.Tabela;
        contor = l->FC_HASH == -1 ? -1 : contor;
    }
    if (active.empty())
        return;
    // a list never loaded raises as its own refresh would; the others go on showing what they hold
    ReimprospateazaPentruCititor(*active.front(), contor, [&] {
        TranzactieCitire tr;
        for (ListaTabelaBaza *l : active)
            l->confirmaScrieri(tr.EraActiva());
        std::vector<StareContor> st = CitesteStareContoare(tabele);
        if (st.front().DeCuratat) {
            CurataInLucru();
            st = CitesteStareContoare(tabele);
        }
        for (size_t i = 0; i < active.size(); ++i)
            active[i]->aplicaStarea(st[i]);
    });
}

void ListaTabelaBaza::aplicaStarea(const StareContor &st)
{
    const QString &tabela = m_d.Tabela;
    // the open transactions that may still commit counters up to the table's counter
    std::map<int64_t, int64_t> inLucru;
    int64_t sigur = st.Maxim;
    for (const auto &[t, start] : st.InLucru) {
        if (start < st.Maxim) {
            inLucru.emplace(t, start);
            sigur = std::min(sigur, start);
        }
    }
    // where the rows not yet seen can lie: above the last counter, and above the start
    // of every transaction that was open then and has ended since
    // attached again since the last refresh: whatever changed meanwhile, unseen, is read whole
    const uint64_t generatie = GlobalQ_REZERVAT_HASH->Db().Generation();
    const bool totul = FC_HASH == -1 || generatie != m_generatie;
    int64_t dela = m_maxVazut;
    if (!totul) {
        if (st.Maxim < m_maxVazut)
            dela = FC_HASH;   // deletions purged at a start: read again from the last safe point
        for (const auto &[t, start] : m_inLucru)
            if (!st.InLucru.count(t))
                dela = std::min(dela, start);
        if (dela >= st.Maxim && dela == m_maxVazut) {
            m_inLucru = std::move(inLucru);
            FC_HASH = std::min(FC_HASH, sigur);
            return;
        }
    }
    // the first load runs once; the changes and deletions of a table run at every refresh, kept prepared
    db::Query &q = totul ? *GlobalQ_REZERVAT_HASH : InstructiunePastrata(*GlobalQ_REZERVAT_HASH, m_sqlSchimbate);
    db::Query *deschisa = &q;
    std::vector<int> recitite;
    try {
        if (totul) {
            // the first load takes every row, also those whose counter is still NULL
            q.SetSQL(m_sqlCitire);
        } else {
            q.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(dela);
        }
        q.Open();
        recitite = citesteToate(q);
        q.Close();
        // the deletions' counter read before the register can miss one committed in between:
        // only the one read after it may spare the question
        if (totul && FC_HASH != -1) {
            for (auto it = m_dict.begin(); it != m_dict.end();) {
                if (std::binary_search(recitite.begin(), recitite.end(), it->first)) {
                    ++it;
                } else {
                    m_hashRand.erase(it->first);
                    it = m_dict.erase(it);
                }
            }
        } else if (FC_HASH != -1 && st.MaximSterseDupaRegistru > dela) {
            db::Query &d = InstructiunePastrata(*GlobalQ_REZERVAT_HASH, m_sqlSterse);
            deschisa = &d;
            d.ParamByName(QStringLiteral("DEN_TABELA")).SetAsString(tabela);
            d.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(dela);
            d.Open();
            while (!d.Eof()) {
                const int sters = d.Fields(0).AsInteger();
                const auto h = m_hashRand.find(sters);
                // a key given again after its deletion (a section of the same person) stays
                if (!(std::binary_search(recitite.begin(), recitite.end(), sters) && h != m_hashRand.end()
                      && h->second > d.Fields(1).AsInt64())) {
                    m_dict.erase(sters);
                    m_hashRand.erase(sters);
                    marcheazaCopie(sters);
                }
                d.Next();
            }
            d.Close();
        }
    } catch (...) {
        deschisa->Close();
        q.Close();
        invalideazaCopiile();
        throw;
    }
    if (totul || recitite.size() > m_dict.size() / 8)
        invalideazaCopiile();   // a first load or a large change: every copy is made again
    else if (!m_copiiInvalide)
        m_cheiDeCopiat.insert(recitite.begin(), recitite.end());
    FC_HASH = sigur;
    m_maxVazut = st.Maxim;
    m_inLucru = std::move(inLucru);
    m_generatie = generatie;
    if (!recitite.empty())
        DupaRecitire(recitite);
}

void ListaTabelaBaza::retineInainte(db::Query &Q, int64_t tranzactie, int cheie, bool pastreaza)
{
    // each transaction keeps its own undo: a second writer of the list must not take the first's
    auto [it, nou] = m_anulare.try_emplace(tranzactie);
    Anulare &anulare = it->second;
    if (nou) {
        anulare.Tranzactie = tranzactie;
        Q.Tr().OnEnd([viu = std::weak_ptr<ListaTabelaBaza *>(m_viu), tranzactie](bool confirmata) {
            if (const auto l = viu.lock())
                (*l)->laSfarsitulTranzactiei(tranzactie, confirmata);
        });
    }
    if (anulare.Depasita || anulare.Chei.count(cheie))
        return;   // the first write of the key knows how it was
    // a transaction that writes most of a large table keeps no copy of every row: undone, the
    // list is read again whole
    constexpr size_t MaxCopii = 4096;
    Anulare::Inainte inainte;
    if (RandBaza *m = m_dict.Rand(cheie)) {
        if (anulare.Copii == MaxCopii) {
            anulare.Depasita = true;
            return;
        }
        ++anulare.Copii;
        PtrBaza p;
        if (pastreaza)
            GetRand(cheie, p);
        inainte.Rand = pastreaza ? std::move(p) : copie(*m);
    }
    const auto h = m_hashRand.find(cheie);
    inainte.Hash = h == m_hashRand.end() ? -1 : h->second;
    anulare.Chei.emplace(cheie, std::move(inainte));
}

void ListaTabelaBaza::laSfarsitulTranzactiei(int64_t tranzactie, bool confirmata)
{
    if (!confirmata) {
        // a version never committed leads nowhere
        for (auto s = m_scrieriProprii.begin(); s != m_scrieriProprii.end();) {
            std::erase_if(s->second, [tranzactie](const ScriereProprie &x) { return x.Tranzactie == tranzactie; });
            s = s->second.empty() ? m_scrieriProprii.erase(s) : std::next(s);
        }
    }
    const auto it = m_anulare.find(tranzactie);
    if (it == m_anulare.end())
        return;
    Anulare a = std::move(it->second);
    m_anulare.erase(it);
    if (confirmata)
        return;
    for (auto &[cheie, inainte] : a.Chei) {
        if (!inainte.Rand) {
            m_dict.erase(cheie);
        } else if (RandBaza *m = m_dict.Rand(cheie)) {
            if (m != inainte.Rand.get())
                m_d.Cloneaza(*m, *inainte.Rand);
        } else {
            m_dict.Pune(cheie, std::move(inainte.Rand));
        }
        if (inainte.Hash < 0)
            m_hashRand.erase(cheie);
        else
            m_hashRand[cheie] = inainte.Hash;
        if (RandBaza *m = m_dict.Rand(cheie))
            m->VersiuneCopiata = inainte.Hash;
        marcheazaCopie(cheie);
    }
    // asked again at the next refresh: a commit cut off by a lost connection may have been kept
    if (m_neconfirmate.Exista && m_neconfirmate.Tranzactie == tranzactie)
        m_neconfirmate.Tranzactie = -1;
    if (a.Depasita)
        m_generatie = 0;   // the rows it changed past the copies kept: the next refresh reads them all
}

void ListaTabelaBaza::noteazaScriereProprie(int cheie, int64_t din, int64_t spre, int64_t tranzactie)
{
    constexpr size_t MaxChei = 4096, MaxPeCheie = 32;
    if (m_scrieriProprii.size() >= MaxChei && !m_scrieriProprii.count(cheie))
        m_scrieriProprii.clear();   // a form that old then needs a new copy: refused, never let through
    std::vector<ScriereProprie> &v = m_scrieriProprii[cheie];
    if (v.size() == MaxPeCheie)
        v.erase(v.begin());
    v.push_back(ScriereProprie{din, spre, tranzactie});
}

bool ListaTabelaBaza::scrisDeCopie(int cheie, int64_t citit, std::optional<int64_t> stocat, int64_t versiune) const
{
    const auto it = m_scrieriProprii.find(cheie);
    if (it == m_scrieriProprii.end())
        return false;
    // only saves of copies taken at the same version: a later window's copy, taken after such a save,
    // carries the version that save wrote, and what it writes is no continuation of this copy
    const std::vector<ScriereProprie> &v = it->second;
    if (stocat && std::any_of(v.begin(), v.end(), [&](const ScriereProprie &s) { return s.Din == citit && s.Spre == *stocat; }))
        return true;
    // the stored version is the transaction's own, moved again after the write (a trigger): it goes on
    // from this copy only when this copy was the last this list wrote there in that transaction
    const auto ultima = std::find_if(v.rbegin(), v.rend(), [&](const ScriereProprie &s) { return s.Tranzactie == versiune; });
    return ultima != v.rend() && ultima->Din == citit;
}

void ListaTabelaBaza::noteazaScriere(int64_t tranzactie, const std::set<int> &chei)
{
    if (!m_neconfirmate.Exista) {
        m_neconfirmate.Exista = true;
        m_neconfirmate.HashInainte = FC_HASH;
    }
    m_neconfirmate.Chei.insert(chei.begin(), chei.end());
    m_neconfirmate.Tranzactie = tranzactie;
}

namespace {
constexpr size_t MaxCheiRecitite = 64;
}

bool ListaTabelaBaza::recitesteCheie(int cheie)
{
    db::Query &q = InstructiunePastrata(*GlobalQ_REZERVAT_HASH, m_sqlRecitire);
    bool gasit = false;
    try {
        q.ParamByName(m_d.ColoanaCheie().Nume).SetAsInteger(cheie);
        q.Open();
        gasit = !citesteToate(q).empty();
        if (!gasit) {
            m_dict.erase(cheie);
            m_hashRand.erase(cheie);
        }
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    marcheazaCopie(cheie);
    return gasit;
}

ListaTabelaBaza::Refuz ListaTabelaBaza::felRefuz(const db::ConflictError &e)
{
    if (dynamic_cast<const db::RowHeldError *>(&e))
        return Refuz::Tinut;
    if (dynamic_cast<const db::RowDeletedError *>(&e))
        return Refuz::Sters;
    return Refuz::Schimbat;
}

void ListaTabelaBaza::conflict(int cheie, db::Query &Q, Refuz fel)
{
    // nothing of this save stays: its transaction goes, and the row is read as now stored
    Q.Close();
    if (Q.Tr().Active()) {
        try { Q.Tr().Rollback(); } catch (...) {}
    }
    bool sters = fel == Refuz::Sters;
    try {
        TranzactieCitire tr;
        confirmaScrieri(tr.EraActiva());
        // the engine may tell a row deleted during the wait as a change: what is stored now decides
        sters = !recitesteCheie(cheie);
    } catch (...) {
        noteazaScriere(-1, {cheie});   // read again at the next refresh
    }
    if (fel == Refuz::Tinut)
        throw NimicSalvat<db::RowHeldError>(db::MesajRandTinut());
    if (sters)
        throw NimicSalvat<db::RowDeletedError>(db::MesajRandSters());
    throw db::ConflictError(db::MesajConflict());
}

void ListaTabelaBaza::confirmaScrieri(bool tranzactiaEraActiva)
{
    if (!m_neconfirmate.Exista)
        return;
    if (tranzactiaEraActiva && IdTranzactie(*GlobalQ_HASH) == m_neconfirmate.Tranzactie)
        return;   // still open: our reads see its writes
    db::Query &q = *GlobalQ_REZERVAT_HASH;
    try {
        if (m_neconfirmate.Chei.size() <= MaxCheiRecitite) {
            for (int k : m_neconfirmate.Chei)
                recitesteCheie(k);
        } else {
            q.SetSQL(m_sqlCitire);
            q.Open();
            const std::vector<int> vazute = citesteToate(q);
            q.Close();
            for (auto it = m_dict.begin(); it != m_dict.end();) {
                if (std::binary_search(vazute.begin(), vazute.end(), it->first)) {
                    ++it;
                } else {
                    m_hashRand.erase(it->first);
                    it = m_dict.erase(it);
                }
            }
            invalideazaCopiile();
        }
    } catch (...) {
        q.Close();
        invalideazaCopiile();
        throw;
    }
    m_neconfirmate = ScrieriNeconfirmate();
}

// The query's fields in column order, looked up once per opened select.
class ListaTabelaBaza::CampuriSelect
{
public:
    CampuriSelect(const DescriereTabelaBaza &d, db::Query &q)
    {
        for (const auto &c : d.Coloane) {
            m_campuri.push_back(&q.FieldByName(c.Nume));
            if (c.Intreg == d.Cheie)
                m_cheie = m_campuri.back();
        }
        if (q.FieldCount() > static_cast<int>(d.Coloane.size()))
            m_hash = &q.Fields(q.FieldCount() - 1);
    }
    const db::Field &operator[](size_t i) const { return *m_campuri[i]; }
    const db::Field &Cheie() const { return *m_cheie; }
    const db::Field *Hash() const { return m_hash; }

private:
    std::vector<const db::Field *> m_campuri;
    const db::Field *m_cheie = nullptr;
    const db::Field *m_hash = nullptr;   // the row's counter, when the select names it
};

// Reads the current row into its master (in place, computed fields kept) or a new one.
int ListaTabelaBaza::citesteRand(const CampuriSelect &f)
{
    if (f.Cheie().IsNull())
        coloane::NullNepermis(m_d.Tabela, m_d.ColoanaCheie().Nume, QStringLiteral("NULL"));
    const int cheie = f.Cheie().AsInteger();
    if (f.Hash()) {
        if (f.Hash()->IsNull())
            m_hashRand.erase(cheie);
        else
            m_hashRand[cheie] = f.Hash()->AsInt64();
    }
    auto citeste = [&](RandBaza &r) {
        for (size_t i = 0; i < m_d.Coloane.size(); ++i)
            coloane::Citeste(m_d.Coloane[i], r, f[i], m_d.Tabela, cheie);
    };
    auto it = m_dict.find(cheie);
    if (it != m_dict.end()) {
        // read whole before the master takes it, so that a refused value leaves the master as it was
        if (!m_citit)
            m_citit = m_d.Nou();
        citeste(*m_citit);
        RandBaza &master = *it->second;
        coloane::CopiazaColoanele(m_d, master, *m_citit);
        coloane::GolesteScriitor(m_d, master);
        master.VersiuneCopiata = HashRand(cheie);
    } else {
        PtrBaza r = m_d.Nou();
        citeste(*r);
        coloane::GolesteScriitor(m_d, *r);
        r->VersiuneCopiata = HashRand(cheie);
        m_dict.emplace(cheie, std::move(r));
    }
    return cheie;
}

std::vector<int> ListaTabelaBaza::citesteToate(db::Query &q)
{
    std::vector<int> vazute;
    if (q.Eof())
        return vazute;
    const CampuriSelect f(m_d, q);
    while (!q.Eof()) {
        vazute.push_back(citesteRand(f));
        q.Next();
    }
    if (!std::is_sorted(vazute.begin(), vazute.end()))
        std::sort(vazute.begin(), vazute.end());
    vazute.erase(std::unique(vazute.begin(), vazute.end()), vazute.end());
    return vazute;
}

void ListaTabelaBaza::leagaParametri(const RandBaza &r, db::Query &Q) const
{
    for (const auto &c : m_d.Coloane)
        coloane::Leaga(c, r, Q);
    if (m_d.AreScriitor()) {
        Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
        Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
    }
}

// ---- the copies' snapshots

// The copies' order: the table's comparator, equal rows by key, so that a
// rebuilt and a patched snapshot agree row for row.
bool ListaTabelaBaza::inainte(const RandBaza &a, const RandBaza &b) const
{
    if (m_d.Sorteaza()) {
        const int c = m_d.Compara(a, b);
        if (c != 0)
            return c < 0;
    }
    return a.*m_d.Cheie < b.*m_d.Cheie;
}

void ListaTabelaBaza::sorteaza(CopiiBaza::Vector &v) const
{
    if (m_d.Sorteaza())
        std::sort(v.begin(), v.end(), [this](const PtrBaza &a, const PtrBaza &b) { return inainte(*a, *b); });
}

ListaTabelaBaza::PtrBaza ListaTabelaBaza::copie(const RandBaza &master) const
{
    PtrBaza c = m_d.Nou();
    m_d.Cloneaza(*c, master);
    c->VersiuneCopiata = HashRand(master.*m_d.Cheie);
    return c;
}

// The row's copy is made again at the next read.
void ListaTabelaBaza::marcheazaCopie(int cheie)
{
    if (!m_copiiInvalide)
        m_cheiDeCopiat.insert(cheie);
}

void ListaTabelaBaza::noteazaSchimbareInMemorie(int cheie)
{
    if (!m_copiiInvalide)
        m_cheiInMemorie.insert(cheie);
}

void ListaTabelaBaza::invalideazaCopiile()
{
    m_copiiInvalide = true;
    m_cheiDeCopiat.clear();
    m_cheiInMemorie.clear();
}

void ListaTabelaBaza::reconstruiesteCopii()
{
    CopiiBaza::Vector v;
    v.reserve(m_dict.size());
    m_copii.clear();
    m_copii.reserve(m_dict.size());
    for (const auto &[cheie, master] : m_dict) {
        PtrBaza c = copie(*master);
        m_copii.emplace(cheie, c.get());
        v.push_back(std::move(c));
    }
    sorteaza(v);
    m_lista = CopiiBaza(std::move(v));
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
void ListaTabelaBaza::actualizeazaCopii()
{
    using Vector = CopiiBaza::Vector;
    using Bucata = CopiiBaza::Bucata;
    if (!m_hartaCopii || m_cheiDeCopiat.size() > std::max<size_t>(64, m_dict.size() / 8)) {
        reconstruiesteCopii();
        return;
    }
    const auto &vechi = *m_lista.m_d;
    const auto inaintePtr = [this](const PtrBaza &a, const PtrBaza &b) { return inainte(*a, *b); };
    // the first piece whose last copy does not come before `r` (`strict`: comes after it)
    auto bucataPentru = [&](const RandBaza &r, bool strict) {
        return static_cast<size_t>(std::partition_point(vechi.Bucati.begin(), vechi.Bucati.end(),
                                                        [&](const Bucata &p) {
                                                            const RandBaza &ultim = *p->back();
                                                            return strict ? !inainte(r, ultim) : inainte(ultim, r);
                                                        }) -
                                   vechi.Bucati.begin());
    };
    auto contine = [&](size_t b, const RandBaza *c) {
        return std::any_of(vechi.Bucati[b]->begin(), vechi.Bucati[b]->end(),
                           [c](const PtrBaza &p) { return p.get() == c; });
    };

    struct Schimbari
    {
        std::set<const RandBaza *> Scoase;
        Vector Noi;
    };
    std::map<size_t, Schimbari> peBucati;

    for (int cheie : m_cheiDeCopiat) {
        auto c = m_copii.find(cheie);
        if (c == m_copii.end())
            continue;
        const RandBaza *vechea = c->second;
        size_t b = bucataPentru(*vechea, false);
        if (!(b < vechi.Bucati.size() && contine(b, vechea))) {
            // a reader changed the copy in place: search every piece for it
            for (b = 0; b < vechi.Bucati.size(); ++b)
                if (contine(b, vechea))
                    break;
        }
        if (b < vechi.Bucati.size())
            peBucati[b].Scoase.insert(vechea);
        m_copii.erase(c);
    }

    for (int cheie : m_cheiDeCopiat) {
        auto m = m_dict.find(cheie);
        if (m == m_dict.end())
            continue;
        PtrBaza noua = copie(*m->second);
        m_copii[cheie] = noua.get();
        size_t b = bucataPentru(*noua, true);
        if (b == vechi.Bucati.size() && b > 0)
            --b;   // after every copy: the end of the last piece
        peBucati[b].Noi.push_back(std::move(noua));
    }

    auto nou = std::make_shared<CopiiBaza::Date>();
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
            for (const PtrBaza &p : *vechi.Bucati[b])
                if (!sch.Scoase.count(p.get()))
                    v.push_back(p);
        }
        std::sort(sch.Noi.begin(), sch.Noi.end(), inaintePtr);
        for (PtrBaza &n : sch.Noi)
            v.insert(std::upper_bound(v.begin(), v.end(), n, inaintePtr), std::move(n));
        CopiiBaza::AdaugaBucata(nou->Bucati, std::move(v));
    }
    CopiiBaza::Numara(*nou);
    m_lista = CopiiBaza(std::shared_ptr<const CopiiBaza::Date>(std::move(nou)));
    m_cheiDeCopiat.clear();
    ++m_reconstruiri;
}

} // namespace UStructuriDate
