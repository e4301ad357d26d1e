/*
 * Checks the database triggers that write the audit trail to urmarire: who changed what, on which
 * computer, with a text built from the row. Writers put their name and computer into two columns
 * of the row; a trigger copies them to the trail and clears them, while deletes take them from the
 * row itself or from tmp_for_delete. The fixtures build just the tables needed, install triggers
 * through step 110 or from their generated texts, run statements with exec() and compare the
 * trail. The column UAC of configurare is the switch: NULL records, '1' does not.
 */
#include "platform/db/Error.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/audit/AuditCompletare.h"
#include "schema/audit/EticheteColoane.h"
#include "schema/audit/LacatConfigurare.h"
#include "schema/audit/TriggereAudit.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

// One trail row, texts before numbers. The query in urmarire() has another column order, so the
// values are rearranged there.
struct RandAudit
{
    QString utilizator, calculator, detaliu;
    int operatiune = 0, zona = 0;
};

class AuditBaza : public ::testing::Test
{
protected:
    void SetUp() override { tmp.CreateEmpty(); }

    // Each call is committed by itself, so its effect is visible to the readers below, which open
    // their own transactions. Statements that have to share a transaction cannot go through here.
    void exec(const QString &sql) { ExecCommitted(tmp.Db(), sql); }

    // Gives the first row as text, with NULL spelled out as <null> so that it differs from an
    // empty string. A result without rows gives an empty list, and further rows are ignored.
    QStringList rand(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        q.Open();
        QStringList out;
        if (!q.Eof())
            for (int i = 0; i < q.FieldCount(); ++i)
                out << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
        tr.Commit();
        return out;
    }

    // value(0) yields an empty string for a query without rows, where indexing would be out of
    // range.
    QString valoare(const QString &sql) { return rand(sql).value(0); }

    // Ordered by the generated key, so the list follows the order in which the triggers wrote,
    // also within one statement.
    QList<RandAudit> urmarire()
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL("select utilizator, calculator, operatiune, zona, detaliu from urmarire order by id_urmarire");
        QList<RandAudit> out;
        // Filled in the struct's order: column 4, the text, goes in third, ahead of columns 2 and
        // 3.
        for (q.Open(); !q.Eof(); q.Next())
            out.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(4).AsString(), q.Fields(2).AsInteger(),
                        q.Fields(3).AsInteger()});
        tr.Commit();
        return out;
    }

    QStringList detalii()
    {
        QStringList out;
        for (const RandAudit &r : urmarire())
            out << r.detaliu;
        return out;
    }

    // For fixtures that install trigger texts directly; step 110 creates these objects itself. The
    // NOT NULL identity columns refuse a trail row without a user or computer, and with it the
    // write that fired the trigger.
    void tabeleUrmarire()
    {
        exec("create table urmarire (id_urmarire integer not null primary key, utilizator varchar(64) not null, "
             "calculator varchar(64) not null, moment timestamp not null, operatiune integer not null, "
             "zona integer not null, detaliu varchar(1024) not null)");
        exec("create generator g_id_urmarire");
    }

    testsupport::TempDatabase tmp;
};

// A database at version 110 holding only what step 110 works on.
class Pas110 : public AuditBaza
{
protected:
    void SetUp() override
    {
        AuditBaza::SetUp();
        exec("create table configurare (denumire_unitate varchar(128), localitate varchar(128), strada varchar(128), "
             "numar varchar(10), cod_postal varchar(10), id_judet integer, cod_fiscal varchar(32), "
             "salariul_minim numeric(15,2), lege_salar varchar(128), an_curent integer, telefon varchar(32), "
             "fax varchar(32), mail varchar(64), site varchar(64), tribunalul_arondat varchar(128), db_ver integer)");
        // The columns not named here stay NULL, which a test uses to show that a change from NULL
        // is not logged. db_ver has to match the step that ruleaza() runs.
        exec("insert into configurare (denumire_unitate, telefon, fax, db_ver) values ('Primaria', '1', '2', 110)");
        exec("create table activitati_prestate (id_activitate integer not null, denumire varchar(128))");
        // Wider than the 1024 characters of the trail text, so a test can overflow that text with
        // a value the table itself accepts.
        exec("create table localitati (id_localitate integer not null, denumire varchar(2000))");
        exec("create table strazi (id_strada integer not null, denumire varchar(128))");
        exec("create table coduri_postale (id_cod_postal integer not null, cod_postal varchar(10))");
        exec("create table lista_functionari (id_funcionar integer not null, nume_si_prenume varchar(128), functia varchar(128))");
        exec("create table semnaturi_pe_rapoarte (id_raport integer not null, denumire_raport varchar(128))");
        exec("create table lista_delegati (id_delegat integer not null, nume varchar(64), prenume varchar(64), cnp varchar(13))");
        exec("create table formule_salar_minim (id integer not null, valoare numeric(15,2), legea varchar(128))");
    }

