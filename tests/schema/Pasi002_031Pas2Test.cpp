/*
 * Checks the base schema as it stands at version 3: its object counts, keys, delete rules and the
 * first stored procedures. The helper adresa must run before persoana, because every person points
 * to postal code 8, the key that adresa's last insert receives. Many inserts leave the key out and
 * let the triggers number the row, so later statements contain literal keys that depend on the
 * order of the inserts before them. Adding or moving an insert in a test can therefore shift the
 * numbers that follow.
 */
#include "Pasi002_031Test.h"

#include "platform/db/Error.h"

#include <gtest/gtest.h>

using pasitest::BazaLaVersiune;

namespace {

// Looks the table up in the system tables, where names are stored in upper case; a misspelt name
// gives 0 and not an error.
int coloane(BazaLaVersiune &b, const char *tabela)
{
    return b.Int(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'").arg(tabela));
}

// A person with an address: locality, street, postal code.
void persoana(BazaLaVersiune &b, int id, const QString &extra = "", const QString &valori = "")
{
    // extra holds further column names and valori their values, both pasted in as they are. Each
    // must begin with a comma and list the same number of items, as in ", nr, bl" with ", '', ''".
    b.Exec(QString("insert into persoane (id_persoana, nume, prenume, id_cod_postal%1) values (%2, 'Pop', 'Ion', 8%3)")
               .arg(extra).arg(id).arg(valori));
}

// Sets up the one address that the persons share. Each insert uses the key given to the row before
// it, so the order is fixed.
void adresa(BazaLaVersiune &b)
{
    b.Exec("insert into localitati (denumire) values ('Deal')");               // 9
    b.Exec("insert into strazi (id_localitate, denumire) values (9, 'Lunga')"); // 12
    b.Exec("insert into coduri_postale (id_strada, cod_postal) values (12, 123456)"); // 8
    b.Exec("update configurare set id_judet = 1");
}

} // namespace

TEST(Pas2, CreatesTheBaseSchemaWithItsCountsAndKeys)
{
    BazaLaVersiune b(3);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 3);
    // Firebird's own objects have a system flag other than 0; a NULL flag is read as 0 so that it
    // counts as a user object.
    EXPECT_EQ(b.Int("select count(*) from rdb$relations where coalesce(rdb$system_flag, 0) = 0"), 36);
    EXPECT_EQ(b.Int("select count(*) from rdb$generators where coalesce(rdb$system_flag, 0) = 0"), 23);
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_constraints where rdb$constraint_type = 'PRIMARY KEY' "
                    "and rdb$relation_name <> 'JUDETE'"), 30);
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_constraints where rdb$constraint_type = 'FOREIGN KEY'"), 30);
    EXPECT_EQ(b.Int("select count(*) from rdb$triggers where coalesce(rdb$system_flag, 0) = 0"), 19);
    // Two of the 19 triggers exist but are switched off. PERSOANE_BI0 is one of them, which lets
    // the tests choose person keys.
    EXPECT_EQ(b.Int("select count(*) from rdb$triggers where coalesce(rdb$system_flag, 0) = 0 "
                    "and rdb$trigger_inactive = 0"), 17);
    EXPECT_EQ(b.Coloana("select trim(rdb$procedure_name) from rdb$procedures order by 1"),
              (QStringList{"ADRESA_MASIVA_O_PERSOANA", "GOLESTE_BAZA", "PROCEDURA_1_DE_PROBA",
                           "RAM_SIT_CENTRALIZ_ANEXA8", "RAP_ANEXA_8", "RAP_EXP_VMG"}));
    EXPECT_EQ(coloane(b, "PERSOANE"), 242);
    EXPECT_EQ(coloane(b, "PERSOANE_H"), 281);
    EXPECT_EQ(coloane(b, "CFG_HCL"), 30);
    EXPECT_EQ(coloane(b, "LISTA_FISE_CALCUL_DOSAR"), 21);
    // Positions start at 0, so 241 is the last of the 242 columns.
    EXPECT_EQ(b.Text("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'PERSOANE' "
                     "and rdb$field_position = 241"), "OBSERVATII");
    for (const char *t : {"PERSOANE", "CERERI_DOSAR", "CFG_SAL_MIN", "UTILIZATORI"})
        EXPECT_EQ(b.Int(QString("select count(*) from %1").arg(t)), 0) << t;
    // the next keys drawn from the generators
    EXPECT_EQ(b.Int("select gen_id(g_id_copil, 1) from rdb$database"), 14178);
    // gen_id with 1 moves the generator on and returns the new value, so a second read would give
    // 21. The step of 0 used for id_funcionar reads without moving.
    EXPECT_EQ(b.Int("select gen_id(g_id_dosar, 1) from rdb$database"), 20);
    EXPECT_EQ(b.Int("select gen_id(g_nr_document, 1) from rdb$database"), 301);
    EXPECT_EQ(b.Int("select gen_id(id_funcionar, 0) from rdb$database"), 6);
}

