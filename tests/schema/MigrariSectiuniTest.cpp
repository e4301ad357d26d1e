/*
 * Runs the back-fill functions of the migrations against tables created by hand, with just the
 * columns each check needs. Each test prepares its rows through Exec, calls the fills inside one
 * InTranzactie block and reads the result back as text. Two of the tests mix nulls with values
 * already present, which shows whether a fill replaces or keeps what it finds.
 */
#include "MigrariBaza.h"
#include "schema/migrations/Migrari.h"

using namespace schema;

namespace {
class Sectiuni : public BazaMica {};
} // namespace

TEST_F(Sectiuni, KeyBackFillCopiesThePersonAndAlignsTheGenerator)
{
    Exec("create generator g_id_persoana");
    Exec("set generator g_id_persoana to 41");
    for (const QString &s : {QStringLiteral("D"), QStringLiteral("H17")}) {
        Exec(QStringLiteral("create table persoane_%1 (id_persoana integer, id_persoana_%1 integer)").arg(s));
        Exec(QStringLiteral("create generator g_id_persoana_%1").arg(s));
    }
    // The 99 is a wrong key on purpose: the fill must replace it with 3, not merely fill nulls as
    // it does for person 5.
    Exec("insert into persoane_d (id_persoana, id_persoana_d) values (3, 99)");
    Exec("insert into persoane_d (id_persoana) values (5)");
    InTranzactie([](db::Transaction &tr, db::Query &q) {
        CompleteazaIdPersoanaD(tr, q);
        CompleteazaIdPersoanaH17(tr, q);   // no rows: the generator is still set
    });
    EXPECT_EQ(Coloana("select id_persoana_d from persoane_d order by id_persoana"), (QStringList{"3", "5"}));
    EXPECT_EQ(Valoare("select gen_id(g_id_persoana_d, 0) from rdb$database"), "41");
    EXPECT_EQ(Valoare("select gen_id(g_id_persoana_h17, 0) from rdb$database"), "41");
    // A step of 0 reads a generator without moving it, so 41 shows that the source was copied and
    // not advanced.
    EXPECT_EQ(Valoare("select gen_id(g_id_persoana, 0) from rdb$database"), "41");
}

TEST_F(Sectiuni, SectionListAndTheOneStatementFill)
{
    QStringList s = SectiuniCuCheie();
    // D, F, G and H, then H1 to H17: 4 + 17 = 21.
    EXPECT_EQ(s.size(), 21);
    EXPECT_EQ(s.mid(0, 5), (QStringList{"D", "F", "G", "H", "H1"}));
    EXPECT_EQ(s.last(), "H17");
    // The list starts at D, yet the fill has to reach B and C too, so 23 tables are checked.
    s.prepend("C");
    s.prepend("B");
    for (const QString &x : s) {
        Exec(QStringLiteral("create table persoane_%1 (id_persoana integer, id_persoana_%1 integer)").arg(x));
        Exec(QStringLiteral("insert into persoane_%1 (id_persoana) values (8)").arg(x));
    }
    InTranzactie([](db::Transaction &tr, db::Query &q) { CompleteazaIdSectiuni(tr, q); });
    for (const QString &x : s)
        EXPECT_EQ(Valoare(QStringLiteral("select id_persoana_%1 from persoane_%1").arg(x)), "8") << x.toStdString();
}

TEST_F(Sectiuni, WorkRightsAndSchoolFills)
{
    Exec("create table componenta_persoane (id integer, tip_persoana varchar(10), drept_de_munca char(1), munceste char(1))");
    Exec("insert into componenta_persoane values (1, 'COPIL', null, null)");
    Exec("insert into componenta_persoane values (2, 'TITULAR', null, null)");
    Exec("insert into componenta_persoane values (3, null, null, null)");
    Exec("insert into componenta_persoane values (4, 'COPIL', 'D', 'D')");
    Exec("create table copiii_solicitantului (id integer, frecventeaza_scoala integer, repetent integer)");
    Exec("insert into copiii_solicitantului values (1, null, null)");
    Exec("insert into copiii_solicitantului values (2, 0, 1)");
    InTranzactie([](db::Transaction &tr, db::Query &q) {
        CompleteazaDreptDeMunca(tr, q);
        CompleteazaFrecventeazaScoala(tr, q);
    });
    // Only nulls are filled: COPIL gets N, TITULAR gets D, and a row with no type stays null. The
    // coalesce keeps that row readable, since || with a null gives null.
    EXPECT_EQ(Coloana("select coalesce(drept_de_munca, '-') || coalesce(munceste, '-') from componenta_persoane order by id"),
              (QStringList{"NN", "DD", "--", "DD"}));
    EXPECT_EQ(Coloana("select frecventeaza_scoala || '/' || repetent from copiii_solicitantului order by id"),
              (QStringList{"1/0", "0/1"}));
}
