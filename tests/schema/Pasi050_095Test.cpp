/*
 * Checks schema upgrade steps 50 to 95 by running the registered steps against small Firebird
 * databases built by hand. A fixture creates an empty database and the old tables the steps touch;
 * run() then stamps a start version, hands a slice of the registry to the updater and checks the
 * version reached. The tests go on to read the system tables for structure, and change rows to see
 * the new triggers, generators and cascades at work. The helpers commit on their own, so a run()
 * starts from whatever earlier statements left, and statement order inside a test matters.
 */
#include "platform/db/Error.h"
#include "schema/UActualizareMetaData.h"
#include "schema/steps/p050_095/Pasi.h"
#include "schema/tracking/Urmarire.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace schema;
using namespace schema::urmarire;
using testsupport::ExecCommitted;

namespace {

// Steps run on a small database that holds only what they touch.
class Pasi : public ::testing::Test
{
protected:
    void SetUp() override { tmp.CreateEmpty(); }

    void exec(const QString &sql) { ExecCommitted(tmp.Db(), sql); }

    qint64 scalar(const QString &sql) { return testsupport::Scalar(tmp.Db(), sql); }
    // Reads the first column of the first row in a short transaction of its own. When there is no
    // row it gives a null QString, which compares equal to an empty one, so an expected empty text
    // does not tell the two cases apart.
    QString text(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        q.Open();
        const QString v = q.Eof() ? QString() : q.Fields(0).AsString();
        tr.Commit();
        return v;
    }

    // Runs the real steps from `from` on, up to the one that writes `final`.
    void run(int from, int final)
    {
        // The slice includes from and leaves out final: run(79, 81) picks steps 79 and 80. The
        // same final goes to the updater as the version to reach.
        RegistruPasi sub;
        for (const auto &[n, p] : PasiiStructurii().Toti())
            if (n >= from && n < final)
                sub.Adauga(p);
        // The start version is written here whatever the table held before, which lets a test run
        // the same step twice. The configurare table must already have its row, as an update
        // without one changes nothing.
        exec(QString("update configurare set db_ver = %1").arg(from));
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        try {
            ActualizeazaMetaData(tr, q, sub, final);
        } catch (const db::Error &e) {
            ADD_FAILURE() << "stopped at " << scalar("select db_ver from configurare");
            throw;
        }
        // The updater must leave no transaction open, and the version must match final exactly, so
        // a chain that stops early without an error fails here too.
        EXPECT_FALSE(tr.Active());
        EXPECT_EQ(scalar("select db_ver from configurare"), final);
    }

    // Builds what the tracking triggers work with. The counter columns come from
    // ColoaneHashInitiale(), so this table follows the schema code and not a list kept here. The
    // hash table is left without a row; a test that compares counters inserts it itself.
    void hashObjects()
    {
        QStringList cols;
        for (const QString &c : ColoaneHashInitiale())
            cols << c + " bigint";
        exec("create table hash (" + cols.join(", ") + ")");
        exec("create table hash_deleted (fc_hash bigint not null, den_tabela varchar(64) not null, pk integer not null)");
        exec("create generator g_hash");
    }
    // The name must be in the tracking registry, as the entry found is dereferenced directly.
    // Create the table and call hashObjects() first, so that the triggers find the objects they
    // name.
    void tracked(const QString &table)
    {
        for (const TriggerUrmarire &t : TriggeriiTabelei(*Gaseste(table), 96))   // the form these steps meet
            exec(TextTrigger(t, Creare::Create));
    }

    // Maps a user trigger's name to its table, type and position. Names in the system tables are
    // padded with blanks, so they are trimmed to compare equal to the registry's, and coalesce
    // counts a null system flag as a user object.
    std::map<QString, std::tuple<QString, int, int>> storedTriggers()
    {
        std::map<QString, std::tuple<QString, int, int>> out;
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, rdb$trigger_sequence "
                 "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0");
        for (q.Open(); !q.Eof(); q.Next())
            out[q.Fields(0).AsString()] = {q.Fields(1).AsString(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger()};
        tr.Commit();
        return out;
    }

    testsupport::TempDatabase tmp;
};

} // namespace

