/*
 * Pins down the database at version 2, the start of the upgrade chain: its tables, the system
 * names of its columns, its character set and its list of counties.
 */
#include "Pasi002_031Test.h"

#include <gtest/gtest.h>

using pasitest::BazaLaVersiune;

TEST(BazaInitiala, HoldsOnlyConfigurationAndCountiesInTheFirstSystemNames)
{
    BazaLaVersiune b(2);
    EXPECT_EQ(b.Coloana("select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
                        "order by 1"),
              (QStringList{"CONFIGURARE", "JUDETE"}));
    // These 13 columns and the 5 of JUDETE make the 18 expected further down, so every column must
    // draw its source from RDB$1 to RDB$18.
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name = 'CONFIGURARE'"), 13);
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name = 'JUDETE'"), 5);
    // the first eight columns of CONFIGURARE carry RDB$1 to RDB$8, SALARIUL_MINIM the eighth
    EXPECT_EQ(b.Text("select trim(rdb$field_name) from rdb$relation_fields where rdb$field_source = 'RDB$8'"),
              "SALARIUL_MINIM");
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name in ('CONFIGURARE', 'JUDETE') "
                    "and rdb$field_source in ('RDB$1','RDB$2','RDB$3','RDB$4','RDB$5','RDB$6','RDB$7','RDB$8',"
                    "'RDB$9','RDB$10','RDB$11','RDB$12','RDB$13','RDB$14','RDB$15','RDB$16','RDB$17','RDB$18')"),
              18);
    EXPECT_EQ(b.Randuri("select db_ver from configurare"), QStringList{"2"});
    EXPECT_EQ(b.Text("select rdb$character_set_name from rdb$database"), "WIN1250");
    EXPECT_EQ(b.Int("select count(*) from judete"), 42);
    // Ids have gaps: there are 42 counties, yet Giurgiu has id 52. The name Bucureşti also shows
    // that its special letter survives the WIN1250 character set.
    EXPECT_EQ(b.Randuri("select id_judet, denumire, cod_judet, cod_reg_com from judete where id_judet in (1, 40, 52) "
                        "order by id_judet"),
              (QStringList{"1|Alba|AB|01", "40|Bucureşti|B|40", "52|Giurgiu|GR|52"}));
    // Id 1 already belongs to Alba, so a second row with it must be refused.
    EXPECT_THROW(b.Exec("insert into judete (id_judet) values (1)"), db::Error);
}
