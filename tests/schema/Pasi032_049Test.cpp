/*
 * Tests steps 32 to 49 on a small hand-made database instead of the shipped one. The fixture
 * creates the tables and procedures these steps start from, and upgrade() runs the real registered
 * steps up to a chosen one. The tests then read the system tables for the resulting structure,
 * insert and delete rows to try keys, trigger and cascades, repeat steps already done, and stop
 * before step 46 to run the altered configuration procedure while its old source table still
 * exists.
 */
#include "MigrariBaza.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/steps/p032_049/SectiuniFormular.h"

using namespace schema;

namespace {

// A database at version 32 holding only what steps 32 to 49 build on.
class Pasi32 : public BazaMica
{
protected:
    void SetUp() override
    {
        BazaMica::SetUp();
        // The stored db_ver of 32 is where the upgrade starts. The column lists matter as well:
        // later checks count the columns that the steps add to these tables, for example the two
        // of persoane.
        Exec({
            "create table configurare (db_ver integer, nr_ore_lunar numeric(15,2))",
            "insert into configurare values (32, 168)",
            "create table judete (id_judet integer not null primary key, denumire varchar(64))",
            "create table persoane (id_persoana integer not null primary key, nume varchar(64))",
            "create table localitati (id_localitate integer not null primary key, denumire varchar(64))",
            "create table copiii_solicitantului (id_copil integer not null primary key, id_persoana integer)",
            "create table ajutor_incalzire_fise (id_fisa_ajutor_incalzire integer not null primary key)",
            "create table l416_vmg_fise (id_fisa_l416_vmg integer not null primary key)",
            "create table lista_fise_calcul_dosar (id_fisa_calcul integer not null primary key)",
            "create table formule_salar_minim (id_formula_salar_minim integer not null primary key, data_start date not null, "
            "data_stop date not null, valoare numeric(15,2) not null, legea varchar(512) not null)",
            "create table formule_isr (id_formula_isr integer not null primary key, data_start date not null, "
            "data_stop date not null, valoare numeric(15,2) not null)",
            "create table formule_nr_ore_munca (id_formula_nr_ore_munca integer not null primary key, "
            "data_start date not null, data_stop date not null, valoare numeric(15,2) not null)",
            "create table cfg_sal_min (pers1 numeric(15,2), pers2 numeric(15,2), pers3 numeric(15,2), pers4 numeric(15,2), "
            "pers5 numeric(15,2), pers_extra numeric(15,2), data_start date, data_stop date, id_linie integer)",
        });
        // These five tables share one shape, a case file key and a person, which is enough for the
        // steps to attach their foreign keys.
        for (const char *t : {"L416_VMG_MARTOR", "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_MARTOR",
                              "ALOCATIE_COMPL_MARTOR", "AJUTOR_INCALZIRE_MARTOR"})
            Exec(QStringLiteral("create table %1 (id_dosar integer not null primary key, id_persoana integer)").arg(t));
        // Builds 12 columns for each p: two starts, two stops and eight values. The ending is
        // "copii" only for interval 1 with k above 1, so p1_interval_1_1_copil stands beside
        // p1_interval_1_2_copii, while interval 2 has "copil" throughout.
        QStringList asf;
        for (int p = 1; p <= 2; ++p) {
            for (int i = 1; i <= 2; ++i)
                asf << QStringLiteral("p%1_start_interval_%2 numeric(15,2)").arg(p).arg(i)
                    << QStringLiteral("p%1_stop_interval_%2 numeric(15,2)").arg(p).arg(i);
            for (int i = 1; i <= 2; ++i)
                for (int k = 1; k <= 4; ++k)
                    asf << QStringLiteral("p%1_interval_%2_%3_%4 numeric(15,4)").arg(p).arg(i).arg(k)
                               .arg(i == 1 && k > 1 ? "copii" : "copil");
        }
        Exec("create table formule_isr_valori_asf (id_linie integer not null, data_start date, data_stop date, "
             + asf.join(", ") + ")");
        // the configuration readers in the dependency chain that step 46 takes apart
        Exec("create procedure get_cfg_salar_minim (data_start date) returns (din_data date, pana_in_data date) as "
             "begin for select data_start, data_stop from formule_salar_minim where data_stop >= :data_start "
             "into :din_data, :pana_in_data do suspend; end");
        // Creation goes from the bottom up, because a procedure can only select from one that
        // exists: the two readers first, then get_cfg_all, then set_cfg_all_final. Firebird
        // refuses to drop an object that others depend on, so taking the chain apart has to go the
        // opposite way, with formule_nr_ore_munca after its reader.
        Exec("create procedure get_cfg_nr_ore_munca (data_start date) returns (din_data date, pana_in_data date) as "
             "begin for select data_start, data_stop from formule_nr_ore_munca where data_stop >= :data_start "
             "into :din_data, :pana_in_data do suspend; end");
        Exec("create procedure get_cfg_all (data_start date) returns (din_data date, pana_in_data date) as "
             "begin for select din_data, pana_in_data from get_cfg_salar_minim(:data_start) union "
             "select din_data, pana_in_data from get_cfg_nr_ore_munca(:data_start) into :din_data, :pana_in_data "
             "do suspend; end");
        Exec("create procedure set_cfg_all_final (din_data date) returns (data_start date) as "
             "begin for select din_data from get_cfg_all(:din_data) into :data_start do suspend; end");
    }

