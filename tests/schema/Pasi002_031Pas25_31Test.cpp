/*
 * Checks the last group of schema steps, up to version 32, and the behaviour of the upgrade
 * routine at the end of its chain. Most tests open a database at version 32, seed it with persoane
 * and fisa, and compare procedure output as text. One test starts at version 27 and climbs to 28
 * with rows already in place, to see what a step does to existing data. The last one calls
 * schema::ActualizeazaMetaData directly, with its own transaction and query on the test's
 * connection.
 */
#include "Pasi002_031Test.h"

#include "schema/UActualizareMetaData.h"

#include <gtest/gtest.h>

using pasitest::BazaLaVersiune;

namespace {

// Counts a table's columns. The name must be in upper case, and a table that does not exist counts
// as 0 instead of failing.
int coloane(BazaLaVersiune &b, const char *tabela)
{
    return b.Int(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'").arg(tabela));
}

// Seeds two persons at the same address: Ana, paid in mode 2 with an account number, and Bogdan,
// paid in mode 1 without one. The payments annex shows these modes as V and M.
void persoane(BazaLaVersiune &b)
{
    // The key triggers number these rows, and the next statements rely on the results: locality 9,
    // street 12 and postal code 8.
    b.Exec("insert into localitati (denumire) values ('Deal')");
    b.Exec("insert into strazi (id_localitate, denumire) values (9, 'Lunga')");
    b.Exec("insert into coduri_postale (id_strada, cod_postal) values (12, 123456)");
    b.Exec("update configurare set id_judet = 1, an_curent = 2011");
    b.Exec("insert into persoane (id_persoana, nume, prenume, cnp, id_cod_postal, mod_plata, numar_cont) "
           "values (1, 'Ana', 'Pop', '2800101', 8, 2, 'RO49AAAA')");
    b.Exec("insert into persoane (id_persoana, nume, prenume, cnp, id_cod_postal, mod_plata) "
           "values (2, 'Bogdan', 'Ionescu', '1800101', 8, 1)");
    // Switches off the key triggers of the case file and sheet tables, so that the tests can pick
    // those keys themselves. The address triggers stay active because the inserts above need them.
    for (const QString &t : b.Coloana("select trim(rdb$trigger_name) from rdb$triggers "
                                      "where trim(rdb$trigger_name) like '%MARTOR_BI0' or trim(rdb$trigger_name) like '%FISE_BI0'"))
        b.Exec("alter trigger " + t + " inactive");
}

// Adds a granted sheet whose amount is 100 times its key, so a sum in the expected rows tells
// which sheet it came from: 200.00 means sheet 2. The case file number is also written as id_fisa,
// and the 72 legal hours return as the last column of the annex.
void fisa(BazaLaVersiune &b, int id, int dosar, int persoana, const char *data = "2011-02-10")
{
    b.Exec(QString("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_persoana, id_fisa, id_cerere, "
                   "data_intocmirii, nr_1, nr_2_0, nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, nr_ore_lege, "
                   "cuantum_ajutor, salariul_minim_pe_tara, nr_ore_munca_calculat, legea_aplicata, se_acorda, "
                   "nr_ore_lege_curr) values (%1, %2, %3, %2, 1, '%4', 0,0,0,0,0,0,0,0,0,72,%5,0,0,'','D',0)")
               .arg(id).arg(dosar).arg(persoana).arg(data).arg(100 * id));
}

} // namespace

TEST(Pasi25_31, ReachVersion32WithTheParameterTables)
{
    BazaLaVersiune b(32);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 32);
    const struct { const char *tabela; int coloane; } tabele[] = {
        {"FORMULE_SALAR_MINIM", 5}, {"FORMULE_ISR", 4}, {"FORMULE_NR_ORE_MUNCA", 4}, {"FORMULE_ISR_VALORI_ASF", 27},
        {"CFG_SAL_MIN", 10}, {"CFG_AJUTOR_INCALZIRE", 3}, {"CFG_AJUTOR_INCALZIRE_LINII", 5}, {"LISTA_DELEGATI", 4},
        {"L416_VMG_MARTOR", 6}, {"ALOCATIE_COMPL_MARTOR", 6},
    };
    // The table name is added to the message because a bare count would not tell which entry of
    // the list failed.
    for (const auto &t : tabele)
        EXPECT_EQ(coloane(b, t.tabela), t.coloane) << t.tabela;
    // Eight tables are named and each can have one primary key at most, so a total of 8 means that
    // none lacks it.
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_constraints where rdb$constraint_type = 'PRIMARY KEY' "
                    "and rdb$relation_name in ('FORMULE_SALAR_MINIM', 'FORMULE_ISR', 'FORMULE_NR_ORE_MUNCA', "
                    "'FORMULE_ISR_VALORI_ASF', 'CFG_SAL_MIN', 'CFG_AJUTOR_INCALZIRE', 'CFG_AJUTOR_INCALZIRE_LINII', "
                    "'LISTA_DELEGATI')"), 8);

    // deleting a heating-aid scale deletes its brackets
    b.Exec("insert into cfg_ajutor_incalzire values (1, '2011-01-01', '2011-12-31')");
    // The bracket belongs to scale 1. It is not deleted directly, so an empty bracket table
    // afterwards can come just from the delete rule.
    b.Exec("insert into cfg_ajutor_incalzire_linii values (1, 1, 0, 100, 50)");
    b.Exec("delete from cfg_ajutor_incalzire");
    EXPECT_EQ(b.Int("select count(*) from cfg_ajutor_incalzire_linii"), 0);
}

