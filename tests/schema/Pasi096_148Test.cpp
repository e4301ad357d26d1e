/*
 * Runs the schema steps numbered from 96 upward against small throwaway databases. Two tests read
 * only the step registry and the column lists; the others create just the tables a generated
 * trigger or procedure touches, install its text, then write rows and read back what the database
 * did. Statements that change data commit one by one, and reads open a transaction of their own,
 * so a check sees committed state only. Within a test the order matters: tables and generators
 * first, then the trigger text that names them, then the rows that fire it.
 */
#include "platform/db/Error.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/steps/p096_148/DecizieInAsteptare.h"
#include "schema/steps/p096_148/Pasi.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

// Shared base for the database tests. GoogleTest builds a new fixture object for each test, so
// each one starts with its own TempDatabase and no rows or triggers carry over. The database is
// not usable until the test or a derived SetUp calls CreateEmpty.
class Pasi096Baza : public ::testing::Test
{
protected:
    void exec(const QString &sql) { ExecCommitted(tmp.Db(), sql); }

    // Gives the first row only, as text, with a null column shown as "<null>" so that it differs
    // from an empty string. A query without rows gives an empty list, not an error; a test that
    // cares about the number of rows has to select count(*).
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

    // QStringList::value(0) returns an empty string when there is no row, where indexing would go
    // out of range.
    QString valoare(const QString &sql) { return rand(sql).value(0); }

    testsupport::TempDatabase tmp;
};

} // namespace

TEST(Pasi096_148Lant, EveryStepFrom96LeadsToTheCurrentVersion)
{
    const RegistruPasi &r = PasiiStructurii();
    QList<int> parcurse;
    int versiune = 0;
    // Follows the Urmatorul links instead of listing the registry, so a step that is registered
    // but not linked would be missing from the walk. A link of 0 ends the chain; versiune then
    // holds what the last step writes.
    for (const DefinitiePas *p = r.Gaseste(96); p; p = p->Urmatorul ? r.Gaseste(p->Urmatorul) : nullptr) {
        parcurse << p->Numar;
        versiune = p->ScrieVersiune;
        if (p->Numar < 150)   // the tracking step runs statement by statement, each one resumable
            EXPECT_NE(p->Grup, Grupare::PeComanda) << p->Numar;
        if (!p->Urmatorul)
            break;
    }
    QList<int> asteptate;
    for (int i = 96; i <= 160; ++i)
        asteptate << i;
    // Equality of the whole list proves the order as well: a skipped, repeated or swapped step
    // between 96 and 160 fails here.
    EXPECT_EQ(parcurse, asteptate);
    EXPECT_EQ(versiune, VersiuneCurenta);
    // Steps 100 and 101 both write version 102, so a step's version cannot be worked out as its
    // number plus one, as it can for 148, which writes 149.
    EXPECT_EQ(r.Gaseste(100)->ScrieVersiune, 102);
    EXPECT_EQ(r.Gaseste(100)->Urmatorul, 101);
    EXPECT_EQ(r.Gaseste(101)->ScrieVersiune, 102);
    EXPECT_EQ(r.Gaseste(148)->ScrieVersiune, 149);
    EXPECT_EQ(r.Gaseste(149)->Urmatorul, 150);
    EXPECT_EQ(r.Gaseste(150)->Urmatorul, 151);
    EXPECT_EQ(r.Gaseste(151)->Urmatorul, 152);
    EXPECT_EQ(r.Gaseste(152)->Urmatorul, 153);
    EXPECT_EQ(r.Gaseste(153)->Urmatorul, 154);
    EXPECT_EQ(r.Gaseste(154)->Urmatorul, 155);
    EXPECT_EQ(r.Gaseste(155)->Urmatorul, 156);
    EXPECT_EQ(r.Gaseste(156)->Urmatorul, 157);
    EXPECT_EQ(r.Gaseste(157)->Urmatorul, 158);
    EXPECT_EQ(r.Gaseste(158)->Urmatorul, 159);
    EXPECT_EQ(r.Gaseste(159)->Urmatorul, 160);
    EXPECT_EQ(r.Gaseste(160)->Urmatorul, 0);
}