    // Runs step 110 alone, through a registry that holds just this step. A failure comes out as an
    // exception for the caller to check.
    void ruleaza()
    {
        // Works on a copy, so clearing Urmatorul, which cuts the link to the next step, leaves the
        // shared definition as it was.
        DefinitiePas p = *PasiiStructurii().Gaseste(110);
        p.Urmatorul = 0;
        RegistruPasi r;
        r.Adauga(p);
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        // 111 is the version reached once step 110 is done, the one read back from db_ver.
        ActualizeazaMetaData(tr, q, r, 111);
    }

    // Brings no identity: these updates must go through even while recording is on.
    void lacat(int v) { exec(QStringLiteral("update configurare set lacat = %1").arg(v)); }
};

} // namespace

TEST_F(Pas110, InstallsTheTrailAndLogsTheNomenclature)
{
    ruleaza();
    EXPECT_EQ(valoare("select db_ver from configurare"), "111");
    // The second underscore of the pattern is not escaped and matches any one character, so names
    // ending in _BI100, _BU100 and _BD100 all count. trim() is needed because system names may be
    // padded with blanks, which would keep a pattern with a fixed end from matching.
    EXPECT_EQ(valoare("select count(*) from rdb$triggers where trim(rdb$trigger_name) like '%\\_B_100' escape '\\' "
                      "or rdb$trigger_name = 'CONFIGURARE_BU50'"), "26");
    for (const char *g : {"G_ID_URMARIRE", "G_ID_ACTIVITATE", "G_ID_DELEGAT"})
        EXPECT_EQ(valoare(QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = '%1'").arg(g)), "1") << g;
    // A step of 0 reads the generator without moving it.
    EXPECT_EQ(valoare("select gen_id(g_id_activitate, 0) from rdb$database"), "1000");

    // The identity goes in with the row. The trigger moves it to the trail and empties the two
    // columns, so each later write must bring its own.
    exec("insert into localitati (id_localitate, denumire, utilizator, calculator) values (1, 'POP', 'ion', 'pc1')");
    exec("update localitati set denumire = 'POPA', utilizator = 'ana', calculator = 'pc2'");
    exec("update localitati set utilizator = 'ana', calculator = 'pc2'");
    const QList<RandAudit> r = urmarire();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].detaliu, "localitate (POP)");
    // Operation 1 is the insert and 2 the update; 3, in the tests below, is the delete.
    EXPECT_EQ(r[0].operatiune, 1);
    EXPECT_EQ(r[0].zona, 2);
    EXPECT_EQ(r[0].utilizator, "ion");
    EXPECT_EQ(r[0].calculator, "pc1");
    EXPECT_EQ(r[1].detaliu, "localitate (din \"POP\" in \"POPA\")");
    EXPECT_EQ(r[1].operatiune, 2);
    EXPECT_EQ(r[2].detaliu, "localitate (din \"POPA\" in \"POPA\")");   // the one-row form logs every update
    // Both columns are NULL again after the third write, so a leftover name cannot be credited
    // with a later change.
    EXPECT_EQ(rand("select utilizator, calculator from localitati"), (QStringList{"<null>", "<null>"}));
    EXPECT_EQ(valoare("select gen_id(g_id_urmarire, 0) from rdb$database"), "3");
}

