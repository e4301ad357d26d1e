#include "schema/runonce/CoduriRulareUnica.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using testsupport::Scalar;

// The configuration lists draw their keys from these generators; the run-once codes
// write fixed keys into the same tables, so a generator left behind gives a duplicate key.
TEST(GeneratoareListe, StandPastTheKeysTheCodesWrote)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    db::Database &d = tmp.Db();
    struct Case { const char *generator, *sql; };
    const Case cases[] = {
        {"G_ID_JUDET", "select max(id_judet) from judete"},
        {"G_ID_LINIE", "select max(m) from (select max(id_linie) m from cfg_sal_min union all "
                       "select max(id_linie) from formule_isr_valori_asf)"},
        {"G_ID_CFG_AJUTOR_INCALZIRE", "select coalesce(max(id_cfg_ajutor_incalzire), 0) from cfg_ajutor_incalzire"},
        {"G_ID_LINIE_CFG_AJUTOR_INCALZIRE", "select coalesce(max(id_linie_cfg_ajutor_incalzire), 0) from cfg_ajutor_incalzire_linii"},
        {"G_ID_FORMULA_ISR", "select coalesce(max(id_formula_isr), 0) from formule_isr"},
        {"G_ID_FORMULA_SALAR_MINIM", "select coalesce(max(id_formula_salar_minim), 0) from formule_salar_minim"},
        {"G_ID_PERSOANA_CARE_MUNCESTE", "select coalesce(max(id_persoana_care_munceste), 0) from persoanele_care_muncesc"},
    };
    for (const Case &c : cases) {
        EXPECT_GE(Scalar(d, QString("select gen_id(%1, 0) from rdb$database").arg(c.generator)), Scalar(d, c.sql))
            << c.generator;
    }
    EXPECT_GT(Scalar(d, "select gen_id(g_id_formula_salar_minim, 0) from rdb$database"), 0);

    // a key written later past the generator is caught up at the next start, never lowered
    testsupport::ExecCommitted(d, "set generator g_id_formula_isr to 0");
    db::Transaction tr(d);
    db::Query q(d, tr);
    schema::AliniazaGeneratoareleListelor(q, tr);
    EXPECT_EQ(Scalar(d, "select gen_id(g_id_formula_isr, 0) from rdb$database"),
              Scalar(d, "select max(id_formula_isr) from formule_isr"));
    testsupport::ExecCommitted(d, "set generator g_id_formula_isr to 500");
    schema::AliniazaGeneratoareleListelor(q, tr);
    EXPECT_EQ(Scalar(d, "select gen_id(g_id_formula_isr, 0) from rdb$database"), 500);
}