// Pins the generated column lists by size and by their first and last entries. A column added to
// or lost from a list changes its size, so an intended change to a list has to be made here too.
TEST(Pasi096_148Lant, SnapshotTablesHaveTheirColumns)
{
    const QStringList cerere = p096::ColoaneBkCerere();
    const QStringList ancheta = p096::ColoaneBkAncheta();
    EXPECT_EQ(cerere.size(), 549);
    EXPECT_EQ(ancheta.size(), 554);
    EXPECT_EQ(p096::ItemiVenit().size(), 80);
    EXPECT_EQ(cerere.first(), "ID_BK_CERERE INTEGER NOT NULL");
    EXPECT_EQ(cerere.last(), "F_SL_FARA_LOCUINTA INTEGER NOT NULL");
    EXPECT_EQ(ancheta.first(), "ID_BK_ANCHETA INTEGER NOT NULL");
    EXPECT_EQ(ancheta.last(), "ULTIMELEL_SE_ACORDA INTEGER NOT NULL");
    // Searches the joined text, so the name is refused in any position and also as part of a
    // longer column name.
    EXPECT_FALSE(ancheta.join(',').contains("DECLARATIA_PERSOANEI"));
    EXPECT_EQ(p096::ColoaneBkPersoaneIntr("A", "B").size(), 34);
    EXPECT_EQ(p096::ColoaneBkCopii("A", "B").size(), 18);
}

namespace {

// The tables the pending-decision trigger reads and writes, in their final form.
class DecizieInAsteptare : public Pasi096Baza
{
protected:
    // Builds the tables before the trigger, because Firebird checks the tables and generators a
    // trigger body names when it is created. The seed is one case file of type 3 in stage 'A', one
    // request and two officials; no sheet is inserted, so each test starts without decisions.
    void SetUp() override
    {
        tmp.CreateEmpty();
        exec("create table semnaturi_pe_rapoarte (id_raport integer not null primary key, denumire_raport varchar(128), "
             "id_functionar_1 integer, id_functionar_2 integer)");
        exec("create table lista_functionari (id_funcionar integer not null primary key, nume_si_prenume varchar(128), functia varchar(128))");
        exec("create table dosare (id_dosar integer not null primary key, tip_dosar integer not null, stadiu char(1) not null)");
        exec("create table cereri_dosar (id_cerere integer not null primary key, nr_cerere varchar(24) not null, data_cerere date not null)");
        exec("create table dispozitia_primarului (id_dispozitie integer not null primary key, id_fisa_calcul integer not null, "
             "stare varchar(32) not null, nr_inregistrare varchar(24) not null, data_start_aplicare date not null, "
             "data_intocmirii date not null, nr_inregistrare_int integer not null, tip_dosar integer default 1 not null, "
             "id_dosar integer default 1 not null, nume_primar varchar(128) default '' not null, "
             "nr_cerere varchar(24) default '' not null, data_cerere date default '30.12.1899' not null, "
             "data_start_acordare date default '30.12.1899' not null, cuantum_ajutor numeric(15,2) default 0 not null, "
             "semnatura2_nume varchar(128) default '' not null, semnatura2_functie varchar(128) default '' not null, "
             "utilizator varchar(64), calculator varchar(64))");
        exec("create table lista_fise_calcul_dosar (id_fisa_calcul integer not null primary key, id_dosar integer not null, "
             "id_cerere integer not null, cuantum_ajutor numeric(15,2) not null, utilizator varchar(64), calculator varchar(64))");
        exec("create generator g_id_dispozitie");
        exec(p096::TextListaFiseAi0(144));
        exec("insert into dosare values (1, 3, 'A')");
        exec("insert into cereri_dosar values (7, 'C-7', '05.05.2020')");
        exec("insert into lista_functionari values (1, 'PRIMAR UNU', 'primar')");
        exec("insert into lista_functionari values (2, 'SECRETAR DOI', 'secretar')");
    }

