/*
 * Builds and runs the small SQL statements that the run-once codes share: inserts, updates,
 * deletes, key lookups, generator moves and catalogue checks. Callers describe rows as name and
 * value pairs; Insereaza and Modifica turn these into named parameters, and Leaga binds each by
 * its type. All helpers reuse the caller's query and replace its SQL, so a caller must finish
 * reading its own result before calling one. Table, column and generator names are pasted into the
 * text, as SQL cannot take them as parameters.
 */
#include "UnelteCoduri.h"

#include "core/util/TDateTime.h"
#include "platform/db/Error.h"
#include "schema/runonce/CoduriRulareUnica.h"

namespace schema::valori {

void Leaga(db::Query &Q, const QString &parametru, const Valoare &v)
{
    db::Param &p = Q.ParamByName(parametru);
    std::visit(
        [&p](const auto &x) {
            using T = std::decay_t<decltype(x)>;
            // The type must match exactly; whatever is not int, Currency or QDate is bound as a
            // string, so a new numeric type in Valoare needs its own branch here.
            if constexpr (std::is_same_v<T, int>)
                p.SetAsInteger(x);
            else if constexpr (std::is_same_v<T, Currency>)
                p.SetAsCurrency(x);
            else if constexpr (std::is_same_v<T, QDate>)
                p.SetAsDate(TDateTime::FromDate(x));
            else
                p.SetAsString(x);
        },
        v);
}

namespace {

// Takes the list by value, so the caller's columns stay unchanged.
Coloane cuAutomat(Coloane valori, bool automat)
{
    if (automat) {
        valori.push_back({QStringLiteral("UTILIZATOR"), IdentitateAutomat});
        valori.push_back({QStringLiteral("CALCULATOR"), IdentitateAutomat});
    }
    return valori;
}

} // namespace

void Insereaza(db::Query &Q, const QString &tabela, const Coloane &valori, bool automat)
{
    const Coloane toate = cuAutomat(valori, automat);
    QStringList nume, parametri;
    // One loop fills both lists, which keeps columns and placeholders aligned.
    for (const Coloana &c : toate) {
        nume << c.nume;
        parametri << QLatin1Char(':') + c.nume;
    }
    Q.SetSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(tabela, nume.join(QStringLiteral(", ")), parametri.join(QStringLiteral(", "))));
    for (const Coloana &c : toate)
        Leaga(Q, c.nume, c.valoare);
    Q.ExecSQL();
}

void Modifica(db::Query &Q, const QString &tabela, const Coloane &valori, const Coloane &unde, bool automat)
{
    const Coloane toate = cuAutomat(valori, automat);
    QStringList set, conditii;
    for (const Coloana &c : toate)
        set << QStringLiteral("%1 = :%1").arg(c.nume);
    // The W_ prefix lets a column be both set and tested: changing A from 1 to 2 gives "set A = :A
    // where A = :W_A", with two separate values.
    for (const Coloana &c : unde)
        conditii << QStringLiteral("%1 = :W_%1").arg(c.nume);
    QString sql = QStringLiteral("update %1 set %2").arg(tabela, set.join(QStringLiteral(", ")));
    // An empty unde leaves out the where clause, and the update then covers the whole table.
    if (!conditii.isEmpty())
        sql += QStringLiteral(" where ") + conditii.join(QStringLiteral(" and "));
    Q.SetSQL(sql);
    for (const Coloana &c : toate)
        Leaga(Q, c.nume, c.valoare);
    for (const Coloana &c : unde)
        Leaga(Q, QStringLiteral("W_") + c.nume, c.valoare);
    Q.ExecSQL();
}

void StergeTot(db::Query &Q, const QString &tabela)
{
    Q.SetSQL(QStringLiteral("delete from %1").arg(tabela));
    Q.ExecSQL();
}

// Returns nullopt when the table is empty, since max() then yields one row holding NULL. The alias
// is quoted to keep its mixed case.
std::optional<int64_t> CheieMaxima(db::Query &Q, const QString &tabela, const QString &cheie)
{
    Q.SetSQL(QStringLiteral("select max(%1) as \"MaxId\" from %2").arg(cheie, tabela));
    Q.Open();
    std::optional<int64_t> r;
    try {
        const db::Field &f = Q.FieldByName(QStringLiteral("MaxId"));
        if (!f.IsNull())
            r = f.AsInt64();
    } catch (...) {
        // Closes the query before passing the error on, so it is not left open for the next
        // helper.
        Q.Close();
        throw;
    }
    Q.Close();
    return r;
}

// For tables that must already have rows: an empty one raises an error, where CheieUrmatoareSauUnu
// starts at 1.
int CheieUrmatoare(db::Query &Q, const QString &tabela, const QString &cheie)
{
    const auto m = CheieMaxima(Q, tabela, cheie);
    if (!m)
        throw db::Error(QStringLiteral("Valoarea NULL a campului MaxId (%1) nu poate fi citita ca numar").arg(tabela));
    return static_cast<int>(*m + 1);
}

int CheieUrmatoareSauUnu(db::Query &Q, const QString &tabela, const QString &cheie)
{
    const auto m = CheieMaxima(Q, tabela, cheie);
    return m ? static_cast<int>(*m + 1) : 1;
}

// rdb$database has exactly one row, so gen_id runs once. The move is not undone by a rollback,
// which can leave gaps in the keys.
int64_t Generator(db::Query &Q, const QString &generator, int increment)
{
    Q.SetSQL(QStringLiteral("select gen_id(%1, %2) as \"NextId\" from rdb$database").arg(generator).arg(increment));
    Q.Open();
    int64_t v = 0;
    try {
        v = Q.FieldByName(QStringLiteral("NextId")).AsInt64();
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return v;
}

// Sets the last value used: after 43, gen_id with step 1 returns 44.
void SeteazaGenerator(db::Query &Q, const QString &generator, int64_t valoare)
{
    Q.SetSQL(QStringLiteral("SET GENERATOR %1 TO %2").arg(generator, QString::number(valoare)));
    Q.ExecSQL();
}

bool TabelaExista(db::Query &Q, const QString &tabela)
{
    Q.SetSQL(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = :nume"));
    // Firebird stores unquoted names in upper case, so any spelling of such a name matches.
    Q.ParamByName(QStringLiteral("nume")).SetAsString(tabela.toUpper());
    Q.Open();
    const bool da = Q.Fields(0).AsInt64() > 0;
    Q.Close();
    return da;
}

QStringList ColoaneTabela(db::Query &Q, const QString &tabela)
{
    // Catalogue names are padded with blanks, hence the trim. Without an order by, the column
    // order is not guaranteed; an unknown table gives an empty list.
    Q.SetSQL(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :nume"));
    Q.ParamByName(QStringLiteral("nume")).SetAsString(tabela.toUpper());
    Q.Open();
    QStringList r;
    while (!Q.Eof()) {
        r << Q.Fields(0).AsString();
        Q.Next();
    }
    Q.Close();
    return r;
}

} // namespace schema::valori
