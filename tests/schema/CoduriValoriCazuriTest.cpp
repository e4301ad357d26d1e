// Single seeding codes on the states that decide what they do.
#include "platform/db/Error.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "schema/runonce/valori/Stema.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

// The registry is built on the first call and kept until the program ends, so the returned
// reference stays valid. It holds just the codes added by AdaugaCoduriValoriSiConfigurare; other
// numbers can't be looked up here.
const DefinitieCod &cod(int numar)
{
    static const RegistruCoduri r = [] {
        RegistruCoduri x;
        AdaugaCoduriValoriSiConfigurare(x);
        return x;
    }();
    return r.Toate().at(numar);
}

} // namespace

// There is no SetUp here: each derived fixture chooses its database, a bare one where any key can
// be set or a copy of the template.
class CazuriCoduri : public ::testing::Test
{
protected:
    // Reads the first field of the first row without testing for an end, so the statement must
    // return a row, as a count or a generator query does.
    int64_t numar(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        q.Open();
        const int64_t n = q.Fields(0).AsInt64();
        tr.Commit();
        return n;
    }

    // A step of 0 reads the generator without moving it.
    int64_t generator(const char *nume) { return numar(QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(nume)); }

    // Runs code `n` again, as on a database that does not hold its GUID.
    void ruleaza(int n)
    {
        // An error from the code passes through to the caller, and the recording isn't checked
        // here; tests that care look at the table themselves.
        ExecCommitted(tmp.Db(), QStringLiteral("delete from rulare_initializari where guid = '%1'").arg(cod(n).Guid));
        RuleazaCod(cod(n), Q, Q2, Q3, TR);
    }

    testsupport::TempDatabase tmp;
    db::Transaction TR{tmp.Db()};
    db::Query Q{tmp.Db(), TR}, Q2{tmp.Db(), TR}, Q3{tmp.Db(), TR};
};

// Only the tables and generators the alignments read, so any key can be set up.
class AliniereGeneratoare : public CazuriCoduri
{
protected:
    // The tables have no keys or constraints, so a test can put in a bare number. New generators
    // start at 0.
    void SetUp() override
    {
        tmp.CreateEmpty();
        for (const char *s : {"create table rulare_initializari (guid varchar(64) not null primary key)",
                              "create table configurare (uac char(1))",
                              "insert into configurare (uac) values (null)",
                              "create table anchete_sociale_dosar (id_ancheta_sociala integer)",
                              "create table cereri_dosar (id_cerere integer)",
                              "create table lista_fise_calcul_dosar (id_fisa_calcul integer)",
                              "create table utilizatori (id_utilizator integer)",
                              "create generator g_id_ancheta_sociala", "create generator g_id_cerere",
                              "create generator g_id_fisa_calcul", "create generator g_id_utilizator"})
            ExecCommitted(tmp.Db(), s);
    }
};

// The generator becomes the largest key plus one, or 0 for an empty table: 40 gives 41, 75 gives
// 76, and of 120 and 7 the larger counts, giving 121.
TEST_F(AliniereGeneratoare, Code064SetsTheGeneratorsPastTheLargestKeysOrToZero)
{
    // A value far above anything in the empty table shows that code 64 sets the generator outright
    // and may lower it, unlike code 72.
    ExecCommitted(tmp.Db(), "set generator g_id_cerere to 500");
    ruleaza(64);
    EXPECT_EQ(generator("g_id_ancheta_sociala"), 0);
    EXPECT_EQ(generator("g_id_cerere"), 0) << "set, even below its value";
    EXPECT_EQ(generator("g_id_fisa_calcul"), 0);

    ExecCommitted(tmp.Db(), "insert into anchete_sociale_dosar values (40)");
    ExecCommitted(tmp.Db(), "insert into cereri_dosar values (75)");
    ExecCommitted(tmp.Db(), "insert into lista_fise_calcul_dosar values (120)");
    ExecCommitted(tmp.Db(), "insert into lista_fise_calcul_dosar values (7)");
    ruleaza(64);
    EXPECT_EQ(generator("g_id_ancheta_sociala"), 41);
    EXPECT_EQ(generator("g_id_cerere"), 76);
    EXPECT_EQ(generator("g_id_fisa_calcul"), 121);
    EXPECT_EQ(numar("select count(*) from configurare where uac is null"), 1) << "the audit switch is put back";
}