TEST_F(Pas110, PerColumnFormsLogEachChangedColumnInOrder)
{
    ruleaza();
    exec("insert into lista_delegati (id_delegat, nume, prenume, cnp, utilizator, calculator) values (1, 'POP', 'ION', '1', 'u', 'c')");
    // Drops the trail row of the insert, so that detalii() holds the updates alone.
    exec("delete from urmarire");
    exec("update lista_delegati set nume = 'POPA', cnp = '2', utilizator = 'u', calculator = 'c'");
    exec("update lista_delegati set utilizator = 'u', calculator = 'c'");   // nothing changed: nothing logged
    exec("update lista_delegati set prenume = null, utilizator = 'u', calculator = 'c'");   // to NULL: not logged
    // One statement changed two columns and gave two rows, nume before cnp. The CNP text still
    // says POP although the same statement sets POPA: it names the person by the old values.
    EXPECT_EQ(detalii(), (QStringList{"nume delegat primarie in configurari (din \"POP\" in \"POPA\")",
                                      "CNP delegat primarie POP ION in configurari (din \"1\" in \"2\")"}));

    exec("delete from urmarire");
    exec("update configurare set telefon = '3', fax = '4', utilizator = 'u', calculator = 'c'");   // LACAT NULL -> 0
    EXPECT_TRUE(detalii().isEmpty());
    EXPECT_EQ(valoare("select lacat from configurare"), "0");
    // The update above was not logged but did store '3', hence the text from 3 to 5. The fax
    // changes as well and adds no line.
    exec("update configurare set telefon = '5', fax = '6', utilizator = 'u', calculator = 'c'");
    exec("update configurare set id_judet = 7, utilizator = 'u', calculator = 'c'");   // from NULL: not logged
    exec("update configurare set db_ver = 111, utilizator = 'u', calculator = 'c'");
    EXPECT_EQ(detalii(), (QStringList{"telefonul principal al primariei (din 3 in 5)"}));
    EXPECT_EQ(rand("select utilizator, calculator from configurare"), (QStringList{"<null>", "<null>"}));
}

TEST_F(Pas110, MarkedUpdateHandsTheIdentityToTheDelete)
{
    ruleaza();
    exec("insert into strazi (id_strada, denumire, utilizator, calculator) values (1, 'Lunga', 'u', 'c')");
    exec("delete from urmarire");
    // The DELETE prefix marks an update that only prepares a delete. It is not logged; the trigger
    // strips the prefix and leaves 'maria' and 'pc9' in the row for the delete trigger, because a
    // delete statement has no column values to carry a name.
    exec("update strazi set utilizator = 'DELETE maria', calculator = 'pc9'");
    EXPECT_TRUE(urmarire().isEmpty());
    EXPECT_EQ(rand("select utilizator, calculator from strazi"), (QStringList{"maria", "pc9"}));
    exec("delete from strazi");
    const QList<RandAudit> r = urmarire();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].detaliu, "strada (Lunga)");
    EXPECT_EQ(r[0].operatiune, 3);
    EXPECT_EQ(r[0].utilizator, "maria");
    EXPECT_EQ(r[0].calculator, "pc9");

    // an unmarked row carries no identity: its delete is refused while recording is on
    exec("insert into strazi (id_strada, denumire, utilizator, calculator) values (2, 'Scurta', 'u', 'c')");
    EXPECT_THROW(exec("delete from strazi"), db::Error);
}

TEST_F(Pas110, AuditTextNeverFailsTheWriteForItsText)
{
    ruleaza();
    // A NULL name must give empty brackets. In SQL, NULL joined to a text makes the whole text
    // NULL, which the trail would not accept.
    exec("insert into localitati (id_localitate, denumire, utilizator, calculator) values (1, null, 'u', 'c')");
    // The 12 characters of "localitate (", the 1500 and the closing bracket make 1513; the trail
    // keeps the first 1024, so the bracket is cut off.
    const QString lung(1500, u'x');
    exec(QStringLiteral("insert into localitati (id_localitate, denumire, utilizator, calculator) values (2, '%1', 'u', 'c')").arg(lung));
    const QStringList d = detalii();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d[0], "localitate ()");
    EXPECT_EQ(d[1].size(), 1024);
    EXPECT_TRUE(d[1].startsWith("localitate (xxx"));
    // a missing identity still refuses the write
    EXPECT_THROW(exec("insert into localitati (id_localitate, denumire) values (3, 'Z')"), db::Error);
}

