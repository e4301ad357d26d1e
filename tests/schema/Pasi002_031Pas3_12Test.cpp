/*
 * Checks the schema steps that lead to version 13 and the procedures they add for hours, annexes,
 * debits and payments. Structure is read from the system tables, behaviour by seeding rows and
 * comparing the procedure output as text. One test stops a step half way on purpose and resumes it
 * with Urca on the same database. For the data tests adresaSiPersoane comes first and fisa second,
 * since a sheet needs its person; decisions come after the sheets they belong to.
 */
#include "Pasi002_031Test.h"

#include <gtest/gtest.h>

using pasitest::BazaLaVersiune;

namespace {

// Gives "type,scale,length" for a column. Numeric precision is not included, so an amount ends in
// 0 here: "16,-2,0".
QString tip(BazaLaVersiune &b, const char *tabela, const char *coloana)
{
    return b.Text(QString("select f.rdb$field_type || ',' || coalesce(f.rdb$field_scale, 0) || ',' || "
                          "coalesce(f.rdb$character_length, 0) from rdb$relation_fields rf join rdb$fields f "
                          "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
                          "and rf.rdb$field_name = '%2'").arg(tabela, coloana));
}

// The two results of tip that the tests compare with: a DATE, and a 64-bit number with two
// decimals.
const char *const kData = "12,0,0";
const char *const kNumeric = "16,-2,0";

// A person (no address rules before step 21 other than the postal code).
void adresaSiPersoane(BazaLaVersiune &b, const QStringList &nume)
{
    // The triggers give these rows the keys 9, 12 and 8 that the next statements use. The county
    // is not set here, so addresses read from this data come out as NULL.
    b.Exec("insert into localitati (denumire) values ('Deal')");
    b.Exec("insert into strazi (id_localitate, denumire) values (9, 'Lunga')");
    b.Exec("insert into coduri_postale (id_strada, cod_postal) values (12, 123456)");
    // Persons are numbered from 1 in the order of the list: with "Ana", "Bran", Bran is person 2
    // with CNP 1800002.
    for (int i = 0; i < nume.size(); ++i)
        b.Exec(QString("insert into persoane (id_persoana, nume, prenume, cnp, id_cod_postal) "
                       "values (%1, '%2', 'P%1', '%3', 8)").arg(i + 1).arg(nume[i]).arg(1800000 + i + 1));
}

// The sheet key is reused as the case file and id_fisa, so sheet 3 belongs to case file 3 whoever
// the person is. The amount is fixed at 150; hours and the granted flag are passed as text.
void fisa(BazaLaVersiune &b, int idFisaCalcul, int idPersoana, const QString &ore = "10", const QString &acorda = "D")
{
    b.Exec(QString("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_persoana, id_fisa, id_cerere, "
                   "data_intocmirii, nr_1, nr_2_0, nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, nr_ore_lege, "
                   "cuantum_ajutor, salariul_minim_pe_tara, nr_ore_munca_calculat, legea_aplicata, se_acorda, "
                   "nr_ore_lege_curr) values (%1, %1, %2, %1, 1, '2011-01-01', 0,0,0,0,0,0,0,0,0,0,150,0,%3,'','%4',0)")
               .arg(idFisaCalcul).arg(idPersoana).arg(ore, acorda));
}

} // namespace