// Here the generator is brought level with the largest key, not one past it: with key 9, a 5
// becomes 9, while 12 and 9 stay. The next value drawn is then above every key in the table.
TEST_F(AliniereGeneratoare, Code072RaisesTheUserGeneratorOnlyWhenBehind)
{
    ExecCommitted(tmp.Db(), "insert into utilizatori values (9)");
    struct Caz
    {
        int inainte, dupa;
    };
    for (const Caz c : {Caz{5, 9}, Caz{12, 12}, Caz{9, 9}}) {
        ExecCommitted(tmp.Db(), QStringLiteral("set generator g_id_utilizator to %1").arg(c.inainte));
        ruleaza(72);
        EXPECT_EQ(generator("g_id_utilizator"), c.dupa) << "from " << c.inainte;
    }
}

class CoduriPeBazaNoua : public CazuriCoduri
{
protected:
    void SetUp() override { tmp.CopyTemplate(); }

    // Deletes with the audit switch off, as a clerk's deletes carry their identity.
    void sterge(const QString &sql)
    {
        // One block means one transaction: the switch, the delete and the switch back are
        // committed together, and a failed delete can't leave the audit off. The argument must be
        // a single statement without its semicolon.
        ExecCommitted(tmp.Db(), QStringLiteral("execute block as begin update configurare set uac = '1'; %1; "
                                               "update configurare set uac = null; end").arg(sql));
    }
};

TEST_F(CoduriPeBazaNoua, Code101LeavesAStoredEmblemAlone)
{
    // The expected number is taken from the list the emblem is made of, so the test holds if the
    // number of pieces changes.
    const int64_t piese = valori::PieseStema().size();
    // An unchanged generator shows that no piece was given a key, which the row count alone would
    // not prove.
    const int64_t cheie = generator("g_id_poze_detalii");
    ruleaza(101);
    EXPECT_EQ(numar("select count(*) from poze_detalii"), piese) << "no pieces appended after the picture it has";
    EXPECT_EQ(generator("g_id_poze_detalii"), cheie);
    EXPECT_EQ(numar("select count(*) from poze_header"), 1);
}

TEST_F(CoduriPeBazaNoua, Code101FillsAnEmptyHeaderOrCreatesOne)
{
    const int64_t piese = valori::PieseStema().size();
    // Only the pieces go; the header stays, and the code has to fill that one instead of adding
    // another.
    sterge("delete from poze_detalii");
    const int64_t antet = numar("select id_poza_header from poze_header");
    // The first key the code should use. If the generator stood at 10 and there were 4 pieces, k
    // would be 11, the pieces 11 to 14 and the next key 15.
    const int64_t k = generator("g_id_poze_detalii") + 1;
    ruleaza(101);
    EXPECT_EQ(numar("select count(*) from poze_header"), 1);
    EXPECT_EQ(numar(QStringLiteral("select count(*) from poze_detalii where id_poza_header = %1 and id_poze_detalii "
                                   "between %2 and %3").arg(antet).arg(k).arg(k + piese - 1)),
              piese);
    // This read really advances the generator, so it comes after the checks on the keys.
    EXPECT_EQ(numar("select gen_id(g_id_poze_detalii, 1) from rdb$database"), k + piese)
        << "the emblem pages' next piece follows the last one";

    // With no header left, the code has to create one; the join below counts only pieces attached
    // to a header that exists.
    sterge("delete from poze_header");
    ruleaza(101);
    EXPECT_EQ(numar("select count(*) from poze_header where denumire = 'SIGLA ROMANIEI' and utilizator = 'AUTOMAT'"), 1);
    EXPECT_EQ(numar("select count(*) from poze_detalii d join poze_header h on h.id_poza_header = d.id_poza_header"),
              piese);
    // Neither the deletes made through sterge nor the code's own writes may leave a line in the
    // audit trail.
    EXPECT_EQ(numar("select count(*) from urmarire"), 0);
}