TEST(Pasi25_31, MinimumIncomeRowsKeptFromBeforeGetAKey)
{
    // Version 27 is the last one where this table has no key column, which is why the inserts
    // below give seven values. Urca then upgrades the same database with the two rows in it.
    BazaLaVersiune b(27);
    b.Exec("insert into cfg_sal_min values (2010, 1, 2, 3, 4, 5, 6)");
    b.Exec("insert into cfg_sal_min values (2011, 1, 2, 3, 4, 5, 6)");
    b.Urca(28);
    // The old rows are numbered 1 and 2 by the step, while the new period columns stay NULL
    // because there is nothing to fill them from.
    EXPECT_EQ(b.Randuri("select an_curent, id_linie, data_start, data_stop from cfg_sal_min order by an_curent"),
              (QStringList{"2010|1|<null>|<null>", "2011|2|<null>|<null>"}));
    EXPECT_EQ(b.Int("select rdb$null_flag from rdb$relation_fields where rdb$relation_name = 'CFG_SAL_MIN' "
                    "and rdb$field_name = 'ID_LINIE'"), 1);
    // Key 1 already belongs to the 2010 row, so the insert must fail on the primary key although
    // its year is new.
    EXPECT_THROW(b.Exec("insert into cfg_sal_min (an_curent, pers1, pers2, pers3, pers4, pers5, pers_extra, id_linie) "
                        "values (2012, 1, 2, 3, 4, 5, 6, 1)"), db::Error);
}

// Uses two minimum wage periods that meet inside January and one reference income period that
// spans both, to see how the procedures combine them.
TEST(Pasi25_31, ParameterPeriods)
{
    BazaLaVersiune b(32);
    b.Exec("insert into formule_salar_minim values (1, '2011-01-01', '2011-01-10', 670, 'HG 1')");
    b.Exec("insert into formule_salar_minim values (2, '2011-01-11', '2011-01-20', 700, 'HG 2')");
    b.Exec("insert into formule_isr values (1, '2011-01-01', '2011-01-20', 500)");
    // The day asked for lies in the first period, yet the one starting on 11 January is expected
    // too: the answer is not limited to the period that holds the day.
    EXPECT_EQ(b.Randuri("select din_data, pana_in_data, valoare from get_cfg_salar_minim('2011-01-05')"),
              (QStringList{"01.01.2011|10.01.2011|670.00", "11.01.2011|20.01.2011|700.00"}));
    // Two wage periods and one reference income period make the 3 rows.
    EXPECT_EQ(b.Int("select count(*) from get_cfg_all('2011-01-05')"), 3);
    // The merged list is cut where the wage changes, and the single reference income of 500 is
    // repeated in both parts. No rows were put into cfg_sal_min, so pers1 is NULL.
    EXPECT_EQ(b.Randuri("select data_start, data_stop, salar, isr, legea_pt_salar_minim, pers1 "
                        "from set_cfg_all_final('2011-01-01')"),
              (QStringList{"01.01.2011|10.01.2011|670.00|500.00|HG 1|<null>",
                           "11.01.2011|20.01.2011|700.00|500.00|HG 2|<null>"}));
}