    // Runs the real steps from the stored version up to and including `ultimul`.
    void upgrade(int ultimul = 49)
    {
        RegistruPasi r;
        for (const auto &[n, pas] : PasiiStructurii().Toti())
            if (n >= 32 && n <= ultimul) {
                // The step is copied before it is changed, so the shared registry keeps its own
                // Urmatorul value for the next upgrade. Only the last selected step gets 0, as the
                // step after it is not in this list.
                DefinitiePas p = pas;
                if (n == ultimul)
                    p.Urmatorul = 0;
                r.Adauga(p);
            }
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        // The target is one past the last step, so upgrade(46) asks for version 47 and the default
        // asks for 50.
        ActualizeazaMetaData(tr, q, r, ultimul + 1);
    }

    // Text that is not a number converts to 0, so an expected 0 is best paired with a query that
    // must return a number, such as count(*).
    int numar(const QString &sql) { return Valoare(sql).toInt(); }

    bool exista(const QString &tabel, const QString &nume)
    {
        // The table name must be one of these keys in upper case, since an unknown one gives an
        // empty column name and an invalid query. The object name must be in upper case too, as
        // Firebird stores unquoted identifiers.
        static const QMap<QString, QString> unde = {
            {"RDB$RELATIONS", "rdb$relation_name"}, {"RDB$PROCEDURES", "rdb$procedure_name"},
            {"RDB$GENERATORS", "rdb$generator_name"}, {"RDB$TRIGGERS", "rdb$trigger_name"},
            {"RDB$RELATION_CONSTRAINTS", "rdb$constraint_name"}, {"RDB$INDICES", "rdb$index_name"}};
        return numar(QStringLiteral("select count(*) from %1 where %2 = '%3'").arg(tabel, unde.value(tabel), nume)) > 0;
    }

    // Column facts: "NAME TYPE LENGTH NULLABLE" in position order.
    QStringList coloane(const QString &tabela)
    {
        // The type is the engine's numeric code, and the length is 0 for columns without a
        // character length. A required 10-character series column reads "H3_1_SERIA 37 10
        // notnull". Position order lets the tests check the first and last columns and build
        // inserts without a column list.
        return Coloana(QStringLiteral(
                           "select trim(trim(rf.rdb$field_name) || ' ' || f.rdb$field_type || ' ' || coalesce(f.rdb$character_length, 0) "
                           "|| ' ' || iif(coalesce(rf.rdb$null_flag, 0) = 0, 'null', 'notnull')) from rdb$relation_fields rf "
                           "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
                           "order by rf.rdb$field_position")
                           .arg(tabela));
    }
};

} // namespace