// Each of these codes needs lines that earlier codes have put in, so emptying the table makes it
// fail. The error must leave no open transaction, no recorded GUID and the witness as it was.
TEST_F(CoduriPeBazaNoua, CodesThatCountOnEarlierLinesFailOnAnEmptyTableAndKeepNothing)
{
    struct Caz
    {
        int cod;
        const char *golire;
        const char *martor;   // stays as it was
    };
    const Caz cazuri[] = {
        {27, "delete from formule_salar_minim", "select count(*) from formule_salar_minim"},
        {40, "delete from formule_isr_valori_asf", "select count(*) from formule_isr_valori_asf"},
        {73, "delete from semnaturi_pe_rapoarte", "select gen_id(g_id_raport, 0) from rdb$database"},
    };
    for (const Caz &c : cazuri) {
        sterge(QString::fromLatin1(c.golire));
        // Read after the emptying, so a row count starts from 0 and any line kept from the failed
        // code would show.
        const int64_t inainte = numar(QString::fromLatin1(c.martor));
        EXPECT_THROW(ruleaza(c.cod), db::Error) << c.cod;
        EXPECT_FALSE(TR.Active());
        EXPECT_EQ(numar(QString::fromLatin1(c.martor)), inainte) << c.cod;
        EXPECT_EQ(numar(QStringLiteral("select count(*) from rulare_initializari where guid = '%1'").arg(cod(c.cod).Guid)), 0);
    }
}

TEST_F(CoduriPeBazaNoua, CountersAndTheHashRowOnTheCurrentSchema)
{
    // a table the schema has removed is skipped; the rest still get their counters
    ruleaza(60);
    ruleaza(63);
    // Taken after a first run of 63, so the second run is compared with a counter that code has
    // already set.
    const int64_t contor = numar("select fc_hash from configurare");
    ruleaza(63);
    EXPECT_GT(numar("select fc_hash from configurare"), contor) << "every row gets a fresh counter";

    // an existing HASH row is left as it is
    const int64_t hash = numar("select cfg_sal_min from hash");
    // With a row present, code 62 neither adds another nor resets its counters.
    ruleaza(62);
    EXPECT_EQ(numar("select count(*) from hash"), 1);
    EXPECT_EQ(numar("select cfg_sal_min from hash"), hash);

    // on an empty HASH, the row names only the columns that exist
    ExecCommitted(tmp.Db(), "delete from hash");
    // The empty table takes the other branch: a row is created with 0 in the columns it names, and
    // a column added later stays null.
    ruleaza(62);
    EXPECT_EQ(numar("select count(*) from hash where persoane_b = 0 and utilizatori = 0 and cfg_hcl = 0 "
                    "and anchete_sociale_dosar = 0"), 1);
    EXPECT_EQ(numar("select count(*) from hash where suplimentprescolar_martor is null"), 1)
        << "columns added to HASH later are not named";
}

TEST_F(CoduriPeBazaNoua, Code110OpensEveryClosedMonth)
{
    // This insert runs with the audit switch on and leaves one line for ADMIN. The code then
    // deletes the row with the switch off, so the count in urmarire must still be 1.
    ExecCommitted(tmp.Db(), "insert into luni_inchise (id_luna_inchisa, luna, utilizator, calculator) "
                            "values (1, 202301, 'ADMIN', 'PC1')");
    ruleaza(110);
    EXPECT_EQ(numar("select count(*) from luni_inchise"), 0);
    EXPECT_EQ(numar("select an_curent from configurare"), 2020);
    EXPECT_EQ(numar("select count(*) from urmarire where utilizator = 'ADMIN'"), 1) << "only the clerk's own insert";
}
