/*
 * Clears page registrations whose relation number has no table, by finding them in the catalog and
 * letting short-lived tables take and release those numbers. The lookup and each create or drop
 * use transactions of their own, so the caller's must be inactive.
 */
#include "ResturiCreare.h"

#include "CitireCatalog.h"

#include <QList>

namespace schema {

namespace {

QList<int> numereOrfane(db::Transaction &tr, db::Query &q)
{
    QList<int> out;
    CitesteInTranzactieProprie(tr, q, [&] {
        q.SetParamCheck(true);
        q.SetSQL(QStringLiteral("select distinct p.rdb$relation_id from rdb$pages p where not exists "
                                "(select 1 from rdb$relations r where r.rdb$relation_id = p.rdb$relation_id) "
                                "order by 1"));
        for (q.Open(); !q.Eof(); q.Next())
            out << q.Fields(0).AsInteger();
        q.Close();
    });
    return out;
}

void inTranzactie(db::Transaction &tr, db::Query &q, const QString &sql)
{
    tr.StartTransaction();
    try {
        q.SetParamCheck(false);
        q.SetSQL(sql);
        // Parameter search is back on before ExecSQL, so a failing statement does not leave it off
        // for the next use of the query.
        q.SetParamCheck(true);
        q.ExecSQL();
        tr.Commit();
    } catch (...) {
        if (tr.Active())
            tr.Rollback();
        throw;
    }
}

} // namespace

int ElibereazaResturiDeCreare(db::Transaction &tr, db::Query &q)
{
    const QList<int> orfane = numereOrfane(tr, q);
    if (orfane.isEmpty())
        return 0;
    // table numbers are handed out in order: placeholders up to the highest orphan take them all
    int eliberate = 0;
    // Two orphans allow at most two rounds, VELOR$LOC_0 and VELOR$LOC_1; the fresh lookup ends the
    // loop sooner once none is left.
    for (int i = 0; i < orfane.size() && !numereOrfane(tr, q).isEmpty(); ++i) {
        const QString nume = QStringLiteral("VELOR$LOC_%1").arg(i);
        inTranzactie(tr, q, QStringLiteral("CREATE TABLE %1 (X INTEGER)").arg(nume));
        inTranzactie(tr, q, QStringLiteral("DROP TABLE %1").arg(nume));
        ++eliberate;
    }
    return eliberate;
}

} // namespace schema