TEST_F(Pas110, LockSequenceFlipsTheSwitchOnlyInOrder)
{
    ruleaza();
    // Written one after the other, the five values flip UAC and leave LACAT at 0. The first run
    // starts from NULL, the state after step 110, the second from 0.
    const auto &v = ValoriLacat;
    for (int x : v)
        lacat(x);
    EXPECT_EQ(rand("select uac, lacat from configurare"), (QStringList{"1", "0"}));
    // The lock writes leave no trail rows, though recording was on when they began.
    EXPECT_TRUE(urmarire().isEmpty());

    // recording off: nothing logged, the identity stays
    exec("insert into coduri_postale (id_cod_postal, cod_postal, utilizator, calculator) values (1, '100', 'u', 'c')");
    EXPECT_TRUE(urmarire().isEmpty());
    EXPECT_EQ(rand("select utilizator, calculator from coduri_postale"), (QStringList{"u", "c"}));

    // The same sequence works as a toggle: UAC goes from '1' back to NULL, and recording is on
    // again.
    for (int x : v)
        lacat(x);
    EXPECT_EQ(rand("select uac, lacat from configurare"), (QStringList{"<null>", "0"}));

    // Two right values, then an update of another column: LACAT drops to 0 and the progress is
    // lost.
    lacat(v[0]);
    lacat(v[1]);
    exec("update configurare set an_curent = 2020");
    EXPECT_EQ(valoare("select lacat from configurare"), "0");
    // From 0 the third value is not taken, and neither is the second. The first one is stored, so
    // a broken sequence can be started over.
    lacat(v[2]);
    EXPECT_EQ(rand("select uac, lacat from configurare"), (QStringList{"<null>", "0"}));
    lacat(v[1]);
    EXPECT_EQ(valoare("select lacat from configurare"), "0");
    lacat(v[0]);
    EXPECT_EQ(valoare("select lacat from configurare"), QString::number(v[0]));
}

TEST_F(Pas110, FailingStatementLeavesNothingOfTheStep)
{
    // Takes away a table the step works on, so that one of its statements fails.
    exec("drop table formule_salar_minim");
    EXPECT_THROW(ruleaza(), db::Error);
    // Version, new table and new column are checked together: whatever the step had done by then
    // must be rolled back, so that the database is still a plain version 110.
    EXPECT_EQ(valoare("select db_ver from configurare"), "110");
    EXPECT_EQ(valoare("select count(*) from rdb$relations where rdb$relation_name = 'URMARIRE'"), "0");
    EXPECT_EQ(valoare("select count(*) from rdb$relation_fields where rdb$field_name = 'UAC'"), "0");
}

TEST_F(AuditBaza, LockTriggerAfterStep142NeverTouchesTheSwitch)
{
    // Three columns are enough here, since the trigger text is installed directly and no step
    // runs.
    exec("create table configurare (uac char(1), lacat integer, db_ver integer)");
    exec("insert into configurare values (null, null, 1)");
    exec(audit::TextLacatConfigurare(false, true));
    // The full sequence still ends with LACAT at 0, but UAC keeps what it had: NULL in this run,
    // '1' in the next. Both are tried so that neither switching off nor switching on can pass
    // unnoticed.
    for (int x : ValoriLacat)
        exec(QStringLiteral("update configurare set lacat = %1").arg(x));
    EXPECT_EQ(rand("select uac, lacat from configurare"), (QStringList{"<null>", "0"}));
    exec("update configurare set uac = '1'");
    for (int x : ValoriLacat)
        exec(QStringLiteral("update configurare set lacat = %1").arg(x));
    EXPECT_EQ(rand("select uac, lacat from configurare"), (QStringList{"1", "0"}));
}

TEST(AuditValoriLacat, AreDistinctAndNonZero)
{
    // 0 is the resting value of LACAT, so a lock value of 0 could not be told from a reset, and a
    // repeated value would make the position in the sequence ambiguous.
    std::set<int> s(ValoriLacat.begin(), ValoriLacat.end());
    EXPECT_EQ(s.size(), 5u);
    EXPECT_EQ(s.count(0), 0u);
}