TEST(Pasi3_12, ReachVersion13WithTheirColumnsAndProcedures)
{
    BazaLaVersiune b(13);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 13);
    for (const char *c : {"CONFIGURARE.NR_ORE_LUNAR_CURR", "CONFIGURARE.TRIBUNALUL_ARONDAT",
                          "PERSOANE_H.H0_VENIT_LUNAR_PERS", "PERSOANE.D_TITULARUL_ESTE_SINGUR",
                          "L416_VMG_MARTOR.NR_SUSPENDARE", "AJUTOR_INCALZIRE_MARTOR.SUSPENDAT"}) {
        // Each entry is written as table and column joined by a dot, which is taken apart here for
        // the two conditions.
        const QStringList p = QString(c).split('.');
        EXPECT_EQ(b.Int(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1' "
                                "and rdb$field_name = '%2'").arg(p[0], p[1])), 1) << c;
    }
    // The column refuses NULL, so an insert into this table has to supply it, as fisa does with 0.
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name = 'LISTA_FISE_CALCUL_DOSAR' "
                    "and rdb$field_name = 'NR_ORE_LEGE_CURR' and rdb$null_flag = 1"), 1);
    EXPECT_EQ(b.Int("select count(*) from rdb$procedures"), 29);
    EXPECT_EQ(b.Int("select gen_id(g_id_istoric_adeverinte_venit, 1) from rdb$database"), 10001);
    // the export and listing procedures run on empty tables
    b.Exec("update configurare set an_curent = 2011");
    EXPECT_EQ(b.Int("select cnt from export_cnt_total(3)"), 0);
    EXPECT_TRUE(b.Randuri("select * from export_poz_ajsoc(3)").isEmpty());
    EXPECT_TRUE(b.Randuri("select * from lista_dosare_pt_suspendare('2011-03-01', -1)").isEmpty());
    // Unlike the listings above, this one returns its single row even when the other tables are
    // empty.
    EXPECT_EQ(b.Randuri("select * from info_unitate_complet_rapoarte").size(), 1);
}

// Step 6 picks the columns by name. At this version several _DATA columns hold amounts and
// H10_2_NR holds a date; the tests for version 25 expect the listed _DATA columns as dates again.
TEST(Pasi3_12, IncomeColumnsChangeTypeByNameInStep6)
{
    BazaLaVersiune b(7);
    for (const char *c : {"H4_5_DATA", "H5_1_DATA", "H5_9_DATA", "H10_2_DATA"})
        EXPECT_EQ(tip(b, "PERSOANE_H", c), kNumeric) << c;
    EXPECT_EQ(tip(b, "PERSOANE_H", "H10_2_NR"), kData);
    EXPECT_EQ(tip(b, "PERSOANE_H", "H10_2_SERIA"), "37,0,24");
    EXPECT_EQ(tip(b, "PERSOANE_H", "H5_10_DATA"), kData);   // not among the changed ones
    // the rebuilt columns keep their places
    EXPECT_EQ(b.Int("select rdb$field_position from rdb$relation_fields where rdb$relation_name = 'PERSOANE_H' "
                    "and rdb$field_name = 'H4_5_DATA'"),
              b.Int("select rdb$field_position from rdb$relation_fields where rdb$relation_name = 'PERSOANE_H' "
                    "and rdb$field_name = 'H4_5_NR'") + 1);
}

// Shows that a failed step keeps the work it has done, does not raise the version and can be run
// again from its beginning.
TEST(Pasi3_12, AStepCutOffHalfWayRunsAgainOnceTheCauseIsFixed)
{
    // Version 6 means that step 6 is the next one to run.
    BazaLaVersiune b(6);
    // a table in the way of step 6's own: its primary key cannot be made
    b.Exec("create table istoric_adeverinte_venit (x integer)");
    try {
        b.Urca(7);
        FAIL();
    } catch (const db::Error &e) {
        // The message quotes the failing command with its line ending. That command is the primary
        // key and not the creation of the table: the table in the way lacks the key column.
        EXPECT_EQ(e.Message(), "Nu am putut opera pe Metadata comanda: \"ALTER TABLE ISTORIC_ADEVERINTE_VENIT ADD "
                               "CONSTRAINT PK_ISTORIC_ADEVERINTE_VENIT PRIMARY KEY (ID_ISTORIC_ADEVERINTE_VENIT)\r\n\"");
    }
    // The unchanged version makes the next upgrade start with the same step.
    EXPECT_EQ(b.Int("select db_ver from configurare"), 6);
    // what came before the failure stays
    EXPECT_EQ(tip(b, "PERSOANE_H", "H5_1_DATA"), kNumeric);
    // The new column is already there after the failure, so the second run has to cope with
    // finding it.
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$field_name = 'TRIBUNALUL_ARONDAT'"), 1);

    b.Exec("drop table istoric_adeverinte_venit");
    // This runs step 6 again over columns that were already converted and then goes on to version
    // 13.
    b.Urca(13);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 13);
    // Seven columns prove that the step built its own table, since the one in the way had a single
    // column.
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name = 'ISTORIC_ADEVERINTE_VENIT'"), 7);
    EXPECT_EQ(tip(b, "PERSOANE_H", "H5_1_DATA"), kNumeric);
}

