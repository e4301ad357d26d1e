#include "ScriereInTranzactie.h"

#include "core/util/LoginGlobals.h"

void CuStergereInregistrata(db::Query &q, const QString &tabela, const std::function<void()> &sterge)
{
    q.SetSQL(QStringLiteral("insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:u, :c, :t)"));
    q.ParamByName(QStringLiteral("u")).SetAsString(NumeUtilizatorLogat);
    q.ParamByName(QStringLiteral("c")).SetAsString(NumeCalculatorLocal());
    q.ParamByName(QStringLiteral("t")).SetAsString(tabela);
    q.ExecSQL();
    sterge();
    q.SetSQL(QStringLiteral("delete from tmp_for_delete where pentru_tabela = :pentru_tabela"));
    q.ParamByName(QStringLiteral("pentru_tabela")).SetAsString(tabela);
    q.ExecSQL();
}