TEST(Pasi25_31, TownHallAddress)
{
    BazaLaVersiune b(32);
    // The cases run on the same row and build on each other, so their order matters: the third one
    // still has the postal code set by the second. Empty text and NULL both drop their part of the
    // address, while a county that is not found empties the whole address.
    const struct { const char *set; const char *adresa; } cazuri[] = {
        {"localitate = 'Deal', strada = 'Lunga', numar = '7', cod_postal = '123456', id_judet = 1",
         "Deal, Str. Lunga, Nr. 7, C.P. 123456, Jud. Alba"},
        {"localitate = '', strada = null, numar = null, cod_postal = '123456', id_judet = 1", "C.P. 123456, Jud. Alba"},
        {"localitate = 'Deal', id_judet = 999", ""},
    };
    for (const auto &c : cazuri) {
        b.Exec(QString("update configurare set %1").arg(c.set));
        EXPECT_EQ(b.Randuri("select adresa from adresa_primarie"), QStringList{c.adresa}) << c.set;
    }
}

// Four sheets meet the annex, and two of them must be left out, one for the kind of its case file
// and one for its date.
TEST(Pasi25_31, PaymentsAnnexTakesGrantedGuaranteedIncomeSheets)
{
    BazaLaVersiune b(32);
    persoane(b);
    b.Exec("insert into l416_vmg_martor (id_dosar, id_persoana) values (1, 1)");
    b.Exec("insert into l416_vmg_martor (id_dosar, id_persoana) values (2, 2)");
    b.Exec("insert into ajutor_incalzire_martor (id_dosar, id_persoana) values (3, 2)");
    fisa(b, 1, 1, 1);
    fisa(b, 2, 2, 2);
    fisa(b, 3, 3, 2);                    // heating aid: not in the annex
    fisa(b, 4, 1, 1, "2011-03-01");      // drawn up on the day: not before it
    // The first argument is a query that chooses the persons. When it finds none, the annex is
    // empty even though matching sheets exist.
    EXPECT_TRUE(b.Randuri("select * from rap_anexa_8('select id_persoana from persoane where id_persoana > 5', "
                          "'2011-03-01')").isEmpty());
    // Ana's 100.00 shows that sheet 4, worth 400, was not counted. A missing bank or account
    // number is printed as "-".
    EXPECT_EQ(b.Randuri("select nume, prenume, adresa, suma_curenta, suma_restanta, suma_totala, drept_luna, an_drept, "
                        "mod_plata, banca, iban, prestatie from rap_anexa_8('select id_persoana from persoane', "
                        "'2011-03-01') order by nume"),
              (QStringList{"Ana|Pop|Deal, Str. Lunga, C.P. 123456, Jud. Alba|100.00|0.00|100.00|100.00|2011|V|-|RO49AAAA|72",
                           "Bogdan|Ionescu|Deal, Str. Lunga, C.P. 123456, Jud. Alba|200.00|0.00|200.00|200.00|2011|M|-|-|72"}));
    EXPECT_EQ(b.Coloana("select nr_crt from rap_anexa_8('select id_persoana from persoane', '2011-03-01') order by 1"),
              (QStringList{"1", "2"}));
    // A selection text of 1100 characters must end in a database error and not in an empty list.
    EXPECT_THROW(b.Randuri(QString("select * from rap_anexa_8('%1', '2011-03-01')").arg(QString(1100, 'x'))), db::Error);
}

