#include "LiniiVenitMinim.h"

#include "ScriereInTranzactie.h"
#include "core/util/LoginGlobals.h"
#include "platform/db/Error.h"
#include "schema/runonce/valori/ValoriLegale.h"

#include <algorithm>

namespace {

void citeste(db::Query &q, TLinieVT1 &l)
{
    auto c = [&q](const char *n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    l.id_linie = q.FieldByName(QStringLiteral("ID_LINIE")).AsInteger();
    l.data_start = q.FieldByName(QStringLiteral("DATA_START")).AsDate();
    l.data_stop = q.FieldByName(QStringLiteral("DATA_STOP")).AsDate();
    l.pers1 = c("PERS1");
    l.pers2 = c("PERS2");
    l.pers3 = c("PERS3");
    l.pers4 = c("PERS4");
    l.pers5 = c("PERS5");
    l.pers_extra = c("PERS_EXTRA");
    const db::Field &h = q.FieldByName(QStringLiteral("FC_HASH"));
    l.fc_hash = h.IsNull() ? -1 : h.AsInt64();
}

void leaga(db::Query &q, const TLinieVT1 &l)
{
    auto p = [&q](const char *n) -> db::Param & { return q.ParamByName(QLatin1String(n)); };
    p("pers1").SetAsCurrency(l.pers1);
    p("pers2").SetAsCurrency(l.pers2);
    p("pers3").SetAsCurrency(l.pers3);
    p("pers4").SetAsCurrency(l.pers4);
    p("pers5").SetAsCurrency(l.pers5);
    p("pers_extra").SetAsCurrency(l.pers_extra);
    p("data_start").SetAsDate(l.data_start);
    p("data_stop").SetAsDate(l.data_stop);
    p("id_linie").SetAsInteger(l.id_linie);
    // the audit trail names who wrote the line
    p("utilizator").SetAsString(NumeUtilizatorLogat);
    p("calculator").SetAsString(NumeCalculatorLocal());
}

} // namespace

void TListaLiniiVT1::PopuleazaLista()
{
    m_linii.clear();
    CitesteDirect([this](db::Query &q) {
        q.SetSQL(QStringLiteral("select * from cfg_sal_min order by data_start"));
        for (q.Open(); !q.Eof(); q.Next()) {
            auto l = std::make_unique<TLinieVT1>();
            citeste(q, *l);
            Add(std::move(l));
        }
        q.Close();
    });
}

bool CitesteLinieVenitMinim(int id_linie, TLinieVT1 &linie)
{
    bool gasit = false;
    CitesteDirect([&](db::Query &q) {
        q.SetSQL(QStringLiteral("select * from cfg_sal_min where (id_linie = :id_linie)"));
        q.ParamByName(QStringLiteral("id_linie")).SetAsInteger(id_linie);
        q.Open();
        if ((gasit = !q.Eof()))
            citeste(q, linie);
        q.Close();
    });
    return gasit;
}

void SalveazaLinieVenitMinim(TLinieVT1 &linie)
{
    int id = linie.id_linie;
    int64_t versiune = linie.fc_hash;
    ScrieDirect([&](db::Query &q) {
        if (id == -1) {
            q.SetSQL(QStringLiteral("select max(id_linie) as \"NextId\" from cfg_sal_min"));
            q.Open();
            const db::Field &f = q.FieldByName(QStringLiteral("NextId"));
            id = f.IsNull() ? 1 : f.AsInteger() + 1;
            q.Close();
            q.SetSQL(QStringLiteral(
                "insert into cfg_sal_min (an_curent, pers1, pers2, pers3, pers4, pers5, pers_extra, data_start, "
                "data_stop, id_linie, utilizator, calculator) values (-1, :pers1, :pers2, :pers3, :pers4, :pers5, "
                ":pers_extra, :data_start, :data_stop, :id_linie, :utilizator, :calculator) returning fc_hash"));
        } else {
            // only the line as it was read: a change saved meanwhile elsewhere is never written over
            q.SetSQL(QStringLiteral(
                "update cfg_sal_min set pers1 = :pers1, pers2 = :pers2, pers3 = :pers3, pers4 = :pers4, "
                "pers5 = :pers5, pers_extra = :pers_extra, data_start = :data_start, data_stop = :data_stop, "
                "utilizator = :utilizator, calculator = :calculator where id_linie = :id_linie and "
                "coalesce(fc_hash, -1) = :fc_hash returning fc_hash"));
            q.ParamByName(QStringLiteral("fc_hash")).SetAsInt64(linie.fc_hash);
        }
        TLinieVT1 l = linie;
        l.id_linie = id;
        leaga(q, l);
        q.ExecSQL();
        const bool scris = q.RowsAffected() > 0;
        versiune = scris && !q.Fields(0).IsNull() ? q.Fields(0).AsInt64() : -1;
        q.Close();
        if (!scris)
            RefuzaLinia(q, QStringLiteral("cfg_sal_min"), QStringLiteral("id_linie"), id);
    });
    // only once committed
    linie.id_linie = id;
    linie.fc_hash = versiune;
}

void StergeLinieVenitMinim(int id_linie)
{
    ScrieDirect([&](db::Query &q) {
        CuStergereInregistrata(q, QStringLiteral("CFG_SAL_MIN"), [&] {
            q.SetSQL(QStringLiteral("delete from cfg_sal_min where id_linie = :id_linie"));
            q.ParamByName(QStringLiteral("id_linie")).SetAsInteger(id_linie);
            q.ExecSQL();
        });
    });
}

void RefaVenitMinimImplicit()
{
    // the seeded periods as the codes leave them: replayed in a transaction of their own, rolled back
    std::vector<TLinieVT1> implicite;
    {
        db::Database &baza = GlobalQ->Db();
        db::Transaction t(baza);
        db::Query q(baza, t);
        db::RollbackGuard g(t);
        t.StartTransaction();
        CuStergereInregistrata(q, QStringLiteral("CFG_SAL_MIN"), [&] { schema::valori::RefaNivelurileVenitMinim(q); });
        q.SetSQL(QStringLiteral("select * from cfg_sal_min order by id_linie"));
        for (q.Open(); !q.Eof(); q.Next())
            citeste(q, implicite.emplace_back());
        q.Close();
        t.Rollback();
    }
    // A key deleted and written again in one transaction would vanish from the other workstations'
    // caches: the seeded keys are rewritten in place and only the others deleted.
    ScrieDirect([&](db::Query &q) {
        std::vector<int> deSters;
        q.SetSQL(QStringLiteral("select id_linie from cfg_sal_min"));
        for (q.Open(); !q.Eof(); q.Next()) {
            const int id = q.Fields(0).AsInteger();
            if (std::none_of(implicite.begin(), implicite.end(), [id](const TLinieVT1 &l) { return l.id_linie == id; }))
                deSters.push_back(id);
        }
        q.Close();
        CuStergereInregistrata(q, QStringLiteral("CFG_SAL_MIN"), [&] {
            for (int id : deSters) {
                q.SetSQL(QStringLiteral("delete from cfg_sal_min where id_linie = :id_linie"));
                q.ParamByName(QStringLiteral("id_linie")).SetAsInteger(id);
                q.ExecSQL();
            }
        });
        for (const TLinieVT1 &l : implicite) {
            q.SetSQL(QStringLiteral(
                "update or insert into cfg_sal_min (an_curent, pers1, pers2, pers3, pers4, pers5, pers_extra, "
                "data_start, data_stop, id_linie, utilizator, calculator) values (-1, :pers1, :pers2, :pers3, :pers4, "
                ":pers5, :pers_extra, :data_start, :data_stop, :id_linie, :utilizator, :calculator) matching (id_linie)"));
            leaga(q, l);
            q.ExecSQL();
        }
    });
}