// Person 500 gets a row in nearly every dependent table, while 501 and 502 get one that blocks
// deletion. The refused deletes come first, then 500 is removed and the dependent tables must be
// empty.
TEST(Pas2, KeyTriggersAndDeleteRules)
{
    BazaLaVersiune b(3);
    adresa(b);
    EXPECT_EQ(b.Int("select id_strada from strazi"), 12);
    persoana(b, 500);
    EXPECT_EQ(b.Int("select id_persoana from persoane"), 500);   // PERSOANE_BI0 is inactive

    b.Exec("insert into ajutor_incalzire_martor (id_persoana) values (500)");   // case file 20
    b.Exec("insert into ajutor_incalzire_fise (id_dosar) values (20)");
    EXPECT_THROW(b.Exec("insert into ajutor_incalzire_fise (id_dosar) values (999)"), db::Error);
    // Case file numbers continue across the different kinds: the heating aid took 20, so this one
    // gets 21.
    b.Exec("insert into alocatie_monoparent_martor (id_persoana) values (500)");   // 21
    // Case file 20 exists, but as heating aid. The key must point to the table of the same kind,
    // so the insert is refused.
    EXPECT_THROW(b.Exec("insert into alocatie_monoparent_fise (id_dosar) values (20)"), db::Error);
    b.Exec("insert into copiii_solicitantului (id_persoana, nume, prenume, varsta) values (500, 'Pop', 'Ana', 3)");
    // 14178 is the key the trigger has just given the child above, the first one drawn from that
    // generator.
    b.Exec("insert into persoanele_care_muncesc (id_persoana_care_munceste, id_persoana, statut, id_copil) "
           "values (1, 500, 'COPIL', 14178)");
    b.Exec("insert into persoane_h (id_persoana) values (500)");
    b.Exec("insert into cereri_dosar values (1, 20, 1, 6, '1', '2010-01-01', 500, '')");
    b.Exec("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_persoana, id_fisa, id_cerere, "
           "data_intocmirii, nr_1, nr_2_0, nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, nr_ore_lege, "
           "cuantum_ajutor, salariul_minim_pe_tara, nr_ore_munca_calculat, legea_aplicata) "
           "values (1, 20, 500, 1, 1, '2010-01-01', 0,0,0,0,0,0,0,0,0,0,0,0,0,'')");
    b.Exec("insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul) values (1, 1)");

    // deleting a sheet deletes its decisions
    b.Exec("delete from lista_fise_calcul_dosar");
    EXPECT_EQ(b.Int("select count(*) from dispozitia_primarului"), 0);

    // a funeral-aid case file or worked hours keep the person
    persoana(b, 501);
    b.Exec("insert into l416_aj_inmormantare_martor (id_persoana) values (501)");
    // The refused delete leaves person 501 in place, so the next case needs a new person, 502.
    EXPECT_THROW(b.Exec("delete from persoane where id_persoana = 501"), db::Error);
    persoana(b, 502);
    b.Exec("insert into activitati_prestate values (1, 'Curatenie')");
    b.Exec("insert into istoric_ore_muncite values (1, 502, 1, '2010-01-01', 4)");
    EXPECT_THROW(b.Exec("delete from persoane where id_persoana = 502"), db::Error);

    // Persons 501 and 502 are still there. They have no rows in the tables listed below, so each
    // of those can be expected to be completely empty.
    b.Exec("delete from persoane where id_persoana = 500");
    for (const char *t : {"ajutor_incalzire_martor", "ajutor_incalzire_fise", "alocatie_monoparent_martor",
                          "copiii_solicitantului", "persoanele_care_muncesc", "persoane_h", "cereri_dosar"})
        EXPECT_EQ(b.Int(QString("select count(*) from %1").arg(t)), 0) << t;
}

TEST(Pas2, ProceduresRunOnAnEmptyDatabase)
{
    BazaLaVersiune b(3);
    // An unknown person gives an explanatory text instead of no row, so a caller cannot take the
    // presence of a row as proof that the person exists.
    EXPECT_EQ(b.Text("select adresa from adresa_masiva_o_persoana(1)"), "identificator persoana eronat!");
    EXPECT_EQ(b.Int("select n3 from procedura_1_de_proba(5)"), 15);
    EXPECT_TRUE(b.Randuri("select * from ram_sit_centraliz_anexa8('2010-01-01')").isEmpty());
    EXPECT_TRUE(b.Randuri("select * from rap_anexa_8('select id_persoana from persoane', '2010-01-01')").isEmpty());
    EXPECT_TRUE(b.Randuri("select * from rap_exp_vmg('2010-01-01')").isEmpty());
    // It is enough that the procedure ends without a database error; nothing is read afterwards.
    b.Exec("execute procedure goleste_baza");
}

