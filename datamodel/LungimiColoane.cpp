#include "datamodel/LungimiColoane.h"

#include "platform/db/DataModule.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <optional>

namespace LungimiColoane {

namespace {

// Read once per table: the schema does not change under a running program.
QHash<QString, int> CitesteTabela(const QString &tabela)
{
    QHash<QString, int> l;
    db::Transaction &tr = *GlobalTR;
    // inside a running transaction the read joins it; otherwise it has one of its own
    const bool porneste = !tr.Active();
    std::optional<db::RollbackGuard> g;
    if (porneste) {
        g.emplace(tr);
        tr.StartTransaction();
    }
    db::Query q(*tr.Db(), tr);
    q.SetSQL(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, "
        "F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).SetAsString(tabela);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int tip = q.Fields(1).AsInteger();
        int n = 0;
        if (tip == 14 || tip == 37)   // CHAR, VARCHAR
            n = q.Fields(2).IsNull() ? 0 : q.Fields(2).AsInteger();
        else if (tip == 7 || tip == 8)   // SMALLINT, INTEGER, NUMERIC stored in them
            n = q.Fields(3).IsNull() || q.Fields(3).AsInteger() == 0 ? (tip == 7 ? 4 : 9)
                                                                      : q.Fields(3).AsInteger() + q.Fields(4).AsInteger();
        else if (tip == 16)   // BIGINT, NUMERIC(18,x): its digits before the decimals
            n = q.Fields(3).IsNull() || q.Fields(3).AsInteger() == 0 ? 18
                                                                      : q.Fields(3).AsInteger() + q.Fields(4).AsInteger();
        l.insert(q.Fields(0).AsString(), n);
    }
    q.Close();
    if (porneste)
        tr.Commit();
    return l;
}

} // namespace

int Lungime(const QString &tabela, const QString &coloana)
{
    static QHash<QString, QHash<QString, int>> tabele;
    if (tabela.isEmpty() || coloana.isEmpty() || !GlobalTR || !GlobalTR->Db() || !GlobalTR->Db()->Connected())
        return 0;
    auto t = tabele.find(tabela);
    if (t == tabele.end())
        t = tabele.insert(tabela, CitesteTabela(tabela));
    return t->value(coloana);
}

} // namespace LungimiColoane
