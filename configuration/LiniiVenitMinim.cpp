/*
 * Reads, saves and deletes minimum-income lines through the cached list, and can put the seeded
 * periods back with SQL of its own. Page lines are copies made by dinRand, each with the version
 * it was read at; SalveazaLinieVenitMinim sends that version back with an update and then reads
 * the new one. RefaVenitMinimImplicit works in two stages: it replays the seeding in a transaction
 * that is rolled back, keeping only the resulting rows in memory, then brings the real table to
 * match them.
 */
#include "LiniiVenitMinim.h"

#include "ScriereInTranzactie.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/Error.h"
#include "schema/runonce/valori/ValoriLegale.h"

#include <algorithm>

namespace {

using UStructuriDate::TCFG_SAL_MIN;
using UStructuriDate::TListaCFG_SAL_MIN;

TListaCFG_SAL_MIN &listaVenitMinim()
{
    return Cache->Configurari->ListaCFG_SAL_MIN;
}

// Leaves fc_hash at -1: the lines read here serve only as values for the rewrite in
// RefaVenitMinimImplicit, which compares no versions.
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
}

// The names bound here must match the parameters of the "update or insert" statement in
// RefaVenitMinimImplicit; a column added to one has to be added to the other.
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

TLinieVT1 dinRand(const TCFG_SAL_MIN &r)
{
    TLinieVT1 l;
    l.id_linie = r.ID_LINIE;
    l.data_start = r.DATA_START;
    l.data_stop = r.DATA_STOP;
    l.pers1 = r.PERS1;
    l.pers2 = r.PERS2;
    l.pers3 = r.PERS3;
    l.pers4 = r.PERS4;
    l.pers5 = r.PERS5;
    l.pers_extra = r.PERS_EXTRA;
    l.fc_hash = r.VersiuneCopiata;
    return l;
}

} // namespace

void TListaLiniiVT1::PopuleazaLista()
{
    m_linii.clear();
    UStructuriDate::PauzaValidare<TListaCFG_SAL_MIN> p(listaVenitMinim());
    for (const auto &r : listaVenitMinim().Lista())
        Add(std::make_unique<TLinieVT1>(dinRand(*r)));
    // Stable, so lines with the same start date keep the order the cached list gives them.
    std::stable_sort(m_linii.begin(), m_linii.end(),
                     [](const auto &a, const auto &b) { return a->data_start < b->data_start; });
}

bool CitesteLinieVenitMinim(int id_linie, TLinieVT1 &linie)
{
    UStructuriDate::PauzaValidare<TListaCFG_SAL_MIN> p(listaVenitMinim());
    TListaCFG_SAL_MIN::PtrRand r;
    if (!listaVenitMinim().Get(id_linie, r))
        return false;
    linie = dinRand(*r);
    return true;
}

void SalveazaLinieVenitMinim(TLinieVT1 &linie)
{
    auto r = std::make_shared<TCFG_SAL_MIN>();
    // Holds for a new line; for a stored one the copy below replaces it with the row's own value.
    r->AN_CURENT = -1;
    {
        // the columns the page does not show stay as stored
        UStructuriDate::PauzaValidare<TListaCFG_SAL_MIN> p(listaVenitMinim(), false);
        TListaCFG_SAL_MIN::PtrRand stocat;
        // The whole row is copied first and the page's fields are laid over it afterwards; in the
        // opposite order the stored values would overwrite the edits.
        if (linie.id_linie != -1 && listaVenitMinim().Get(linie.id_linie, stocat))
            *r = *stocat;
    }
    r->ID_LINIE = linie.id_linie;
    r->DATA_START = linie.data_start;
    r->DATA_STOP = linie.data_stop;
    r->PERS1 = linie.pers1;
    r->PERS2 = linie.pers2;
    r->PERS3 = linie.pers3;
    r->PERS4 = linie.pers4;
    r->PERS5 = linie.pers5;
    r->PERS_EXTRA = linie.pers_extra;
    // the version the clerk's copy was read as, not the list's: a change saved meanwhile is refused
    r->VersiuneCopiata = linie.fc_hash;
    // The new key is kept in a local variable until the transaction has ended, so a failed insert
    // leaves linie with the key -1 and a retry is still an insert.
    int id = linie.id_linie;
    ScrieInTranzactie(listaVenitMinim(), [&](db::Query &q) {
        if (id == -1)
            id = listaVenitMinim().FaInsert(r, q);
        else
            listaVenitMinim().FaUpdate(*r, q);
    });
    // only once committed
    linie.id_linie = id;
    // Read again after the commit, so the next save of the same line starts from the version now
    // stored. If the row can no longer be found, the version becomes -1.
    TLinieVT1 salvata;
    linie.fc_hash = CitesteLinieVenitMinim(id, salvata) ? salvata.fc_hash : -1;
}

void StergeLinieVenitMinim(int id_linie)
{
    TCFG_SAL_MIN r;
    r.ID_LINIE = id_linie;
    ScrieInTranzactie(listaVenitMinim(), [&](db::Query &q) { listaVenitMinim().FaDelete(r, q); });
}

void RefaVenitMinimImplicit()
{
    // the seeded periods as the codes leave them: replayed in a transaction of their own, rolled back
    std::vector<TLinieVT1> implicite;
    {
        // A separate transaction and query on the same database, so the replay and its rollback do
        // not touch the shared GlobalTR and GlobalQ.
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
        // Undoes the replay's deletes and inserts; the seeded rows survive in implicite, which the
        // second stage works from.
        t.Rollback();
    }
    // A key deleted and written again in one transaction would vanish from the other workstations'
    // caches: the seeded keys are rewritten in place and only the others deleted.
    ScrieDirect([&](db::Query &q) {
        // The keys are gathered first and deleted after the loop, because the deletes reuse the
        // query q that is still walking the result. With keys 1, 2, 5 stored and 1, 2, 3 seeded,
        // only 5 is collected; 1 and 2 are then updated and 3 is inserted.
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
            // Matching on id_linie makes one statement serve both cases: a key still stored is
            // updated in place, a missing one is inserted.
            q.SetSQL(QStringLiteral(
                "update or insert into cfg_sal_min (an_curent, pers1, pers2, pers3, pers4, pers5, pers_extra, "
                "data_start, data_stop, id_linie, utilizator, calculator) values (-1, :pers1, :pers2, :pers3, :pers4, "
                ":pers5, :pers_extra, :data_start, :data_stop, :id_linie, :utilizator, :calculator) matching (id_linie)"));
            leaga(q, l);
            q.ExecSQL();
        }
    });
}