TEST(Pas2, AddressOfAPerson)
{
    BazaLaVersiune b(3);
    adresa(b);
    persoana(b, 1);
    persoana(b, 2, ", nr, bl, sc, et, ap", ", '3', 'A2', 'B', '4', '12'");
    // Empty strings, where person 1 has NULL in the same columns. Both must give the same address,
    // without a bare "Nr." or "Bl.".
    persoana(b, 3, ", nr, bl", ", '', ''");
    struct Caz { int id; const char *adresa; } cazuri[] = {
        {1, "Deal, Str. Lunga, C.P. 123456, Jud. Alba"},
        {2, "Deal, Str. Lunga, Nr. 3, C.P. 123456, Bl. A2, Sc. B, Et. 4, Ap. 12, Jud. Alba"},
        {3, "Deal, Str. Lunga, C.P. 123456, Jud. Alba"},
        {99, "identificator persoana eronat!"},
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(b.Text(QString("select adresa from adresa_masiva_o_persoana(%1)").arg(c.id)), c.adresa) << c.id;

    // only a locality and a county
    b.Exec("update strazi set denumire = ''");
    // A postal code of 0 counts as not given, just as the empty street name does, so both parts
    // disappear together with their labels.
    b.Exec("update coduri_postale set cod_postal = 0");
    EXPECT_EQ(b.Text("select adresa from adresa_masiva_o_persoana(1)"), "Deal, Jud. Alba");
    // Without a county the result is NULL as a whole, not an address that merely lacks its last
    // part. Text shows NULL as "<null>".
    b.Exec("update configurare set id_judet = null");
    EXPECT_EQ(b.Text("select adresa from adresa_masiva_o_persoana(1)"), "<null>");
}

// Three persons with the same name but different households show how nr_persoane is counted; the
// CNP tells them apart in the result.
TEST(Pas2, GuaranteedIncomeExportCountsTheHousehold)
{
    BazaLaVersiune b(3);
    adresa(b);
    b.Exec("update configurare set an_curent = 2011, cod_fiscal = '123'");
    // The D1 fields repeat the person's own name, and the expected count is 1: the same person is
    // not counted twice. Person 2 has another name there and a child, which makes 3. Person 3 has
    // the fields unset and is expected as 2.
    persoana(b, 1, ", cnp, d1_nume, d1_prenume", ", '1800101', 'Pop', 'Ion'");
    persoana(b, 2, ", cnp, d1_nume, d1_prenume", ", '1800102', 'Pop', 'Maria'");
    persoana(b, 3, ", cnp", ", '1800103'");
    for (int p = 1; p <= 3; ++p) {
        b.Exec(QString("insert into l416_vmg_martor (id_persoana) values (%1)").arg(p));   // 20, 21, 22
        b.Exec(QString("insert into l416_vmg_fise (id_dosar) values (%1)").arg(19 + p));    // 18, 19, 20
        // The keys must match those just drawn by the triggers: for person 2 that is case file 19
        // + 2 = 21 and sheet 17 + 2 = 19.
        b.Exec(QString("insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_persoana, id_fisa, "
                       "id_cerere, data_intocmirii, nr_1, nr_2_0, nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, "
                       "nr_ore_lege, cuantum_ajutor, salariul_minim_pe_tara, nr_ore_munca_calculat, "
                       "legea_aplicata) values (%1, %2, %1, %3, 1, '2011-01-01', 0,0,0,0,0,0,0,0,0,0,100,0,5,'')")
                   .arg(p).arg(19 + p).arg(17 + p));
    }
    b.Exec("insert into copiii_solicitantului (id_persoana, nume, prenume, varsta) values (2, 'Pop', 'Dan', 3)");
    EXPECT_EQ(b.Randuri("select cnp, nr_persoane, cod_judet, cod_fiscal, cod_ajutor, nume_si_prenume, suma, "
                        "data_platii, data_preluarii from rap_exp_vmg('2011-03-05') order by cnp"),
              (QStringList{"1800101|1|1|123|001|Pop Ion|100.00|05.03.2011|01.01.2011",
                           "1800102|3|1|123|001|Pop Ion|100.00|05.03.2011|01.01.2011",
                           "1800103|2|1|123|001|Pop Ion|100.00|05.03.2011|01.01.2011"}));
}
