#include "CoduriRulareUnica.h"

#include <optional>
#include <utility>
#include <algorithm>
#include <vector>

#include "schema/UnealtaSchema.h"
#include "platform/db/CallBound.h"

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
        return r;
    }();
    return coduri;
}

namespace {

// The audit trail records a write only while CONFIGURARE.UAC is NULL, and at the current schema the
// start-up's lock no longer switches it off; the codes' rows carry no clerk, so a recorded write would
// fail. The switch is turned off inside the code's own transaction only and put back before commit:
// other workstations keep recording, and a failed code rolls the switch back with everything else.
void cuUrmarireaOprita(db::Query &Q, const std::function<void()> &scrie)
{
    Q.SetSQL(QStringLiteral("select uac from configurare"));
    Q.Open();
    std::optional<QString> uac;
    if (!Q.Eof() && !Q.Fields(0).IsNull())
        uac = Q.Fields(0).AsString();
    Q.Close();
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

} // namespace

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

void RuleazaCod(const DefinitieCod &cod, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)
{
    if (cod.Guid.isEmpty())
        return;
    TR.StartTransaction();
    db::RollbackGuard guard(TR);
    // a code that runs may rewrite a whole table, up to its commit; asking whether it ran keeps the caller's bound
    std::optional<db::CallBoundScope> lunga;
    if (!CodulARulat(Q, cod.Guid)) {
        lunga.emplace(db::LongJobBoundSeconds);
        CodAmanatLaPornireaUrmatoare() = false;
        if (cod.Corp)
            cuUrmarireaOprita(Q, [&] { cod.Corp(Q, Q2, Q3, TR); });
        const bool amanat = std::exchange(CodAmanatLaPornireaUrmatoare(), false);
        if (!amanat) {
            Q.SetSQL(QStringLiteral("insert into RULARE_INITIALIZARI (guid) values (:guid)"));
            Q.ParamByName(QStringLiteral("guid")).SetAsString(cod.Guid);
            Q.ExecSQL();
        }
    }
    Q.Close();
    Q2.Close();
    Q3.Close();
    TR.Commit();
}

void RuleazaCodurileGenerice(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR,
                             const RegistruCoduri &coduri, const QSet<QString> *rulate)
{
    for (const auto &[numar, cod] : coduri.Toate())
        if (!rulate || !rulate->contains(cod.Guid))
            RuleazaCod(cod, Q, Q2, Q3, TR);
    AliniazaGeneratoareleListelor(Q, TR);
}

void AliniazaGeneratoareleListelor(db::Query &Q, db::Transaction &TR)
{
    // generator, then the tables and key columns that draw from it
    static const struct { const char *generator; std::vector<std::pair<const char *, const char *>> chei; } kGeneratoare[] = {
        {"G_ID_JUDET", {{"JUDETE", "ID_JUDET"}}},
        {"G_ID_PERSOANA_CARE_MUNCESTE", {{"PERSOANELE_CARE_MUNCESC", "ID_PERSOANA_CARE_MUNCESTE"}}},
        {"G_ID_LINIE", {{"CFG_SAL_MIN", "ID_LINIE"}, {"FORMULE_ISR_VALORI_ASF", "ID_LINIE"}}},
        {"G_ID_CFG_AJUTOR_INCALZIRE", {{"CFG_AJUTOR_INCALZIRE", "ID_CFG_AJUTOR_INCALZIRE"}}},
        {"G_ID_LINIE_CFG_AJUTOR_INCALZIRE", {{"CFG_AJUTOR_INCALZIRE_LINII", "ID_LINIE_CFG_AJUTOR_INCALZIRE"}}},
        {"G_ID_FORMULA_ISR", {{"FORMULE_ISR", "ID_FORMULA_ISR"}}},
        {"G_ID_FORMULA_SALAR_MINIM", {{"FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM"}}},
    };
    TR.StartTransaction();
    db::RollbackGuard guard(TR);
    for (const auto &g : kGeneratoare) {
        const QString generator = QLatin1String(g.generator);
        if (!unealta::ExistaGenerator(Q, generator))
            continue;
        int64_t maxim = 0;
        for (const auto &[tabela, cheie] : g.chei) {
            if (!unealta::ExistaColoana(Q, QLatin1String(tabela), QLatin1String(cheie)))
                continue;
            Q.SetSQL(QStringLiteral("select coalesce(max(%1), 0) from %2").arg(QLatin1String(cheie), QLatin1String(tabela)));
            Q.Open();
            maxim = std::max<int64_t>(maxim, Q.Fields(0).AsInt64());
            Q.Close();
        }
        Q.SetSQL(QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(generator));
        Q.Open();
        const int64_t curent = Q.Fields(0).AsInt64();
        Q.Close();
        if (curent < maxim) {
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