TEST(PasiInLant, EveryStepWritesItsVersionAndCallsItsFollower)
{
    // Here writes is the version the step stores and next is the step that follows. Step 70 goes
    // straight to 72 because there is no step 71, and step 79 has 0 in writes although 80 follows
    // it.
    struct Case { int step; Grupare g; int writes; int next; };
    const Case cases[] = {
        {50, Grupare::PeComanda, 51, 51}, {56, Grupare::PeComanda, 57, 57}, {58, Grupare::PeComanda, 59, 59},
        {59, Grupare::PasApoiVersiune, 60, 60}, {60, Grupare::PasApoiVersiune, 61, 61},
        {61, Grupare::PeComanda, 62, 62}, {62, Grupare::PasApoiVersiune, 63, 63},
        {63, Grupare::PasApoiVersiune, 64, 64}, {64, Grupare::PasIntreg, 65, 65}, {69, Grupare::PasIntreg, 70, 70},
        {70, Grupare::PasIntreg, 72, 72}, {78, Grupare::PasIntreg, 79, 79}, {79, Grupare::FaraTranzactie, 0, 80},
        {80, Grupare::PasIntreg, 81, 81}, {88, Grupare::PasIntreg, 89, 89}, {95, Grupare::PasIntreg, 96, 96},
    };
    for (const Case &c : cases) {
        const DefinitiePas *p = PasiiStructurii().Gaseste(c.step);
        ASSERT_NE(p, nullptr) << c.step;
        EXPECT_EQ(p->Grup, c.g) << c.step;
        EXPECT_EQ(p->ScrieVersiune, c.writes) << c.step;
        EXPECT_EQ(p->Urmatorul, c.next) << c.step;
    }
    for (int n = 50; n <= 95; ++n)
        EXPECT_EQ(PasiiStructurii().Gaseste(n) != nullptr, n != 71) << n;
    EXPECT_EQ(p050_095::ColoaneObligatoriiPas70().size(), 123);
}

TEST_F(Pasi, VersionsSeventyOneIsRefusedAndSeventyNineReachesEightyOne)
{
    exec("create table configurare (db_ver integer)");
    exec("insert into configurare values (71)");
    {
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        try {
            ActualizeazaMetaData(tr, q);
            FAIL();
        } catch (const db::Error &e) {
            EXPECT_EQ(e.Message(), "Versiunea bazei de date este inaintea versiunii curente");
        }
    }
    // Starting at 79 runs both steps. Starting at 80 runs step 80 alone, with the column dropped
    // first so that this step has to add it. The column must be there once either way.
    for (int start : {79, 80}) {
        if (start == 80)
            exec("alter table configurare drop fisa_calcul_vmg_automat");
        run(start, 81);
        // Firebird stores unquoted names in upper case, so the system tables are searched for
        // CONFIGURARE although the table was created in lower case.
        EXPECT_EQ(scalar("select count(*) from rdb$relation_fields where rdb$relation_name = 'CONFIGURARE' "
                         "and rdb$field_name = 'FISA_CALCUL_VMG_AUTOMAT'"), 1) << start;
    }
}

TEST_F(Pasi, Step78ContinuesTheDependantKeys)
{
    exec("create table configurare (db_ver integer)");
    exec("insert into configurare values (78)");
    exec("create table persoane_in_intretinere (id_persoana_in_intretinere integer)");
    run(78, 79);
    // With an empty table the first key is 1. gen_id with an increment of 1 advances the generator
    // and returns the new value, so even this check uses up a key.
    EXPECT_EQ(scalar("select gen_id(g_id_persoana_in_intretinere, 1) from rdb$database"), 1);

    // The generator is dropped so that step 78 can run again, now with keys 41 and 7 in the table.
    // The next key follows the largest one, not the last inserted: 41 + 1 = 42.
    exec("drop generator g_id_persoana_in_intretinere");
    exec("insert into persoane_in_intretinere values (41)");
    exec("insert into persoane_in_intretinere values (7)");
    run(78, 79);
    EXPECT_EQ(scalar("select gen_id(g_id_persoana_in_intretinere, 1) from rdb$database"), 42);
}

