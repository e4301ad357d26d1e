/*
 * Checks what the schema steps up to version 25 leave behind, first through Firebird's system
 * tables and then by running the stored procedures on a few rows. Each test builds its own
 * BazaLaVersiune at the version it needs. The data tests then call adresaSiPersoane, add case
 * files and calculation sheets with fisa, and compare the procedure output as text with columns
 * joined by "|". That order matters: the first helper switches off key triggers and creates the
 * persons that the sheets refer to. Literal keys such as 9, 12, 8 and 29 hold just as long as each
 * test starts from its own database.
 */
#include "Pasi002_031Test.h"

#include <gtest/gtest.h>

using pasitest::BazaLaVersiune;

namespace {

// Describes a column as "type,scale,length" in Firebird's type codes: 12 is DATE, 16 a 64-bit
// integer (scale -2 gives two decimals) and 37 VARCHAR. The last number is the character length
// or, failing that, the numeric precision, so a NUMERIC(15,2) reads "16,-2,15".
QString tip(BazaLaVersiune &b, const char *tabela, const char *coloana)
{
    // The type is stored with the column's domain, hence the join through rdb$field_source. Table
    // and column names must be given in upper case, as the system tables hold them.
    return b.Text(QString("select f.rdb$field_type || ',' || coalesce(f.rdb$field_scale, 0) || ',' || "
                          "coalesce(f.rdb$character_length, f.rdb$field_precision, 0) from rdb$relation_fields rf "
                          "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
                          "and rf.rdb$field_name = '%2'").arg(tabela, coloana));
}

// Creates one locality, street and postal code, then persons 1 to cate; person 2 is "N2 P2" with
// CNP 1800002. With cate 0 it leaves the address rows and no person. Call it before inserting rows
// with explicit keys, because it also switches off the triggers that could replace them.
void adresaSiPersoane(BazaLaVersiune &b, int cate)
{
    // the keys the tests give stay as given
    for (const QString &t : b.Coloana("select trim(rdb$trigger_name) from rdb$triggers where trim(rdb$trigger_name) like '%_BI0' "
                                      "and rdb$trigger_name not in ('LOCALITATI_BI0', 'STRAZI_BI0', 'CODURI_POSTALE_BI0')"))
        b.Exec("alter trigger " + t + " inactive");
    // These three tables keep their key triggers, so the rows are inserted without a key. The
    // lines below count on the keys drawn: locality 9, street 12 and postal code 8.
    b.Exec("insert into localitati (denumire) values ('Deal')");
    b.Exec("insert into strazi (id_localitate, denumire) values (9, 'Lunga')");
    b.Exec("insert into coduri_postale (id_strada, cod_postal) values (12, 123456)");
    // The address procedure ends its text with the county, and county 1 is the "Jud. Alba"
    // expected further down.
    b.Exec("update configurare set id_judet = 1");
    for (int i = 1; i <= cate; ++i)
        b.Exec(QString("insert into persoane (id_persoana, nume, prenume, cnp, id_cod_postal) "
                       "values (%1, 'N%1', 'P%1', '%2', 8)").arg(i).arg(1800000 + i));
}

// Adds a calculation sheet that is not yet granted (se_acorda 'N'). The amount and the parent are
// pasted in as SQL text, which is why the default parent is the word "null" and not an empty
// string. The request key repeats the sheet key.
void fisa(BazaLaVersiune &b, int id, int dosar, int persoana, int fisa, const char *cuantum = "150",
          const char *parinte = "null")
{
    b.Exec(QString("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_persoana, id_fisa, id_cerere, "
                   "data_intocmirii, nr_1, nr_2_0, nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, nr_ore_lege, "
                   "cuantum_ajutor, salariul_minim_pe_tara, nr_ore_munca_calculat, legea_aplicata, se_acorda, "
                   "nr_ore_lege_curr, id_fisa_calcul_parinte) values (%1, %2, %3, %4, %1, '2011-01-01', "
                   "0,0,0,0,0,0,0,0,0,0,%5,0,0,'','N',0,%6)")
               .arg(id).arg(dosar).arg(persoana).arg(fisa).arg(cuantum, parinte));
}

} // namespace