TEST(Pasi3_12, TwoDatesInTheSameMonth)
{
    BazaLaVersiune b(13);
    // The dates carry their own SQL quotes so that null can be passed as a keyword. The third case
    // has the same month in different years and counts as different; a missing date gives "NU" and
    // not NULL.
    const struct { const char *d1, *d2, *rezultat; } cazuri[] = {
        {"'2010-01-31'", "'2010-02-01'", "NU"},
        {"'2010-02-01'", "'2010-02-28'", "DA"},
        {"'2010-02-01'", "'2011-02-01'", "NU"},
        {"'2010-02-01'", "null", "NU"},
    };
    for (const auto &c : cazuri)
        EXPECT_EQ(b.Text(QString("select rezultat from doua_date_in_aceeasi_luna(%1, %2)").arg(c.d1, c.d2)), c.rezultat)
            << c.d1 << " " << c.d2;
    // A month that has begun counts as a whole one: 15 January to 15 March is 2, five days more
    // make it 3. From 15 November to 10 February there are two full months and part of a third, so
    // 3. An end before the start gives 0.
    const struct { const char *d1, *d2; int luni; } intervale[] = {
        {"'2010-03-01'", "'2010-01-01'", 0},
        {"'2010-01-15'", "'2010-03-15'", 2},
        {"'2010-01-15'", "'2010-03-20'", 3},
        {"'2010-11-15'", "'2011-02-10'", 3},
    };
    for (const auto &c : intervale)
        EXPECT_EQ(b.Int(QString("select nr_luni from nr_luni_in_interval(%1, %2)").arg(c.d1, c.d2)), c.luni)
            << c.d1 << " " << c.d2;
}

// Ana works herself and has no recorded hours; for Bran a family member works, with two sheets and
// three work entries to be added up in one line.
TEST(Pasi3_12, CommunityWorkAnnexGivesOneLinePerTitular)
{
    BazaLaVersiune b(13);
    // nothing matches: still one line, empty
    EXPECT_EQ(b.Randuri("select * from rap_anexa10('2011-03-31', '?')"), QStringList{"||||||0.00|<null>|"});

    adresaSiPersoane(b, {"Ana", "Bran"});
    // These D1 fields supply the name and CNP shown as the worker for Bran, because the worker is
    // entered as 'DIN FAMILIE' and not as 'TITULAR'.
    b.Exec("update persoane set d1_nume = 'Soţ', d1_prenume = 'X', d1_cnp = '99' where id_persoana = 2");
    fisa(b, 1, 1, "10");
    fisa(b, 2, 2, "7");
    // Bran's second sheet is summed with the first: 7 + 5 = 12.00 hours due.
    fisa(b, 3, 2, "5");
    for (int f = 1; f <= 3; ++f)
        b.Exec(QString("insert into dispozitia_primarului values (%1, %1, 'D', '1', '2011-01-01')").arg(f));
    b.Exec("insert into persoanele_care_muncesc values (1, 1, 'TITULAR', null)");
    b.Exec("insert into persoanele_care_muncesc values (2, 2, 'DIN FAMILIE', null)");
    b.Exec("insert into activitati_prestate values (1, 'Curatenie')");
    b.Exec("insert into activitati_prestate values (2, 'Spatii verzi')");
    b.Exec("insert into istoric_ore_muncite values (1, 2, 1, '2011-02-01', 3)");
    b.Exec("insert into istoric_ore_muncite values (2, 2, 2, '2011-02-02', 4)");
    // The second entry for activity 2 adds to the hours, 3 + 4 + 1 = 8.00, but the activity is
    // listed once.
    b.Exec("insert into istoric_ore_muncite values (3, 2, 2, '2011-02-03', 1)");
    EXPECT_EQ(b.Randuri("select * from rap_anexa10('2011-03-31', 'select id_persoana from persoane')"),
              (QStringList{"Ana|P1|1800001|Ana|P1|1800001|10.00|<null>|",
                           "Bran|P2|1800002|Soţ|X|99|12.00|8.00|- Curatenie - Spatii verzi"}));
    // decisions applied after the day do not count
    EXPECT_EQ(b.Randuri("select numetitular from rap_anexa10('2010-12-31', null)"), QStringList{""});
}