// Steps 62 to 68 on every table they touch, reduced to its key.
TEST_F(Pasi, ChangeTrackingStepsBuildTheRegistryTriggers)
{
    exec("create table configurare (db_ver integer, id integer)");
    exec("insert into configurare (db_ver) values (62)");
    exec("create table persoane (id_persoana integer not null primary key)");
    // Creates the tables listed for steps 62 and 63 with their key column alone, taken from the
    // registry so that a table added there is covered without a change here. CONFIGURARE and
    // PERSOANE are left out because they already exist.
    for (const TabelaUrmarita &t : TabeleUrmarite())
        if ((t.Pas == 62 || t.Pas == 63) && t.Tabela != u"CONFIGURARE" && t.Tabela != u"PERSOANE")
            exec(QString("create table %1 (%2 integer)").arg(t.Tabela, t.Cheie));
    for (const QString &s : p050_095::SectiuniVechi())
        exec(QString("create table persoane_%1 (id_persoana integer not null references persoane on delete cascade)").arg(s));
    exec("create generator g_id_componenta_persoane");
    exec("create generator g_id_persoana");
    // Person 5, its section row and the generator value 5 are the starting data for step 65: the
    // section key has to become 5 and the first new key 6.
    exec("insert into persoane values (5)");
    exec("insert into persoane_d values (5)");
    exec("set generator g_id_persoana to 5");

    run(62, 69);

    // names, tables, kinds and positions are the registry's, for a database at 69
    auto stored = storedTriggers();
    QSet<QString> expected;
    for (const TriggerUrmarire &t : TriggeriiLaVersiunea(69)) {
        expected.insert(t.Nume);
        auto it = stored.find(t.Nume);
        ASSERT_NE(it, stored.end()) << t.Nume.toStdString();
        EXPECT_EQ(std::get<0>(it->second), t.Tabela) << t.Nume.toStdString();
        EXPECT_EQ(std::get<1>(it->second), t.TipSistem()) << t.Nume.toStdString();
        EXPECT_EQ(std::get<2>(it->second), t.Pozitie) << t.Nume.toStdString();
    }
    // The loop above finds missing or differing triggers, and this one finds extra ones.
    // COMPONENTA_PERSOANE_BI0 is let through by name because the registry list does not contain
    // it.
    for (const auto &[name, v] : stored)
        EXPECT_TRUE(expected.contains(name) || name == u"COMPONENTA_PERSOANE_BI0") << name.toStdString();

    // step 65: the section key copied from the person, its generator past every person key
    EXPECT_EQ(scalar("select id_persoana_d from persoane_d"), 5);
    EXPECT_EQ(scalar("select gen_id(g_id_persoana_d, 1) from rdb$database"), 6);

    // The checks below read hash without a condition, so they count on this single row. A new
    // tracked row must carry in fc_hash the number its table's counter column holds.
    exec("insert into hash (persoane) values (0)");
    exec("insert into componenta_persoane (id_componenta_persoane) values (null)");
    EXPECT_EQ(scalar("select id_componenta_persoane from componenta_persoane"), 1);
    EXPECT_EQ(scalar("select fc_hash from componenta_persoane"), scalar("select componenta_persoane from hash"));

    // These inserts name no columns and so depend on the column order the steps leave: the first
    // value is the section row's own key, 1, and the second is person 5.
    exec("insert into persoane_b values (1, 5, 0, '', 'N', 'N', 'N', 0)");
    exec("insert into persoane_c values (1, 5, 0, '', 0, '', 0)");
    EXPECT_EQ(scalar("select fc_hash from persoane_b"), scalar("select persoane_b from hash"));
    const qint64 persoaneBefore = scalar("select persoane from hash");
    exec("delete from persoane");
    // the cascaded section rows are recorded with their own keys
    EXPECT_EQ(text("select list(den_tabela || ':' || pk, ',') from (select den_tabela, pk from hash_deleted "
                   "order by den_tabela)"),
              "PERSOANE:5,PERSOANE_B:1,PERSOANE_C:1,PERSOANE_D:5");
    // until step 74 the person's delete is the plain one
    EXPECT_EQ(scalar("select persoane from hash"), persoaneBefore);
}

