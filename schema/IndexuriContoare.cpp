#include "IndexuriContoare.h"

#include "CitireCatalog.h"

#include "platform/db/CallBound.h"
#include "platform/db/Error.h"

#include <QSet>
#include <QStringList>
#include <optional>

namespace schema {

namespace {

struct Index
{
    QString Tabela;
    QString Coloane;
};

QStringList citesteColoana(db::Query &q, const QString &sql)
{
    QStringList r;
    q.SetSQL(sql);
    q.Open();
    while (!q.Eof()) {
        r << q.Fields(0).AsString().trimmed();
        q.Next();
    }
    q.Close();
    return r;
}

// Identifiers are at most 31 characters; a cut name that is taken gets a number.
QString numeLiber(const QString &tabela, QSet<QString> &folosite)
{
    QString nume = (QStringLiteral("FCH_") + tabela).left(31);
    for (int i = 1; folosite.contains(nume); ++i)
        nume = QStringLiteral("FCH_%1_%2").arg(tabela.left(22)).arg(i);
    folosite.insert(nume);
    return nume;
}

} // namespace

int AsiguraIndexuriContoare(db::Transaction &tr, db::Query &q)
{
    // one query at every start: the counted tables whose counter no ascending index leads with
    // (the range read of a refresh; the descending ones of the schema answer the largest), and
    // HASH_DELETED when no ascending index reads it by table, then by counter
    QList<Index> lipsa;
    QSet<QString> folosite;
    CitesteInTranzactieProprie(tr, q, [&] {
        for (const QString &t : citesteColoana(q, QStringLiteral(
                 "select rf.rdb$relation_name from rdb$relation_fields rf "
                 "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                 "where rf.rdb$field_name = 'FC_HASH' and coalesce(r.rdb$system_flag, 0) = 0 "
                 "and r.rdb$view_blr is null and not exists (select 1 from rdb$indices i "
                 "join rdb$index_segments s0 on s0.rdb$index_name = i.rdb$index_name and s0.rdb$field_position = 0 "
                 "left join rdb$index_segments s1 on s1.rdb$index_name = i.rdb$index_name and s1.rdb$field_position = 1 "
                 "where i.rdb$relation_name = rf.rdb$relation_name and coalesce(i.rdb$index_type, 0) = 0 "
                 "and ((rf.rdb$relation_name <> 'HASH_DELETED' "
                 "and s0.rdb$field_name = 'FC_HASH') or (s0.rdb$field_name = 'DEN_TABELA' "
                 "and s1.rdb$field_name = 'FC_HASH'))) order by 1"))) {
            lipsa.append({t, t == u"HASH_DELETED" ? QStringLiteral("DEN_TABELA, FC_HASH") : QStringLiteral("FC_HASH")});
        }
        if (!lipsa.isEmpty())
            for (const QString &n : citesteColoana(q, QStringLiteral("select rdb$index_name from rdb$indices")))
                folosite.insert(n);
    });

    int create = 0;
    // building an index reads the whole table
    std::optional<db::CallBoundScope> lunga;
    if (!lipsa.isEmpty())
        lunga.emplace(db::LongJobBoundSeconds);
    for (const Index &ix : lipsa) {
        tr.StartTransaction();
        try {
            q.SetSQL(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(numeLiber(ix.Tabela, folosite), ix.Tabela, ix.Coloane));
            q.ExecSQL();
            tr.Commit();
            ++create;
        } catch (const db::Error &) {
            if (tr.Active())
                tr.Rollback();
        }
    }
    return create;
}

} // namespace schema
