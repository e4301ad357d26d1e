#include "CoduriRulareUnica.h"

#include <optional>
#include <utility>
#include <algorithm>
#include <vector>


#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringList>
#include <chrono>
#include <thread>
#include "platform/db/CallBound.h"
#include "platform/db/Error.h"

namespace schema {

void RegistruCoduri::Adauga(int numar, const QString &guid, CorpCod corp)
{
    DefinitieCod c;
    c.Numar = numar;
    c.Guid = guid;
    c.Corp = std::move(corp);
    m_coduri[numar] = std::move(c);
}

const RegistruCoduri &CodurileGenerice()
{
    static const RegistruCoduri coduri = [] {
        RegistruCoduri r;
        AdaugaCoduriValoriSiConfigurare(r);
        AdaugaCoduriCorectiiDate(r);
        AdaugaCoduriDrepturiAcces(r);
        return r;
    }();
    return coduri;
}

namespace {

// Takes the configuration row for this transaction and reads the audit switch. Every code that records
// its GUID holds this row until its commit, so once it is held a code recorded by another start is seen.
// A row held by another start's code is waited for until that commit (the engine then gives the row
// without a conflict, read committed), or raises a ConflictError when the wait runs out.
std::optional<QString> iaConfigurarea(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select uac from configurare with lock"));
    Q.Open();
    std::optional<QString> uac;
    if (!Q.Eof() && !Q.Fields(0).IsNull())
        uac = Q.Fields(0).AsString();
    Q.Close();
    return uac;
}

// The audit trail records a write only while CONFIGURARE.UAC is NULL, and at the current schema the
// start-up's lock no longer switches it off; the codes' rows carry no clerk, so a recorded write would
// fail. The switch is turned off inside the code's own transaction only and put back before its one
// commit (a code never commits on the way: that would commit the switch as set): other workstations
// keep recording, and a failed or cut-off code rolls the switch back with everything else.
void cuUrmarireaOprita(db::Query &Q, const std::optional<QString> &uac, const std::function<void()> &scrie)
{
    auto seteaza = [&Q](const std::optional<QString> &v) {
        Q.SetSQL(QStringLiteral("update configurare set uac = :uac"));
        if (v)
            Q.ParamByName(QStringLiteral("uac")).SetAsString(*v);
        else
            Q.ParamByName(QStringLiteral("uac")).Clear();
        Q.ExecSQL();
    };
    seteaza(QStringLiteral("1"));
    scrie();
    seteaza(uac);
}

std::function<void(PasCod, const QString &)> &ascultatorCod()
{
    static std::function<void(PasCod, const QString &)> f;
    return f;
}

void anunta(PasCod pas, const QString &guid)
{
    if (ascultatorCod())
        ascultatorCod()(pas, guid);
}

void inchide(db::Query &Q, db::Query &Q2, db::Query &Q3)
{
    Q.Close();
    Q2.Close();
    Q3.Close();
}

} // namespace

void AscultaCodurile(std::function<void(PasCod pas, const QString &guid)> asculta)
{
    ascultatorCod() = std::move(asculta);
}

bool CodulARulat(db::Query &Q, const QString &guid)
{
    Q.SetSQL(QStringLiteral("select count(*) as \"UnGuid\" from rulare_initializari where guid = :guid"));
    Q.ParamByName(QStringLiteral("guid")).SetAsString(guid);
    Q.Open();
    bool ran = false;
    try {
        const db::Field &f = Q.FieldByName(QStringLiteral("UnGuid"));
        ran = !f.IsNull() && f.AsInt64() != 0;
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return ran;
}

static bool &CodAmanatLaPornireaUrmatoare()
{
    static bool amanat = false;
    return amanat;
}

void CodulRuleazaDinNou()
{
    CodAmanatLaPornireaUrmatoare() = true;
}

namespace {

void ruleazaOData(const DefinitieCod &cod, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)
{
    TR.StartTransaction();
    db::RollbackGuard guard(TR);
    // a code that runs may rewrite a whole table, up to its commit; asking whether it ran keeps the caller's bound
    std::optional<db::CallBoundScope> lunga;
    if (!CodulARulat(Q, cod.Guid)) {
        lunga.emplace(db::LongJobBoundSeconds);
        anunta(PasCod::Intrebat, cod.Guid);
        // another start may have run it since the question: asked again once the row is ours
        const std::optional<QString> uac = iaConfigurarea(Q);
        anunta(PasCod::RandLuat, cod.Guid);
        if (!CodulARulat(Q, cod.Guid)) {
            CodAmanatLaPornireaUrmatoare() = false;
            cuUrmarireaOprita(Q, uac, [&] {
                if (cod.Corp)
                    cod.Corp(Q, Q2, Q3, TR);
            });
            const bool amanat = std::exchange(CodAmanatLaPornireaUrmatoare(), false);
            if (!amanat) {
                anunta(PasCod::InainteDeInregistrare, cod.Guid);
                Q.SetSQL(QStringLiteral("insert into RULARE_INITIALIZARI (guid) values (:guid)"));
                Q.ParamByName(QStringLiteral("guid")).SetAsString(cod.Guid);
                Q.ExecSQL();
            }
        }
    }
    inchide(Q, Q2, Q3);
    TR.Commit();
}

} // namespace

void RuleazaCod(const DefinitieCod &cod, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)
{
    if (cod.Guid.isEmpty())
        return;
    try {
        ruleazaOData(cod, Q, Q2, Q3, TR);
    } catch (const db::Error &e) {
        if (!db::IsDuplicateKey(e))
            throw;
        // a key refused while the code is recorded meanwhile: another start ran it (one that recorded it
        // without the configuration row), its run stands and this one is rolled back
        inchide(Q, Q2, Q3);
        if (TR.Active())
            TR.Rollback();
        TR.StartTransaction();
        db::RollbackGuard guard(TR);
        const bool rulat = CodulARulat(Q, cod.Guid);
        inchide(Q, Q2, Q3);
        TR.Commit();
        if (!rulat)
            throw;
    }
}

namespace {

// Another workstation starting at the same moment runs the same code, or holds the configuration row
// for its own: its commit is waited for, and the code, run again, then finds its GUID recorded.
void ruleazaAsteptandAltaPornire(const DefinitieCod &cod, db::Query &Q, db::Query &Q2, db::Query &Q3,
                                 db::Transaction &TR)
{
    QElapsedTimer ceas;
    ceas.start();
    const int inainte = TR.LockTimeout();
    const auto refa = qScopeGuard([&] { TR.SetLockTimeout(inainte); });
    for (;;) {
        // a wait on the row never outlasts what is left
        const qint64 ramase = AsteptareAltaPornireSecunde * 1000LL - ceas.elapsed();
        TR.SetLockTimeout(std::clamp(static_cast<int>(ramase / 1000), 1, std::max(1, inainte)));
        try {
            RuleazaCod(cod, Q, Q2, Q3, TR);
            return;
        } catch (const db::ConflictError &) {
            if (ceas.elapsed() >= AsteptareAltaPornireSecunde * 1000LL)
                throw;
        }
        // apart, so that two starts waiting on each other do not meet again
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(10, 60)));
    }
}

} // namespace