    // Inserting the sheet is what fires the trigger under test. Each sheet belongs to case file 1
    // and request 7, so two calls in one test compete for the same decision. The amount is pasted
    // in as a bare SQL number, and an id may be used once only because it is the primary key.
    void fisa(int id, const char *suma = "100")
    {
        exec(QStringLiteral("insert into lista_fise_calcul_dosar values (%1, 1, 7, %2, 'u', 'c')").arg(id).arg(QLatin1String(suma)));
    }

    // Returns the decision with the highest id that matches the condition. Tests pick columns by
    // position: 0 to 3 are sheet, state and the two registration numbers, 6 is the first
    // signatory's name, 9 the start of granting, 10 the amount, 11 and 12 the second signatory, 13
    // the user. Adding a column anywhere but at the end shifts those indexes.
    QStringList decizie(const QString &unde = QStringLiteral("1=1"))
    {
        return rand("select id_fisa_calcul, stare, nr_inregistrare, nr_inregistrare_int, tip_dosar, id_dosar, nume_primar, "
                    "nr_cerere, data_cerere, data_start_acordare, cuantum_ajutor, semnatura2_nume, semnatura2_functie, "
                    "utilizator, calculator, data_start_aplicare from dispozitia_primarului where " + unde
                    + " order by id_dispozitie desc");
    }
};

} // namespace

TEST_F(DecizieInAsteptare, FirstSheetCreatesThePendingDecisionSecondRewritesIt)
{
    exec("insert into semnaturi_pe_rapoarte values (1, 'Dispozitia primarului', 1, 2)");
    fisa(10);
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului"), "1");
    // Type 3 comes from the case file, not from the column default of 1, and the request number
    // and date come from request 7. The two start dates differ on purpose of the check: 12.12.1899
    // at index 9 and 30.12.1899 at the end.
    EXPECT_EQ(decizie(), (QStringList{"10", "ASTEPTARE", "0", "0", "3", "1", "PRIMAR UNU", "C-7", "05.05.2020",
                                      "12.12.1899", "100.00", "SECRETAR DOI", "secretar", "u", "c", "30.12.1899"}));
    // The second sheet of the same case file must reuse the existing row, so the count stays at 1
    // while the sheet goes from 10 to 11 and the amount from 100.00 to 250.00.
    fisa(11, "250");
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului"), "1");
    const QStringList d = decizie();
    // The rewrite also takes the row out of waiting: the state goes from ASTEPTARE to A and the
    // whole-number registration from 0 to 1.
    EXPECT_EQ(d.mid(0, 6), (QStringList{"11", "A", "0", "1", "3", "1"}));
    EXPECT_EQ(d[9], "30.12.1899");
    EXPECT_EQ(d[10], "250.00");
}

TEST_F(DecizieInAsteptare, OnlyTheLatestDecisionIsRewritten)
{
    fisa(10);
    exec("insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare, "
         "data_intocmirii, nr_inregistrare_int, id_dosar) values (50, 10, 'EMISA', '12', '01.01.2020', '01.01.2020', 5, 1)");
    // This form fires on updates too, not just on new sheets. Decision 50 has the highest id for
    // the case file, so it alone is rewritten; its registration number goes from 5 to 1, which
    // shows that the value is set and not counted up.
    exec("update lista_fise_calcul_dosar set cuantum_ajutor = 300");
    EXPECT_EQ(decizie("id_dispozitie = 50").mid(0, 4), (QStringList{"10", "A", "0", "1"}));
    EXPECT_EQ(decizie("id_dispozitie < 50").mid(0, 4), (QStringList{"10", "ASTEPTARE", "0", "0"}));
}

TEST_F(DecizieInAsteptare, SignatureRowsMissingOrRepeatedDoNotStopTheSheet)
{
    fisa(10);
    EXPECT_EQ(decizie().mid(6, 1) + decizie().mid(11, 2), (QStringList{"", "", ""}));
    // Without this delete the next sheet would rewrite the decision already there; the test wants
    // one created from scratch.
    exec("delete from dispozitia_primarului");
    // Key 2 is stored before key 1 and names the officials the other way round. Taking the first
    // stored row would give SECRETAR DOI, so the expected PRIMAR UNU can only come from key 1.
    exec("insert into semnaturi_pe_rapoarte values (2, 'Dispozitia primarului', 2, 1)");
    exec("insert into semnaturi_pe_rapoarte values (1, 'Dispozitia primarului', 1, 2)");
    fisa(11);
    EXPECT_EQ(decizie().value(6), "PRIMAR UNU");   // the first by key
}

