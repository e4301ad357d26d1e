/*
 * Tests the repairs of the section-D address data and the cutting of long document series. The two
 * address repairs get a transaction that is not started and must leave it closed, on success as on
 * failure; ruleaza checks both. The series cutter takes only a query and works inside the
 * transaction that InTranzactie opens and ends. The address tests run the first repair before the
 * second, which replaces the NULLs still left.
 */
#include "MigrariBaza.h"
#include "core/util/ServiciuMesaje.h"
#include "schema/migrations/Migrari.h"

using namespace schema;

namespace {

// The address is reached in three steps: D2_ID_COD_POSTAL to CODURI_POSTALE, ID_STRADA to STRAZI,
// ID_LOCALITATE to LOCALITATI. The rows set up here break that chain at each step. PERSOANE_D has
// no primary key, so a test can give one person two rows.
class AdreseD : public BazaMica
{
protected:
    void SetUp() override
    {
        BazaMica::SetUp();
        Exec("create table localitati (id_localitate integer, denumire varchar(64))");
        Exec("create table strazi (id_strada integer, denumire varchar(64), id_localitate integer)");
        Exec("create table coduri_postale (id_cod_postal integer, cod_postal integer, id_strada integer)");
        Exec("create table persoane_d (id_persoana integer, d2_id_cod_postal integer, d2_localitate varchar(128), "
             "d2_strada varchar(128), d2_cod_postal integer, d1_nume varchar(64), d1_tip_act_identitate varchar(4), "
             "d1_grad_dizabilitate char(1), d2_id_judet integer, d3_resedinta_afara integer)");
        Exec("insert into localitati values (1, 'Deal')");
        Exec("insert into strazi values (10, 'Lunga', 1)");
        Exec("insert into strazi values (11, 'Scurta', 2)");   // its locality is gone
        Exec("insert into coduri_postale values (100, 123456, 10)");
        Exec("insert into coduri_postale values (101, 222222, null)");
        Exec("insert into coduri_postale values (102, 333333, 11)");
        Exec("insert into coduri_postale values (103, 444444, 12)");   // its street is gone
    }

    // The postal code is pasted into the SQL as text, so that "null" can be passed as well as a
    // number.
    void persoana(int id, const char *codPostal) { Exec(QStringLiteral("insert into persoane_d (id_persoana, d2_id_cod_postal) values (%1, %2)").arg(id).arg(codPostal)); }

    QStringList adrese()
    {
        // NULL and empty text must stay apart here, since the first repair can leave either of
        // them in the street.
        return Coloana("select id_persoana || '|' || coalesce(d2_localitate, '<null>') || '|' || coalesce(d2_strada, '<null>') "
                       "|| '|' || coalesce(cast(d2_cod_postal as varchar(10)), '<null>') from persoane_d order by id_persoana");
    }

    // PERSOANE_D of this fixture lacks most section-D columns, so the second repair runs on a full one.
    void coloaneleSectiuniiD()
    {
        // Firebird folds unquoted names to upper case, so the mixed case is harmless, but the
        // spelling counts. Columns added to rows that already exist start as NULL.
        for (const char *c : {"d1_prenume", "d1_cnp", "D1_ACT_IDENTITIATE_SERIA", "D1_ACT_IDENTITATE_NR",
                              "D1_ACT_IDENTITATE_ELIBERAT_DE", "D1_SERIE_PASAPORT", "D1_NR_PASAPORT", "D2_NR", "D2_BLOC",
                              "D2_SCARA", "D2_ETAJ", "D2_APARTAMEN", "D2_OFICIU_POSTAL", "D2_TELEFON", "D3_TARA",
                              "D3_ALTA_LOCALITATE", "D4_ACT_DOVEDITOR", "D5_TARA_ALTA_ASISTENTA", "D6_DETALII", "D7_TARA"})
            Exec(QStringLiteral("alter table persoane_d add %1 varchar(64)").arg(c));
        for (const char *c : {"D3_STATUT_AFARA__ALTA_TARA", "D4_SITUATIA_SCOLARA", "D5_BENEFICIAZA_DE_ALTA_AS",
                              "D6_SITUATIA_PROFESIONALA", "D7_LUCREAZA_AFARA"})
            Exec(QStringLiteral("alter table persoane_d add %1 integer").arg(c));
    }

    MesajeInregistrate mesaje;
};

// Passes the error on so that the caller can expect it, after checking that the repair itself has
// closed the transaction.
void ruleaza(testsupport::TempDatabase &tmp, void (*f)(db::Transaction &, db::Query &))
{
    db::Transaction tr(tmp.Db());
    db::Query q(tmp.Db(), tr);
    try {
        f(tr, q);
    } catch (...) {
        EXPECT_FALSE(tr.Active());
        throw;
    }
    EXPECT_FALSE(tr.Active());
}

} // namespace

