/*
 * Checks the change tracking kept by generated triggers: a write takes the next number from the
 * G_HASH generator, stores it in the row's FC_HASH and in the table's own column of HASH, and a
 * delete leaves its number in HASH_DELETED. Some tests read only the registry that describes
 * tables and triggers per version; others fire the triggers in a reduced database, and the last
 * compares the registry with the template database. HASH is meant to hold a single row, which a
 * test adds with insertHashRow when it needs one.
 */
#include "platform/db/Error.h"
#include "schema/tracking/Urmarire.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <tuple>

using namespace schema::urmarire;
using testsupport::ExecCommitted;

namespace {

// A database holding every tracked table reduced to its key and FC_HASH, HASH with
// (the triggers in their form of version 150, the last that writes HASH)
// one column per tracked table, HASH_DELETED and G_HASH, and the generated triggers.
class Urmarire : public ::testing::Test
{
protected:
    // The order is fixed: the triggers name HASH, HASH_DELETED and G_HASH, so those have to exist
    // before the last loop. The tables get no primary or foreign keys, which lets the tests fill
    // and empty each one independently of the others.
    void SetUp() override
    {
        tmp.CreateEmpty();
        QStringList hashCols;
        for (const TabelaUrmarita &t : TabeleUrmarite()) {
            // Where the registry names no key, ID stands in so that the table still has a column
            // to write; keyOf repeats the same rule for the queries.
            const QString key = t.Cheie.isEmpty() ? QStringLiteral("ID") : t.Cheie;
            ExecCommitted(tmp.Db(), QString("create table %1 (%2 integer, fc_hash bigint)").arg(t.Tabela, key));
            hashCols << t.Tabela + " bigint";
        }
        ExecCommitted(tmp.Db(), "create table hash (" + hashCols.join(", ") + ")");
        ExecCommitted(tmp.Db(), "CREATE TABLE HASH_DELETED (     FC_HASH     BIGINT NOT NULL,     "
                                "DEN_TABELA  VARCHAR(64) NOT NULL,     PK          INTEGER NOT NULL );");
        ExecCommitted(tmp.Db(), "CREATE GENERATOR G_HASH;");
        ExecCommitted(tmp.Db(), "SET GENERATOR G_HASH TO 0;");
        for (const TabelaUrmarita &t : TabeleUrmarite())
            for (const TriggerUrmarire &tr : TriggeriiTabelei(t, 150))
                ExecCommitted(tmp.Db(), TextTrigger(tr, Creare::Create));
    }

    // Kept out of SetUp so that a test can also run with HASH empty. All columns start at 0, which
    // is how an untouched column is recognised later.
    void insertHashRow()
    {
        QStringList zeros;
        for (size_t i = 0; i < TabeleUrmarite().size(); ++i)
            zeros << "0";
        ExecCommitted(tmp.Db(), "insert into hash values (" + zeros.join(", ") + ")");
    }

    qint64 scalar(const QString &sql) { return testsupport::Scalar(tmp.Db(), sql); }

    qint64 hashOf(const QString &table) { return scalar("select " + table + " from hash"); }
    qint64 rowHash(const TabelaUrmarita &t, int key)
    {
        return scalar(QString("select fc_hash from %1 where %2 = %3").arg(t.Tabela, keyOf(t)).arg(key));
    }
    static QString keyOf(const TabelaUrmarita &t) { return t.Cheie.isEmpty() ? QStringLiteral("ID") : t.Cheie; }
    // A step of 0 reads the generator without moving it, so looking at the counter does not
    // disturb the numbers being checked.
    qint64 counter() { return scalar("select gen_id(g_hash, 0) from rdb$database"); }

    testsupport::TempDatabase tmp;
};

} // namespace

