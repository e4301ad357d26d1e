/*
 * Describes a database as text: one catalogue query per kind of object, a line per row starting
 * with a label for that kind, and the whole list sorted at the end. Index and constraint rows take
 * a detour through a list of their own, where names numbered by the engine become a star; the
 * other kinds go straight to the result. One query object serves every read inside one transaction
 * that is rolled back, so each result is closed before the next statement is set. The row counts
 * come last, from a list of tables gathered first.
 */
#include "AmprentaSchema.h"

#include "CitireCatalog.h"

#include <QRegularExpression>

namespace schema {

namespace {

// Every row of `sql` as "eticheta|field|field…", NULLs as "-".
void randuriAmprenta(db::Query &q, const QString &eticheta, const QString &sql, QStringList &out)
{
    q.SetSQL(sql);
    q.Open();
    while (!q.Eof()) {
        // The label takes place 0, so the first selected column lands at place 1, where
        // cuNumeleFaraNumarDeMotor looks for the name.
        QStringList campuri{eticheta};
        for (int i = 0; i < q.FieldCount(); ++i)
            campuri << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString().trimmed());
        out << campuri.join(u'|');
        q.Next();
    }
    q.Close();
}

// The engine's own names: a counter draws them, and a killed run spends some
bool numeDatDeMotor(const QString &nume)
{
    // The whole name must fit: INTEG_12, CHECK_3, RDB$5 and RDB$PRIMARY7 match, while PK_JUDETE or
    // INTEG_12A stay as they are.
    static const QRegularExpression re(QStringLiteral("^(RDB\\$|INTEG_|CHECK_)\\d+$|^RDB\\$(PRIMARY|FOREIGN)\\d+$"));
    return re.match(nume).hasMatch();
}

QString faraNumeDatDeMotor(const QString &nume)
{
    return numeDatDeMotor(nume) ? QStringLiteral("*") : nume;
}

// Rows whose own name (their second field) loses the engine's numbering.
QStringList cuNumeleFaraNumarDeMotor(QStringList randuri)
{
    // The list is a copy taken by value, so rewriting it in place leaves the caller's list alone.
    for (QString &l : randuri) {
        QStringList c = l.split(u'|');
        // Needs at least two fields, so a query passed through here must select the object's own
        // name first. A '|' inside a later field, such as an expression, does no harm: split and
        // join put it back unchanged.
        c[1] = faraNumeDatDeMotor(c[1]);
        l = c.join(u'|');
    }
    return randuri;
}

} // namespace