// The keys in the order the chain creates them: decision to sheet, sheet to case
// file, decision to case file (SET NULL on a NOT NULL column). Deleting a case file
// takes its sheets and their decisions (the decision history keeps them); a
// decision that names the case file through another case file's sheet cannot be
// set to NULL, so that delete is refused and nothing goes.
TEST_F(Pasi096Baza, CaseFileDeleteLosesNoDecision)
{
    tmp.CreateEmpty();
    exec("create table dosare (id_dosar integer not null primary key)");
    exec("create table fise (id_fisa integer not null primary key, id_dosar integer not null)");
    exec("create table disp (id_disp integer not null primary key, id_fisa integer not null, id_dosar integer default 1 not null)");
    exec("alter table disp add constraint fk_disp_2 foreign key (id_fisa) references fise (id_fisa) on delete cascade");
    exec("alter table fise add constraint fk_fise_2 foreign key (id_dosar) references dosare (id_dosar) on delete cascade");
    exec("alter table disp add constraint fk_disp_1 foreign key (id_dosar) references dosare (id_dosar) on delete set null");
    exec("insert into dosare values (1)");
    exec("insert into dosare values (2)");
    exec("insert into dosare values (3)");
    exec("insert into fise values (10, 1)");
    exec("insert into disp values (100, 10, 1)");
    // Sheet 10 goes by cascade and takes decision 100 with it, so no row is left for the SET NULL
    // key to change and the delete succeeds.
    exec("delete from dosare where id_dosar = 1");
    EXPECT_EQ(valoare("select count(*) from fise"), "0");
    EXPECT_EQ(valoare("select count(*) from disp"), "0");

    exec("insert into fise values (20, 2)");
    // Decision 200 hangs on a sheet of case file 2 but names case file 3. Deleting 3 cascades to
    // no sheet, which leaves the decision in place for SET NULL to hit.
    exec("insert into disp values (200, 20, 3)");
    EXPECT_THROW(exec("delete from dosare where id_dosar = 3"), db::Error);
    // Case files 2 and 3 are both still there: the refused delete was undone as a whole.
    EXPECT_EQ(valoare("select count(*) from dosare"), "2");
    EXPECT_EQ(valoare("select id_dosar from disp"), "3");
}

TEST_F(DecizieInAsteptare, EarlierFormsAndTheHistoryTriggersAct)
{
    exec("create table dispozitia_primarului_istoric (id_dispozitie_istoric integer not null, inregistrare_in_istoric_la_data timestamp, "
         "id_dispozitie integer, id_fisa_calcul integer, stare varchar(32), nr_inregistrare varchar(24), data_start_aplicare date, "
         "data_intocmirii date, nr_inregistrare_int integer default 1 not null, tip_dosar integer, id_dosar integer, "
         "nume_primar varchar(128) default '' not null, nr_cerere varchar(24) default '' not null, "
         "data_cerere date default '30.12.1899' not null, data_start_acordare date default '30.12.1899' not null, "
         "cuantum_ajutor numeric(15,2) default 0 not null, semnatura2_nume varchar(128) default '' not null, "
         "semnatura2_functie varchar(128) default '' not null)");
    exec("create generator g_id_dispozitie_istoric");
    // The history triggers are installed only in this test, after their table and generator exist.
    // From here on each decision inserted or updated adds a history row, which the counts below
    // rely on.
    exec(p096::TextDispozitiaAi0());
    exec(p096::TextDispozitiaAu0());

    // Installed over the form from SetUp. Form 124 adds a waiting decision for each sheet and
    // leaves the type at 1, although the case file has type 3, so two sheets give two decisions
    // and two history rows.
    exec(p096::TextListaFiseAi0(124));
    fisa(10);
    fisa(11);
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului where tip_dosar = 1 and stare = 'ASTEPTARE'"), "2");
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului_istoric"), "2");

    exec(p096::TextListaFiseAi0(127));
    EXPECT_THROW(fisa(12), db::Error);   // two decisions: the one-row read of this form fails
    exec("delete from dispozitia_primarului where id_fisa_calcul = 11");
    // Sheet id 12 can be used again because the refused insert above was never committed. With a
    // single decision left, the one-row read works and that decision is rewritten.
    fisa(12);
    EXPECT_EQ(decizie().mid(0, 4), (QStringList{"12", "A", "0", "1"}));
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului_istoric"), "3");   // the update's history row

    // The sheet ids become 155 and 163, clear of each other and of the earlier ones, so the
    // primary key never gets in the way.
    for (int pas : {135, 143}) {
        exec(p096::TextListaFiseAi0(pas));
        fisa(20 + pas);
        EXPECT_EQ(decizie().value(0), QString::number(20 + pas));
        EXPECT_EQ(decizie().value(13), "<null>");   // these forms hand no identity to the decision
    }
}