TEST(Pasi13_24, ColumnTypesAndNullability)
{
    // Version 22 gives the state before the change: the column is still a 24-character string
    // there, and the list below expects a DATE at version 25.
    BazaLaVersiune la22(22);
    EXPECT_EQ(tip(la22, "PERSOANE_H", "H11_1_DATA"), "37,0,24");

    BazaLaVersiune b(25);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 25);
    EXPECT_EQ(tip(b, "CONFIGURARE", "SALARIUL_MINIM"), "16,-2,15");
    for (const char *c : {"H4_5_DATA", "H5_1_DATA", "H5_9_DATA", "H10_2_DATA", "H11_1_DATA"})
        EXPECT_EQ(tip(b, "PERSOANE_H", c), "12,0,0") << c;
    for (const char *c : {"H5_1_VALOARE", "H5_10_VALOARE", "H11_1_VALOARE"})
        EXPECT_EQ(tip(b, "PERSOANE_H", c), "16,-2,15") << c;
    for (const char *c : {"H10_2_NR", "H11_1_NR", "H10_2_SERIA"})
        EXPECT_EQ(tip(b, "PERSOANE_H", c), "37,0,24") << c;
    // the rebuilt columns keep the order step 2 gave them
    EXPECT_EQ(b.Coloana("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'PERSOANE_H' "
                        "and rdb$field_name starting with 'H11_1' order by rdb$field_position"),
              (QStringList{"H11_1", "H11_1_SERIA", "H11_1_NR", "H11_1_DATA", "H11_1_VALOARE"}));
    // The total catches a column lost or left over when others are dropped and added again.
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name = 'PERSOANE_H'"), 283);
    // A column that accepts NULL has no rdb$null_flag, so coalesce turns that into 0. Persons
    // without a postal code, as used in later tests, depend on it.
    EXPECT_EQ(b.Int("select coalesce(rdb$null_flag, 0) from rdb$relation_fields where rdb$relation_name = 'PERSOANE' "
                    "and rdb$field_name = 'ID_COD_POSTAL'"), 0);
    EXPECT_EQ(b.Int("select count(*) from rdb$procedures where rdb$procedure_name starting with 'RAP_BORDEROUL_LUNAR_'"), 5);
}

// Follows three new sheets through the decision report: one with a decided parent, one without a
// parent and one whose case file belongs to no known kind. The report both returns rows and writes
// to the tables, so the checks after it depend on its having run.
TEST(Pasi13_24, ModificationDecisionsAreNumberedAndRecorded)
{
    BazaLaVersiune b(25);
    adresaSiPersoane(b, 3);
    // Case file 1 is entered as guaranteed income and case file 2 as complementary allowance. The
    // kind named in the report depends on these rows; case file 3 gets none and comes out as
    // "NECUONSCUT!".
    b.Exec("insert into l416_vmg_martor (id_dosar, id_persoana) values (1, 1)");
    b.Exec("insert into l416_vmg_fise (id_fisa_l416_vmg, id_dosar) values (5, 1)");
    b.Exec("insert into alocatie_compl_martor (id_dosar, id_persoana) values (2, 2)");
    b.Exec("insert into alocatie_compl_fise (id_fisa_alocatie_compl, id_dosar) values (6, 2)");
    b.Exec("insert into cereri_dosar values (1, 1, 5, 1, '77', '2010-05-06', 1, '')");
    fisa(b, 1, 1, 1, 5);                 // parent with a decision
    b.Exec("insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare) values (1, 1, 'D')");
    // Sheet 11 names sheet 1 as its parent, and sheet 1 has a decision. That makes it the one row
    // expected from lista_dosare_pt_modificare; sheets 12 and 13 have no parent.
    fisa(b, 11, 1, 1, 5, "200", "1");
    fisa(b, 12, 2, 2, 6, "0");
    fisa(b, 13, 3, 3, 9);                // in no sheet table
    EXPECT_EQ(b.Randuri("select id_fisa_calcul, tip_dosar, nr_persoane from lista_dosare_pt_modificare(null, null)"),
              QStringList{"11|VMG|1"});
    // The first argument is itself a query that picks the sheets, the second the first decision
    // number. Sheets 11, 12 and 13 therefore get 100, 101 and 102. Without a request the number
    // shows as 0 and the date as 01.01.2013.
    EXPECT_EQ(b.Randuri("select nr_decizie, nume_titular, nr_cerere, data_cerere, cnp, data_start_acordare, "
                        "denumire_tip_contract, suma_lunara from rap_disp_pr_modificare("
                        "'select id_fisa_calcul from lista_fise_calcul_dosar where id_fisa_calcul > 10', 100, "
                        "'2011-04-01')"),
              (QStringList{"100|N1 P1|77|06.05.2010|1800001|01.04.2011|VMG|200.00",
                           "101|N2 P2|0|01.01.2013|1800002|01.04.2011|Alocatie complementara|0.00",
                           "102|N3 P3|0|01.01.2013|1800003|01.04.2011|NECUONSCUT!|150.00"}));
    // Running the report changed the sheets: the three new ones go from 'N' to 'D', and the parent
    // they replace becomes 'M'.
    EXPECT_EQ(b.Randuri("select id_fisa_calcul, se_acorda from lista_fise_calcul_dosar order by 1"),
              (QStringList{"1|M", "11|D", "12|D", "13|D"}));
    // The new decisions take their keys from 29 on, not from 2, so they do not continue the
    // hand-given key 1. The old decision is kept and marked 'M'.
    EXPECT_EQ(b.Randuri("select id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare "
                        "from dispozitia_primarului order by 1"),
              (QStringList{"1|1|M|<null>|<null>", "29|11|D|100|01.04.2011", "30|12|D|101|01.04.2011",
                           "31|13|D|102|01.04.2011"}));
}