TEST(AuditEtichete, TableHoldsEveryAuditedColumnOnce)
{
    QMap<QString, int> pe;
    int cuValori = 0;
    std::set<QString> unice;
    for (const audit::EtichetaColoana &e : audit::EticheteColoane()) {
        // operator[] starts a missing key at 0, so a table absent from the list shows up below as
        // a wrong count.
        ++pe[e.Tabela];
        if (e.Tabela == u"PERSOANE" && e.CuValori)
            ++cuValori;
        // insert().second is false for a pair already present. Table and column are joined because
        // the rule is one label per column of a table.
        EXPECT_TRUE(unice.insert(e.Tabela + u'.' + e.Coloana).second) << (e.Tabela + u'.' + e.Coloana).toStdString();
        EXPECT_LE(e.Eticheta.size(), 263) << e.Coloana.toStdString();
    }
    EXPECT_EQ(pe["PERSOANE"], 51);
    EXPECT_EQ(cuValori, 28);
    EXPECT_EQ(pe["PERSOANE_B"], 5);
    EXPECT_EQ(pe["PERSOANE_C"], 4);
    EXPECT_EQ(pe["PERSOANE_G"], 103);
    EXPECT_EQ(pe["PERSOANE_H"], 2);
    // Sections H1 to H17 are counted together; a section without entries adds 0.
    int h = 0;
    for (int i = 1; i <= 17; ++i)
        h += pe[QStringLiteral("PERSOANE_H%1").arg(i)];
    EXPECT_EQ(h, 410);
}

namespace {

// Persons and sections with the audited columns the label table names.
class PeColoane : public AuditBaza
{
protected:
    // Builds the tables from the label list itself, so a column added there reaches these tests
    // without a change to the fixture. Each table gets its columns, its trigger and then one row
    // to update.
    void SetUp() override
    {
        AuditBaza::SetUp();
        tabeleUrmarire();
        exec("create table configurare (uac char(1))");
        exec("insert into configurare values (null)");
        QMap<QString, QStringList> coloane;
        for (const audit::EtichetaColoana &e : audit::EticheteColoane()) {
            // Text will do for everything but the dates, which need the real type because the
            // trail must show them as 2010-03-01.
            QString tip = QStringLiteral("varchar(64)");
            if (e.Coloana.endsWith(QLatin1String("_DATA")) || e.Coloana == u"BULETIN_ELIBERAT_LA_DATA")
                tip = QStringLiteral("date");
            coloane[e.Tabela] << e.Coloana + u' ' + tip;
        }
        for (auto it = coloane.begin(); it != coloane.end(); ++it) {
            QStringList c = it.value();
            c << "id integer" << "utilizator varchar(64)" << "calculator varchar(64)";
            // A column outside the label list, added to show that a change to it is not logged.
            if (it.key() == u"PERSOANE_G")
                c << "G62 varchar(64)";
            exec(QStringLiteral("create table %1 (%2)").arg(it.key(), c.join(", ")));
            // The table has to exist before its trigger. The row then goes in without an identity
            // and with NULL in the audited columns.
            exec(audit::TextTriggerPeColoane(it.key()));
            exec(QStringLiteral("insert into %1 (id) values (1)").arg(it.key()));
        }
    }
};

} // namespace

TEST_F(PeColoane, PersonsLogLabelsWithValues)
{
    // Puts old values in place for the changes below. Values set over NULL are not logged, so this
    // update needs no identity.
    exec("update persoane set nume = 'POP', cnp = '1', buletin_eliberat_la_data = '01.03.2010'");
    exec("delete from urmarire");
    // telefon goes from NULL to '07' and adds no row, so the four changes of this test give three
    // rows.
    exec("update persoane set nume = 'POPA', cnp = '2', telefon = '07', utilizator = 'u', calculator = 'c'");
    // Dates are written day first, 31.03.2012, and logged as year-month-day.
    exec("update persoane set buletin_eliberat_la_data = '31.03.2012', utilizator = 'u', calculator = 'c'");
    const QList<RandAudit> r = urmarire();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].detaliu, "numele (din POP in POPA)");
    EXPECT_EQ(r[1].detaliu, "cnp (din 1 in 2)");
    EXPECT_EQ(r[2].detaliu, "data eliberarii buletinului (din 2010-03-01 in 2012-03-31)");
    EXPECT_EQ(r[0].operatiune, 2);
    EXPECT_EQ(r[0].zona, 100);
    EXPECT_EQ(rand("select utilizator, calculator from persoane"), (QStringList{"<null>", "<null>"}));
}

