/*
 * Checks the schema that the whole upgrade chain produces and how its triggers behave with real
 * rows. descriere() turns the Firebird system tables into sorted text lines, which one test
 * compares with a checked-in file. LantComplet works on a copy of the template database and skips
 * unless that copy is at the current version; its helpers add a person, case files and calculation
 * sheets, and the tests read the decisions and audit rows that result. The last test builds its
 * own database, halts the chain at version 124, adds rows in the older layout and then finishes
 * the chain.
 */
#include "platform/db/Error.h"
#include "schema/BazaInitiala.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/audit/LacatConfigurare.h"
#include "tests/support/TempDatabase.h"
#include "BazaLaVersiune.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

// Gives one string per row with the columns separated by blanks, so four columns read as "11 B 1
// 30.12.1899" in the checks below.
QStringList linii(db::Database &d, const QString &sql)
{
    return testsupport::Randuri(d, sql);
}

// Every user object of the schema, one line each, in a stable order.
QString descriere(db::Database &d)
{
    QStringList l;
    l << linii(d, "select 'TABLE', trim(rdb$relation_name) from rdb$relations "
                  "where coalesce(rdb$system_flag, 0) = 0 order by 2");
    // Position, type, length, precision, scale and nullability are all part of the line, so a
    // change in one of them shows. The null flag is taken from the column first and then from its
    // domain, since NOT NULL can be set on either.
    l << linii(d, "select 'COLUMN', trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), rf.rdb$field_position, "
                  "f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), coalesce(f.rdb$character_length, f.rdb$field_length), "
                  "coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_scale, 0), "
                  "iif(coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) = 1, 'NOT NULL', 'NULL') "
                  "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                  "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                  "where coalesce(r.rdb$system_flag, 0) = 0 order by 2");
    // A key's columns are listed in index order. The table referred to and the delete rule come
    // from rdb$ref_constraints, which has rows for foreign keys only, so for other keys these two
    // are null.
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
    // If configurare has no row, value(0) falls back to a default QString and toInt() gives 0,
    // which is not a current version.
    return linii(d, "select db_ver from configurare").value(0).toInt();
}

QString fisier()
{
    // The directory macro must be a string literal, because it is joined to the file name at
    // compile time.
    return QStringLiteral(VELOR_SCHEMA_TEST_DIR "/Pasi096_148Metadata.txt");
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
    // Only the exact value 1 rewrites the file. This branch returns without comparing, so a
    // passing run in this mode says nothing about whether the schema is as intended.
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
    // Lines are compared by presence, so their order does not count. A column whose type changed
    // shows up twice in the message: its old line under missing and its new line under unexpected.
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
        // A skip in SetUp also keeps the test body from running, so the tests of this fixture do
        // not meet an older schema.
        if (versiune(tmp.Db()) != VersiuneCurenta)
            GTEST_SKIP() << "the chain does not reach the current version yet";
    }

    void exec(const QString &sql) { ExecCommitted(tmp.Db(), sql); }
    QString valoare(const QString &sql) { return linii(tmp.Db(), sql).value(0); }

    // The values are SQL text, so strings carry their own quotes, as in "'POP'".
    void insereaza(const QString &tabela, const QMap<QString, QString> &valori) { testschema::InsereazaNeutru(tmp.Db(), tabela, valori); }


    // A holder with one case file (stage `stadiu`) and one application.
    void dosar(int id, const char *stadiu = "A")
    {
        // The person is added only when missing, because a test may create several case files for
        // the same holder. The case file's id also serves as the id of its application, which
        // fisa() relies on.
        if (valoare("select count(*) from persoane where id_persoana = 1") == u"0")
            insereaza("PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
        insereaza("DOSARE", {{"ID_DOSAR", QString::number(id)}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", QString::number(id)},
                             {"TIP_DOSAR", "3"}, {"STADIU", QStringLiteral("'%1'").arg(QLatin1String(stadiu))}});
        insereaza("CERERI_DOSAR", {{"ID_CERERE", QString::number(id)}, {"ID_DOSAR", QString::number(id)},
                                   {"NR_CERERE", "'C1'"}, {"DATA_CERERE", "'05.05.2020'"}});
    }

    // Call dosar() with the same number first: the sheet uses it both as its case file and as its
    // application.
    void fisa(int id, int dosar)
    {
        insereaza("LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", QString::number(id)}, {"ID_DOSAR", QString::number(dosar)},
                                              {"ID_CERERE", QString::number(dosar)}});
    }

    testsupport::TempDatabase tmp;
};

} // namespace

