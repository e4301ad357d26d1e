#include "ContorModificari.h"

#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace UStructuriDate {

void VerificaModulDate()
{
    if (!GlobalTR || !GlobalQ_HASH || !GlobalQ_REZERVAT_HASH || !GlobalQ1)
        throw db::Error(QStringLiteral("Modulul de date nu este creat: tabelele nu pot fi citite"));
}

TranzactieCitire::TranzactieCitire()
{
    VerificaModulDate();
    if (!GlobalTR->Active()) {
        GlobalTR->StartTransaction();
        m_pornita = true;
    }
}

TranzactieCitire::~TranzactieCitire()
{
    if (m_pornita && GlobalTR && GlobalTR->Active()) {
        try { GlobalTR->Rollback(); } catch (...) {}
    }
}

db::Query &InstructiunePastrata(db::Query &q, const QString &sql)
{
    return q.Db().KeptStatement(q.Tr(), sql);
}

namespace {

// The text that reads the tables' counters, for each list of tables once.
QString textStare(const QStringList &tabele)
{
    QStringList p;
    const auto sterse = [](int i) { return QLatin1String(DeletiiTabelei).arg(u'T' + QString::number(i)); };
    for (int i = 0; i < tabele.size(); ++i) {
        p << QStringLiteral("SELECT 1 AS K, %1 AS T, MAX(FC_HASH) AS A, CAST(NULL AS BIGINT) AS B, "
                            "CAST(NULL AS TIMESTAMP) AS M FROM %2")
                 .arg(i)
                 .arg(tabele[i]);
        p << QStringLiteral("SELECT 2, %1, MAX(FC_HASH), NULL, NULL ").arg(i) + sterse(i);
    }
    p << QStringLiteral("SELECT 3, -1, TRANZACTIE, HASH_START, "
                        "IIF(MOMENT < DATEADD(-120 SECOND TO CURRENT_TIMESTAMP), MOMENT, NULL) FROM HASH_IN_LUCRU");
    for (int i = 0; i < tabele.size(); ++i)
        p << QStringLiteral("SELECT 4, %1, MAX(FC_HASH), NULL, NULL ").arg(i) + sterse(i);
    return p.join(QStringLiteral(" UNION ALL "));
}

} // namespace

// One statement, its parts read in order: the tables' counters first, then the
// register, so that a transaction holding a counter below them is seen there, then the
// deletions' counters again, for a deletion committed while the first parts were read.
// Why a register and not the HASH row: every trigger updating that one row locked it
// for the writer's whole transaction, so two workstations could never save at once.
// The tables' own descending FC_HASH indexes answer "changed since" in one step down
// each, and the register (one row per open writing transaction, committed at once by
// an autonomous transaction, removed by the commit itself) tells a reader which
// counters below the largest may still appear; measured: the bench "concurrency" lines.
std::vector<StareContor> CitesteStareContoare(const QStringList &tabele)
{
    TranzactieCitire tr;
    // each list of tables keeps its text and its statement: building and preparing them is most of a quiet refresh
    static thread_local std::unordered_map<QString, QString> texte;
    const QString cheie = tabele.join(u',');
    auto t = texte.find(cheie);
    if (t == texte.end())
        t = texte.emplace(cheie, textStare(tabele)).first;
    db::Query &q = InstructiunePastrata(*GlobalQ_HASH, t->second);
    std::vector<StareContor> st(static_cast<size_t>(tabele.size()));
    try {
        for (int i = 0; i < tabele.size(); ++i)
            q.ParamByName(QStringLiteral("T%1").arg(i)).SetAsString(tabele[i]);
        q.Open();
        const db::Field &k = q.Fields(0), &n = q.Fields(1), &a = q.Fields(2), &b = q.Fields(3), &m = q.Fields(4);
        std::map<int64_t, int64_t> inLucru;
        bool deCuratat = false;
        for (; !q.Eof(); q.Next()) {
            if (a.IsNull())
                continue;
            const int fel = k.AsInteger();
            if (fel == 3) {
                inLucru[a.AsInt64()] = b.AsInt64();
                deCuratat = deCuratat || !m.IsNull();
                continue;
            }
            StareContor &s = st.at(static_cast<size_t>(n.AsInteger()));
            if (fel < 3)
                s.Maxim = std::max(s.Maxim, a.AsInt64());
            else
                s.MaximSterseDupaRegistru = a.AsInt64();
        }
        q.Close();
        for (StareContor &s : st) {
            s.InLucru = inLucru;
            s.DeCuratat = deCuratat;
        }
    } catch (...) {
        q.Close();
        throw;
    }
    return st;
}

