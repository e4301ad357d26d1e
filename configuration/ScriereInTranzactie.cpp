/*
 * Helpers for pages that write with their own SQL: one wraps a delete with the record of who
 * deletes, the other explains an update that met no row. Both run in the caller's transaction and
 * neither commits.
 */
#include "ScriereInTranzactie.h"

#include "core/util/LoginGlobals.h"
#include "platform/db/Error.h"

void CuStergereInregistrata(db::Query &q, const QString &tabela, const std::function<void()> &sterge)
{
    q.SetSQL(QStringLiteral("insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:u, :c, :t)"));
    q.ParamByName(QStringLiteral("u")).SetAsString(NumeUtilizatorLogat);
    q.ParamByName(QStringLiteral("c")).SetAsString(NumeCalculatorLocal());
    q.ParamByName(QStringLiteral("t")).SetAsString(tabela);
    q.ExecSQL();
    // Must run between the two statements, while the row naming the deleter is present.
    sterge();
    q.SetSQL(QStringLiteral("delete from tmp_for_delete where pentru_tabela = :pentru_tabela"));
    q.ParamByName(QStringLiteral("pentru_tabela")).SetAsString(tabela);
    q.ExecSQL();
}

void RefuzaLinia(db::Query &q, const QString &tabela, const QString &cheie, int id)
{
    // Table and column names cannot be bound as parameters, so they are put into the text; only
    // the key is bound.
    q.SetSQL(QStringLiteral("select count(*) from %1 where %2 = :id").arg(tabela, cheie));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(id);
    q.Open();
    const bool exista = q.Fields(0).AsInt64() > 0;
    q.Close();
    if (exista)
        throw db::ConflictError(db::MesajConflict());
    throw db::RowDeletedError(db::MesajRandSters());
}