TEST(UrmarireRegistru, NamesAreUniqueAndFitTheServer)
{
    QSet<QString> names, tables;
    for (const TabelaUrmarita &t : TabeleUrmarite()) {
        EXPECT_FALSE(tables.contains(t.Tabela)) << t.Tabela.toStdString();
        tables.insert(t.Tabela);
        // Trigger names share one namespace across the database, so they must differ between
        // tables too, not just within one. 31 characters is the identifier limit of Firebird
        // before version 4, and it is why long table names appear shortened in the list below.
        for (const TriggerUrmarire &tr : TriggeriiTabelei(t, 150)) {
            EXPECT_LE(tr.Nume.size(), 31) << tr.Nume.toStdString();
            EXPECT_FALSE(names.contains(tr.Nume)) << tr.Nume.toStdString();
            names.insert(tr.Nume);
        }
    }
    // the 114 tables of the current version and ANCHETE_SOCIALE, dropped by step 127
    EXPECT_EQ(TabeleUrmarite().size(), 115u);
    EXPECT_EQ(ColoaneHashInitiale().size(), 101);
    for (const char *special : {"BK_ADEVERINTE_FORTELE_DE_M_BI0", "BK_ADEVERINTE_FORTELE_DE_M_BD0",
                                   "BK_PERSOANELE_CARE_MUNCESC_BI0", "BK_PERSOANELE_CARE_M_BU0",
                                   "L416_AJ_INMORMANTARE_M_BI10", "BK_ADEVERINTE_FINANTE_AD0", "CONFIGURARE_BU0",
                                   "CFG_DOCUMENTE_INCHIDERE_BIU0", "PERSOANE_H17_BD0", "STRAZI_BI10"})
        EXPECT_TRUE(names.contains(QString(special))) << special;
    // CONFIGURARE is tracked on update only, so it must have no insert trigger.
    EXPECT_FALSE(names.contains("CONFIGURARE_BI0"));
}

TEST(UrmarireRegistru, TriggersAppearWithTheirSteps)
{
    auto has = [](int v, const QString &name) {
        for (const TriggerUrmarire &t : TriggeriiLaVersiunea(v))
            if (t.Nume == name)
                return true;
        return false;
    };
    // Each case gives two neighbouring versions, the last one without the trigger and the first
    // one with it, so a trigger registered one step too early or too late fails.
    struct Case { const char *name; int absentAt; int presentAt; };
    const Case cases[] = {
        {"JUDETE_BI0", 72, 73}, {"PERSOANE_D_BI0", 66, 67}, {"PERSOANE_D_BU0", 67, 68},
        {"PERSOANE_D_BD0", 68, 69}, {"ORE_MUNCITE_BD0", 95, 96}, {"UTILIZATORI_BIU0", 121, 122},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(has(c.absentAt, c.name)) << c.name;
        EXPECT_TRUE(has(c.presentAt, c.name)) << c.name;
    }
    // Version 127 is the state before step 127 runs, so the table and its triggers are still
    // there; they are gone at 128.
    EXPECT_TRUE(has(127, "ANCHETE_SOCIALE_BI0"));
    EXPECT_FALSE(has(128, "ANCHETE_SOCIALE_BI0"));

    // the person's delete trigger moves HASH.PERSOANE only from step 74 on
    auto persoaneBD0 = [](int v) {
        for (const TriggerUrmarire &t : TriggeriiLaVersiunea(v))
            if (t.Nume == u"PERSOANE_BD0")
                return t.MutaHash;
        return false;
    };
    // The same counting applies here: version 74 is still waiting for step 74, and 75 is the
    // result of it.
    EXPECT_FALSE(persoaneBD0(74));
    EXPECT_TRUE(persoaneBD0(75));
}