void RuleazaCodurileGenerice(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR,
                             const RegistruCoduri &coduri, const QSet<QString> *rulate)
{
    for (const auto &[numar, cod] : coduri.Toate()) {
        if (rulate && rulate->contains(cod.Guid))
            continue;
        // read as not run just before, so it runs: its transaction, its check and its work all wait as
        // long as its work may (after an upgrade from an old version that is every code, and their checks
        // together would outlast the login's own bound on a slow link)
        std::optional<db::CallBoundScope> lunga;
        if (rulate && !cod.Guid.isEmpty())
            lunga.emplace(db::LongJobBoundSeconds);
        ruleazaAsteptandAltaPornire(cod, Q, Q2, Q3, TR);
    }
    AliniazaGeneratoareleListelor(Q, TR);
}

void AliniazaGeneratoareleListelor(db::Query &Q, db::Transaction &TR)
{
    // generator, then the tables and key columns that draw from it (all upper case, as the catalog keeps them)
    static const struct { const char *generator; std::vector<std::pair<const char *, const char *>> chei; } kGeneratoare[] = {
        {"G_ID_JUDET", {{"JUDETE", "ID_JUDET"}}},
        {"G_ID_PERSOANA_CARE_MUNCESTE", {{"PERSOANELE_CARE_MUNCESC", "ID_PERSOANA_CARE_MUNCESTE"}}},
        {"G_ID_LINIE", {{"CFG_SAL_MIN", "ID_LINIE"}, {"FORMULE_ISR_VALORI_ASF", "ID_LINIE"}}},
        {"G_ID_CFG_AJUTOR_INCALZIRE", {{"CFG_AJUTOR_INCALZIRE", "ID_CFG_AJUTOR_INCALZIRE"}}},
        {"G_ID_LINIE_CFG_AJUTOR_INCALZIRE", {{"CFG_AJUTOR_INCALZIRE_LINII", "ID_LINIE_CFG_AJUTOR_INCALZIRE"}}},
        {"G_ID_FORMULA_ISR", {{"FORMULE_ISR", "ID_FORMULA_ISR"}}},
        {"G_ID_FORMULA_SALAR_MINIM", {{"FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM"}}},
    };
    // every start runs this: a few reads in all, not several per generator, over a slow link too
    // the names a catalog read gives, its columns joined by dots
    const auto citesteNume = [&Q](const QString &sql) {
        QSet<QString> r;
        Q.SetSQL(sql);
        for (Q.Open(); !Q.Eof(); Q.Next()) {
            QStringList parti;
            for (int i = 0; i < Q.FieldCount(); ++i)
                parti << Q.Fields(i).AsString().trimmed();
            r.insert(parti.join(u'.'));
        }
        Q.Close();
        return r;
    };
    QStringList numeGeneratoare, numeChei;
    for (const auto &g : kGeneratoare) {
        numeGeneratoare << QStringLiteral("'%1'").arg(QLatin1String(g.generator));
        for (const auto &[tabela, cheie] : g.chei)
            numeChei << QStringLiteral("'%1'").arg(QLatin1String(cheie));
    }
    TR.StartTransaction();
    db::RollbackGuard guard(TR);
    // the texts are built from our own names only
    const QSet<QString> generatoare = citesteNume(
        QStringLiteral("select rdb$generator_name from rdb$generators where rdb$generator_name in (%1)")
            .arg(numeGeneratoare.join(u',')));
    const QSet<QString> coloane = citesteNume(
        QStringLiteral("select rdb$relation_name, rdb$field_name from rdb$relation_fields where rdb$field_name in (%1)")
            .arg(numeChei.join(u',')));
    // one row: each generator's value, then the largest key drawn from it
    QStringList valori;
    std::vector<QString> prezente;
    for (const auto &g : kGeneratoare) {
        const QString generator = QLatin1String(g.generator);
        if (!generatoare.contains(generator))
            continue;
        QStringList maxime;
        for (const auto &[tabela, cheie] : g.chei)
            if (coloane.contains(QLatin1String(tabela) + u'.' + QLatin1String(cheie)))
                maxime << QStringLiteral("(select coalesce(max(%1), 0) from %2)").arg(QLatin1String(cheie), QLatin1String(tabela));
        // the text is built from our own names only
        valori << QStringLiteral("gen_id(%1, 0)").arg(generator)
               << (maxime.isEmpty() ? QStringLiteral("0") : maxime.size() == 1 ? maxime.first()
                                                                               : QStringLiteral("maxvalue(%1)").arg(maxime.join(u',')));
        prezente.push_back(generator);
    }
    if (!prezente.empty()) {
        Q.SetSQL(QStringLiteral("select %1 from rdb$database").arg(valori.join(QStringLiteral(", "))));
        Q.Open();
        std::vector<std::pair<QString, int64_t>> deRidicat;
        for (size_t i = 0; i < prezente.size(); ++i) {
            const int64_t curent = Q.Fields(static_cast<int>(2 * i)).AsInt64();
            const int64_t maxim = Q.Fields(static_cast<int>(2 * i + 1)).AsInt64();
            if (curent < maxim)
                deRidicat.emplace_back(prezente[i], maxim);
        }
        Q.Close();
        for (const auto &[generator, maxim] : deRidicat) {
            // the text is built from our own name and an integer read from the database
            Q.SetSQL(QStringLiteral("SET GENERATOR %1 TO %2").arg(generator).arg(maxim));
            Q.ExecSQL();
        }
    }
    TR.Commit();
}

void RuleazaCodurileGenerice(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)
{
    RuleazaCodurileGenerice(Q, Q2, Q3, TR, CodurileGenerice());
}

void AdaugaSectiuneAcces(int idSectiune, const QString &denumire, int grupaAcces, db::Query &Q)
{
    Q.SetSQL(QStringLiteral("insert into sectiuni_accese (id_sectiune, denumire, grupa_acces) "
                            "values (:id_sectiune, :denumire, :grupa_acces)"));
    Q.ParamByName(QStringLiteral("id_sectiune")).SetAsInteger(idSectiune);
    Q.ParamByName(QStringLiteral("denumire")).SetAsString(denumire);
    if (grupaAcces == -1)
        Q.ParamByName(QStringLiteral("grupa_acces")).Clear();
    else
        Q.ParamByName(QStringLiteral("grupa_acces")).SetAsInteger(grupaAcces);
    Q.ExecSQL();
}

} // namespace schema
