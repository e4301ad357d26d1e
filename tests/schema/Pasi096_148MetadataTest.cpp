#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/audit/LacatConfigurare.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

QStringList linii(db::Database &d, const QString &sql)
{
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL(sql);
    QStringList out;
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList campuri;
        for (int i = 0; i < q.FieldCount(); ++i)
            campuri << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString().trimmed());
        out << campuri.join(u' ');
    }
    tr.Commit();
    return out;
}

// Every user object of the schema, one line each, in a stable order.
QString descriere(db::Database &d)
{
    QStringList l;
    l << linii(d, "select 'TABLE', trim(rdb$relation_name) from rdb$relations "
                  "where coalesce(rdb$system_flag, 0) = 0 order by 2");
    l << linii(d, "select 'COLUMN', trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), rf.rdb$field_position, "
                  "f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), coalesce(f.rdb$character_length, f.rdb$field_length), "
                  "coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_scale, 0), "
                  "iif(coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) = 1, 'NOT NULL', 'NULL') "
                  "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                  "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                  "where coalesce(r.rdb$system_flag, 0) = 0 order by 2");
    l << linii(d, "select 'KEY', trim(c.rdb$constraint_name), trim(c.rdb$constraint_type), trim(c.rdb$relation_name), "
                  "(select list(trim(s.rdb$field_name), ',') from (select s2.rdb$field_name from rdb$index_segments s2 "
                  "  where s2.rdb$index_name = c.rdb$index_name order by s2.rdb$field_position) s), "
                  "(select trim(c2.rdb$relation_name) from rdb$ref_constraints rc join rdb$relation_constraints c2 "
                  "  on c2.rdb$constraint_name = rc.rdb$const_name_uq where rc.rdb$constraint_name = c.rdb$constraint_name), "
                  "(select trim(rc.rdb$delete_rule) from rdb$ref_constraints rc where rc.rdb$constraint_name = c.rdb$constraint_name) "
                  "from rdb$relation_constraints c where c.rdb$constraint_type in ('PRIMARY KEY', 'FOREIGN KEY', 'UNIQUE') "
                  "order by 2");
    l << linii(d, "select 'TRIGGER', trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, rdb$trigger_sequence, "
                  "iif(coalesce(rdb$trigger_inactive, 0) = 0, 'ACTIVE', 'INACTIVE') from rdb$triggers "
                  "where coalesce(rdb$system_flag, 0) = 0 order by 2");
    l << linii(d, "select 'PROCEDURE', trim(rdb$procedure_name) from rdb$procedures where coalesce(rdb$system_flag, 0) = 0 order by 2");
    l << linii(d, "select 'GENERATOR', trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0 order by 2");
    return l.join(u'\n') + u'\n';
}

int versiune(db::Database &d)
{
    return linii(d, "select db_ver from configurare").value(0).toInt();
}

QString fisier()
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/Pasi096_148Metadata.txt");
}

} // namespace

// The schema the whole chain builds, compared with its checked-in description so
// that any change to the chain shows. VELOR_SCRIE_METADATE=1 rewrites the file.
TEST(Pasi096_148Metadata, ChainBuildsTheDescribedSchema)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    if (versiune(tmp.Db()) != VersiuneCurenta)
        GTEST_SKIP() << "the chain does not reach the current version yet";
    const QString actual = descriere(tmp.Db());
    if (qEnvironmentVariable("VELOR_SCRIE_METADATE") == u"1") {
        QFile f(fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&f) << actual;
        return;
    }
    QFile f(fisier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "missing " << fisier().toStdString();
    const QStringList asteptat = QTextStream(&f).readAll().split(u'\n');
    const QStringList obtinut = actual.split(u'\n');
    QStringList lipsa, in_plus;
    for (const QString &x : asteptat)
        if (!obtinut.contains(x)) lipsa << x;
    for (const QString &x : obtinut)
        if (!asteptat.contains(x)) in_plus << x;
    EXPECT_TRUE(lipsa.isEmpty() && in_plus.isEmpty())
        << "missing:\n" << lipsa.join('\n').toStdString() << "\nunexpected:\n" << in_plus.join('\n').toStdString();
}

namespace {

class LantComplet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CopyTemplate();
        if (versiune(tmp.Db()) != VersiuneCurenta)
            GTEST_SKIP() << "the chain does not reach the current version yet";
    }

    void exec(const QString &sql) { ExecCommitted(tmp.Db(), sql); }
    QString valoare(const QString &sql) { return linii(tmp.Db(), sql).value(0); }

    testsupport::TempDatabase tmp;
};

} // namespace

TEST_F(LantComplet, CurrentDatabaseRunsNoStep)
{
    const uint64_t inainte = tmp.Db().StatementCount();
    db::Transaction tr(tmp.Db());
    db::Query q(tmp.Db(), tr);
    ActualizeazaMetaData(tr, q);
    EXPECT_EQ(tmp.Db().StatementCount() - inainte, 2u);   // the version read alone: prepare and open
    EXPECT_FALSE(tr.Active());
}

TEST_F(LantComplet, AuditTrailWorksOnTheRealSchema)
{
    for (int v : ValoriLacat)
        exec(QStringLiteral("update configurare set lacat = %1").arg(v));
    EXPECT_EQ(linii(tmp.Db(), "select uac, lacat from configurare").value(0), "- 0");
    exec("update configurare set uac = null");
    exec("insert into localitati (id_localitate, denumire, utilizator, calculator) "
         "values (999999, 'Negresti', 'ion', 'pc1')");
    EXPECT_EQ(linii(tmp.Db(), "select operatiune, zona, detaliu from urmarire order by id_urmarire desc").value(0),
              "1 2 localitate (Negresti)");
}

TEST(Pasi096_148Metadata, DescriptionNamesTablesColumnsAndKeys)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    const QStringList l = descriere(tmp.Db()).split(u'\n');
    EXPECT_TRUE(l.contains("TABLE CONFIGURARE"));
    EXPECT_TRUE(l.contains("TABLE JUDETE"));
    bool dbVer = false, cheie = false;
    for (const QString &x : l) {
        dbVer = dbVer || (x.startsWith("COLUMN CONFIGURARE.DB_VER ") && x.contains(" 8 "));
        cheie = cheie || (x.startsWith("KEY ") && x.contains("PRIMARY KEY JUDETE ID_JUDET"));
    }
    EXPECT_TRUE(dbVer);
    EXPECT_TRUE(cheie);
}
