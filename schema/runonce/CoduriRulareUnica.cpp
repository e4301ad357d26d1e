#include "CoduriRulareUnica.h"

#include <optional>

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

void RuleazaCod(const DefinitieCod &cod, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)
{
    if (cod.Guid.isEmpty())
        return;
    TR.StartTransaction();
    db::RollbackGuard guard(TR);
    if (!CodulARulat(Q, cod.Guid)) {
        if (cod.Corp)
            cuUrmarireaOprita(Q, [&] { cod.Corp(Q, Q2, Q3, TR); });
        Q.SetSQL(QStringLiteral("insert into RULARE_INITIALIZARI (guid) values (:guid)"));
        Q.ParamByName(QStringLiteral("guid")).SetAsString(cod.Guid);
        Q.ExecSQL();
    }
    Q.Close();
    Q2.Close();
    Q3.Close();
    TR.Commit();
}

void RuleazaCodurileGenerice(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR,
                             const RegistruCoduri &coduri)
{
    for (const auto &[numar, cod] : coduri.Toate())
        RuleazaCod(cod, Q, Q2, Q3, TR);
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
