/*
 * Checks the statements that replace NULLs with neutral values, first as text and then by running
 * them. The list tests count and order the statements; the Nuluri fixture parses the same lists to
 * build matching tables, lets the migration fill them and asks which columns are still NULL. Rows
 * that cannot be given a value are reported in a note that outlives a single call, so the tests
 * that run a migration empty it before they start.
 */
#include "MigrariBaza.h"
#include "core/util/ServiciuMesaje.h"
#include "schema/migrations/Migrari.h"

#include <QMap>
#include <QRegularExpression>

using namespace schema;

// Text values are quoted and kept as given, even when empty. Numbers are written bare, with an
// empty value becoming 0, and DATE takes the same literal whatever value is passed.
TEST(ValoareNeutraText, LiteralByTypeFamily)
{
    struct Case { const char *tip, *valoare, *expected; };
    const Case cases[] = {
        {"VARCHAR", "", "UPDATE T SET C = '' WHERE C IS NULL"},
        {"CHAR", "N", "UPDATE T SET C = 'N' WHERE C IS NULL"},
        {"INTEGER", "", "UPDATE T SET C = 0 WHERE C IS NULL"},
        {"INTEGER", "-1", "UPDATE T SET C = -1 WHERE C IS NULL"},
        {"NUMERIC", "", "UPDATE T SET C = 0 WHERE C IS NULL"},
        {"DATE", "", "UPDATE T SET C = '30.12.1899' WHERE C IS NULL"},
        {"DATE", "-1", "UPDATE T SET C = '30.12.1899' WHERE C IS NULL"},   // a given date is not used
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextValoareNeutra("T", "C", c.tip, c.valoare), c.expected) << c.tip << " " << c.valoare;
    // Type names are matched with their case, so "varchar" is refused although "VARCHAR" is
    // accepted.
    for (const char *tip : {"BLOB", "varchar", "TIMESTAMP"}) {
        try {
            TextValoareNeutra("T", "C", tip, "");
            // Reached only if no error was thrown; FAIL also returns from the test, so the
            // remaining types are not tried.
            FAIL() << tip;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu gestiona valoarea neutra pentru tipul de date := \"%1\"").arg(tip));
        }
    }
}

namespace {

// Only one of the two groups is filled: the first for an UPDATE, the second for a listing select.
// A statement of another shape gives an empty name, which peTabele would count as one more table.
QString tabelaDin(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("^(?:UPDATE (\\S+) SET|select \\S+ from (\\S+) )"));
    const auto m = re.match(sql);
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}

QMap<QString, int> peTabele(const QStringList &comenzi)
{
    QMap<QString, int> n;
    for (const QString &c : comenzi)
        ++n[tabelaDin(c)];
    return n;
}

} // namespace

TEST(CompleteazaNulurileComenzi, SixHundredThirteenEntriesAndNoInventedKey)
{
    // The flag decides whether the entries of COPIII_SOLICITANTULUI are included. The 16 missing
    // without it are the 16 counted for that table below, its listing select among them.
    const QStringList cu = ComenziCompleteazaNulurile(true);
    const QStringList fara = ComenziCompleteazaNulurile(false);
    EXPECT_EQ(cu.size(), 613);
    EXPECT_EQ(fara.size(), 613 - 16);
    // The seven tables counted below hold 475 of the 613 entries; the other 138 are spread over
    // the remaining 20 tables.
    const auto n = peTabele(cu);
    EXPECT_EQ(n.size(), 27);
    EXPECT_EQ(n.value("BK_PERSOANE_H"), 282);
    EXPECT_EQ(n.value("PERSOANE"), 49);
    EXPECT_EQ(n.value("BK_PERSOANE"), 49);
    EXPECT_EQ(n.value("PERSOANE_D"), 33);
    EXPECT_EQ(n.value("BK_COPIII_SOLICITANTULUI"), 14);
    EXPECT_EQ(n.value("COPIII_SOLICITANTULUI"), 16);
    EXPECT_EQ(n.value("PERSOANE_IN_INTRETINERE"), 32);
    // the children's school locality is listed, not filled
    EXPECT_TRUE(cu.contains("select ID_COPIL from COPIII_SOLICITANTULUI where ID_LOCALITATE_SCOALA is null order by ID_COPIL"));
    // No statement may look up a key in LOCALITATI to fill a gap. The column ID_LOCALITATE_SCOALA
    // does not trip the check, as it is spelled with a final E.
    for (const QString &c : cu)
        EXPECT_FALSE(c.contains("localitati", Qt::CaseInsensitive)) << c.toStdString();
    // first and last entries, in the order of the tables
    EXPECT_EQ(cu.first(), "UPDATE UTILIZATORI SET PRENUME = '' WHERE PRENUME IS NULL");
    EXPECT_EQ(cu.last(), "UPDATE PERSOANE_IN_INTRETINERE SET BULETIN_ELIBERAT_LA_DATA = '30.12.1899' WHERE BULETIN_ELIBERAT_LA_DATA IS NULL");
}

