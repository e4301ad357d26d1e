/*
 * Runs the case-file consolidation and the three orphan clean-ups on small hand-made tables and
 * compares what is left with exact rows. SetUp builds all the tables new for each test, and a test
 * inserts its rows before it starts a migration through InTranzactie, which commits, or rolls back
 * and rethrows. The rows are then read in a separate transaction, so a check sees committed data
 * only. The GUID in RULARE_INITIALIZARI is the state that links two runs of the consolidation.
 */
#include "MigrariBaza.h"
#include "schema/migrations/Migrari.h"

using namespace schema;

namespace {

// The order is part of the test: position 1 to 7 is the TIP_DOSAR expected for the rows of that
// table.
const char *const kMartori[] = {"L416_VMG_MARTOR",           "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_MARTOR",
                                "ALOCATIE_MONOPARENT_MARTOR", "ALOCATIE_COMPL_MARTOR",     "AJUTOR_INCALZIRE_MARTOR",
                                "SUPLIMENTPRESCOLAR_MARTOR"};

class Dosare : public BazaMica
{
protected:
    // The base SetUp must come first, since it creates the database that every Exec here writes
    // to.
    void SetUp() override
    {
        BazaMica::SetUp();
        for (const char *t : kMartori)
            Exec(QStringLiteral("create table %1 (id_dosar integer not null primary key, id_persoana integer, "
                                "nr_dosar integer, data_dosar date, suspendat date)").arg(QLatin1String(t)));
        // The primary key lets a case id in only once whichever table it comes from, and TIP_DOSAR
        // and STADIU are NOT NULL, so a copy has to supply both.
        Exec("create table dosare (id_dosar integer not null primary key, id_persoana integer, nr_dosar integer, "
             "data_dosar date, tip_dosar integer not null, stadiu char(1) not null)");
        Exec("create table rulare_initializari (guid varchar(38))");
        Exec("create table persoane (id_persoana integer not null primary key)");
        Exec("create table anchete_sociale_dosar (id_ancheta integer, id_persoana integer, id_dosar integer)");
        Exec("create table cereri_dosar (id_cerere integer, id_dosar integer)");
    }

    // Joining NULL with || makes the whole text NULL, so the three nullable columns are turned
    // into 'N' first. A row with only its id set reads "11/N/N/N/1/A".
    QStringList dosare()
    {
        return Coloana("select id_dosar || '/' || coalesce(cast(id_persoana as varchar(12)), 'N') || '/' "
                       "|| coalesce(cast(nr_dosar as varchar(12)), 'N') || '/' || coalesce(cast(data_dosar as varchar(12)), 'N') "
                       "|| '/' || tip_dosar || '/' || stadiu from dosare order by id_dosar");
    }
};

} // namespace

TEST_F(Dosare, CopiesTheSevenTablesOnceUnderTheGuid)
{
    // one case per table, ids 10, 20, … 70; the second VMG case has NULLs that must stay NULL
    int i = 0;
    for (const char *t : kMartori) {
        ++i;
        // The values go in by column position. For i = 3 the row is 30, 103, 3, '2020-01-03', the
        // day padded to two digits; SUSPENDAT has no counterpart in DOSARE.
        Exec(QStringLiteral("insert into %1 values (%2, %3, %4, '2020-01-%5', '2021-01-01')")
                 .arg(QLatin1String(t)).arg(i * 10).arg(100 + i).arg(i).arg(i, 2, 10, QChar('0')));
    }
    Exec("insert into l416_vmg_martor (id_dosar) values (11)");

    InTranzactie([](db::Transaction &tr, db::Query &q) { ConsolideazaDosarele(tr, q); });
    EXPECT_EQ(dosare(), (QStringList{"10/101/1/2020-01-01/1/A", "11/N/N/N/1/A", "20/102/2/2020-01-02/2/A",
                                     "30/103/3/2020-01-03/3/A", "40/104/4/2020-01-04/4/A", "50/105/5/2020-01-05/5/A",
                                     "60/106/6/2020-01-06/6/A", "70/107/7/2020-01-07/7/A"}));
    EXPECT_EQ(Coloana("select guid from rulare_initializari"), QStringList{GuidConsolidareDosare});

    // with the GUID present nothing more is copied, even from new rows
    Exec("insert into ajutor_incalzire_martor (id_dosar) values (61)");
    InTranzactie([](db::Transaction &tr, db::Query &q) { ConsolideazaDosarele(tr, q); });
    EXPECT_EQ(dosare().size(), 8);
    EXPECT_EQ(Coloana("select guid from rulare_initializari").size(), 1);
}

TEST_F(Dosare, EmptyTablesStillRecordTheGuid)
{
    InTranzactie([](db::Transaction &tr, db::Query &q) { ConsolideazaDosarele(tr, q); });
    EXPECT_TRUE(dosare().isEmpty());
    EXPECT_EQ(Coloana("select guid from rulare_initializari"), QStringList{GuidConsolidareDosare});
}

TEST_F(Dosare, ACaseIdInTwoTablesFailsAndKeepsNothing)
{
    // DOSARE can hold only one row with id 5. The error passes through InTranzactie, whose
    // rollback takes back the rows already copied and the GUID, so a later start can try again.
    Exec("insert into l416_vmg_martor (id_dosar, id_persoana) values (5, 1)");
    Exec("insert into ajutor_incalzire_martor (id_dosar, id_persoana) values (5, 2)");
    EXPECT_THROW(InTranzactie([](db::Transaction &tr, db::Query &q) { ConsolideazaDosarele(tr, q); }), db::Error);
    EXPECT_TRUE(dosare().isEmpty());
    EXPECT_TRUE(Coloana("select guid from rulare_initializari").isEmpty());
}

TEST_F(Dosare, CleanUpsDeleteOnlyOrphans)
{
    Exec("insert into persoane values (1)");
    Exec("insert into dosare (id_dosar, tip_dosar, stadiu) values (100, 1, 'A')");
    Exec("insert into anchete_sociale_dosar values (1, 1, 100)");   // kept
    Exec("insert into anchete_sociale_dosar values (2, 9, 100)");   // person gone
    Exec("insert into anchete_sociale_dosar values (3, 9, 100)");   // same person gone: one id, both rows
    Exec("insert into anchete_sociale_dosar values (4, 1, 200)");   // case file gone
    Exec("insert into anchete_sociale_dosar values (5, 1, null)");  // no case file named: not an orphan of DOSARE
    Exec("insert into cereri_dosar values (1, 100)");
    Exec("insert into cereri_dosar values (2, 300)");
    Exec("insert into cereri_dosar values (3, 300)");
    // All three share one transaction. Certificates 2 and 3 go for person 9, 4 goes for case 200,
    // and requests 2 and 3 go for case 300.
    InTranzactie([](db::Transaction &tr, db::Query &q) {
        StergeAncheteFaraPersoana(tr, q);
        StergeAncheteFaraDosar(tr, q);
        StergeCereriFaraDosar(tr, q);
    });
    EXPECT_EQ(Coloana("select id_ancheta from anchete_sociale_dosar order by 1"), (QStringList{"1", "5"}));
    EXPECT_EQ(Coloana("select id_cerere from cereri_dosar order by 1"), QStringList{"1"});
}