StareContor CitesteStareContor(const QString &tabela)
{
    return CitesteStareContoare(QStringList{tabela}).front();
}

int64_t CitesteHashTabela(const QString &tabela)
{
    return CitesteStareContor(tabela).Maxim;
}

namespace {

bool AltaStatieCurataDeja(const db::Error &e)
{
    // another workstation is removing the same stale row right now: what the clean-up wanted will be done
    return dynamic_cast<const db::ConflictError *>(&e);
}

} // namespace

void CurataInLucru()
{
    TranzactieCitire tr;
    db::Query &q = *GlobalQ_HASH;
    q.SetSQL(QStringLiteral("EXECUTE PROCEDURE HASH_IN_LUCRU_CURATA"));
    try {
        q.ExecSQL();
    } catch (const db::Error &e) {
        // several workstations find the same stale row at once; the failed statement leaves
        // the caller's transaction as it was
        if (!AltaStatieCurataDeja(e))
            throw;
    }
}

namespace {

template <class T>
T CitesteCamp(db::Query &q, const QString &camp, T (db::Field::*ca)() const)
{
    q.Open();
    T v{};
    try {
        v = (q.FieldByName(camp).*ca)();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return v;
}

} // namespace

int CitesteIntreg(db::Query &q, const QString &camp)
{
    return CitesteCamp(q, camp, &db::Field::AsInteger);
}

int64_t CitesteIntreg64(db::Query &q, const QString &camp)
{
    return CitesteCamp(q, camp, &db::Field::AsInt64);
}

namespace {

// The recent transactions of each connection, by the connection's object. Another
// attachment made by the same object (another file, or the same one again) starts its
// own set: transaction numbers of different files coincide, and none is ours.
struct TranzactiiConexiune
{
    QString Baza;
    const void *Atasare = nullptr;
    std::set<int64_t> Numere;
};

std::map<const db::Database *, TranzactiiConexiune> &tranzactiiProprii()
{
    static std::map<const db::Database *, TranzactiiConexiune> m;
    return m;
}

const std::set<int64_t> *numereProprii(const db::Database &d)
{
    const auto it = tranzactiiProprii().find(&d);
    if (it == tranzactiiProprii().end() || it->second.Baza != d.DatabaseName()
        || it->second.Atasare != static_cast<const void *>(d.Handle()))
        return nullptr;
    return &it->second.Numere;
}

} // namespace

int64_t IdTranzactie(db::Query &q)
{
    const int64_t id = q.Tr().Number();
    const db::Database &d = q.Db();
    TranzactiiConexiune &ale = tranzactiiProprii()[&d];
    if (!numereProprii(d))
        ale = TranzactiiConexiune{d.DatabaseName(), d.Handle(), {}};
    ale.Numere.insert(id);
    if (ale.Numere.size() > 4096)
        ale.Numere.erase(ale.Numere.begin());
    return id;
}

bool TranzactieProprie(db::Query &q, int64_t tr)
{
    const std::set<int64_t> *ale = numereProprii(q.Db());
    return ale && ale->count(tr);
}

int UrmatorulId(db::Query &q, const QString &generator)
{
    db::Query &g =
        InstructiunePastrata(q, QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(generator));
    return CitesteIntreg(g, QStringLiteral("NextId"));
}

} // namespace UStructuriDate