TEST_F(Pasi32, ChainFrom32ReachesFiftyWithItsObjects)
{
    upgrade();
    EXPECT_EQ(numar("select db_ver from configurare"), 50);

    for (const char *t : {"ROLL_META_TRIGGER", "PERSOANE_IN_INTRETINERE", "ADEVERINTE_FORTELE_DE_MUNCA", "ADEVERINTE_FINANTE",
                          "COMPONENTA_PERSOANE", "PERSOANE_G", "PERSOANE_F", "PERSOANE_H1", "PERSOANE_H17"})
        EXPECT_TRUE(exista("RDB$RELATIONS", t)) << t;
    // The names must match exactly, including the trailing underscore of
    // FK_ADEVERINTE_FORTELE_DE_MUNCA_.
    for (const char *c : {"FK_L416_VMG_MARTOR_1", "FK_L416_VMG_FISE_1", "PK_ROLL_META_TRIGGER", "FK_PERSOANE_IN_INTRETINERE_2",
                          "FK_COPIII_SOLICITANTULUI_1", "FK_ADEVERINTE_FORTELE_DE_MUNCA_", "FK_COMPONENTA_PERSOANE_3",
                          "FK_LISTA_FISE_CALCUL_DOSAR_7", "FK_PERSOANE_G_1", "FK_PERSOANE_H17_1", "FK_PERSOANE_F_1"})
        EXPECT_TRUE(exista("RDB$RELATION_CONSTRAINTS", c)) << c;
    EXPECT_TRUE(exista("RDB$INDICES", "FK_L416_VMG_MARTOR_1"));
    EXPECT_TRUE(exista("RDB$TRIGGERS", "COMPONENTA_PERSOANE_BI0"));

    // step 46 took the old working-hours table apart and kept nothing of it
    for (const char *p : {"SET_CFG_ALL_FINAL", "GET_CFG_ALL", "GET_CFG_SALAR_MINIM", "GET_CFG_NR_ORE_MUNCA"})
        EXPECT_FALSE(exista("RDB$PROCEDURES", p)) << p;
    EXPECT_FALSE(exista("RDB$RELATIONS", "FORMULE_NR_ORE_MUNCA"));
    EXPECT_EQ(numar("select count(*) from rdb$relation_fields where rdb$relation_name = 'CONFIGURARE' "
                    "and rdb$field_name = 'NR_ORE_LUNAR'"), 0);

    // the generators of steps 41 and 44 hand out 2 first
    for (const char *g : {"G_ID_ADEVERINTA_FM", "G_ID_ADEVERINTA_FINANTE", "G_ID_COMPONENTA_PERSOANE"})
        EXPECT_EQ(numar(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(g)), 2) << g;

    // the columns added to existing tables are nullable and read NULL
    const QStringList persoane = coloane("PERSOANE");
    // The first 2 are the fixture's id_persoana and nume; the remaining 98 come from the steps,
    // giving 100.
    EXPECT_EQ(persoane.size(), 2 + 9 + 75 + 4 + 4 + 3 + 3);
    EXPECT_TRUE(persoane.filter(" notnull").size() == 1);   // only the key
    // mid(1) leaves out the table's own key, so just the five added links are compared, in order.
    EXPECT_EQ(coloane("LISTA_FISE_CALCUL_DOSAR").mid(1), (QStringList{
        "ID_DOSAR_VMG 8 0 null", "ID_DOSAR_AJUTOR_URGENTA 8 0 null", "ID_DOSAR_AJUTOR_INMORMANTARE 8 0 null",
        "ID_DOSAR_ASF 8 0 null", "ID_DOSAR_AJUTOR_INCALZIRE 8 0 null"}));
}