TEST_F(LantComplet, CurrentDatabaseRunsNoStep)
{
    // Taken after SetUp, so the version check made there is not counted.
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
    insereaza("PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    exec("update persoane set nume = 'POPA', utilizator = 'ion', calculator = 'pc1'");
    // Sorting by id_urmarire downwards puts the newest audit row first, so what is read is the
    // update's row, with the old and the new name, and not one from the insert before it.
    EXPECT_EQ(linii(tmp.Db(), "select operatiune, zona, detaliu from urmarire order by id_urmarire desc").value(0),
              "2 100 numele (din POP in POPA)");
}

TEST(Pasi096_148Metadata, DescriptionNamesTablesColumnsAndKeys)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    // Checks descriere() itself against a few known lines. There is no version check, so a broken
    // description is noticed even where the comparison above is skipped.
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

TEST_F(LantComplet, SheetsKeepOnePendingDecisionPerCaseFile)
{
    dosar(1, "B");
    fisa(10, 1);
    EXPECT_EQ(linii(tmp.Db(), "select stare, nr_inregistrare_int, data_start_acordare, tip_dosar, nr_cerere from dispozitia_primarului"),
              (QStringList{"ASTEPTARE 0 12.12.1899 3 C1"}));
    // A second sheet for the same case file still leaves one decision. It now names sheet 11, its
    // state is B, the stage the case file was given, and its number has gone from 0 to 1.
    fisa(11, 1);
    EXPECT_EQ(linii(tmp.Db(), "select id_fisa_calcul, stare, nr_inregistrare_int, data_start_acordare from dispozitia_primarului"),
              (QStringList{"11 B 1 30.12.1899"}));
    // the sheet keeps its identity for the decision's audit row
    EXPECT_EQ(linii(tmp.Db(), "select utilizator, calculator from lista_fise_calcul_dosar where id_fisa_calcul = 11"),
              (QStringList{"ion pc1"}));
    EXPECT_EQ(valoare("select count(*) from urmarire where zona = 3000 and operatiune = 1 and detaliu starting with 'dispozitia primarului'"), "1");
}

// FK_DISPOZITIA_PRIMARULUI_1 says SET NULL on a NOT NULL column. On this schema a
// case-file delete takes its sheets first, and their decisions with them; a
// decision still naming the case file cannot take NULL, so that delete is
// refused whole and nothing is lost.
TEST_F(LantComplet, CaseFileDeleteNeverLeavesADecisionHalfLinked)
{
    dosar(1);
    dosar(2);
    fisa(10, 1);
    fisa(20, 2);
    // The tmp_for_delete row and the delete share one transaction, so a refused delete takes that
    // row back with it. The exception is passed on for EXPECT_THROW to see.
    auto sterge = [&](int id) {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL("insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values ('ion', 'pc1', 'DOSARE')");
        q.ExecSQL();
        q.SetSQL(QStringLiteral("delete from dosare where id_dosar = %1").arg(id));
        try {
            q.ExecSQL();
        } catch (...) {
            tr.Rollback();
            throw;
        }
        tr.Commit();
    };
    // Sheet 10 belongs to case file 1, but its decision is now pointed at case file 2. Deleting 2
    // must fail on that decision, and the rollback keeps both decisions and both case files.
    exec("update dispozitia_primarului set id_dosar = 2, utilizator = 'ion', calculator = 'pc1' where id_fisa_calcul = 10");
    EXPECT_THROW(sterge(2), db::Error);
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului"), "2");
    EXPECT_EQ(valoare("select count(*) from dosare"), "2");
    exec("update dispozitia_primarului set id_dosar = 1, utilizator = 'ion', calculator = 'pc1' where id_fisa_calcul = 10");
    // With the decision back on case file 1 the delete goes through, taking sheet 10 and its
    // decision along; sheet 20 and its decision remain.
    sterge(1);
    EXPECT_EQ(valoare("select count(*) from lista_fise_calcul_dosar"), "1");
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului"), "1");
}

// A decision made before the one case-file table keeps its case file: the chain
// takes it from the decision's sheet before the per-benefit columns go.
TEST(Pasi096_148Lant, OldDecisionKeepsItsCaseFileThroughTheChain)
{
    testsupport::TempDatabase tmp;
    CreeazaBazaInitiala(tmp.Path());
    auto d = tmp.Attach();
    // Works on a copy of the registry. Step 123 is added again with no follower, so the chain ends
    // there and the database stays at 124, although the target passed is the current version.
    RegistruPasi pana123 = PasiiStructurii();
    DefinitiePas p = *pana123.Gaseste(123);
    p.Urmatorul = 0;
    pana123.Adauga(p);
    {
        db::Transaction tr(*d);
        db::Query q(*d, tr);
        ActualizeazaMetaData(tr, q, pana123, VersiuneCurenta);
    }
    ASSERT_EQ(versiune(*d), 124);
    testschema::InsereazaNeutru(*d, "PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    // No decision is inserted by hand, so the one counted below comes from the sheet's insert.
    testschema::InsereazaNeutru(*d, "L416_VMG_MARTOR", {{"ID_DOSAR", "7"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "70"}});
    testschema::InsereazaNeutru(*d, "CERERI_DOSAR", {{"ID_CERERE", "3"}, {"ID_DOSAR", "7"}, {"ID_PERSOANA", "1"}, {"TIP_DOSAR", "1"}});
    testschema::InsereazaNeutru(*d, "LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", "5"}, {"ID_DOSAR", "7"}, {"ID_CERERE", "3"}, {"ID_PERSOANA", "1"}});
    ASSERT_EQ(linii(*d, "select count(*) from dispozitia_primarului").value(0), "1");
    {
        // This call takes the full registry and continues from the stored version 124. The
        // decision must end up with case file 7 and type 1, the values given to the application
        // above.
        db::Transaction tr(*d);
        db::Query q(*d, tr);
        ActualizeazaMetaData(tr, q);
    }
    EXPECT_EQ(versiune(*d), VersiuneCurenta);
    EXPECT_EQ(linii(*d, "select id_dosar, tip_dosar from dispozitia_primarului"), (QStringList{"7 1"}));
    d->Close();
}
