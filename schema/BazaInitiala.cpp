#include "BazaInitiala.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace schema {

void CreeazaBazaInitiala(const QString &path)
{
    db::Database d;
    d.SetDatabaseName(path);
    d.Params() << QStringLiteral("user_name=SYSDBA");
    d.CreateDatabase();
    db::Transaction tr(d);
    db::Query q(d, tr);
    const char *statements[] = {
        "create table configurare (db_ver integer)",
        "insert into configurare (db_ver) values (2)",
    };
    for (const char *s : statements) {
        tr.StartTransaction();
        q.SetSQL(QString::fromLatin1(s));
        q.ExecSQL();
        tr.Commit();
    }
    d.Close();
}

} // namespace schema