// Steps 81 to 95 on the tables they extend.
class PasiSuplimente : public Pasi
{
protected:
    void SetUp() override
    {
        // The base SetUp creates the database, so it has to run before the first exec().
        Pasi::SetUp();
        exec("create table configurare (db_ver integer)");
        exec("insert into configurare values (81)");
        hashObjects();
        exec("create table persoane (id_persoana integer not null primary key)");
        exec("create table persoane_d (id_persoana integer not null)");
        exec("create table copiii_solicitantului (id_copil integer not null primary key)");
        exec("create table cereri_dosar (id_cerere integer)");
        exec("create table activitati_prestate (id_activitate integer not null primary key)");
        exec("create table componenta_persoane (id_componenta_persoane integer not null primary key)");
        exec("create table semnaturi_pe_rapoarte (id_raport integer)");
        exec("create table istoric_ore_muncite (id_istoric_ore_muncite integer)");
        exec("create table lista_fise_calcul_dosar (id_fisa_calcul integer not null primary key, id_dosar_vmg integer, "
             "id_dosar_ajutor_incalzire integer, id_dosar_asf integer, id_dosar_ajutor_inmormantare integer, "
             "id_dosar_ajutor_urgenta integer)");
        exec("create table dispozitia_primarului (id_dispozitie integer not null primary key, id_fisa_calcul integer, "
             "stare varchar(10), nr_inregistrare varchar(24), data_start_aplicare date, data_intocmirii date, "
             "id_dosar_vmg integer, id_dosar_incalzire integer, id_dosar_alocatie_complementara integer, "
             "id_dosar_alocatie_monoparentala integer, id_dosar_aj_inmormantare integer, id_dosar_ajutor_urgenta integer)");
        exec("create generator id_dispozitie");
        exec("create table istoric_adeverinte_venit (id_istoric_adeverinte_venit integer, id_persoana integer, "
             "tip_adeverinta varchar(10), serie_adeverinta varchar(24), nr_adeverinta varchar(24), "
             "data_adeverinta date, valoare numeric(15,2))");
        exec("create generator g_id_istoric_adeverinte_venit");
        for (int s = 1; s <= 17; ++s) {
            QStringList cols = {"id_persoana integer"};
            for (int k = 1; k <= p050_095::ArticoleInSectiune(s); ++k)
                cols << p050_095::ColoaneArticol(s, k, false);
            exec(QString("create table persoane_h%1 (%2)").arg(s).arg(cols.join(", ")));
        }
        exec("create table orar_zilnic_pozitii (id_orar_pozitie integer not null, id_orar integer not null, "
             "id_persoana integer not null, id_componenta_persoane integer not null, ora_start integer not null, "
             "ora_stop integer not null, nr_ore integer not null, id_activitate integer not null, "
             "id_fisa_calcul_dosar integer not null, id_dispozitie integer not null, id_dosar_vmg integer not null, "
             "id_dosar_ajutor_urgenta integer, id_dosar_ajutor_inmormantare integer, id_dosar_asf integer, "
             "id_dosar_ajutor_incalzire integer, fc_hash bigint)");
        // The triggers are created before the row goes in and before the steps run, so the steps
        // meet a timetable table that is already tracked and already has data to convert.
        tracked("ORAR_ZILNIC_POZITII");
        exec("insert into orar_zilnic_pozitii values (1, 1, 1, 1, 300000000, 360000000, 1, 1, 1, 1, 1, null, null, null, null, null)");
        exec("create procedure goleste_baza as begin end");
        exec("create procedure get_cfg_isr as begin end");
    }
};