// The annex joins two sources: persons whose income differs between the two months and case files
// that have been suspended. A person found by neither must be missing.
TEST(Pasi3_12, Annex14ListsIncomeChangesAndSuspendedCaseFiles)
{
    BazaLaVersiune b(13);
    adresaSiPersoane(b, {"Ana", "Bran", "Cris", "Dan"});
    // The kind, name and number of the certificate are the same in all rows; person, date and
    // amount are what the test varies.
    const auto adeverinta = [&](int id, int persoana, const char *data, const char *valoare) {
        b.Exec(QString("insert into istoric_adeverinte_venit values (%1, %2, 'SAL', 'A', '1', '%3', %4)")
                   .arg(id).arg(persoana).arg(data, valoare));
    };
    // The February certificate has the lower key in each pair, so a comparison that went by key
    // instead of date would take the months the wrong way round.
    adeverinta(1, 1, "2011-02-10", "100");   // Ana: 100 then 100, no change
    adeverinta(2, 1, "2011-01-10", "100");
    adeverinta(3, 2, "2011-02-10", "120");   // Bran: 90 then 120
    adeverinta(4, 2, "2011-01-10", "90");
    // The February amount is 0, and Cris is not in the expected list although January had 50.
    adeverinta(5, 3, "2011-02-10", "0");     // Cris: 0 then 50
    adeverinta(6, 3, "2011-01-10", "50");
    b.Exec("insert into l416_vmg_martor (id_dosar, id_persoana, suspendat, nr_suspendare) values (1, 4, '2011-02-01', 'S7')");
    // Dan's second case file has no suspension date, so he must appear once, with the number S7 of
    // the first.
    b.Exec("insert into l416_vmg_martor (id_dosar, id_persoana) values (2, 4)");
    EXPECT_EQ(b.Randuri("select nume_titular, nr_dispozitie_cu_data, adresa_titular, suspendare_drept from "
                        "rap_anexa_14(null, '2011-02-28', '2011-01-31', '2010-12-31') order by nume_titular"),
              (QStringList{"Bran|<null>|<null>|<null>", "Dan|S7|<null>|<null>"}));
    // once the NULL fills have run, an unset date is 30.12.1899
    b.Exec("update l416_vmg_martor set suspendat = '1899-12-30' where id_dosar = 2");
    // The query in the first argument returns person 4 alone, which leaves out Bran. The date
    // 30.12.1899 must be read as not suspended, or Dan would be listed twice.
    EXPECT_EQ(b.Randuri("select nume_titular from rap_anexa_14('select 4 from rdb$database', '2011-02-28', "
                        "'2011-01-31', '2010-12-31')"), QStringList{"Dan"});
}