// A failure in any query reaches the caller as an exception, with `q` closed and the transaction
// rolled back; no partial list is returned. The time taken grows with the data, since the rows of
// each table are counted.
QStringList AmprentaBazei(db::Transaction &tr, db::Query &q)
{
    QStringList out;
    CitesteInTranzactieProprie(tr, q, [&] {
        // `q` belongs to the caller and may arrive with the check switched off; it is left on at
        // return.
        q.SetParamCheck(true);
        randuriAmprenta(q, QStringLiteral("relatie"),
                QStringLiteral("select trim(rdb$relation_name), coalesce(rdb$relation_type, 0), rdb$view_source "
                               "from rdb$relations where coalesce(rdb$system_flag, 0) = 0"),
                out);
        // the place of a field is its rank among the table's fields: gaps left by drops are no difference
        randuriAmprenta(q, QStringLiteral("camp"),
                QStringLiteral(
                    "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), "
                    "(select count(*) from rdb$relation_fields o where o.rdb$relation_name = rf.rdb$relation_name "
                    "and o.rdb$field_position < rf.rdb$field_position), "
                    "f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), f.rdb$field_length, f.rdb$character_length, "
                    "coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_scale, 0), "
                    "coalesce(f.rdb$character_set_id, 0), coalesce(rf.rdb$collation_id, f.rdb$collation_id, 0), "
                    "coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0), "
                    "coalesce(rf.rdb$default_source, f.rdb$default_source), f.rdb$computed_source, "
                    "iif(rf.rdb$field_source starting with 'RDB$', '', trim(rf.rdb$field_source)) "
                    "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                    "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                    "where coalesce(r.rdb$system_flag, 0) = 0"),
                out);
        // Columns are listed in key order by the ordered inner select, so an index on (A, B) gives
        // "A,B" and differs from one on (B, A). A foreign key is shown by the table it points to,
        // not by the partner index, whose name may be engine-made.
        QStringList indici;
        randuriAmprenta(q, QStringLiteral("index"),
                QStringLiteral(
                    "select trim(i.rdb$index_name), trim(i.rdb$relation_name), coalesce(i.rdb$unique_flag, 0), "
                    "coalesce(i.rdb$index_type, 0), coalesce(i.rdb$index_inactive, 0), i.rdb$expression_source, "
                    "(select list(trim(s.rdb$field_name), ',') from (select s2.rdb$field_name from rdb$index_segments s2 "
                    "where s2.rdb$index_name = i.rdb$index_name order by s2.rdb$field_position) s), "
                    "(select trim(c.rdb$constraint_type) from rdb$relation_constraints c where c.rdb$index_name = i.rdb$index_name), "
                    "(select trim(x.rdb$relation_name) from rdb$indices x where x.rdb$index_name = i.rdb$foreign_key) "
                    "from rdb$indices i where coalesce(i.rdb$system_flag, 0) = 0"),
                indici);
        out << cuNumeleFaraNumarDeMotor(indici);
        // NOT NULL rules are in the fields above; their constraints carry only made-up names
        QStringList constrangeri;
        // The left join keeps primary key, unique and check constraints, which have no row in
        // rdb$ref_constraints; their update and delete rules print as "-". Here too the referenced
        // table stands in for the name of the referenced constraint.
        randuriAmprenta(q, QStringLiteral("constrangere"),
                QStringLiteral(
                    "select trim(c.rdb$constraint_name), trim(c.rdb$relation_name), trim(c.rdb$constraint_type), "
                    "(select list(trim(s.rdb$field_name), ',') from (select s2.rdb$field_name from rdb$index_segments s2 "
                    "where s2.rdb$index_name = c.rdb$index_name order by s2.rdb$field_position) s), "
                    "trim(r.rdb$update_rule), trim(r.rdb$delete_rule), "
                    "(select trim(u.rdb$relation_name) from rdb$relation_constraints u "
                    "where u.rdb$constraint_name = r.rdb$const_name_uq) "
                    "from rdb$relation_constraints c left join rdb$ref_constraints r on r.rdb$constraint_name = c.rdb$constraint_name "
                    "where c.rdb$constraint_type <> 'NOT NULL'"),
                constrangeri);
        // Two constraints that differ only in their engine number become equal lines. Both are
        // kept, so a missing one still shows as a difference.
        out << cuNumeleFaraNumarDeMotor(constrangeri);
        // The source is trimmed only at its ends: a change of spacing inside the body counts as a
        // difference.
        randuriAmprenta(q, QStringLiteral("trigger"),
                QStringLiteral("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, "
                               "rdb$trigger_sequence, coalesce(rdb$trigger_inactive, 0), rdb$trigger_source "
                               "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0"),
                out);
        randuriAmprenta(q, QStringLiteral("procedura"),
                QStringLiteral("select trim(rdb$procedure_name), rdb$procedure_source from rdb$procedures "
                               "where coalesce(rdb$system_flag, 0) = 0"),
                out);
        // Input and output parameters are numbered separately, so the parameter type is needed
        // beside the number. The type comes through the field source, whose own name is not
        // printed because it may be engine-made.
        randuriAmprenta(q, QStringLiteral("parametru"),
                QStringLiteral("select trim(p.rdb$procedure_name), trim(p.rdb$parameter_name), p.rdb$parameter_type, "
                               "p.rdb$parameter_number, f.rdb$field_type, coalesce(f.rdb$field_scale, 0), f.rdb$field_length "
                               "from rdb$procedure_parameters p join rdb$fields f on f.rdb$field_name = p.rdb$field_source "
                               "where coalesce(p.rdb$system_flag, 0) = 0"),
                out);
        // Names only: the current values are left out, so databases that have drawn different
        // numbers still match.
        randuriAmprenta(q, QStringLiteral("generator"),
                QStringLiteral("select trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0"),
                out);
        randuriAmprenta(q, QStringLiteral("exceptie"),
                QStringLiteral("select trim(rdb$exception_name), rdb$message from rdb$exceptions "
                               "where coalesce(rdb$system_flag, 0) = 0"),
                out);
        // Columns declared without a domain get an RDB$ one from the engine; these are skipped,
        // their properties being already in the "camp" lines.
        randuriAmprenta(q, QStringLiteral("domeniu"),
                QStringLiteral("select trim(rdb$field_name), rdb$field_type, coalesce(rdb$field_scale, 0), rdb$field_length, "
                               "coalesce(rdb$null_flag, 0), rdb$default_source, rdb$validation_source from rdb$fields "
                               "where coalesce(rdb$system_flag, 0) = 0 and rdb$field_name not starting with 'RDB$' "
                               "and rdb$field_name not starting with 'SEC$' and rdb$field_name not starting with 'MON$'"),
                out);
        // Needs the CONFIGURARE table: on a database without it the statement fails, and the whole
        // reading with it.
        randuriAmprenta(q, QStringLiteral("versiune"), QStringLiteral("select db_ver from configurare"), out);
        QStringList tabele;
        // A null view_blr keeps tables and drops views, whose rows would only be counted a second
        // time.
        q.SetSQL(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"));
        q.Open();
        while (!q.Eof()) {
            tabele << q.Fields(0).AsString();
            q.Next();
        }
        // The names are read to the end before counting starts, because the loop below reuses `q`
        // for its own statements.
        q.Close();
        for (const QString &t : tabele) {
            // names from the catalogue, quoted
            q.SetSQL(QStringLiteral("select count(*) from \"%1\"").arg(QString(t).replace(u'"', QStringLiteral("\"\""))));
            // count(*) gives one row even for an empty table, so the field is read without testing
            // Eof.
            q.Open();
            // A base fresh from CreeazaBazaInitiala gives "randuri|JUDETE|42".
            out << QStringLiteral("randuri|%1|%2").arg(t, q.Fields(0).AsString());
            q.Close();
        }
    });
    // The queries have no order by, so the server may return rows in any order; sorting makes the
    // result independent of it.
    out.sort();
    return out;
}

} // namespace schema