TEST_F(PasiSuplimente, StepsBuildTheSupplementAndTimetableTables)
{
    run(81, 96);

    // first keys of the new generators
    struct Gen { const char *name; qint64 first; };
    // Reading a generator also consumes a key. G_ID_DISPOZITIE gives 2 here, so the decision
    // created further down gets 3.
    for (const Gen &g : {Gen{"g_id_istoric_ore_muncite", 10001}, Gen{"g_id_suplimentprescolar_fise", 10001},
                         Gen{"g_id_formule_isr_se", 1}, Gen{"g_id_prezente_gradinita", 1}, Gen{"g_id_dispozitie", 2},
                         Gen{"g_id_macrou_orar", 1}, Gen{"g_id_macrou_orar_pozitii", 1}, Gen{"g_id_ore_muncite", 1}})
        EXPECT_EQ(scalar(QString("select gen_id(%1, 1) from rdb$database").arg(g.name)), g.first) << g.name;

    // the procedures present are gone, the missing ones did not stop the step
    EXPECT_EQ(scalar("select count(*) from rdb$procedures"), 0);

    // ticked income items become certificate history rows
    exec("insert into persoane values (1)");
    exec("insert into persoane_h5 (id_persoana, h5_1, h5_1_nr, h5_2, h5_2_nr, h5_3) values (1, 1, 'A', 1, 'B', 0)");
    EXPECT_EQ(text("select list(tip_adeverinta || '=' || nr_adeverinta, ',') from "
                   "(select * from istoric_adeverinte_venit order by tip_adeverinta)"),
              "H5_1=A,H5_2=B");
    exec("insert into persoane_h2 (id_persoana, h2_10) values (1, 1)");
    EXPECT_EQ(scalar("select count(*) from istoric_adeverinte_venit where tip_adeverinta = 'H2_10'"), 1);
    // Ticking item 3 through an update adds no row: the two from the H5 insert and the one from
    // H2_10 still make 3.
    exec("update persoane_h5 set h5_3 = 1");
    EXPECT_EQ(scalar("select count(*) from istoric_adeverinte_venit"), 3);

    // a new calculation sheet receives one pending decision from G_ID_DISPOZITIE
    exec("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar_asf) values (7, 70)");
    // The sheet's id_dosar_asf, 70, appears in the decision as id_dosar_alocatie_complementara.
    // The other allowance column stays null and needs coalesce, since one null would turn the
    // whole concatenated text into null.
    EXPECT_EQ(text("select stare || ':' || id_fisa_calcul || ':' || id_dosar_alocatie_complementara || ':' || "
                   "id_dispozitie || ':' || coalesce(id_dosar_alocatie_monoparentala, 'null') from dispozitia_primarului"),
              "ASTEPTARE:7:70:3:null");

    // one attendance row per child and month; the child takes its rows along
    exec("insert into copiii_solicitantului (id_copil) values (1)");
    QStringList z;
    // The statement lists 31 day columns, z1 to z31, and needs as many values. Only the key is
    // left open as %1, so the two inserts differ in nothing else and the second must fail on its
    // child and month.
    for (int i = 0; i < 31; ++i)
        z << "'P'";
    const QString att = "insert into prezente_gradinita (id_prezente_gradinita, id_copil, luna, an, z1, z2, z3, z4, z5, z6, "
                        "z7, z8, z9, z10, z11, z12, z13, z14, z15, z16, z17, z18, z19, z20, z21, z22, z23, z24, z25, "
                        "z26, z27, z28, z29, z30, z31) values (%1, 1, 3, 2024, " + z.join(", ") + ")";
    exec(att.arg(1));
    EXPECT_THROW(exec(att.arg(2)), db::Error);
    // The attendance row went in before this counter row did, so an update that changes nothing is
    // used to run the tracking trigger with the counter in place.
    exec("insert into hash (persoane) values (0)");
    exec("update prezente_gradinita set luna = 3");
    EXPECT_EQ(scalar("select fc_hash from prezente_gradinita"), scalar("select prezente_gradinita from hash"));
    exec("delete from copiii_solicitantului");
    EXPECT_EQ(scalar("select count(*) from prezente_gradinita"), 0);
    // Key 1 is the only attendance row that was ever stored, since the insert with key 2 was
    // refused.
    EXPECT_EQ(scalar("select count(*) from hash_deleted where den_tabela = 'PREZENTE_GRADINITA' and pk = 1"), 1);

    // the daily timetable rows: times of day, the link columns gone, the location added
    EXPECT_EQ(text("select cast(ora_start as varchar(13)) || '-' || cast(ora_stop as varchar(13)) from orar_zilnic_pozitii"),
              "08:20:00.0000-10:00:00.0000");
    EXPECT_EQ(scalar("select count(*) from rdb$relation_fields where rdb$relation_name = 'ORAR_ZILNIC_POZITII' "
                     "and rdb$field_name in ('ORA_START', 'ORA_STOP') and rdb$null_flag = 1"), 2);
    EXPECT_EQ(scalar("select count(*) from rdb$relation_fields where rdb$relation_name = 'ORAR_ZILNIC_POZITII' "
                     "and rdb$field_name in ('ID_DISPOZITIE', 'ID_DOSAR_VMG', 'ID_FISA_CALCUL_DOSAR')"), 0);
    EXPECT_EQ(text("select locatie from orar_zilnic_pozitii"), "");

    // hours worked: counters, and the cascades from a member and a sheet
    exec("insert into componenta_persoane values (4)");
    // Row 1 hangs on member 4 and on sheet 7, which was inserted earlier in this test; row 2 hangs
    // on the sheet alone. Deleting the member therefore leaves row 2, deleting the sheet removes
    // it, and the two logged deletions give the final count of 2.
    exec("insert into ore_muncite (id_ore_muncite, id_persoana, id_componenta_persoane, id_fisa_calcul, luna, total_ore, "
         "ore_muncite, data) values (1, 1, 4, 7, 202403, 10, 8, '2024-03-31')");
    exec("insert into ore_muncite (id_ore_muncite, id_persoana, id_componenta_persoane, id_fisa_calcul, luna, total_ore, "
         "ore_muncite, data) values (2, 1, null, 7, 202403, 10, 8, '2024-03-31')");
    EXPECT_EQ(scalar("select max(fc_hash) from ore_muncite"), scalar("select ore_muncite from hash"));
    exec("delete from componenta_persoane");
    EXPECT_EQ(scalar("select count(*) from ore_muncite"), 1);
    exec("delete from lista_fise_calcul_dosar");
    EXPECT_EQ(scalar("select count(*) from ore_muncite"), 0);
    EXPECT_EQ(scalar("select count(*) from hash_deleted where den_tabela = 'ORE_MUNCITE'"), 2);
}