// Runs debits, the list of what is due and the move of payments to arrears in sequence on the same
// rows, so each part relies on the state left by the one before.
TEST(Pasi3_12, DebitsAndPayments)
{
    BazaLaVersiune b(13);
    adresaSiPersoane(b, {"Ana", "Bran"});
    // Mode 2 is shown as "Virament bancar" in the payment list; Bran has no mode and gets "-".
    b.Exec("update persoane set mod_plata = 2 where id_persoana = 1");
    fisa(b, 1, 1);
    fisa(b, 2, 2);
    b.Exec("insert into dispozitia_primarului values (1, 1, 'D', '1', '2011-01-01')");
    b.Exec("insert into dispozitia_primarului values (2, 2, 'D', '2', '2011-01-01')");
    b.Exec("insert into cereri_dosar values (1, 1, 1, 1, 'C1', '2011-01-01', 1, '')");
    // The 6 marks this request as heating aid, where Ana's 1 is guaranteed income; the list prints
    // the kind in words.
    b.Exec("insert into cereri_dosar values (2, 2, 2, 6, 'C2', '2011-01-01', 2, '')");
    // Creates one debit for each of the two sheets, with the sheet's amount. The due date is left
    // at 30.12.1899, the value that stands for an unset date.
    b.Exec("execute procedure gestioneaza_debitarea_all('2011-02-01')");
    EXPECT_EQ(b.Randuri("select id_debit, data_debitare, data_scadenta, debit, restanta, id_fisa_calcul from debite "
                        "order by id_debit"),
              (QStringList{"1|01.02.2011|30.12.1899|150.00|0.00|1", "2|01.02.2011|30.12.1899|150.00|0.00|2"}));
    // a debit dated in another month than the decision's start gets a new debit; the same month updates it
    b.Exec("execute procedure gestioneaza_debitarea_persoana(1, '2011-03-01')");
    // Sheet 1 already has a debit from February, but its decision starts in January, so a third
    // row is added.
    EXPECT_EQ(b.Int("select count(*) from debite"), 3);
    // Moving debit 2 into January, the month in which the decision starts, makes the next run
    // update it. The amount goes from 150 to 175 and sheet 2 keeps a single debit.
    b.Exec("update debite set data_debitare = '2011-01-05' where id_debit = 2");
    b.Exec("update lista_fise_calcul_dosar set cuantum_ajutor = 175 where id_fisa_calcul = 2");
    b.Exec("execute procedure gestioneaza_debitarea_persoana(2, '2011-03-01')");
    EXPECT_EQ(b.Randuri("select id_debit, debit from debite where id_fisa_calcul = 2"), QStringList{"2|175.00"});

    // Pays debit 1 in full, so the list of amounts due is expected to hold just debits 2 and 3.
    b.Exec("insert into plati values (1, 1, 1, 1, '2011-02-02', 150, 0, 1, 1)");
    EXPECT_EQ(b.Randuri("select nr_dosar, tip_ajutor, titular_dosar, mod_plata, valoare, id_debit "
                        "from lista_dosare_pt_plata(' ', null) order by id_debit"),
              (QStringList{"C2|AJUTORUL DE INCALZIRE|Bran P2|-|175.00|2", "C1|VMG|Ana P1|Virament bancar|150.00|3"}));

    // only the payments before a sheet's latest move to arrears, once
    b.Exec("insert into plati values (2, 2, 2, 2, '2011-02-02', 40, 0, 2, 2)");
    b.Exec("insert into plati values (3, 2, 2, 2, '2011-03-02', 30, 0, 2, 2)");
    // The second pass expects the same rows as the first, so running the procedure again must not
    // move payment 3 or add to the arrears.
    for (int i = 0; i < 2; ++i) {
        b.Exec("execute procedure regularizare_plati");
        EXPECT_EQ(b.Randuri("select id_plata, valoare, restanta from plati order by id_plata"),
                  (QStringList{"1|150.00|0.00", "2|0.00|40.00", "3|30.00|0.00"}));
    }
}