TEST_F(Pasi096Baza, PensionSectionInsertAddsOneHistoryRowPerTickedItem)
{
    tmp.CreateEmpty();
    QStringList c{"id_persoana integer"};
    // QString::arg replaces every %1 in the text with the same number, so one call names all five
    // columns of an item. Eleven items and the person make 56 columns.
    for (int k = 1; k <= 11; ++k)
        c << QStringLiteral("h5_%1 integer, h5_%1_seria varchar(10), h5_%1_nr varchar(24), h5_%1_data date, h5_%1_valoare numeric(15,2)").arg(k);
    exec(QStringLiteral("create table persoane_h5 (%1)").arg(c.join(", ")));
    exec("create table istoric_adeverinte_venit (id_istoric_adeverinte_venit integer, id_persoana integer, tip_adeverinta varchar(10), "
         "serie_adeverinta varchar(10), nr_adeverinta varchar(24), data_adeverinta date, valoare numeric(15,2))");
    exec("create generator g_id_istoric_adeverinte_venit");
    exec(p096::TextPersoaneH5Ai0());
    // Item 1 is 0, items 2 and 11 are 1 and the others are left null, so only two history rows may
    // appear.
    exec("insert into persoane_h5 (id_persoana, h5_1, h5_2, h5_2_seria, h5_2_nr, h5_2_data, h5_2_valoare, h5_11, h5_11_seria, "
         "h5_11_nr, h5_11_data, h5_11_valoare) values (4, 0, 1, 'A', '1', '01.02.2020', 10, 1, 'B', '2', '03.04.2020', 20)");
    // Ticking an item later must add nothing, since the history is written on insert only.
    exec("update persoane_h5 set h5_1 = 1");
    // The inner query orders by the history key, which puts item 2 before item 11. Sorting by the
    // text would reverse them, as H5_11 comes before H5_2.
    EXPECT_EQ(valoare("select list(tip_adeverinta || ' ' || serie_adeverinta || ' ' || valoare, ';') from "
                      "(select * from istoric_adeverinte_venit order by id_istoric_adeverinte_venit)"),
              "H5_2 A 10.00;H5_11 B 20.00");
}