// The sheets form a chain, 1 to 2 to 3, so deleting sheet 1 has to pass through sheet 2 before it
// reaches sheet 3 with its debit and payment.
TEST(Pasi13_24, DeletingASheetCascadesToDebitsPaymentsAndChildSheets)
{
    BazaLaVersiune b(25);
    adresaSiPersoane(b, 1);
    fisa(b, 1, 1, 1, 1);
    fisa(b, 2, 1, 1, 1, "150", "1");
    fisa(b, 3, 1, 1, 1, "150", "2");
    b.Exec("insert into debite values (1, '2011-01-01', '2011-01-01', 10, 0, 1, 1, 1, 1)");
    // This debit hangs on sheet 3, the far end of the chain; it disappears just when the delete
    // rule is applied at each level.
    b.Exec("insert into debite values (2, '2011-01-01', '2011-01-01', 10, 0, 3, 1, 1, 1)");
    b.Exec("insert into plati values (1, 1, 1, 1, null, 10, 0, 1, 1)");
    b.Exec("insert into plati values (2, 1, 1, 3, null, 10, 0, 2, 1)");
    b.Exec("delete from lista_fise_calcul_dosar where id_fisa_calcul = 1");
    for (const char *t : {"lista_fise_calcul_dosar", "debite", "plati"})
        EXPECT_EQ(b.Int(QString("select count(*) from %1").arg(t)), 0) << t;
}

TEST(Pasi13_24, PersonAddressKeys)
{
    BazaLaVersiune b(25);
    adresaSiPersoane(b, 0);
    b.Exec("insert into persoane (id_persoana, nume, id_strada, id_localitate) values (1, 'Fara cod', 12, 9)");
    // The person has a street and a locality but no postal code, and the expected address is the
    // county alone.
    EXPECT_EQ(b.Text("select adresa from adresa_masiva_o_persoana(1)"), "Jud. Alba");
    // Street 999 does not exist, so the foreign key refuses the row. The next line can use person
    // 2 again because nothing was stored.
    EXPECT_THROW(b.Exec("insert into persoane (id_persoana, nume, id_strada) values (2, 'X', 999)"), db::Error);
    EXPECT_THROW(b.Exec("insert into persoane (id_persoana, nume, id_localitate) values (2, 'X', 999)"), db::Error);
    // Naming the columns proves that they exist, since the query would fail otherwise; both stay
    // NULL until something sets them.
    EXPECT_EQ(b.Randuri("select isr, exe_ver_ante from configurare"), QStringList{"<null>|<null>"});
}

// Each of the three persons covers one case: a full address, a negative amount without a postal
// code, and a decision that starts in another month.
TEST(Pasi13_24, MonthlyPaymentRegister)
{
    BazaLaVersiune b(25);
    adresaSiPersoane(b, 3);
    b.Exec("update persoane set id_localitate = 9, id_strada = 12, nr = '7', d_titularul_este_singur = 'D' "
           "where id_persoana = 1");
    // Losing the postal code must leave the address fields of the register empty without dropping
    // the person. The 'N' gives family type 2, where person 1 gets 1.
    b.Exec("update persoane set d_titularul_este_singur = 'N', id_cod_postal = null where id_persoana = 2");
    for (int p = 1; p <= 3; ++p) {
        b.Exec(QString("insert into l416_vmg_martor (id_dosar, id_persoana) values (%1, %1)").arg(p));
        b.Exec(QString("insert into l416_vmg_fise (id_fisa_l416_vmg, id_dosar) values (%1, %1)").arg(p));
        b.Exec(QString("insert into cereri_dosar values (%1, %1, %1, 1, 'C%1', '2011-01-01', %1, '')").arg(p));
        // Sheet 2 has the amount -5, which the register is expected to show as 0.00.
        fisa(b, p, p, p, p, p == 2 ? "-5" : "100");
        // Decision 3 starts in February and the other two in March, so the register for month 3
        // leaves out N3.
        b.Exec(QString("insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, "
                       "data_start_aplicare) values (%1, %1, 'D', 'D%1', '%2')")
                   .arg(p).arg(p == 3 ? "2011-02-01" : "2011-03-01"));
    }
    EXPECT_TRUE(b.Randuri("select * from rap_borderoul_lunar_vmg(3)").isEmpty());   // no current year
    b.Exec("update configurare set an_curent = 2011");
    EXPECT_EQ(b.Randuri("select nume, localitate, strada, nr, oficiu_postal, cod_postal, nr_cerere, "
                        "nr_dispozitie, cuantum_ajutor, tip_familie from rap_borderoul_lunar_vmg(3) order by nume"),
              (QStringList{"N1|Deal|Lunga|7||123456|C1|D1|100.00|1", "N2||||||C2|D2|0.00|2"}));
    // Line numbers run over the rows returned, without a gap for the case file left out.
    EXPECT_EQ(b.Coloana("select nr_crt from rap_borderoul_lunar_vmg(3) order by nr_crt"), (QStringList{"1", "2"}));
}