TEST_F(PeColoane, SectionsLogFixedLabelsInTheirOrder)
{
    exec("update persoane_h5 set h5_2 = '0', h5_2_seria = 'A', h5_2_nr = '1', h5_2_data = '01.01.2020', h5_2_valoare = '1'");
    exec("update persoane_h2 set h2_1_valoare = '1', h2_2_valoare = '1', h2_3 = '0'");
    exec("update persoane_g set g62 = '0', g2_60 = '0'");
    exec("delete from urmarire");
    exec("update persoane_h5 set h5_2 = '1', h5_2_seria = 'B', h5_2_nr = '2', h5_2_data = '02.01.2020', h5_2_valoare = '2', "
         "utilizator = 'u', calculator = 'c'");
    // The sections log fixed labels without old and new values, here in the order flag, series,
    // number, date, value.
    EXPECT_EQ(detalii(), (QStringList{"daca are sa nu venituri din pensie anticipata",
                                      "seria documentului pentru venituri din pensie anticipata",
                                      "numarul documentului pentru venituri din pensie anticipata",
                                      "data documentului pentru venituri din pensie anticipata",
                                      "valoarea pentru venituri din pensie anticipata"}));
    exec("delete from urmarire");
    exec("update persoane_h2 set h2_1_valoare = '2', h2_2_valoare = '2', h2_3 = '1', utilizator = 'u', calculator = 'c'");
    // The flag h2_3 is logged first although the statement sets it last, so the order is the
    // trigger's own and not that of the statement.
    EXPECT_EQ(detalii(), (QStringList{"daca are sau nu venituri din salariul asistentului maternal",
                                      "valoarea venitului din salariul obtinut pe baza de contract / rapot de munca",
                                      "valoarea venitului din salariul asistentului personal al persoanei cu handicap"}));
    exec("delete from urmarire");
    exec("update persoane_g set g62 = '1', utilizator = 'u', calculator = 'c'");
    EXPECT_TRUE(urmarire().isEmpty());
    exec("update persoane_g set g2_60 = '1', utilizator = 'u', calculator = 'c'");
    const QList<RandAudit> r = urmarire();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].detaliu, "numarul de vaci de lapte");
    EXPECT_EQ(r[0].zona, 300);
}

TEST_F(PeColoane, SwitchedOffLogsNothingAndKeepsTheIdentity)
{
    exec("update persoane set nume = 'POP'");
    exec("delete from urmarire");
    exec("update configurare set uac = '1'");
    exec("update persoane set nume = 'POPA', utilizator = 'u', calculator = 'c'");
    EXPECT_TRUE(urmarire().isEmpty());
    // The triggers clear the identity only as part of recording; switched off, they leave 'u' and
    // 'c' in the row.
    EXPECT_EQ(rand("select utilizator, calculator from persoane"), (QStringList{"u", "c"}));
}

namespace {

// The tables that the completion triggers under test read.
class Completare : public AuditBaza
{
protected:
    void SetUp() override
    {
        AuditBaza::SetUp();
        tabeleUrmarire();
        exec("create table configurare (uac char(1))");
        exec("insert into configurare values (null)");
        // The completion triggers take the identity of a delete from a row in this table, so the
        // audited row needs no marked update first.
        exec("create table tmp_for_delete (utilizator varchar(64) not null, calculator varchar(64) not null, pentru_tabela varchar(32) not null)");
        exec("create table persoane (id_persoana integer not null primary key, nume varchar(64), prenume varchar(64), cnp varchar(13))");
        exec("create table dosare (id_dosar integer not null primary key, id_persoana integer not null, nr_dosar integer not null, "
             "utilizator varchar(64), calculator varchar(64))");
        exec("create table adeverinte_finante (id integer, serie varchar(10), numar varchar(10), data_emiterii date, "
             "utilizator varchar(64), calculator varchar(64))");
        exec("create table angajari (id_angajare integer, id_persoana integer, la_data date, utilizator varchar(64), calculator varchar(64))");
        // Installs only the trigger texts for the three audited tables created here, as a trigger
        // cannot be created on a table that does not exist. The newline in the pattern ends the
        // table name, so a longer name with the same start does not match.
        for (int pas : {139, 140, 141})
            for (const QString &t : audit::TriggereCompletare(pas))
                for (const char *tabela : {" FOR DOSARE\n", " FOR ADEVERINTE_FINANTE\n", " FOR ANGAJARI\n"})
                    if (t.contains(QLatin1String(tabela)))
                        exec(t);
        // No trigger is installed on persoane here, so the row needs no identity, and the table
        // has no columns for one.
        exec("insert into persoane values (1, 'POP', 'ION', '123')");
    }
};

} // namespace