TEST_F(Urmarire, TriggersInTheDatabaseMatchTheRegistry)
{
    std::map<QString, std::tuple<QString, int, int>> stored;
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    // The names are trimmed because the system tables may pad them with blanks, which would break
    // the map lookup. The filter keeps user triggers, whose system flag can be 0 or null.
    q.SetSQL("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, rdb$trigger_sequence "
             "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0");
    for (q.Open(); !q.Eof(); q.Next())
        stored[q.Fields(0).AsString()] = {q.Fields(1).AsString(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger()};
    tr.Commit();

    size_t expected = 0;
    for (const TabelaUrmarita &t : TabeleUrmarite())
        for (const TriggerUrmarire &trg : TriggeriiTabelei(t, 150)) {
            ++expected;
            auto it = stored.find(trg.Nume);
            // An assertion that stops the test, because the lines below read through the iterator
            // and must not do so at the end of the map.
            ASSERT_NE(it, stored.end()) << trg.Nume.toStdString();
            EXPECT_EQ(std::get<0>(it->second), trg.Tabela) << trg.Nume.toStdString();
            EXPECT_EQ(std::get<1>(it->second), trg.TipSistem()) << trg.Nume.toStdString();
            EXPECT_EQ(std::get<2>(it->second), trg.Pozitie) << trg.Nume.toStdString();
        }
    // The loop shows that each registry trigger is stored; equal sizes then show that the database
    // holds no others.
    EXPECT_EQ(stored.size(), expected);
}

// Every table: insert, an update that changes nothing, an update that writes
// FC_HASH itself, and a delete, each checked against HASH and HASH_DELETED.
TEST_F(Urmarire, EveryTableKeepsItsCounters)
{
    insertHashRow();
    int key = 100;
    for (const TabelaUrmarita &t : TabeleUrmarite()) {
        const std::string name = t.Tabela.toStdString();
        ++key;
        // False for the tables whose insert leaves the counter alone, either with no insert
        // trigger or with a combined one that acts only on updates.
        const bool insertTracked = t.Insert != FormaInsert::Niciuna && t.Insert != FormaInsert::BIU0DoarUpdate;

        const qint64 before = counter();
        // FC_HASH is given as 0 so the two kinds can be told apart: a tracked insert replaces it
        // with the next number, an untracked one keeps the 0.
        ExecCommitted(tmp.Db(), QString("insert into %1 (%2, fc_hash) values (%3, 0)").arg(t.Tabela, keyOf(t)).arg(key));
        if (insertTracked) {
            EXPECT_EQ(rowHash(t, key), before + 1) << name;
            EXPECT_EQ(hashOf(t.Tabela), before + 1) << name;
        } else {
            // the one-row tables are inserted with their counter given
            EXPECT_EQ(rowHash(t, key), 0) << name;
            EXPECT_EQ(hashOf(t.Tabela), 0) << name;
        }

        ExecCommitted(tmp.Db(), QString("update %1 set %2 = %2").arg(t.Tabela, keyOf(t)));
        // Setting the key to itself still counts as a change. If the counter stood at 10, a
        // tracked table got 11 on insert and has 12 now; an untracked one used no number on insert
        // and has 11 now.
        EXPECT_EQ(rowHash(t, key), before + 2 - (insertTracked ? 0 : 1)) << name;
        EXPECT_EQ(hashOf(t.Tabela), rowHash(t, key)) << name;

        // A 0 written by hand must not survive. The counter is above 0 by now, so being equal to
        // it proves that the trigger put its own number in.
        ExecCommitted(tmp.Db(), QString("update %1 set fc_hash = 0 where fc_hash is not null").arg(t.Tabela));
        const qint64 afterWrite = rowHash(t, key);
        EXPECT_EQ(afterWrite, counter()) << name;
        EXPECT_EQ(hashOf(t.Tabela), afterWrite) << name;

        ExecCommitted(tmp.Db(), QString("delete from %1").arg(t.Tabela));
        // Without a key there is nothing to record in HASH_DELETED, so the delete must not use up
        // a number either.
        if (t.Cheie.isEmpty()) {
            EXPECT_EQ(counter(), afterWrite) << name;
            continue;
        }
        const qint64 del = scalar(QString("select max(fc_hash) from hash_deleted where den_tabela = '%1' and pk = %2")
                                      .arg(t.Tabela).arg(key));
        // The delete takes the newest number. Exactly one record is expected because the table
        // held a single row.
        EXPECT_EQ(del, counter()) << name;
        EXPECT_EQ(scalar(QString("select count(*) from hash_deleted where den_tabela = '%1'").arg(t.Tabela)), 1) << name;
        // only the person's delete moves its HASH column
        EXPECT_EQ(hashOf(t.Tabela), t.Tabela == u"PERSOANE" ? del : afterWrite) << name;
    }
}

// With no row in HASH, the triggers' update there touches nothing and must not raise an error. The
// numbers still advance in the table itself: 1 for the insert, 2 for the update.
TEST_F(Urmarire, WithoutTheHashRowWritesStillSucceed)
{
    ExecCommitted(tmp.Db(), "insert into judete (id_judet) values (1)");
    ExecCommitted(tmp.Db(), "update judete set id_judet = 2");
    ExecCommitted(tmp.Db(), "delete from persoane");
    EXPECT_EQ(scalar("select count(*) from hash"), 0);
    EXPECT_EQ(scalar("select fc_hash from judete"), 2);
}

TEST_F(Urmarire, CountersPassThirtyTwoBits)
{
    insertHashRow();
    ExecCommitted(tmp.Db(), "insert into persoane (id_persoana) values (7)");
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so a narrower type anywhere
    // between generator, column and reader would fail. The update takes 3000000001 and the delete
    // 3000000002.
    ExecCommitted(tmp.Db(), "SET GENERATOR G_HASH TO 3000000000");
    ExecCommitted(tmp.Db(), "update persoane set id_persoana = 7");
    EXPECT_EQ(scalar("select fc_hash from persoane"), 3000000001LL);
    ExecCommitted(tmp.Db(), "delete from persoane");
    EXPECT_EQ(scalar("select fc_hash from hash_deleted where den_tabela = 'PERSOANE'"), 3000000002LL);
    EXPECT_EQ(hashOf("PERSOANE"), 3000000002LL);
}

TEST_F(Urmarire, CounterTriggerRunsAfterTheKeyTrigger)
{
    insertHashRow();
    ExecCommitted(tmp.Db(), "create generator g_id_strada");
    // This key trigger can be called strazi_bi0 because the registry's insert trigger for the
    // table is STRAZI_BI10. Firebird fires triggers of the same event in ascending position, so
    // the key is filled in first.
    ExecCommitted(tmp.Db(), "CREATE trigger strazi_bi0 for strazi\nactive before insert position 0\nAS\nbegin\n"
                            "  new.id_strada = gen_id(g_id_strada, 1);\nend");
    ExecCommitted(tmp.Db(), "insert into strazi (fc_hash) values (null)");
    EXPECT_EQ(scalar("select id_strada from strazi"), 1);
    EXPECT_EQ(scalar("select fc_hash from strazi"), 1);
    ExecCommitted(tmp.Db(), "delete from strazi");
    // The deleted row is recorded under the generated key 1, not under the null it was inserted
    // with.
    EXPECT_EQ(scalar("select pk from hash_deleted where den_tabela = 'STRAZI'"), 1);
}

// The database the chain builds carries exactly the registry's tracking triggers.
TEST(UrmarireSablon, TemplateDatabaseHoldsTheRegistryTriggers)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    q.SetSQL("select db_ver from configurare");
    q.Open();
    const int versiune = q.Fields(0).AsInteger();
    q.Close();
    // Below version 96 the template stops short of the steps these checks are about, so the test
    // is skipped instead of failed. The transaction is closed first because the skip returns from
    // the test.
    if (versiune < 96) {
        tr.Rollback();
        GTEST_SKIP() << "the chain reaches only version " << versiune;
    }
    std::map<QString, std::tuple<QString, int, int>> stored;
    q.SetSQL("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, rdb$trigger_sequence "
             "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0");
    for (q.Open(); !q.Eof(); q.Next())
        stored[q.Fields(0).AsString()] = {q.Fields(1).AsString(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger()};
    tr.Rollback();
    // The registry is asked for the version read from the template, not for a fixed one, so the
    // test stays valid when the chain grows. The search goes from registry to database; other user
    // triggers found there are not compared.
    for (const TriggerUrmarire &t : TriggeriiLaVersiunea(versiune)) {
        auto it = stored.find(t.Nume);
        ASSERT_NE(it, stored.end()) << t.Nume.toStdString();
        EXPECT_EQ(std::get<0>(it->second), t.Tabela) << t.Nume.toStdString();
        EXPECT_EQ(std::get<1>(it->second), t.TipSistem()) << t.Nume.toStdString();
        EXPECT_EQ(std::get<2>(it->second), t.Pozitie) << t.Nume.toStdString();
    }
}
