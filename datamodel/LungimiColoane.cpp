#include "datamodel/LungimiColoane.h"

#include "platform/db/DataModule.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <optional>
#include <vector>

namespace LungimiColoane {

namespace {

// Every column of every table in one statement: a text "TABLE:COLUMN=length,COLUMN=length" a table, the
// tables joined in a few long rows, so that the whole catalogue comes in one fetch; row by row it would take
// a fetch per few hundred columns. A row gathers tables up to 16000 bytes, and the one that passes them
// (the widest table takes some 9000); as bytes, since as text each character counts four.
const char *const kToateColoanele =
    "SELECT CAST(LIST(L, ';') AS VARCHAR(32000) CHARACTER SET OCTETS) FROM ("
    " SELECT T || ':' || L L, SUM(OCTET_LENGTH(T) + OCTET_LENGTH(L) + 2) OVER (ORDER BY T) / 16000 P FROM ("
    "  SELECT TRIM(RF.RDB$RELATION_NAME) T, LIST(TRIM(RF.RDB$FIELD_NAME) || '=' ||"
    "   CASE WHEN F.RDB$FIELD_TYPE IN (14, 37) THEN COALESCE(F.RDB$CHARACTER_LENGTH, 0)"
    // SMALLINT, INTEGER, BIGINT and the NUMERICs stored in them: the digits before the decimals
    "    WHEN F.RDB$FIELD_TYPE IN (7, 8, 16) THEN"
    "     CASE WHEN COALESCE(F.RDB$FIELD_PRECISION, 0) = 0 THEN DECODE(F.RDB$FIELD_TYPE, 7, 4, 8, 9, 18)"
    "      ELSE F.RDB$FIELD_PRECISION + F.RDB$FIELD_SCALE END"
    "    ELSE 0 END, ',') L"
    "  FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
    "  JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME"
    "  WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 GROUP BY 1) C) K "
    "GROUP BY P";

QHash<QString, int> CitesteToate(db::Transaction &tr)
{
    QHash<QString, int> l;
    // inside a running transaction the read joins it; otherwise it has one of its own
    const bool porneste = !tr.Active();
    std::optional<db::RollbackGuard> g;
    if (porneste) {
        g.emplace(tr);
        tr.StartTransaction();
    }
    db::Query q(*tr.Db(), tr);
    q.SetSQL(QLatin1String(kToateColoanele));
    q.Open();
    for (; !q.Eof(); q.Next())
        for (const QString &tabela : q.Fields(0).AsString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype doua = tabela.indexOf(QLatin1Char(':'));
            if (doua <= 0)
                continue;
            const QString prefix = tabela.left(doua) + QLatin1Char('.');
            for (const QString &e : tabela.mid(doua + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const qsizetype egal = e.lastIndexOf(QLatin1Char('='));
                if (egal > 0)
                    l.insert(prefix + e.left(egal), e.mid(egal + 1).toInt());
            }
        }
    q.Close();
    if (porneste)
        tr.Commit();
    return l;
}

// The lengths of one attachment, read at its first question: the schema does not change under a running
// program. Two workstations of one process are two attachments, each with its own.
struct LungimiBaza
{
    const db::Database *Baza = nullptr;
    QString Nume;
    QHash<QString, int> Coloane;
};

const QHash<QString, int> &Coloane(db::Transaction &tr)
{
    // a few attachments at once at most; an object freed and another made at its address with the same name
    // is the same database
    static std::vector<LungimiBaza> baze;
    const db::Database *db = tr.Db();
    for (LungimiBaza &b : baze)
        if (b.Baza == db && b.Nume == db->DatabaseName())
            return b.Coloane;
    LungimiBaza nou{db, db->DatabaseName(), CitesteToate(tr)};
    std::erase_if(baze, [db](const LungimiBaza &b) { return b.Baza == db; });
    if (baze.size() >= 4)
        baze.erase(baze.begin());
    baze.push_back(std::move(nou));
    return baze.back().Coloane;
}

} // namespace

int Lungime(const QString &tabela, const QString &coloana)
{
    if (tabela.isEmpty() || coloana.isEmpty() || !GlobalTR || !GlobalTR->Db() || !GlobalTR->Db()->Connected())
        return 0;
    return Coloane(*GlobalTR).value(tabela + QLatin1Char('.') + coloana);
}

} // namespace LungimiColoane