TEST_F(Completare, InsertTextsNameTheRowOrItsLookup)
{
    exec("insert into adeverinte_finante (id, serie, numar, utilizator, calculator) values (1, 'AB', '12', 'u', 'c')");
    exec("insert into dosare (id_dosar, id_persoana, nr_dosar, utilizator, calculator) values (5, 1, 77, 'u', 'c')");
    exec("insert into angajari (id_angajare, id_persoana, la_data, utilizator, calculator) values (1, 1, '02.01.2020', 'u', 'c')");
    // There is no person 9: the lookup ends in the fallback text and the insert still succeeds.
    exec("insert into angajari (id_angajare, id_persoana, la_data, utilizator, calculator) values (2, 9, '02.01.2020', 'u', 'c')");
    const QList<RandAudit> r = urmarire();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].detaliu, "adeverinta finante (AB 12)");
    EXPECT_EQ(r[0].zona, 1000);
    EXPECT_EQ(r[1].detaliu, "dosar (fara inforamtii disponibile)");   // the case file is not stored yet
    EXPECT_EQ(r[1].zona, 3000);
    EXPECT_EQ(r[2].detaliu, "angajare (din 2020-01-02 la POP ION)");
    EXPECT_EQ(r[3].detaliu, "angajare (din 2020-01-02fara inforamtii disponibile)");
    EXPECT_EQ(rand("select utilizator, calculator from dosare"), (QStringList{"<null>", "<null>"}));
}

TEST_F(Completare, DeletesTakeTheIdentityFromTheHandOverRow)
{
    exec("insert into dosare (id_dosar, id_persoana, nr_dosar, utilizator, calculator) values (5, 1, 77, 'u', 'c')");
    exec("delete from urmarire");
    // Without a hand-over row the delete is refused, and the case file stays.
    EXPECT_THROW(exec("delete from dosare"), db::Error);
    EXPECT_EQ(valoare("select count(*) from dosare"), "1");

    // The hand-over row and the delete run in one transaction, which exec() cannot do because it
    // commits every call.
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    q.SetSQL("insert into tmp_for_delete values ('maria', 'pc3', 'DOSARE')");
    q.ExecSQL();
    q.SetSQL("delete from dosare");
    q.ExecSQL();
    tr.Commit();
    const QList<RandAudit> r = urmarire();
    ASSERT_EQ(r.size(), 1);
    // At the delete the case file can still be looked up, unlike at its insert: number 77 comes
    // from dosare, the name from persoane through id_persoana 1.
    EXPECT_EQ(r[0].detaliu, "dosar (la titularul: Dosar nr. 77, la POP ION)");
    EXPECT_EQ(r[0].utilizator, "maria");
    EXPECT_EQ(r[0].operatiune, 3);
}

TEST_F(Completare, UpdatesLogChangedColumnsOnly)
{
    exec("insert into adeverinte_finante (id, serie, numar, data_emiterii, utilizator, calculator) values (1, 'AB', '12', '01.01.2020', 'u', 'c')");
    exec("delete from urmarire");
    exec("update adeverinte_finante set numar = '13', data_emiterii = '02.01.2020', utilizator = 'u', calculator = 'c'");
    // Setting a column to NULL leaves no trail row, yet the identity is emptied all the same, as
    // the last check shows.
    exec("update adeverinte_finante set serie = null, utilizator = 'u', calculator = 'c'");
    EXPECT_EQ(detalii(), (QStringList{"nr adeverintei de la finante din 12 in 13",
                                      "data adeverintei de la finante din 2020-01-01 in 2020-01-02"}));
    EXPECT_EQ(rand("select utilizator, calculator from adeverinte_finante"), (QStringList{"<null>", "<null>"}));
}

TEST(AuditCompletareText, TemplatesKeepLiteralQuotes)
{
    // A template becomes an SQL expression: {new.X} turns into the lower-case column reference and
    // {N} into the variable :n, each inside coalesce so that a NULL does not wipe out the whole
    // text. Double quotes pass through unchanged within the single-quoted literals.
    EXPECT_EQ(audit::DinSablon("a \"b\" {new.X}{N})"), "'a \"b\" ' || coalesce('' || new.x, '') || coalesce('' || :n, '') || ')'");
}