// Steps 50 to 61 on the tables they extend.
class PasiSectiuni : public Pasi
{
protected:
    void SetUp() override
    {
        Pasi::SetUp();
        exec("create table configurare (db_ver integer)");
        exec("insert into configurare values (50)");
        exec("create table persoane (id_persoana integer not null primary key, nume varchar(64))");
        for (const char *t : {"L416_VMG_MARTOR", "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_MARTOR",
                              "ALOCATIE_MONOPARENT_MARTOR", "L416_AJ_INMORMANTARE_MARTOR", "L416_AJUTOR_URGENTA_MARTOR"})
            exec(QString("create table %1 (id_dosar integer not null primary key)").arg(t));
        // arg() fills both places of %1: L416_VMG gives the table L416_VMG_FISE with the key
        // id_fisa_L416_VMG.
        for (const char *k : {"L416_VMG", "L416_AJUTOR_URGENTA", "L416_AJ_INMORMANTARE", "ALOCATIE_COMPL",
                              "ALOCATIE_MONOPARENT", "AJUTOR_INCALZIRE"})
            exec(QString("create table %1_FISE (id_fisa_%1 integer not null primary key)").arg(k));
        exec("create table dispozitia_primarului (id_dispozitie integer not null primary key, id_fisa_calcul integer, "
             "stare varchar(10), nr_inregistrare varchar(24), data_start_aplicare date, data_intocmirii date)");
        exec("create table lista_fise_calcul_dosar (id_fisa_calcul integer not null primary key, id_dosar_vmg integer, "
             "id_dosar_ajutor_incalzire integer, id_dosar_asf integer, id_dosar_ajutor_inmormantare integer, "
             "id_dosar_ajutor_urgenta integer)");
        exec("create generator id_dispozitie");
        exec("create table componenta_persoane (id_componenta_persoane integer not null primary key)");
        exec("create table copiii_solicitantului (id_copil integer not null primary key)");
        exec("create generator g_id_copil");
        exec("create table activitati_prestate (id_activitate integer not null primary key)");
        exec("create table adeverinte_finante (id_adeverinta_finante integer)");
        exec("create table adeverinte_fortele_de_munca (id_adeverinta_fm integer)");
        exec("create table cereri_dosar (id_cerere integer)");
        exec("create table localitati (id_localitate integer, denumire varchar(64))");
        exec("create table strazi (id_strada integer, denumire varchar(64), id_localitate integer)");
        exec("create table coduri_postale (id_cod_postal integer, cod_postal integer, id_strada integer)");
    }
};