// One case file with two sheets and two income certificates, one on each side of the reference
// day.
TEST(Pasi25_31, SuspensionListForOutdatedIncomeCertificates)
{
    BazaLaVersiune b(32);
    persoane(b);
    b.Exec("insert into l416_vmg_martor (id_dosar, id_persoana) values (1, 1)");
    // Key 7 differs from the id_fisa that fisa writes, so the 7 in the expected rows shows that
    // the value is read from this table.
    b.Exec("insert into l416_vmg_fise (id_fisa_l416_vmg, id_dosar) values (7, 1)");
    fisa(b, 1, 1, 1);
    fisa(b, 2, 1, 1);
    // Dated 15 December 2010, this certificate falls before the reference day and is the one
    // quoted as the reason. Number 13, from 15 January 2011, is recent enough and must not appear.
    b.Exec("insert into istoric_adeverinte_venit values (1, 1, 'SAL', 'A', '12', '2010-12-15', 300)");
    b.Exec("insert into istoric_adeverinte_venit values (2, 1, 'SAL', 'A', '13', '2011-01-15', 300)");
    // reference day: 1 January 2011 for any day of April 2011
    EXPECT_EQ(b.Randuri("select id_fisa_calcul, id_fisa, suma, tip_dosar, motiv_suspendare, dupa_sex_1, adresa "
                        "from lista_dosare_pt_suspendare('2011-04-20', null) order by 1"),
              (QStringList{"2|7|200.00|VMG|Adevenrinte de venit neactualizate in ultimele 3 luni - Adeverinta A, nr. 12, "
                           "din data 2010-12-15, cu valoarea 300.00, pentru: SAL|numitei|Deal, Str. Lunga, C.P. 123456, "
                           "Jud. Alba",
                           "2|7|200.00|VMG|Adevenrinte de venit neactualizate in ultimele 3 luni - Adeverinta A, nr. 12, "
                           "din data 2010-12-15, cu valoarea 300.00, pentru: SAL|numitei|Deal, Str. Lunga, C.P. 123456, "
                           "Jud. Alba"}));
    EXPECT_EQ(b.Int("select count(*) from lista_dosare_pt_suspendare('2011-04-20', 1)"), 1);
    // A case file that already has a suspension date is not proposed again.
    b.Exec("update l416_vmg_martor set suspendat = '2011-02-01'");
    EXPECT_EQ(b.Int("select count(*) from lista_dosare_pt_suspendare('2011-04-20', -1)"), 0);
}

TEST(Pasi25_31, TheWholeChainEndsAtTheHighestVersionAndRunsNoStepAgain)
{
    // The end of the chain is read from the list of steps, so the test keeps working when steps
    // are added.
    const int ultima = schema::VersiuneAtinsa(schema::PasiiStructurii());
    EXPECT_GE(ultima, 32);
    BazaLaVersiune b(ultima);
    db::Transaction tr(b.Db());
    db::Query q(b.Db(), tr);
    // the chain entered where it ends runs nothing; a version above the current one is refused
    schema::ActualizeazaMetaData(tr, q);
    EXPECT_EQ(b.Int("select db_ver from configurare"), ultima);
    // One above the program's own version is the smallest value that counts as a newer database.
    b.Exec(QString("update configurare set db_ver = %1").arg(schema::VersiuneCurenta + 1));
    try {
        schema::ActualizeazaMetaData(tr, q);
        // FAIL is reached just when the call did not throw; it ends the test there and is not
        // caught by the handler below.
        FAIL();
    } catch (const db::Error &e) {
        // The message is compared at its start and its end, and what stands between them is left
        // open.
        EXPECT_TRUE(e.Message().startsWith("Versiunea bazei de date ")) << e.Message().toStdString();
        // The database's version comes first and the program's second, one lower.
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("(%1) este inaintea versiunii curente a programului (%2): "
                                                        "instalati versiunea noua a programului.")
                                             .arg(schema::VersiuneCurenta + 1)
                                             .arg(schema::VersiuneCurenta)))
            << e.Message().toStdString();
    }
    // The refusal must not leave the caller's transaction open.
    EXPECT_FALSE(tr.Active());
}