TEST_F(AdreseD, AddressRepairFollowsPostalCodeStreetAndLocality)
{
    persoana(1, "null");   // no postal code
    persoana(2, "999");    // postal code gone
    persoana(3, "101");    // postal code without street
    persoana(4, "100");    // full chain
    persoana(5, "102");    // street whose locality is gone
    persoana(6, "103");    // street gone
    ruleaza(tmp, RuleazaMetaTrigger1);
    // The street is empty when no street id is reached (persons 1, 2 and 3), but NULL when the id
    // points to a missing street (person 6, street 12). Person 5 has a street but no locality,
    // because locality 2 does not exist.
    EXPECT_EQ(adrese(), (QStringList{"1|<null>||<null>", "2|<null>||<null>", "3|<null>||222222", "4|Deal|Lunga|123456",
                                     "5|<null>|Scurta|333333", "6|<null>|<null>|444444"}));

    coloaneleSectiuniiD();
    ruleaza(tmp, RuleazaMetaTrigger2);
    // Only the gaps change: NULL text becomes empty and a missing postal code becomes -1, while
    // the values found by the first repair stay.
    EXPECT_EQ(adrese(), (QStringList{"1|||-1", "2|||-1", "3|||222222", "4|Deal|Lunga|123456", "5||Scurta|333333",
                                     "6|||444444"}));
    // The parts are an empty name, "BI", "N", -1 and 0.
    EXPECT_EQ(Valoare("select d1_nume || d1_tip_act_identitate || d1_grad_dizabilitate || d2_id_judet || d3_resedinta_afara "
                      "from persoane_d where id_persoana = 1"),
              "BIN-10");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

TEST_F(AdreseD, FailingRepairTellsTheClerkRollsBackAndStopsTheStep)
{
    struct Case { void (*repair)(db::Transaction &, db::Query &); QString message; };
    const Case cases[] = {{RuleazaMetaTrigger1, MesajMetaTrigger1}, {RuleazaMetaTrigger2, MesajMetaTrigger2}};
    persoana(4, "100");
    persoana(4, "101");   // a second row of one person stops the first repair
    for (const Case &c : cases) {
        // The recorder is shared by both passes, so without this the second would also count the
        // first one's message.
        mesaje.Inregistrator.Goleste();
        EXPECT_THROW(ruleaza(tmp, c.repair), db::Error);   // the second lacks most section-D columns
        ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
        EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Text, c.message);
        EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
        // Postal code 100 leads to a full address, so NULLs in both rows show that nothing the
        // repair wrote was kept.
        EXPECT_EQ(adrese(), (QStringList{"4|<null>|<null>|<null>", "4|<null>|<null>|<null>"}));
        EXPECT_EQ(Coloana("select coalesce(d1_nume, '<null>') from persoane_d"), (QStringList{"<null>", "<null>"}));
    }
}

TEST_F(BazaMica, SeriesLongerThanTenAreCutAndNothingElseIsWritten)
{
    Exec("create table persoane_h10 (id_persoana integer, h10_2_seria varchar(24), scrieri integer default 0)");
    // Counts the updates of each row. A SCRIERI of 0 proves that the row was not written at all,
    // which comparing the text alone could not show.
    Exec("create trigger persoane_h10_bu for persoane_h10 before update as begin new.scrieri = old.scrieri + 1; end");
    struct Case { int id; const char *seria; const char *expected; int writes; };
    // Ten characters is the longest series left alone. In the last case the ten accented letters
    // take 20 bytes in UTF-8, so a cut at ten bytes would keep only five of them.
    const Case cases[] = {
        {1, "ABCDEFGHIJ", "ABCDEFGHIJ", 0},
        {2, "ABCDEFGHIJK", "ABCDEFGHIJ", 1},
        {3, "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJ", 1},
        {4, nullptr, "<null>", 0},
        {5, "", "", 0},
        {6, "ŞŢĂÎÂşţăîâX", "ŞŢĂÎÂşţăîâ", 1},   // characters, not bytes
    };
    for (const Case &c : cases)
        Exec(QStringLiteral("insert into persoane_h10 (id_persoana, h10_2_seria) values (%1, %2)")
                 .arg(c.id).arg(c.seria ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.seria)) : QStringLiteral("null")));
    InTranzactie([](db::Transaction &, db::Query &q) { NormalizeazaSerii(q, "PERSOANE_H10", "H10_2_SERIA"); });
    for (const Case &c : cases) {
        EXPECT_EQ(Valoare(QStringLiteral("select coalesce(h10_2_seria, '<null>') from persoane_h10 where id_persoana = %1").arg(c.id)),
                  QString::fromUtf8(c.expected)) << c.id;
        EXPECT_EQ(Valoare(QStringLiteral("select scrieri from persoane_h10 where id_persoana = %1").arg(c.id)),
                  QString::number(c.writes)) << c.id;
    }
}

TEST_F(BazaMica, SeriesCutterRefusesTwoRowsOfOnePerson)
{
    // Without a primary key the table accepts the same person twice. The first series has 11
    // characters and would lose its K, so finding it whole afterwards shows that the refusal left
    // no partial change.
    Exec("create table persoane_h2 (id_persoana integer, h2_1_seria varchar(11))");
    Exec("insert into persoane_h2 values (1, 'ABCDEFGHIJK')");
    Exec("insert into persoane_h2 values (1, 'XYZ')");
    EXPECT_THROW(InTranzactie([](db::Transaction &, db::Query &q) { NormalizeazaSerii(q, "PERSOANE_H2", "H2_1_SERIA"); }),
                 db::Error);
    EXPECT_EQ(Coloana("select h2_1_seria from persoane_h2 order by 1"), (QStringList{"ABCDEFGHIJK", "XYZ"}));
}