TEST_F(Pasi32, SectionTablesHaveTheirItemsAndSeriesWidths)
{
    upgrade();
    EXPECT_EQ(coloane("PERSOANE_G").size(), 105);
    EXPECT_EQ(coloane("PERSOANE_G").mid(0, 4), (QStringList{"ID_PERSOANA 8 0 notnull", "G1 8 0 notnull", "G21 8 0 notnull",
                                                            "G22 8 0 notnull"}));
    EXPECT_EQ(coloane("PERSOANE_G").last(), "G2_75 16 0 notnull");
    const QStringList f = coloane("PERSOANE_F");
    EXPECT_EQ(f.size(), 39);
    // The leading space matters: " null" matches nullable columns but not "notnull", so 0 means
    // that every column is required.
    EXPECT_EQ(f.filter(" null").size(), 0);
    EXPECT_EQ(f[4], "F_SL_CASA_CU_CURTE_SUPRAFATA 16 0 notnull");
    EXPECT_EQ(f.last(), "F_INCALIZRE_COD_TITULAR 37 256 notnull");

    int cate = 0;
    // The call returns the section array and sets cate to its length. The expected layout is thus
    // taken from the steps' own description, while the fixed totals below catch a change in that
    // description.
    const p032_049::SectiuneVenit *s = p032_049::SectiuniVenit(cate);
    int itemi = 0;
    QStringList serii;
    for (int i = 0; i < cate; ++i) {
        const QStringList c = coloane(QStringLiteral("PERSOANE_H%1").arg(s[i].Numar));
        itemi += s[i].Itemi;
        // Each item takes five columns beside the single person key. Section 3 has one item and so
        // 6 columns: the key, H3_1 and its series, number, date and value.
        ASSERT_EQ(c.size(), 1 + 5 * s[i].Itemi) << s[i].Numar;
        EXPECT_EQ(c.filter(" null").size(), 0) << s[i].Numar;
        // The space after _SERIA ties the match to the end of the column name.
        serii << c.filter("_SERIA ");
    }
    EXPECT_EQ(itemi, 80);
    EXPECT_EQ(serii.size(), 80);
    EXPECT_EQ(coloane("PERSOANE_H3"), (QStringList{"ID_PERSOANA 8 0 notnull", "H3_1 8 0 notnull", "H3_1_SERIA 37 10 notnull",
                                                   "H3_1_NR 37 24 notnull", "H3_1_DATA 12 0 notnull", "H3_1_VALOARE 16 0 notnull"}));
    QStringList late;
    for (const QString &c : serii)
        if (!c.contains(" 37 10 "))
            late << c;
    // Of the 80 series columns, 77 are 10 characters wide and these three are not. They follow the
    // order of the section array, so H2 comes before H10, unlike in a text sort.
    EXPECT_EQ(late, (QStringList{"H2_1_SERIA 37 11 notnull", "H10_1_SERIA 37 11 notnull", "H10_2_SERIA 37 24 notnull"}));
}

// Parents are inserted before the rows that refer to them, and the deletions then show which links
// refuse, which empty and which cascade. The order of the deletions counts, since removing the
// person also removes the rows that the earlier checks rely on.
TEST_F(Pasi32, KeysTriggerAndCascades)
{
    upgrade();
    Exec({"insert into judete values (1, 'Alba')", "insert into persoane (id_persoana, nume) values (1, 'A')",
          "insert into localitati values (5, 'Deal')",
          "insert into copiii_solicitantului (id_copil, id_persoana, id_localitate_scoala) values (9, 1, 5)",
          "insert into persoane_in_intretinere (id_persoana_in_intretinere, id_persoana, nume, id_judet) values (3, 1, 'B', 1)",
          "insert into adeverinte_finante (id_adeverinta_finante, id_persoana) values (1, 1)",
          "insert into adeverinte_fortele_de_munca values (1, 1, 's', 'n', '2020-01-01', 'AJOFM')",
          "insert into componenta_persoane (id_persoana, id_copil, tip_persoana) values (1, 9, 'COPIL')",
          "insert into componenta_persoane (id_componenta_persoane, id_persoana, tip_persoana) values (50, 1, 'TITULAR')"});
    // The first row was inserted without an id and got 2, the first number its generator hands
    // out; the second kept the 50 it was given.
    EXPECT_EQ(Coloana("select id_componenta_persoane from componenta_persoane order by 1"), (QStringList{"2", "50"}));

    // a county in use cannot go; a locality can, and the child's school locality empties
    EXPECT_THROW(Exec("delete from judete where id_judet = 1"), db::Error);
    Exec("delete from localitati");
    EXPECT_EQ(Valoare("select id_localitate_scoala from copiii_solicitantului"), "<null>");

    // one row of a person in every section table is accepted twice and cascades away with him
    QStringList sectiuni = {"G", "F"};
    // With G and F this makes 19 section tables.
    for (int n = 1; n <= 17; ++n)
        sectiuni << QStringLiteral("H%1").arg(n);
    for (const QString &x : sectiuni) {
        const QStringList c = coloane("PERSOANE_" + x);
        QStringList valori;
        for (const QString &col : c) {
            const QString tip = col.section(' ', 1, 1);
            // Picks a literal that the column's type code accepts: the person's key is 1, code 12
            // gets a date, 37 and 14 get a short text, and the rest get 0. No value is NULL,
            // because the section tables refuse it.
            valori << (col.startsWith("ID_PERSOANA ") ? "1" : tip == "12" ? "'2020-01-01'" : tip == "37" || tip == "14" ? "'x'" : "0");
        }
        for (int i = 0; i < 2; ++i)
            Exec(QStringLiteral("insert into persoane_%1 values (%2)").arg(x, valori.join(", ")));
        // a row that leaves out a column is refused
        EXPECT_THROW(Exec(QStringLiteral("insert into persoane_%1 (id_persoana) values (1)").arg(x)), db::Error) << x.toStdString();
    }
    // This single delete must clear two rows from each of the 19 section tables, besides the
    // person's rows in the four tables checked after them.
    Exec("delete from persoane");
    for (const QString &x : sectiuni)
        EXPECT_EQ(numar("select count(*) from persoane_" + x), 0) << x.toStdString();
    for (const char *t : {"persoane_in_intretinere", "adeverinte_finante", "adeverinte_fortele_de_munca", "componenta_persoane"})
        EXPECT_EQ(numar(QStringLiteral("select count(*) from %1").arg(t)), 0) << t;

    // a case file deleted from a per-benefit table takes the sheets naming it
    Exec({"insert into l416_vmg_martor (id_dosar) values (7)", "insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar_vmg) values (1, 7)",
          "insert into lista_fise_calcul_dosar (id_fisa_calcul) values (2)", "delete from l416_vmg_martor"});
    // Sheet 1 named case file 7 and went with it; sheet 2 has NULL in id_dosar_vmg, refers to
    // nothing and stays.
    EXPECT_EQ(Coloana("select id_fisa_calcul from lista_fise_calcul_dosar"), QStringList{"2"});
}

