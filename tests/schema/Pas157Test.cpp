#include "BazaLaVersiune.h"

#include "platform/db/Error.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

// named: the tests of this folder are compiled together
namespace pas157 {

using namespace testschema;

// A database at 156 whose year 2023 was saved twice at once (two rows) keeps the row every reader took,
// the first stored, and from then on refuses a second row of a year; the runs' rows are there with no
// trigger on them; the line and ISR generators stand above the keys stored; a rerun changes nothing.
TEST(Pas157, OneHclRowPerYearTheRunsRowsAndTheLineGenerators)
{
    testsupport::TempDatabase tmp;
    auto d = BazaLa(tmp, 156);
    for (const char *r : {"2023, 10", "2024, 30", "2023, 20"})
        InsereazaNeutru(*d, "CFG_HCL", {{"AN_CURENT", QString::fromLatin1(r).section(u',', 0, 0)},
                                        {"CLADIRI", QString::fromLatin1(r).section(u',', 1, 1).trimmed()}});
    InsereazaNeutru(*d, "CFG_SAL_MIN", {{"ID_LINIE", "70"}, {"AN_CURENT", "2024"}});
    InsereazaNeutru(*d, "FORMULE_ISR", {{"ID_FORMULA_ISR", "12"}});
    ExecCommitted(*d, "SET GENERATOR G_ID_LINIE TO 5");
    ExecCommitted(*d, "SET GENERATOR G_ID_FORMULA_ISR TO 40");

    Actualizeaza(*d);
    for (int rulare = 0; rulare < 2; ++rulare) {
        SCOPED_TRACE(rulare);
        EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
        EXPECT_EQ(Randuri(*d, "select an_curent, cast(cladiri as integer) from cfg_hcl order by 1"),
                  (QStringList{"2023|10", "2024|30"}));
        EXPECT_EQ(Valoare(*d, "select count(*) from lucrari_rezervate where id_lucrare in (7, 9, 13, 14, 15, 19, 20)"),
                  "7");
        EXPECT_EQ(Valoare(*d, "select count(*) from rdb$triggers where rdb$relation_name = 'LUCRARI_REZERVATE'"), "0");
        // no other table refers to its rows
        EXPECT_EQ(Valoare(*d, "select count(*) from rdb$indices i join rdb$relation_constraints c on "
                              "c.rdb$index_name = i.rdb$foreign_key where c.rdb$relation_name = 'LUCRARI_REZERVATE'"),
                  "0");
        EXPECT_EQ(Valoare(*d, "select gen_id(G_ID_LINIE, 0) || '|' || gen_id(G_ID_FORMULA_ISR, 0) from rdb$database"),
                  "70|40");
        ExecCommitted(*d, "update configurare set db_ver = 156");
        Actualizeaza(*d);
    }
    try {
        InsereazaNeutru(*d, "CFG_HCL", {{"AN_CURENT", "2024"}});
        ADD_FAILURE() << "a second row of 2024";
    } catch (const db::Error &e) {
        EXPECT_TRUE(db::IsDuplicateKey(e)) << e.what();
    }
    d->Close();
}

} // namespace pas157
