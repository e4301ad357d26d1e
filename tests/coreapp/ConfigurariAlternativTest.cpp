/*
 * Checks how the settings object is filled from the database: the composed address, the defaults
 * for nulls and the choice of a minimum wage line by date. Each test stores one settings row with
 * configure, adds wage lines if it needs them, then calls read, which loads a fresh object. Rows
 * must therefore be stored before read, as later inserts do not reach an object already loaded.
 */
#include "datamodel/UStructuraDate_Configurari.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using testsupport::ExecCommitted;

class ConfigurariAlternativ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CreateEmpty();
        // The column order matters: configure inserts by position, so each value list must give
        // all 15 values in this order.
        ExecCommitted(tmp.Db(),
                      "create table configurare (nr_luni_val_adv_finante integer, nr_luni_val_adv_f_munca integer, "
                      "varsta_minima_munca integer, denumire_unitate varchar(128), localitate varchar(64), "
                      "strada varchar(64), numar varchar(16), cod_postal varchar(16), id_judet integer, "
                      "nume_in_clar_cerere char(10), nume_in_clar_ancheta char(10), cod_fiscal varchar(32), "
                      "fisa_calcul_vmg_automat char(1), validez_nr_dosar char(1), supl_cu_anchete_asoc_automat char(1))");
        ExecCommitted(tmp.Db(), "create table judete (id_judet integer not null primary key, denumire varchar(64))");
        // The spaces around the name are deliberate: the composed address must show it trimmed, as
        // "Jud. Cluj".
        ExecCommitted(tmp.Db(), "insert into judete values (12, ' Cluj ')");
        ExecCommitted(tmp.Db(),
                      "create table formule_salar_minim (id_formula_salar_minim integer not null primary key, "
                      "data_start date, data_stop date, valoare numeric(15,2), legea varchar(256), "
                      "nr_ore_lunar numeric(15,3))");
    }

    void configure(const QString &values)
    {
        // Clearing first keeps the table at one row when a test configures several times in a
        // loop.
        ExecCommitted(tmp.Db(), "delete from configurare");
        ExecCommitted(tmp.Db(), "insert into configurare values (" + values + ")");
    }

    // Returns the object by value after the commit, so the checks run on loaded data with no
    // transaction open.
    TConfigurariAlternativ read()
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        TConfigurariAlternativ c;
        c.Populeaza(q);
        tr.Commit();
        return c;
    }

    testsupport::TempDatabase tmp;
};

TEST_F(ConfigurariAlternativ, ComposesTheTownHallAddress)
{
    // Empty parts vanish together with their label and comma: a null street leaves no "Str.", a
    // town of spaces counts as empty, and a null county id drops "Jud.".
    struct Case { const char *values; const char *address; };
    const Case cases[] = {
        {"0,0,18,' Primaria ','Dej',null,'7','405200',12,null,null,' 123 ',null,null,null", "Dej, Nr. 7, C.P. 405200, Jud. Cluj"},
        {"0,0,18,'P','   ',null,'7',null,12,null,null,null,null,null,null", "Nr. 7, Jud. Cluj"},
        {"0,0,18,'P','Dej','Lunga','7',null,null,null,null,null,null,null,null", "Dej, Str. Lunga, Nr. 7"},
    };
    for (const Case &c : cases) {
        configure(c.values);
        TConfigurariAlternativ cfg = read();
        EXPECT_EQ(cfg.ADRESA_PRIMARIE_COMPUSA, c.address) << c.values;
        EXPECT_EQ(cfg.NUMAR, "7");
    }
}

TEST_F(ConfigurariAlternativ, NullsReadAsTheirDefaults)
{
    // The defaults differ by field: a null month count reads as 0, a null age or county id as -1,
    // a null flag as "N", but the null name setting as empty text. The tax code loses its outer
    // spaces while the institution's name keeps them.
    configure("null,null,null,' Primaria Dej ',null,null,null,null,null,null,null,' 123 ',null,null,'D'");
    TConfigurariAlternativ cfg = read();
    EXPECT_EQ(cfg.NR_LUNI_VAL_ADV_FINANTE, 0);
    EXPECT_EQ(cfg.VARSTA_MINIMA_MUNCA, -1);
    EXPECT_EQ(cfg.ID_JUDET, -1);
    EXPECT_EQ(cfg.DENUMIRE_JUDET, "");
    EXPECT_EQ(cfg.FISA_CALCUL_VMG_AUTOMAT, "N");
    EXPECT_EQ(cfg.VALIDEZ_NR_DOSAR, "N");
    EXPECT_EQ(cfg.NUME_IN_CLAR_CERERE, "");
    EXPECT_EQ(cfg.DENUMIRE_UNITATE, " Primaria Dej ");
    EXPECT_EQ(cfg.COD_FISCAL, "123");
    EXPECT_TRUE(cfg.SUPL_CU_ANCHETE_ASOC_AUTOMAT);
}

TEST_F(ConfigurariAlternativ, MinimumWageLineInForceByWholeDays)
{
    configure("0,0,18,'P',null,null,null,null,null,null,null,null,null,null,null");
    // Inserted as 3, 1, 2, while by start date the order is 2, 1, 3, so the index checks below
    // cannot pass on insertion or key order.
    ExecCommitted(tmp.Db(), "insert into formule_salar_minim values (3, '2024-02-01', '2100-12-31', 3700, 'HG', 165.333)");
    ExecCommitted(tmp.Db(), "insert into formule_salar_minim values (1, '2023-10-01', '2100-12-31', 3300, 'HG 900', 165.333)");
    ExecCommitted(tmp.Db(), "insert into formule_salar_minim values (2, '2023-01-01', '2023-09-30', 3000, 'HG 1447', 168)");
    TConfigurariAlternativ cfg = read();

    const TLinieFormuleCalculSalarMinim *linie = nullptr;
    ASSERT_TRUE(cfg.FormuleCalculSalarMinim.GetLiniePentruData(
        TDateTime::FromDateTime(QDate(2100, 12, 31), QTime(23, 0)), linie));
    EXPECT_EQ(linie->ID_FORMULA_SALAR_MINIM, 3);   // two in force: the last in key order
    ASSERT_TRUE(cfg.FormuleCalculSalarMinim.GetLiniePentruData(
        TDateTime::FromDateTime(QDate(2023, 9, 30), QTime(18, 0)), linie));
    EXPECT_EQ(linie->VALOARE, Currency::FromLei(3000));

    // Starts from a real line rather than null, to show that a date before the first start returns
    // false and leaves the caller's pointer as it was.
    const TLinieFormuleCalculSalarMinim *neatins = &cfg.FormuleCalculSalarMinim[0];
    EXPECT_FALSE(cfg.FormuleCalculSalarMinim.GetLiniePentruData(TDateTime::EncodeDate(2022, 5, 1), neatins));
    EXPECT_EQ(neatins, &cfg.FormuleCalculSalarMinim[0]);
    EXPECT_EQ(cfg.FormuleCalculSalarMinim[0].ID_FORMULA_SALAR_MINIM, 2);   // sorted by start date
    // Raw values carry four decimals, so 165.333 hours is 1653330.
    EXPECT_EQ(cfg.FormuleCalculSalarMinim[1].NR_ORE_LUNAR, Currency::FromRaw(1653330));
}