TEST_F(Pasi32, AStepCutOffHalfWayRunsAgain)
{
    // every object of steps 32 to 46 already there, step 46's procedures already gone:
    // the next start skips what exists and finds nothing to alter or drop
    upgrade(46);
    // Only the stored number goes back, not the objects. The next upgrade therefore repeats steps
    // 32 to 46 over their own results and then runs 47 to 49 for the first time.
    Exec("update configurare set db_ver = 32");
    upgrade();
    EXPECT_EQ(numar("select db_ver from configurare"), 50);
}

TEST_F(Pasi32, AlteredConfigurationProcedureReadsHoursBesideTheWage)
{
    // Stopping at 45 keeps set_cfg_all_final and formule_nr_ore_munca, which step 46 removes. By
    // then formule_salar_minim has a sixth column, filled below with the hours 160 and 168.
    upgrade(45);
    Exec({"insert into formule_salar_minim values (1, '2020-01-01', '2020-01-10', 1000, 'L1', 160)",
          "insert into formule_salar_minim values (2, '2020-01-11', '2020-01-20', 1000, 'L1', 168)",
          "insert into formule_isr values (1, '2020-01-01', '2020-01-20', 500)",
          "insert into formule_nr_ore_munca values (1, '2020-01-01', '2020-01-25', 1)"});
    Exec(p032_049::AlterSetCfgAllFinal());
    // The periods are split wherever a source starts or stops. The tax row of 1 to 20 January is
    // cut at the wage change on the 11th, and each part takes its hours from the wage row, 160 and
    // then 168, not the 1 in the old hours table. From the 21st to the 25th only the old table has
    // a row, so the amounts are 0.00 and the law is empty.
    EXPECT_EQ(Coloana("select data_start || ' ' || data_stop || ' ' || salar || ' ' || isr || ' ' || nr_ore || ' ' || "
                      "legea_pt_salar_minim from set_cfg_all_final('2020-01-01')"),
              (QStringList{"2020-01-01 2020-01-10 1000.00 500.00 160.00 L1", "2020-01-11 2020-01-20 1000.00 500.00 168.00 L1",
                           "2020-01-21 2020-01-25 0.00 0.00 0.00 "}));
}
