#include "Pasi.h"

#include "platform/db/Error.h"
#include "schema/UnealtaSchema.h"

namespace schema::p002_031 {

QString CreeazaTabela(const QString &tabela, const QStringList &coloane, bool oLiniePeColoana)
{
    if (!oLiniePeColoana)
        return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, coloane.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (\n%2)").arg(tabela, coloane.join(QStringLiteral(",\n")));
}

namespace {

QString faraSpatii(QString s)
{
    s.remove(u' ');
    return s.toUpper();
}

// The declared type of a column, written the way a DDL statement writes it.
QString tipulColoanei(db::Query &q, const QString &tabela, const QString &coloana)
{
    db::Transaction &tr = q.Tr();
    const bool started = !tr.Active();
    if (started)
        tr.StartTransaction();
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

template <typename F>
void inTranzactiaPasului(ContextPas &c, F &&f)
{
    c.Tr.StartTransaction();
    try {
        f();
        c.Tr.Commit();
    } catch (...) {
        if (c.Tr.Active()) {
            try { c.Tr.Rollback(); } catch (...) {}
        }
        throw db::Error(MesajEsecComanda(TextComanda(c.Q.SQL())));
    }
}

} // namespace

void RefaColoanaInPas(ContextPas &c, const QString &tabela, const QString &coloana, const QString &tipNou,
                      const QString &expresie)
{
    if (faraSpatii(tipulColoanei(c.Q, tabela, coloana)) == faraSpatii(tipNou))
        return;
    inTranzactiaPasului(c, [&] { unealta::RefaColoana(c.Tr, c.Q, tabela, coloana, tipNou, expresie); });
}

void SchimbaTipInPas(ContextPas &c, const QString &tabela, const QString &coloana, const QString &tipNou)
{
    if (faraSpatii(tipulColoanei(c.Q, tabela, coloana)) == faraSpatii(tipNou))
        return;
    c.Sql(unealta::SqlSchimbaTip(tabela, coloana, tipNou));
}

} // namespace schema::p002_031