TEST(CompleteazaNulurileComenzi, FcHashHasItsHundredTwentyThreeInTableOrder)
{
    const QStringList c = ComenziCompleteazaNulurileFcHash();
    EXPECT_EQ(c.size(), 123);
    // One FC_HASH fill for each of the 61 tables leaves 62 entries for other columns.
    EXPECT_EQ(c.filter("SET FC_HASH = 0").size(), 61);
    // tables in the order of their names, each closed by its FC_HASH fill
    QStringList tabele;
    // A change of table name marks the end of a group, and the statement just before it must be
    // the FC_HASH fill of the table being left.
    for (int i = 0; i < c.size(); ++i) {
        const QString t = tabelaDin(c[i]);
        if (tabele.isEmpty() || tabele.last() != t) {
            if (!tabele.isEmpty())
                EXPECT_TRUE(c[i - 1].contains("SET FC_HASH = 0")) << c[i - 1].toStdString();
            tabele << t;
        }
    }
    EXPECT_EQ(tabele.size(), 61);
    // Sorted order also proves that no table is split: a name that came back after another one
    // would be out of place.
    QStringList sortate = tabele;
    std::sort(sortate.begin(), sortate.end());
    EXPECT_EQ(tabele, sortate);
    EXPECT_FALSE(c.join('\n').contains("first 1"));
    EXPECT_TRUE(c.contains("select ID_ADEVERINTA_FINANTE from ADEVERINTE_FINANTE where ID_PERSOANA is null order by ID_ADEVERINTA_FINANTE"));
    EXPECT_TRUE(c.contains("UPDATE CFG_SAL_MIN SET DATA_START = '30.12.1899' WHERE DATA_START IS NULL"));
    // These are the columns that the listing selects report and that nule() still finds NULL after
    // the migrations have run.
    EXPECT_EQ(ColoaneFaraValoareInventata(),
              (QStringList{"COPIII_SOLICITANTULUI.ID_LOCALITATE_SCOALA", "ADEVERINTE_FINANTE.ID_PERSOANA"}));
}

namespace {

// Builds every table the statements name, typed after the values they write,
// with one row of NULLs, so that each fill runs against real columns.
class Nuluri : public BazaMica
{
protected:
    // Works backwards from the statements: a fill gives one column, a listing select gives its key
    // and the column it tests. Must run before the migration, and nule() depends on the map it
    // leaves in tabele.
    void creeazaTabele(const QStringList &comenzi)
    {
        static const QRegularExpression upd(QStringLiteral("^UPDATE (\\S+) SET (\\S+) = (.+) WHERE"));
        static const QRegularExpression sel(QStringLiteral("^select (\\S+) from (\\S+) where (\\S+) is null"));
        QMap<QString, QStringList> coloane;
        for (const QString &c : comenzi) {
            if (auto m = upd.match(c); m.hasMatch()) {
                const QString v = m.captured(3);
                // The date literal is tested first because it starts with a quote too and would
                // otherwise become a varchar. "SET DATA_START = '30.12.1899'" gives "DATA_START
                // date", "SET C = 'N'" a varchar(20) and "SET C = -1" an integer.
                const QString tip = v == u"'30.12.1899'" ? "date" : v.startsWith(u'\'') ? "varchar(20)" : "integer";
                coloane[m.captured(1)] << m.captured(2) + ' ' + tip;
            } else if (auto s = sel.match(c); s.hasMatch()) {
                coloane[s.captured(2)] << s.captured(1) + " integer" << s.captured(3) + " integer";
            }
        }
        for (auto it = coloane.begin(); it != coloane.end(); ++it) {
            // A column named by more than one statement would otherwise be declared twice and the
            // create would fail.
            it.value().removeDuplicates();
            Exec(QStringLiteral("create table %1 (%2)").arg(it.key(), it.value().join(", ")));
            // Naming the first column is enough: the columns have no defaults, so all the others
            // are NULL as well.
            Exec(QStringLiteral("insert into %1 (%2) values (null)").arg(it.key(), it.value().first().section(' ', 0, 0)));
        }
        tabele = coloane;
    }

    // Columns still NULL, as TABLE.COLUMN.
    QStringList nule()
    {
        // QMap walks its keys in sorted order, so the result comes by table name; the expected
        // lists rely on that.
        QStringList out;
        for (auto it = tabele.begin(); it != tabele.end(); ++it)
            for (const QString &c : it.value()) {
                const QString col = c.section(' ', 0, 0);
                if (Valoare(QStringLiteral("select count(*) from %1 where %2 is null").arg(it.key(), col)) != "0")
                    out << it.key() + '.' + col;
            }
        return out;
    }

