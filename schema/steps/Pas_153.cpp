#include "schema/SchemaStep.h"

#include <QStringList>
#include <vector>

namespace schema {

namespace {

// One trigger as the catalog holds it, to be created again word for word.
struct TriggerSalvat
{
    QString Nume, Tabela, Moment, Stare, Sursa;
    int Pozitie = 0;
};

QString moment(int tip)
{
    static const char *const momente[] = {"BEFORE INSERT", "AFTER INSERT", "BEFORE UPDATE",
                                          "AFTER UPDATE",  "BEFORE DELETE", "AFTER DELETE"};
    if (tip < 1 || tip > 6)
        throw db::Error(QStringLiteral("Triggerul de tipul %1 nu poate fi refacut").arg(tip));
    return QLatin1String(momente[tip - 1]);
}

// The triggers whose bodies read the delete markers; nothing else of the schema names them.
std::vector<TriggerSalvat> triggeriiMarcajelor(db::Query &q)
{
    q.SetSQL(QStringLiteral(
        "select trim(t.rdb$trigger_name), trim(t.rdb$relation_name), t.rdb$trigger_type, t.rdb$trigger_sequence, "
        "coalesce(t.rdb$trigger_inactive, 0), t.rdb$trigger_source from rdb$triggers t "
        "where exists (select 1 from rdb$dependencies d where d.rdb$dependent_name = t.rdb$trigger_name "
        "and d.rdb$dependent_type = 2 and d.rdb$depended_on_name = 'TMP_FOR_DELETE') "
        "order by t.rdb$trigger_name"));
    std::vector<TriggerSalvat> out;
    q.Open();
    try {
        for (; !q.Eof(); q.Next()) {
            TriggerSalvat t;
            t.Nume = q.Fields(0).AsString();
            t.Tabela = q.Fields(1).AsString();
            t.Moment = moment(q.Fields(2).AsInteger());
            t.Pozitie = q.Fields(3).AsInteger();
            t.Stare = q.Fields(4).AsInteger() ? QStringLiteral("INACTIVE") : QStringLiteral("ACTIVE");
            t.Sursa = q.Fields(5).AsString();
            out.push_back(std::move(t));
        }
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return out;
}

// The clean-up of the change register removes each dead transaction's row on its own: a row that
// another workstation removes at the same moment is that one's to remove, never a failure here.
QString TextCurataInLucru()
{
    return QStringLiteral("CREATE OR ALTER PROCEDURE HASH_IN_LUCRU_CURATA\n"
                          "AS\n"
                          "declare variable tr bigint;\n"
                          "begin\n"
                          "  in autonomous transaction do\n"
                          "    for select h.tranzactie from hash_in_lucru h\n"
                          "      where h.moment < dateadd(-60 second to current_timestamp)\n"
                          "        and not exists (select 1 from mon$transactions t where t.mon$transaction_id = h.tranzactie)\n"
                          "      into :tr do\n"
                          "    begin\n"
                          "      delete from hash_in_lucru where tranzactie = :tr;\n"
                          "      when any do\n"
                          "      begin\n"
                          "      end\n"
                          "    end\n"
                          "end");
}

bool dejaTemporara(db::Query &q)
{
    // 5: a global temporary table whose rows go at the end of their transaction
    q.SetSQL(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'TMP_FOR_DELETE' "
                            "and rdb$relation_type = 5"));
    q.Open();
    const bool da = q.Fields(0).AsInteger() > 0;
    q.Close();
    return da;
}

} // namespace

// From version 152 to 153: the delete markers become private to the transaction that writes them.
// Shared, a delete trigger could take another workstation's marker (or one left committed by a
// save cut short) and log the deletion under that clerk's name, and two workstations clearing
// their markers waited on and failed over each other's rows. A table cannot change its kind, so it
// is made again, and the triggers that read it are dropped first and created again as they were;
// all in one transaction, so that a cut leaves the database as it was. The register's clean-up
// stops failing over a row another workstation removes at the same moment.
void AdaugaPasul_153(RegistruPasi &r)
{
    r.Adauga({152, Grupare::PasIntreg, 153, 153, [](ContextPas &c) {
        if (!dejaTemporara(c.Q)) {
            const std::vector<TriggerSalvat> triggeri = triggeriiMarcajelor(c.Q);
            for (const TriggerSalvat &t : triggeri)
                c.Sql(QStringLiteral("DROP TRIGGER %1").arg(t.Nume));
            c.Sql(QStringLiteral("DROP TABLE TMP_FOR_DELETE"));
            c.Sql(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE TMP_FOR_DELETE (\n"
                                 "    UTILIZATOR     VARCHAR(64) NOT NULL,\n"
                                 "    CALCULATOR     VARCHAR(64) NOT NULL,\n"
                                 "    PENTRU_TABELA  VARCHAR(32) NOT NULL\n"
                                 ") ON COMMIT DELETE ROWS"));
            for (const TriggerSalvat &t : triggeri)
                c.Sql(QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2\n%3 %4 POSITION %5\n")
                          .arg(t.Nume, t.Tabela, t.Stare, t.Moment)
                          .arg(t.Pozitie)
                      + t.Sursa);
        }
        c.Sql(TextCurataInLucru());
    }});
}

} // namespace schema