TEST_F(Pasi096Baza, VmgExportCountsTheFamilyFromSectionD)
{
    tmp.CreateEmpty();
    exec("create table judete (id_judet integer, cod_reg_com varchar(10))");
    exec("create table configurare (id_judet integer, cod_fiscal varchar(32), an_curent integer)");
    exec("create table l416_vmg_martor (id_dosar integer, id_persoana integer)");
    exec("create table l416_vmg_fise (id_dosar integer, id_fisa_l416_vmg integer)");
    exec("create table lista_fise_calcul_dosar (id_dosar integer, id_fisa integer, nr_ore_munca_calculat numeric(15,2), cuantum_ajutor numeric(15,2))");
    exec("create table persoane (id_persoana integer, nume varchar(64), prenume varchar(64), cnp varchar(13))");
    exec("create table persoane_d (id_persoana integer, d1_nume varchar(64), d1_prenume varchar(64))");
    exec("create table copiii_solicitantului (id_persoana integer)");
    exec(p096::TextRapExpVmg());
    exec("insert into judete values (1, '12')");
    exec("insert into configurare values (1, 'RO1', 2013)");
    exec("insert into persoane values (1, 'POP', 'ION', '1')");
    exec("insert into persoane_d values (1, 'POP', 'ION')");
    exec("insert into copiii_solicitantului values (1)");
    exec("insert into copiii_solicitantului values (1)");
    exec("insert into l416_vmg_martor values (5, 1)");
    exec("insert into l416_vmg_fise values (5, 50)");
    exec("insert into lista_fise_calcul_dosar values (5, 50, 10, 123)");
    exec("insert into lista_fise_calcul_dosar values (5, 50, 0, 99)");   // no hours: left out
    // The count of 3 is the applicant and two children: section D repeats the applicant's own name
    // and adds nobody. The sum is 123.00, not 222.00, because the sheet without hours does not
    // take part.
    EXPECT_EQ(rand("select cod_judet, cod_fiscal, nume_si_prenume, nr_persoane, suma, data_preluarii, cod_ajutor "
                   "from rap_exp_vmg('01.05.2013')"),
              (QStringList{"12", "RO1", "POP ION", "3", "123.00", "01.01.2013", "001"}));
    // With no name in section D to match the applicant, the same data counts 4 people, and the
    // export must still give one row.
    exec("update persoane_d set d1_nume = null, d1_prenume = null");
    EXPECT_EQ(valoare("select nr_persoane from rap_exp_vmg('01.05.2013')"), "4");
    EXPECT_EQ(valoare("select count(*) from rap_exp_vmg('01.05.2013')"), "1");
}

TEST_F(Pasi096Baza, Step102GivesEveryNewSheetOneWaitingDecision)
{
    tmp.CreateEmpty();
    exec("create table lista_fise_calcul_dosar (id_fisa_calcul integer, id_dosar_vmg integer, id_dosar_ajutor_urgenta integer, "
         "id_dosar_ajutor_inmormantare integer, id_dosar_asf integer, id_dosar_ajutor_incalzire integer, id_dosar_supliment_se integer)");
    exec("create table dispozitia_primarului (id_dispozitie integer, id_fisa_calcul integer, stare varchar(10) not null, "
         "nr_inregistrare varchar(24) not null, data_start_aplicare date not null, data_intocmirii date not null, "
         "id_dosar_vmg integer, id_dosar_incalzire integer, id_dosar_alocatie_complementara integer, "
         "id_dosar_alocatie_monoparentala integer, id_dosar_aj_inmormantare integer, id_dosar_ajutor_urgenta integer, "
         "id_dosar_suplimenteducational integer)");
    exec("create generator g_id_dispozitie");
    exec(p096::TextListaFiseAi0(102));
    // The ids 11 to 16 are all different, so the row read back shows which sheet column fed which
    // decision column; 14, for instance, travels from id_dosar_asf to
    // id_dosar_alocatie_complementara.
    exec("insert into lista_fise_calcul_dosar values (1, 11, 12, 13, 14, 15, 16)");
    // Unlike form 144, this one ignores updates: there is still one decision and it keeps 11, not
    // 21.
    exec("update lista_fise_calcul_dosar set id_dosar_vmg = 21");
    EXPECT_EQ(valoare("select count(*) from dispozitia_primarului"), "1");
    EXPECT_EQ(rand("select id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare, data_intocmirii, id_dosar_vmg, "
                   "id_dosar_incalzire, id_dosar_alocatie_complementara, id_dosar_alocatie_monoparentala, "
                   "id_dosar_aj_inmormantare, id_dosar_ajutor_urgenta, id_dosar_suplimenteducational from dispozitia_primarului"),
              (QStringList{"1", "ASTEPTARE", "", "30.12.1899", "30.12.1899", "11", "15", "14", "<null>", "13", "12", "16"}));
}
