/*
 * Builds CREATE TABLE texts and changes column types for the upgrade steps. A type change first
 * reads the column's present type from the system tables and does nothing when it already matches,
 * so a step run again passes over finished work. Types that convert in place take one ALTER; the
 * others are rebuilt through a temporary column that is filled, moved and renamed inside a
 * transaction managed here.
 */
#include "Pasi.h"

#include "platform/db/Error.h"
#include "schema/UnealtaSchema.h"

#include <algorithm>

namespace schema::p002_031 {

// Both layouts declare the same table; the flag changes only the line breaks of the text. The
// definitions are joined as given, so each one carries its own type and NOT NULL.
QString CreeazaTabela(const QString &tabela, const QStringList &coloane, bool oLiniePeColoana)
{
    if (!oLiniePeColoana)
        return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, coloane.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (\n%2)").arg(tabela, coloane.join(QStringLiteral(",\n")));
}

namespace {

// Makes types comparable as text: "numeric(15, 2)" and "NUMERIC(15,2)" both become
// "NUMERIC(15,2)".
QString faraSpatii(QString s)
{
    s.remove(u' ');
    return s.toUpper();
}

// The declared type of a column, written the way a DDL statement writes it.
QString tipulColoanei(db::Query &q, const QString &tabela, const QString &coloana)
{
    // Joins the caller's transaction when one is active. Otherwise it opens its own and rolls it
    // back on every way out, which loses nothing because the query only reads.
    db::Transaction &tr = q.Tr();
    const bool started = !tr.Active();
    if (started)
        tr.StartTransaction();
    // Stays empty when the column is not found, and so matches no requested type.
    QString tip;
    try {
        q.SetParamCheck(true);
        q.SetSQL(QStringLiteral(
            "select f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), coalesce(f.rdb$field_precision, 0), "
            "coalesce(f.rdb$field_scale, 0), coalesce(f.rdb$character_length, 0) "
            "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where rf.rdb$relation_name = :t and rf.rdb$field_name = :c"));
        q.ParamByName(QStringLiteral("t")).SetAsString(tabela.toUpper());
        q.ParamByName(QStringLiteral("c")).SetAsString(coloana.toUpper());
        q.Open();
        if (!q.Eof()) {
            const int type = q.Fields(0).AsInteger();
            const int sub = q.Fields(1).AsInteger();
            const int prec = q.Fields(2).AsInteger();
            const int scale = q.Fields(3).AsInteger();
            const int len = q.Fields(4).AsInteger();
            // The catalog keeps NUMERIC as a scaled integer with a negative scale: type 16,
            // precision 15, scale -2 gives NUMERIC(15,2). Only with sub-type and scale both 0 is
            // it a plain SMALLINT, INTEGER or BIGINT.
            const bool exact = type == 7 || type == 8 || type == 16;
            if (exact && (sub != 0 || scale != 0))
                tip = QStringLiteral("NUMERIC(%1,%2)").arg(prec).arg(-scale);
            else if (type == 7) tip = QStringLiteral("SMALLINT");
            else if (type == 8) tip = QStringLiteral("INTEGER");
            else if (type == 16) tip = QStringLiteral("BIGINT");
            else if (type == 12) tip = QStringLiteral("DATE");
            else if (type == 13) tip = QStringLiteral("TIME");
            else if (type == 35) tip = QStringLiteral("TIMESTAMP");
            else if (type == 37) tip = QStringLiteral("VARCHAR(%1)").arg(len);
            else if (type == 14) tip = QStringLiteral("CHAR(%1)").arg(len);
            else tip = QStringLiteral("TYPE%1").arg(type);
        }
        q.Close();
    } catch (...) {
        if (started && tr.Active())
            tr.Rollback();
        throw;
    }
    if (started)
        tr.Rollback();
    return tip;
}

// Runs f in a transaction of its own and announces the commit once it has succeeded. On failure a
// rollback error is swallowed, so that the report still names the last SQL text set on the query.
template <typename F>
void inTranzactiaPasului(ContextPas &c, F &&f)
{
    c.Tr.StartTransaction();
    try {
        f();
        c.Tr.Commit();
        AnuntaCommit();
    } catch (...) {
        if (c.Tr.Active()) {
            try { c.Tr.Rollback(); } catch (...) {}
        }
        AruncaEsecComanda(TextComanda(c.Q.SQL()));
    }
}

} // namespace

void RefaColoaneInPas(ContextPas &c, const QString &tabela, const QList<ColoanaNoua> &coloane)
{
    // Firebird keeps at most 255 formats of a table: the columns of one step are
    // rebuilt together, three formats in all, the way the toolkit rebuilds one.
    struct De
    {
        // The wanted column: final name, new type and the expression that fills it.
        ColoanaNoua col;
        QString tmp;
        // Zero-based place in the table, hence the + 1 wherever POSITION is written.
        int pozitie;
        // False when an earlier run already dropped the old column: only the rename and the final
        // placing remain.
        bool vecheExista;
    };
    QList<De> lista;
    for (const ColoanaNoua &col : coloane) {
        // 24 characters plus the 5 of the suffix make 29, inside the 31 that older Firebird
        // versions allow for a name.
        const QString tmp = col.coloana.left(24) + QStringLiteral("_NOU$");
        const bool vecheExista = unealta::ExistaColoana(c.Q, tabela, col.coloana);
        if (vecheExista && faraSpatii(tipulColoanei(c.Q, tabela, col.coloana)) == faraSpatii(col.tip))
            continue;
        // Neither the old column nor its replacement exists, so there is nothing to rebuild.
        if (!vecheExista && !unealta::ExistaColoana(c.Q, tabela, tmp))
            continue;
        // a run cut off after its drops left the new column where the old one stood
        lista.append({col, tmp, unealta::PozitiaColoanei(c.Q, tabela, vecheExista ? col.coloana : tmp), vecheExista});
    }
    if (lista.isEmpty())
        return;
    // Final places are restored from left to right, so that placing a later column does not shift
    // one already placed.
    std::sort(lista.begin(), lista.end(), [](const De &a, const De &b) { return a.pozitie < b.pozitie; });
    inTranzactiaPasului(c, [&] {
        auto exec = [&](const QString &sql) {
            c.Q.SetParamCheck(false);
            c.Q.SetSQL(sql);
            c.Q.SetParamCheck(true);
            c.Q.ExecSQL();
        };
        // a run cut off earlier may have left its new columns behind
        for (const De &d : lista)
            if (d.vecheExista && unealta::ExistaColoana(c.Q, tabela, d.tmp))
                exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, d.tmp));
        for (const De &d : lista)
            if (d.vecheExista)
                exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, d.tmp, d.col.tip));
        // The UPDATE below can use the new columns only after the DDL that adds them is committed.
        c.CommitRetaining();
        for (const De &d : lista)
            if (d.vecheExista) {
                // $COL stands for the old column: "cast($COL as integer)" for column X fills the
                // new one with cast(X as integer).
                const QString valoare = d.col.expresie.isEmpty() ? QStringLiteral("NULL")
                                                                 : QString(d.col.expresie).replace(QStringLiteral("$COL"), d.col.coloana);
                exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(tabela, d.tmp, valoare));
            }
        // each new column takes its old one's place before the drops, so that the places outlive a cut
        for (const De &d : lista)
            if (d.vecheExista)
                exec(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3")
                         .arg(tabela, d.tmp)
                         .arg(unealta::PozitiaColoanei(c.Q, tabela, d.col.coloana) + 1));
        for (const De &d : lista)
            if (d.vecheExista)
                exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, d.col.coloana));
        c.CommitRetaining();
        // Covers the whole list, also the columns whose old form went in an earlier run.
        for (const De &d : lista)
            exec(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(tabela, d.tmp, d.col.coloana));
        for (const De &d : lista)
            exec(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3").arg(tabela, d.col.coloana).arg(d.pozitie + 1));
        c.CommitRetaining();
    });
}

// For changes that need no copy of the data; the comparison ignores case and spaces.
void SchimbaTipInPas(ContextPas &c, const QString &tabela, const QString &coloana, const QString &tipNou)
{
    if (faraSpatii(tipulColoanei(c.Q, tabela, coloana)) == faraSpatii(tipNou))
        return;
    c.Sql(unealta::SqlSchimbaTip(tabela, coloana, tipNou));
}

} // namespace schema::p002_031
