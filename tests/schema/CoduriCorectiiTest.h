#pragma once

#include "platform/db/Error.h"
#include "schema/UnealtaSchema.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "schema/runonce/corectii/Corectii.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

// A copy of the template database (every code already run on it empty), with the
// audit trail switched off as the start-up does around the codes. A test puts in
// the rows of its case, forgets a code's GUID and runs that code again.
class CoduriCorectii : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CopyTemplate();
        exec("update configurare set uac = '1'");
    }

    void exec(const QString &sql) { testsupport::ExecCommitted(tmp.Db(), sql); }

    qint64 scalar(const QString &sql) { return testsupport::Scalar(tmp.Db(), sql); }

    // The first column of every row, NULL as "<null>".
    QStringList coloana(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        QStringList l;
        for (q.Open(); !q.Eof(); q.Next())
            l << (q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString());
        tr.Commit();
        return l;
    }
    QString text(const QString &sql)
    {
        const QStringList l = coloana(sql);
        return l.isEmpty() ? QString() : l.first();
    }

    // Inserts a row; every NOT NULL column without a default that `valori` (SQL
    // literals by column) does not name gets 0, an empty text or date 0.
    void insereaza(const QString &tabela, const QMap<QString, QString> &valori)
    {
        QStringList coloane, expresii;
        for (auto it = valori.begin(); it != valori.end(); ++it) {
            coloane << it.key().toUpper();
            expresii << it.value();
        }
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL("select trim(rf.rdb$field_name), f.rdb$field_type from rdb$relation_fields rf "
                 "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                 "where rf.rdb$relation_name = :t and coalesce(rf.rdb$null_flag, 0) = 1 "
                 "and rf.rdb$default_source is null and f.rdb$default_source is null and f.rdb$computed_source is null");
        q.ParamByName("t").SetAsString(tabela.toUpper());
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString c = q.Fields(0).AsString();
            if (coloane.contains(c))
                continue;
            const int tip = q.Fields(1).AsInteger();
            coloane << c;
            expresii << (tip == 12 ? "'1899-12-30'" : tip == 35 ? "'1899-12-30 00:00'" : tip == 13 ? "'00:00'"
                         : (tip == 14 || tip == 37 || tip == 261) ? "''" : "0");
        }
        q.Close();
        q.SetSQL(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, coloane.join(", "), expresii.join(", ")));
        q.ExecSQL();
        tr.Commit();
    }

    void persoana(int id, const QString &singur = "'D'", const QString &cnp = "'1800101000000'")
    {
        insereaza("PERSOANE", {{"ID_PERSOANA", QString::number(id)}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"},
                               {"CNP", cnp}, {"D_TITULARUL_ESTE_SINGUR", singur}});
    }
    void copil(int id, int persoana, const QString &cnp = "'5100101000000'")
    {
        insereaza("COPIII_SOLICITANTULUI", {{"ID_COPIL", QString::number(id)}, {"ID_PERSOANA", QString::number(persoana)},
                                            {"CNP", cnp}});
    }
    void intretinut(int id, int persoana, const QString &situatie = "0", const QString &detalii = "''")
    {
        insereaza("PERSOANE_IN_INTRETINERE",
                  {{"ID_PERSOANA_IN_INTRETINERE", QString::number(id)}, {"ID_PERSOANA", QString::number(persoana)},
                   {"SITUATIA_PROFESIONALA", situatie}, {"SITUATIA_PROFESIONALA_DETALII", detalii}, {"ID_JUDET", "1"}});
    }
    void componenta(int id, int persoana, const QString &tip, const QString &intretinut = "null")
    {
        insereaza("COMPONENTA_PERSOANE", {{"ID_COMPONENTA_PERSOANE", QString::number(id)}, {"ID_PERSOANA", QString::number(persoana)},
                                          {"TIP_PERSOANA", "'" + tip + "'"}, {"ID_PERSOANA_IN_INTRETINERE", intretinut},
                                          {"DREPT_DE_MUNCA", "'D'"}, {"MUNCESTE", "'D'"}});
    }
    void faraNotNull(const QString &tabela, const QString &c) { exec(schema::unealta::SqlStergeNotNull(tabela, c)); }

    // The registered code `numar`, run again through the driver's pattern.
    void ruleaza(int numar)
    {
        const schema::DefinitieCod &cod = schema::CodurileGenerice().Toate().at(numar);
        uita(cod.Guid);
        schema::RuleazaCod(cod, Q, Q2, Q3, TR);
        EXPECT_FALSE(TR.Active());
        EXPECT_TRUE(inregistrat(cod.Guid)) << numar;
    }
    void uita(const QString &guid) { exec("delete from rulare_initializari where guid = '" + guid + "'"); }
    bool inregistrat(const QString &guid) { return scalar("select count(*) from rulare_initializari where guid = '" + guid + "'") == 1; }

    // A code's body alone, in a transaction of its own; answers the rows it left alone.
    template <typename F>
    int direct(F corp)
    {
        TR.StartTransaction();
        db::RollbackGuard guard(TR);
        const int n = corp(Q, Q2, Q3, TR);
        TR.Commit();
        return n;
    }

    testsupport::TempDatabase tmp;
    db::Transaction TR{tmp.Db()};
    db::Query Q{tmp.Db(), TR}, Q2{tmp.Db(), TR}, Q3{tmp.Db(), TR};
};
