/*
 * Answers questions about the schema for the corrections. ReferinteCatre lists the foreign keys
 * pointing at a table, and ConditieReferit turns that list into SQL. RaporteazaSarite logs a
 * correction's count.
 */
#include "Corectii.h"

#include "schema/UnealtaSchema.h"

#include <QtGlobal>

namespace schema::corectii {

namespace {

// Doubles inner quotes, so a name holding one stays a single SQL identifier.
QString citat(const QString &nume)
{
    return u'"' + QString(nume).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

bool ExistaColoanele(db::Query &q, const QString &tabela, const QStringList &coloane)
{
    for (const QString &c : coloane)
        if (!unealta::ExistaColoana(q, tabela, c))
            return false;
    return true;
}

// Goes from each foreign key to the key it refers to. Self-references are left out, and the name
// is upper-cased to match the catalogue.
QList<Referinta> ReferinteCatre(db::Query &q, const QString &tabela)
{
    q.SetSQL(QStringLiteral(
        "select trim(rc.rdb$relation_name) as tabela, trim(s.rdb$field_name) as coloana "
        "from rdb$relation_constraints rc "
        "join rdb$ref_constraints r on r.rdb$constraint_name = rc.rdb$constraint_name "
        "join rdb$relation_constraints pk on pk.rdb$constraint_name = r.rdb$const_name_uq "
        "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
        "where pk.rdb$relation_name = :tabela and rc.rdb$relation_name <> :tabela "
        "order by 1, 2"));
    q.ParamByName(QStringLiteral("tabela")).SetAsString(tabela.toUpper());
    QList<Referinta> rezultat;
    q.Open();
    try {
        for (; !q.Eof(); q.Next())
            rezultat.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return rezultat;
}

// Joins the tests with "or" without outer brackets, so callers must add them; an empty list gives
// an empty string.
QString ConditieReferit(const QList<Referinta> &referinte, const QString &expresie)
{
    QStringList piese;
    for (const Referinta &r : referinte)
        piese << QStringLiteral("exists (select 1 from %1 r where r.%2 = %3)").arg(citat(r.Tabela), citat(r.Coloana), expresie);
    return piese.join(QStringLiteral(" or "));
}

void RaporteazaSarite(int numar, int sarite)
{
    if (sarite > 0)
        qWarning("Codul de rulare unica %03d a lasat neschimbate sau neutralizate %d randuri", numar, sarite);
}

} // namespace schema::corectii