// Every completion trigger compiles and runs on tables that hold the columns it
// reads; with the hand-over row present no audited write fails for its text.
TEST_F(AuditBaza, EveryCompletionTriggerRunsOnItsTable)
{
    tabeleUrmarire();
    exec("create table configurare (uac char(1))");
    exec("insert into configurare values (null)");
    exec("create table tmp_for_delete (utilizator varchar(64) not null, calculator varchar(64) not null, pentru_tabela varchar(32) not null)");
    QStringList triggere;
    for (int pas : {139, 140, 141})
        triggere << audit::TriggereCompletare(pas);
    triggere << audit::TextListaFiseBi100(true);

    static const QRegularExpression tabela(QStringLiteral("FOR (\\w+)\n"));
    // Columns are found by their new. or old. prefix in the trigger text, so the tables follow the
    // triggers. What a trigger reads through a select has no such prefix; the columns of the
    // lookup tables are therefore listed by hand below.
    static const QRegularExpression coloana(QStringLiteral("\\b(?:new|old)\\.(\\w+)"));
    QMap<QString, std::set<QString>> coloane;
    coloane["PERSOANE"] = {"id_persoana", "nume", "prenume", "cnp"};
    coloane["DOSARE"] = {"id_dosar", "id_persoana", "nr_dosar"};
    coloane["COPIII_SOLICITANTULUI"] = {"id_copil", "id_persoana"};
    for (const QString &t : triggere) {
        const QString nume = tabela.match(t).captured(1);
        ASSERT_FALSE(nume.isEmpty());
        auto &c = coloane[nume];
        c.insert("utilizator");
        c.insert("calculator");
        // Lower case merges names that differ only in case, and those listed by hand; otherwise
        // create table would get the same column twice.
        for (auto it = coloana.globalMatch(t); it.hasNext();)
            c.insert(it.next().captured(1).toLower());
    }
    for (auto it = coloane.begin(); it != coloane.end(); ++it) {
        QStringList defs;
        for (const QString &c : it.value())
            defs << c + QStringLiteral(" varchar(64)");
        exec(QStringLiteral("create table %1 (%2)").arg(it.key(), defs.join(", ")));
    }
    // These rows go in before the triggers exist, so they need no identity and leave no trail.
    exec("insert into persoane (id_persoana, nume, prenume, cnp) values ('1', 'POP', 'ION', '1')");
    exec("insert into dosare (id_dosar, id_persoana, nr_dosar) values ('1', '1', '7')");
    exec("insert into copiii_solicitantului (id_copil, id_persoana) values ('1', '1')");
    for (const QString &t : triggere)
        exec(t);
    // One committed row serves all the deletes below.
    exec("insert into tmp_for_delete values ('ana', 'pc', 'X')");
    for (auto it = coloane.begin(); it != coloane.end(); ++it) {
        QStringList c(it.value().begin(), it.value().end());
        QStringList v;
        // the lookup tables keep one row per key: their own new row takes another key
        const bool proprie = (it.key() == u"DOSARE") || (it.key() == u"PERSOANE") || (it.key() == u"COPIII_SOLICITANTULUI");
        // The list includes utilizator and calculator, which get '2' as their identity. Keys are
        // '1' in the other tables, so that their lookups find the rows above.
        for (const QString &x : c) {
            const bool cheie = x == u"id_dosar" || x == u"id_persoana" || x == u"id_copil";
            v << (cheie && !proprie ? QStringLiteral("'1'") : QStringLiteral("'2'"));
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(it.key(), c.join(", "), v.join(", ")));
        exec(QStringLiteral("update %1 set utilizator = 'u', calculator = 'c'").arg(it.key()));
    }
    // The deletes wait until every table has had its insert and update. In the lookup tables only
    // the new '2' rows go, because later deletes may still look up the '1' rows.
    for (auto it = coloane.begin(); it != coloane.end(); ++it)
        exec(QStringLiteral("delete from %1 where %2").arg(it.key(),
            it.key() == u"DOSARE" ? QStringLiteral("id_dosar = '2'") : it.key() == u"PERSOANE" ? QStringLiteral("id_persoana = '2'")
            : it.key() == u"COPIII_SOLICITANTULUI" ? QStringLiteral("id_copil = '2'") : QStringLiteral("1 = 1")));
    // Both sides are text: a count above zero starts with a digit from 1 to 9 and so compares
    // greater than "0".
    EXPECT_GT(valoare("select count(*) from urmarire"), "0");
    // The inserts and updates ran under other names, so equal counts mean that each logged delete
    // took its user from the hand-over row.
    EXPECT_EQ(valoare("select count(*) from urmarire where utilizator = 'ana' and operatiune = 3"),
              valoare("select count(*) from urmarire where operatiune = 3"));
}
