/*
 * Answers questions about the database catalog and uses the answers to decide whether a schema
 * statement still has to run. The lookups reduce a name to its stored form and count matching rdb$
 * rows through numara, which borrows the caller's query and puts its text back afterwards.
 * DejaAplicata recognises a statement by its opening words and picks the matching lookup, while
 * RefaColoana uses lookups to resume a column rebuild where an earlier run stopped.
 */
#include "UnealtaSchema.h"

#include "platform/db/Error.h"
#include "schema/SchemaStep.h"

#include <QRegularExpression>

namespace schema::unealta {

namespace {

// Runs a count query in the query's transaction, starting a read-only use of it when needed.
int numara(db::Query &q, const QString &sql, const QStringList &args)
{
    db::Transaction &tr = q.Tr();
    // Inside a step's open transaction the count sees that step's own uncommitted catalog changes.
    // A transaction opened here is rolled back after reading, so the caller finds it inactive
    // again.
    const bool started = !tr.Active();
    if (started)
        tr.StartTransaction();
    const QString saved = q.SQL();
    int n = 0;
    try {
        q.SetParamCheck(true);
        q.SetSQL(sql);
        for (int i = 0; i < args.size(); ++i)
            q.ParamByName(QStringLiteral("P%1").arg(i)).SetAsString(args[i]);
        q.Open();
        n = q.Eof() ? 0 : q.Fields(0).AsInteger();
        q.Close();
    } catch (...) {
        if (started && tr.Active())
            tr.Rollback();
        throw;
    }
    if (started)
        tr.Rollback();
    // the failure rule of the steps quotes the statement the query held
    q.SetParamCheck(false);
    // Parameter search stays off here because a saved trigger or procedure body may contain colons
    // that are not parameters.
    q.SetSQL(saved);
    q.SetParamCheck(true);
    return n;
}

// Gives the form the catalog stores: pret becomes PRET, while "Pret" loses its quotes and keeps
// its case. The length test stops a lone quote from counting as both the opening and the closing
// one.
QString numeSistem(const QString &name)
{
    const QString t = name.trimmed();
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        return t.mid(1, t.size() - 2);
    return t.toUpper();
}

QString citat(const QString &name)
{
    QString n = numeSistem(name);
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

// Views are rows of rdb$relations too, so this answers for both; DejaAplicata relies on that for
// CREATE VIEW and DROP VIEW.
bool ExistaTabela(db::Query &q, const QString &tabela)
{
    return numara(q, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = :p0"), {numeSistem(tabela)}) > 0;
}

bool ExistaColoana(db::Query &q, const QString &tabela, const QString &coloana)
{
    return numara(q, QStringLiteral("select count(*) from rdb$relation_fields where rdb$relation_name = :p0 "
                                    "and rdb$field_name = :p1"),
                  {numeSistem(tabela), numeSistem(coloana)}) > 0;
}

bool ExistaGenerator(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = :p0"), {numeSistem(nume)}) > 0;
}

bool ExistaTrigger(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$triggers where rdb$trigger_name = :p0"), {numeSistem(nume)}) > 0;
}

bool ExistaProcedura(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$procedures where rdb$procedure_name = :p0"), {numeSistem(nume)}) > 0;
}

bool ExistaConstrangere(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$relation_constraints where rdb$constraint_name = :p0"),
                  {numeSistem(nume)}) > 0;
}

bool ExistaIndex(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$indices where rdb$index_name = :p0"), {numeSistem(nume)}) > 0;
}

bool ExistaExceptie(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$exceptions where rdb$exception_name = :p0"), {numeSistem(nume)}) > 0;
}

bool ExistaDomeniu(db::Query &q, const QString &nume)
{
    return numara(q, QStringLiteral("select count(*) from rdb$fields where rdb$field_name = :p0"), {numeSistem(nume)}) > 0;
}

// NOT NULL can come from the column or from its domain, so both flags have to be clear. A missing
// column also gives false, the same answer as one that refuses nulls.
bool ColoanaAcceptaNull(db::Query &q, const QString &tabela, const QString &coloana)
{
    return numara(q, QStringLiteral("select count(*) from rdb$relation_fields rf join rdb$fields f "
                                    "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :p0 "
                                    "and rf.rdb$field_name = :p1 and coalesce(rf.rdb$null_flag, 0) = 0 "
                                    "and coalesce(f.rdb$null_flag, 0) = 0"),
                  {numeSistem(tabela), numeSistem(coloana)}) > 0;
}

// Counts the columns standing before this one, so the result starts at 0 and ignores gaps: with
// stored positions 0, 2 and 5 the last column gets 2. A missing column would count 0 like the
// first one, hence the throw.
int PozitiaColoanei(db::Query &q, const QString &tabela, const QString &coloana)
{
    if (!ExistaColoana(q, tabela, coloana))
        throw db::Error(QStringLiteral("Coloana %1.%2 nu exista").arg(tabela, coloana));
    return numara(q, QStringLiteral("select count(*) from rdb$relation_fields a join rdb$relation_fields b "
                                    "on b.rdb$relation_name = a.rdb$relation_name "
                                    "where a.rdb$relation_name = :p0 and a.rdb$field_name = :p1 "
                                    "and b.rdb$field_position < a.rdb$field_position"),
                  {numeSistem(tabela), numeSistem(coloana)});
}

int TipulColoanei(db::Query &q, const QString &tabela, const QString &coloana)
{
    return numara(q, QStringLiteral("select coalesce(max(f.rdb$field_type), 0) from rdb$relation_fields rf join rdb$fields f "
                                    "on f.rdb$field_name = rf.rdb$field_source "
                                    "where rf.rdb$relation_name = :p0 and rf.rdb$field_name = :p1"),
                  {numeSistem(tabela), numeSistem(coloana)});
}

QString SqlSeteazaNotNull(const QString &tabela, const QString &coloana)
{
    return QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(citat(tabela), citat(coloana));
}

QString SqlStergeNotNull(const QString &tabela, const QString &coloana)
{
    return QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(citat(tabela), citat(coloana));
}

QString SqlSchimbaTip(const QString &tabela, const QString &coloana, const QString &tipNou)
{
    return QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(citat(tabela), citat(coloana), tipNou);
}

// Expects tr to be active, since it commits only with CommitRetaining. With PRET at index 3,
// PRET_NOU$ is added and committed, filled, and moved to POSITION 4, which is index 3; PRET is
// dropped, then PRET_NOU$ is renamed PRET and set at POSITION 4 again. After a cut, the next run
// tells from which of the two names exist where to go on. Once finished only PRET exists, so a
// further call rebuilds it from the start.
void RefaColoana(db::Transaction &tr, db::Query &q, const QString &tabela, const QString &coloana,
                 const QString &tipNou, const QString &expresie)
{
    const QString t = citat(tabela);
    const QString c = citat(coloana);
    // 24 characters plus the 5 of the suffix make at most 29, within the limit of 31 for a name.
    const QString numeNou = numeSistem(coloana).left(24) + QStringLiteral("_NOU$");
    const QString tmp = citat(numeNou);
    auto exec = [&](const QString &sql) {
        q.SetParamCheck(false);
        q.SetSQL(sql);
        q.SetParamCheck(true);
        q.ExecSQL();
    };
    auto commit = [&] {
        tr.CommitRetaining();
        AnuntaCommit();
    };
    // A run cut off after its first commit left the new column beside the old one; one cut
    // off after the drop left only the new column, already standing where the old one stood.
    if (ExistaColoana(q, tabela, coloana)) {
        if (!ExistaColoana(q, tabela, numeNou)) {
            exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(t, tmp, tipNou));
            // A row statement can use the new column only after its definition is committed.
            commit();
        }
        // $COL stands for the quoted old column: CAST($COL AS INTEGER) becomes CAST("PRET" AS
        // INTEGER). After a cut the update runs again in full, which works because the old column
        // is still there.
        exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, tmp, expresie.isEmpty() ? QStringLiteral("NULL")
                                                                                 : QString(expresie).replace(QStringLiteral("$COL"), c)));
        // the new column takes the old one's place before that goes, so that the place outlives a cut
        exec(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3").arg(t, tmp).arg(PozitiaColoanei(q, tabela, coloana) + 1));
        exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(t, c));
        commit();
    }
    // Read before the rename, since the lookup throws once the temporary name is gone.
    const int pozitie = PozitiaColoanei(q, tabela, numeNou);
    exec(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(t, tmp, c));
    exec(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3").arg(t, c).arg(pozitie + 1));
    // Rename and position share this commit, so a cut before it still leaves the temporary name
    // for the next run to find.
    commit();
}

// Judges by name only: a CREATE or ADD counts as done when its object exists, a DROP when it is
// gone, whatever the definition says. Text that matches no pattern, such as UPDATE, GRANT or
// CREATE OR ALTER, gives false, so the caller runs it.
bool DejaAplicata(db::Query &q, const QString &statement)
{
    static const QString id = QStringLiteral("(\"[^\"]+\"|[A-Za-z_][A-Za-z0-9_$]*)");
    auto match = [&](const QString &pattern) {
        QRegularExpression re(QStringLiteral("^\\s*") + pattern, QRegularExpression::CaseInsensitiveOption);
        return re.match(statement);
    };
    QRegularExpressionMatch m;
    m = match(QStringLiteral("CREATE\\s+TABLE\\s+") + id);
    if (m.hasMatch()) return ExistaTabela(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+VIEW\\s+") + id);
    if (m.hasMatch()) return ExistaTabela(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+(?:(?:UNIQUE|ASC|ASCENDING|DESC|DESCENDING)\\s+)*INDEX\\s+") + id);
    if (m.hasMatch()) return ExistaIndex(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+(?:GENERATOR|SEQUENCE)\\s+") + id);
    if (m.hasMatch()) return ExistaGenerator(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+EXCEPTION\\s+") + id);
    if (m.hasMatch()) return ExistaExceptie(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+DOMAIN\\s+") + id);
    if (m.hasMatch()) return ExistaDomeniu(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+PROCEDURE\\s+") + id);
    if (m.hasMatch()) return ExistaProcedura(q, m.captured(1));
    m = match(QStringLiteral("CREATE\\s+TRIGGER\\s+") + id);
    if (m.hasMatch()) return ExistaTrigger(q, m.captured(1));
    // The constraint forms have to be tried before the plain ADD and DROP ones, which would take
    // the word CONSTRAINT for a column name.
    m = match(QStringLiteral("ALTER\\s+TABLE\\s+") + id + QStringLiteral("\\s+ADD\\s+CONSTRAINT\\s+") + id);
    if (m.hasMatch()) return ExistaConstrangere(q, m.captured(2));
    m = match(QStringLiteral("ALTER\\s+TABLE\\s+") + id + QStringLiteral("\\s+DROP\\s+CONSTRAINT\\s+") + id);
    if (m.hasMatch()) return !ExistaConstrangere(q, m.captured(2));
    m = match(QStringLiteral("ALTER\\s+TABLE\\s+") + id + QStringLiteral("\\s+ADD\\s+") + id);
    if (m.hasMatch()) {
        const QString col = m.captured(2).toUpper();
        // ADD UNIQUE (X) and its like give no constraint name to look up, so they run. A quoted
        // column "CHECK" keeps its quotes in col and is still treated as a column.
        if (col == u"PRIMARY" || col == u"FOREIGN" || col == u"UNIQUE" || col == u"CHECK")
            return false;
        return ExistaColoana(q, m.captured(1), m.captured(2));
    }
    // a column that a later commit of the same step dropped has nothing left to relax
    m = match(QStringLiteral("ALTER\\s+TABLE\\s+") + id + QStringLiteral("\\s+ALTER\\s+(?:COLUMN\\s+)?") + id
              + QStringLiteral("\\s+DROP\\s+NOT\\s+NULL\\s*;?\\s*$"));
    if (m.hasMatch()) return !ExistaColoana(q, m.captured(1), m.captured(2));
    m = match(QStringLiteral("ALTER\\s+TABLE\\s+") + id + QStringLiteral("\\s+DROP\\s+") + id);
    if (m.hasMatch()) return !ExistaColoana(q, m.captured(1), m.captured(2));
    m = match(QStringLiteral("DROP\\s+(TABLE|VIEW|INDEX|GENERATOR|SEQUENCE|TRIGGER|PROCEDURE|EXCEPTION|DOMAIN)\\s+") + id);
    if (m.hasMatch()) {
        const QString kind = m.captured(1).toUpper();
        const QString name = m.captured(2);
        if (kind == u"TABLE" || kind == u"VIEW") return !ExistaTabela(q, name);
        if (kind == u"INDEX") return !ExistaIndex(q, name);
        if (kind == u"GENERATOR" || kind == u"SEQUENCE") return !ExistaGenerator(q, name);
        if (kind == u"TRIGGER") return !ExistaTrigger(q, name);
        if (kind == u"PROCEDURE") return !ExistaProcedura(q, name);
        if (kind == u"EXCEPTION") return !ExistaExceptie(q, name);
        // DOMAIN is what remains; a kind added to the pattern needs its own test above, or it
        // would be looked up as a domain.
        return !ExistaDomeniu(q, name);
    }
    return false;
}

} // namespace schema::unealta
