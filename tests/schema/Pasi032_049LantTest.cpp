/*
 * Upgrades a copy of the database built at version 32 to 50 and compares the system tables with
 * the expected column counts, dropped objects and text widths. It then sets the stored version
 * back to 32 and upgrades again, so the steps must cope with their own results.
 */
#include "Pasi002_031Test.h"
#include "schema/SchemaStep.h"

#include <gtest/gtest.h>

namespace {

bool lantulPanaLa32()
{
    // A gap anywhere in 2 to 31 means that a database at 32 cannot be built, so the test is
    // skipped rather than failed.
    for (int n = 2; n <= 31; ++n)
        if (!schema::PasiiStructurii().Gaseste(n))
            return false;
    return true;
}

} // namespace

// Steps 32 to 49 on a database that the real chain brought to 32 from the shipped base.
TEST(Pasi032_049Lant, RealChainFrom32To50)
{
    if (!lantulPanaLa32())
        GTEST_SKIP() << "the steps before 32 are not all registered yet";
    pasitest::BazaLaVersiune b(32);
    ASSERT_EQ(b.Int("select db_ver from configurare"), 32);
    // The target is exclusive: 50 runs the steps numbered up to 49.
    b.Urca(50);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 50);

    auto coloane = [&](const char *tabela) {
        return b.Int(QStringLiteral("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'").arg(tabela));
    };
    EXPECT_EQ(coloane("PERSOANE_G"), 105);
    EXPECT_EQ(coloane("PERSOANE_F"), 39);
    // One key column plus five columns for each of 21 items, 106 in all.
    EXPECT_EQ(coloane("PERSOANE_H2"), 1 + 5 * 21);
    EXPECT_EQ(coloane("PERSOANE_IN_INTRETINERE"), 36);
    EXPECT_EQ(coloane("FORMULE_NR_ORE_MUNCA"), 0);
    EXPECT_EQ(b.Int("select count(*) from rdb$relation_fields where rdb$relation_name = 'CONFIGURARE' "
                    "and rdb$field_name = 'NR_ORE_LUNAR'"), 0);
    EXPECT_EQ(b.Int("select count(*) from rdb$procedures where rdb$procedure_name in "
                    "('SET_CFG_ALL_FINAL', 'GET_CFG_ALL', 'GET_CFG_SALAR_MINIM', 'GET_CFG_NR_ORE_MUNCA')"), 0);
    // the other configuration readers of step 27 stay
    EXPECT_EQ(b.Int("select count(*) from rdb$procedures where rdb$procedure_name = 'GET_CFG_ISR'"), 1);
    // Lists only the series columns that are not 10 characters wide. The underscore is escaped
    // because LIKE treats it as a wildcard, and text order puts H10 before H2.
    EXPECT_EQ(b.Coloana("select trim(rf.rdb$field_name) || ' ' || f.rdb$character_length from rdb$relation_fields rf "
                        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where trim(rf.rdb$field_name) like 'H%\\_SERIA' "
                        "escape '\\' and rf.rdb$relation_name starting with 'PERSOANE_H' and rf.rdb$relation_name <> 'PERSOANE_H' "
                        "and f.rdb$character_length <> 10 order by 1"),
              (QStringList{"H10_1_SERIA 11", "H10_2_SERIA 24", "H2_1_SERIA 11"}));

    // run again from 32, as a start after a step cut off half-way would
    b.Exec("update configurare set db_ver = 32");
    b.Urca(50);
    EXPECT_EQ(b.Int("select db_ver from configurare"), 50);
}