TEST_F(PasiSectiuni, StepsFiftyToSixtyOneBuildDecisionsSectionDAndSnapshots)
{
    // The run is split at 56 because persoane_d is not made by SetUp: the first part has to build
    // it, and it must hold rows before the second part replaces the postal code key with texts.
    run(50, 56);
    exec("insert into localitati values (1, 'Tecuci')");
    exec("insert into strazi values (2, 'Garii', 1)");
    // Postal code row 3 leads to street 2 and that to town 1, which is how person 1 gets Tecuci,
    // Garii and 805300. Person 2 has no postal code and covers the missing case.
    exec("insert into coduri_postale values (3, 805300, 2)");
    exec("insert into persoane (id_persoana) values (1)");
    exec("insert into persoane (id_persoana) values (2)");
    exec("insert into persoane_d (id_persoana, d2_id_cod_postal) values (1, 3)");
    exec("insert into persoane_d (id_persoana) values (2)");
    run(56, 62);

    // the section-D address as texts
    EXPECT_EQ(text("select d2_localitate || '|' || d2_strada || '|' || d2_cod_postal from persoane_d where id_persoana = 1"),
              "Tecuci|Garii|805300");
    // A null in one part would make the whole text null, so this also shows that the three columns
    // are filled; the code reads -1 where there was none.
    EXPECT_EQ(text("select d2_localitate || '|' || d2_strada || '|' || d2_cod_postal from persoane_d where id_persoana = 2"),
              "||-1");
    EXPECT_EQ(scalar("select count(*) from rdb$relation_fields where rdb$relation_name = 'PERSOANE_D' "
                     "and rdb$field_name = 'D2_ID_COD_POSTAL'"), 0);

    // a new sheet: one pending decision and its history row of today
    exec("insert into alocatie_compl_martor (id_dosar) values (9)");
    exec("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar_asf) values (4, 9)");
    EXPECT_EQ(text("select stare || ':' || id_dosar_alocatie_complementara || ':' || "
                   "coalesce(id_dosar_alocatie_monoparentala, 'null') || ':' || coalesce(nr_inregistrare, 'null') "
                   "from dispozitia_primarului"),
              "ASTEPTARE:9:null:null");
    EXPECT_EQ(scalar("select count(*) from dispozitia_primarului_istoric where stare = 'ASTEPTARE' "
                     "and id_dosar_alocatie_complementara = 9 and inregistrare_in_istoric_la_data = current_date"), 1);
    // An update that changes nothing still writes a history row, so the one from the insert
    // becomes two.
    exec("update dispozitia_primarului set stare = stare");
    EXPECT_EQ(scalar("select count(*) from dispozitia_primarului_istoric"), 2);

    // keys given by the insert stay; missing ones come from the generators
    exec("insert into copiii_solicitantului (id_copil) values (50)");
    exec("insert into copiii_solicitantului (id_copil) values (null)");
    EXPECT_EQ(text("select list(id_copil, ',') from (select id_copil from copiii_solicitantului order by 1)"), "1,50");
    exec("insert into orar_zilnic (data) values ('2024-03-01')");
    EXPECT_EQ(scalar("select id_orar from orar_zilnic"), 1);

    // the 27 snapshot tables: their widths, keys, cascades and generators
    struct Width { const char *table; int columns; };
    for (const Width &w : {Width{"BK_PERSOANE", 55}, Width{"BK_PERSOANE_D", 37}, Width{"BK_PERSOANE_F", 41},
                           Width{"BK_PERSOANE_G", 107}, Width{"BK_PERSOANE_H", 285}, Width{"BK_PERSOANE_IN_INTRETINERE", 38},
                           Width{"BK_PERSOANE_H2", 3 + 21 * 5}})
        EXPECT_EQ(scalar(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'").arg(w.table)),
                  w.columns) << w.table;
    EXPECT_EQ(scalar("select count(*) from rdb$relation_constraints rc join rdb$ref_constraints r "
                     "on r.rdb$constraint_name = rc.rdb$constraint_name where rc.rdb$relation_name starting with 'BK_' "
                     "and r.rdb$delete_rule = 'CASCADE'"), 27);
    EXPECT_EQ(scalar("select count(*) from rdb$relation_constraints where rdb$relation_name starting with 'BK_' "
                     "and rdb$constraint_type = 'PRIMARY KEY'"), 27);
    // One generator does not follow the G_ID_BK_ pattern and is named separately to reach 27. The
    // starting with operator takes underscores literally, where like would treat them as
    // wildcards.
    EXPECT_EQ(scalar("select count(*) from rdb$generators where rdb$generator_name starting with 'G_ID_BK_' "
                     "or rdb$generator_name = 'G_BK_COPIII_SOLICITANTULUI'"), 27);
    EXPECT_EQ(scalar("select gen_id(g_id_bk_persoane_h9, 1) from rdb$database"), 1);
    exec("insert into bk_persoane (id_bk_persoana, id_persoana, nume) values (1, 1, 'X')");
    // This insert names the person, the date and the five fields of one item, but no key for the
    // snapshot row, and it has to be refused.
    EXPECT_THROW(exec("insert into bk_persoane_h16 (id_persoana, data_inregistrarii, h16_1, h16_1_seria, h16_1_nr, "
                      "h16_1_data, h16_1_valoare) values (1, current_date, 0, '', '', current_date, 0)"), db::Error);
    exec("delete from persoane where id_persoana = 1");
    EXPECT_EQ(scalar("select count(*) from bk_persoane"), 0);
}