    QMap<QString, QStringList> tabele;
    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(Nuluri, CompleteazaNulurileFillsEveryColumnButTheChildrensLocality)
{
    GolesteNotaMigrari();
    creeazaTabele(ComenziCompleteazaNulurile(true));
    // The only row so far gets an id, so that the note has a key to name. The second row is added
    // after this, with a locality and a CNP that must survive.
    Exec("update copiii_solicitantului set id_copil = 7");
    Exec("insert into copiii_solicitantului (id_copil, id_localitate_scoala, cnp) values (8, 3, '123')");
    InTranzactie([](db::Transaction &tr, db::Query &q) { CompleteazaNulurile(tr, q); });

    EXPECT_EQ(nule(), QStringList{"COPIII_SOLICITANTULUI.ID_LOCALITATE_SCOALA"});
    // "-99" is child 7, whose locality stayed NULL and whose CNP became empty; "3123" is child 8,
    // locality 3 followed by its untouched CNP.
    EXPECT_EQ(Coloana("select coalesce(id_localitate_scoala, -99) || cnp from copiii_solicitantului order by id_copil"),
              (QStringList{"-99", "3123"}));
    struct Case { const char *sql, *expected; };
    // The neutral value depends on table and column, not on type alone: NR_DOSAR becomes -1 in one
    // table and 0 in another. The backup table's school locality is filled with 0, while the live
    // one stays NULL.
    const Case cases[] = {
        {"select nr_dosar from ajutor_incalzire_martor", "-1"},
        {"select nr_dosar from l416_vmg_martor", "0"},
        {"select b_asf from persoane", "N"},
        {"select prenume from persoane", ""},
        {"select stare from dispozitia_primarului", "ACORDARE"},
        {"select tip_buletin from persoane_in_intretinere", "BI"},
        {"select de_la_nr from coduri_postale", "-1"},
        {"select data_dosar from l416_vmg_martor", "30.12.1899"},
        {"select id_localitate_scoala from bk_copiii_solicitantului", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Valoare(c.sql), c.expected) << c.sql;
    const QStringList nota = NotaMigrari();
    ASSERT_EQ(nota.size(), 1);
    EXPECT_TRUE(nota[0].startsWith("COPIII_SOLICITANTULUI.ID_LOCALITATE_SCOALA")) << nota[0].toStdString();
    EXPECT_TRUE(nota[0].endsWith(": 7")) << nota[0].toStdString();

    // run again: nothing changes, the note is not repeated
    InTranzactie([](db::Transaction &tr, db::Query &q) { CompleteazaNulurile(tr, q); });
    // Child 7 is still without a locality, so the second run finds it again, yet the note keeps a
    // single entry. Showing the note produces one message and empties it.
    EXPECT_EQ(NotaMigrari().size(), 1);
    AfiseazaNotaMigrari();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains("ID_COPIL: 7"));
    EXPECT_TRUE(NotaMigrari().isEmpty());
}

TEST_F(Nuluri, WithoutChildrenTheirEntriesAreSkipped)
{
    GolesteNotaMigrari();
    creeazaTabele(ComenziCompleteazaNulurile(true));
    // an empty children table with none of the filled columns: any of its entries would fail
    Exec("drop table copiii_solicitantului");
    Exec("create table copiii_solicitantului (id_copil integer)");
    // The new table lacks the columns recorded for it, so nule() would fail when it asked for
    // them. BK_COPIII_SOLICITANTULUI stays in the map and must still be filled.
    tabele.remove("COPIII_SOLICITANTULUI");
    InTranzactie([](db::Transaction &tr, db::Query &q) { CompleteazaNulurile(tr, q); });
    EXPECT_TRUE(nule().isEmpty());
    EXPECT_TRUE(NotaMigrari().isEmpty());
}

TEST_F(Nuluri, FcHashFillLeavesOrphanCertificatesWithoutAPerson)
{
    GolesteNotaMigrari();
    creeazaTabele(ComenziCompleteazaNulurileFcHash());
    // The update comes before the insert so that it touches only the NULL row: certificate 4 has
    // no person, certificate 5 belongs to person 12.
    Exec("update adeverinte_finante set id_adeverinta_finante = 4");
    Exec("insert into adeverinte_finante (id_adeverinta_finante, id_persoana) values (5, 12)");
    Exec("update copiii_solicitantului set id_copil = 2");
    InTranzactie([](db::Transaction &tr, db::Query &q) { CompleteazaNulurileFcHash(tr, q); });
    EXPECT_EQ(nule(), (QStringList{"ADEVERINTE_FINANTE.ID_PERSOANA", "COPIII_SOLICITANTULUI.ID_LOCALITATE_SCOALA"}));
    EXPECT_EQ(Coloana("select coalesce(id_persoana, -1) from adeverinte_finante order by 1"), (QStringList{"-1", "12"}));
    EXPECT_EQ(Valoare("select fc_hash from strazi"), "0");
    EXPECT_EQ(Valoare("select data_start from cfg_sal_min"), "30.12.1899");
    const QStringList nota = NotaMigrari();
    // One entry for each listing, in the order of the tables: certificate 4, then child 2.
    ASSERT_EQ(nota.size(), 2);
    EXPECT_TRUE(nota[0].startsWith("ADEVERINTE_FINANTE.ID_PERSOANA") && nota[0].endsWith(": 4")) << nota[0].toStdString();
    EXPECT_TRUE(nota[1].endsWith("ID_COPIL: 2")) << nota[1].toStdString();
    // Leaves nothing behind in the shared note for a later test.
    GolesteNotaMigrari();
}
