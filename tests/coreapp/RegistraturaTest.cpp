/*
 * Checks how documents are handed over to the registry office's database: which registration
 * number each one gets, which rows a save writes, and which messages refuse bad input or
 * configuration. Each test gets a fresh database with a small registry schema, one configured
 * document type and two numbering lists, and the program's registry location points at it.
 * Documents travel as one separator-delimited text, go through a batch object that assigns the
 * number at once, and reach the tables only at the save. Results are read back through separate
 * transactions, so the tests see just what has been committed.
 */
#include "datamodel/TInregistreazaDocumentInRegistratura.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "tests/support/TempDatabase.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::ExecCommitted;

namespace {

// The tables and generators these tests need. They exist before the rows of Configurare go in, and
// the generators start from zero, so the first document saved has id 1.
const char *const SchemaRegistratura[] = {
    "create table cfg_tipuri_documente (id_tip_document integer, id_din_aplicatii_externe integer)",
    "create table cfg_campuri_documente (id_cfg_campuri_documente integer, id_tip_document integer, "
    "denumire varchar(100), tip_date integer, ordine integer)",
    "create table cfg_liste_speciale (id_lista_speciala integer, g integer)",
    "create table cfg_liste_speciale_d (id_tip_document integer, id_lista_speciala integer)",
    "create table cfg_liste_speciale_restante (id_lista_speciala integer, numar integer)",
    "create table cfg_management_documente (cfg_managemen_documente integer, id_tip_document integer, "
    "ordine_executie integer)",
    "create table documente (id_document integer, id_tip_document integer, id_cfg_functionar integer, "
    "nr_inregistrare integer, data_inregistrarii date, document_intrare char(1), generat_integrat char(1))",
    "create table campuri_documente (id_camp_documente integer, id_document integer, "
    "id_cfg_campuri_documente integer, as_integer integer, as_numeric numeric(18,4), as_string varchar(500), "
    "as_date date, as_time time, tip_date integer, ordine integer)",
    "create table documente_management (id_management_document integer, id_document integer, "
    "id_cfg_management_documente integer, operat_la_data date, id_functionar_operator integer, "
    "id_functionar_curent integer, id_functie_predat integer, id_functionar_predat integer, "
    "id_departament_predat integer, predat_la_data date)",
    "create generator g_id_document",
    "create generator g_id_camp_documente",
    "create generator g_id_management_document",
};

// Document type 500 of this system is the registry office's type 3: a number, a name, an amount,
// a date and the server's date; it is numbered by list 1 and handled in two steps.
const char *const Configurare[] = {
    "insert into cfg_tipuri_documente values (3, 500)",
    "insert into cfg_campuri_documente values (31, 3, 'Numar', 2, 1)",
    "insert into cfg_campuri_documente values (32, 3, 'Nume', 4, 2)",
    "insert into cfg_campuri_documente values (33, 3, 'Suma', 3, 3)",
    "insert into cfg_campuri_documente values (34, 3, 'Data cererii', 6, 4)",
    "insert into cfg_campuri_documente values (35, 3, 'Data', 7, 5)",
    "insert into cfg_liste_speciale values (1, 40)",
    "insert into cfg_liste_speciale values (2, 900)",
    "insert into cfg_liste_speciale_d values (3, 1)",
    "insert into cfg_liste_speciale_restante values (1, 12)",
    "insert into cfg_liste_speciale_restante values (1, 7)",
    "insert into cfg_liste_speciale_restante values (2, 5)",
    "insert into cfg_management_documente values (72, 3, 2)",
    "insert into cfg_management_documente values (71, 3, 1)",
};

// Builds the text of one document. After the type and the official's id 17 come the five
// configured fields by their order: number, name, amount, date, server's date. The number and the
// last date stay blank, because the registration supplies them: document("Ion") ends up with
// number 7 and today's date in the first test.
QString document(const QString &nume, const QString &tip = "500")
{
    const QString s = TListaDocumenteIntegrare::Separator;
    return s + tip + s + "17" + s + "" + s + nume + s + "1.234,5" + s + "05.07.2012" + s + "";
}

// Gives each test its own settings folder and database, so numbers taken or configuration changed
// in one test don't reach the next.
class Registratura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The redirection has to come before the location object is created, since a QSettings
        // object that already exists keeps the path it was opened with. Both formats are
        // redirected, whichever one is used.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        baza.CreateEmpty();
        // Each statement is committed by itself: Firebird lets rows be inserted into a table only
        // after its creation is committed.
        for (const char *sql : SchemaRegistratura)
            ExecCommitted(baza.Db(), sql);
        for (const char *sql : Configurare)
            ExecCommitted(baza.Db(), sql);
        CreeazaLocatiaDBRegistratura();
        LocatieDBRegistratura->Scrie(baza.Path());
    }

    // Returns the first column of the first row as an integer, or -1 when the query finds no row,
    // so a missing row can't be taken for a count of 0.
    int unInt(const QString &sql)
    {
        // A new transaction for each call, so it sees what other connections have committed up to
        // now and not the pending work of an open batch.
        db::Transaction tr(baza.Db());
        tr.StartTransaction();
        db::Query q(baza.Db(), tr);
        q.SetSQL(sql);
        q.Open();
        const int v = q.Eof() ? -1 : q.Fields(0).AsInteger();
        q.Close();
        tr.Commit();
        return v;
    }

    QTemporaryDir setari;
    testsupport::TempDatabase baza;
};

// Runs f and returns the text of the registry error it raises. Other exception types pass through
// and fail the test.
template <class F>
QString mesajDe(F &&f)
{
    try {
        f();
    } catch (const ERegistratura &e) {
        return e.Message();
    }
    // A marker that matches none of the expected messages, so a call that wrongly succeeds fails
    // the comparison.
    return "<nicio eroare>";
}

} // namespace

// List 1 has the spare numbers 7 and 12 and its counter at 40, so four documents get 7, 12, 41 and
// 42. List 2, with counter 900 and spare 5, must stay out of it, as type 3 is tied to list 1 only.
TEST_F(Registratura, ReusableNumbersFirstThenTheCounterAndNoNumberTwice)
{
    TInregistreazaDocumentInRegistratura f;
    ASSERT_TRUE(f.AmLegaturaCuRegistratura());
    f.StartPreluareDocumente();
    QList<int> numere;
    for (const char *nume : {"Ion", "Ana", "Maria", "Vasile"})
        numere << f.QuickAddDocument(document(nume));
    EXPECT_EQ(numere, (QList<int>{7, 12, 41, 42}));

    // taken numbers are already stored: another workstation's batch goes on from them
    EXPECT_EQ(unInt("select g from cfg_liste_speciale where id_lista_speciala = 1"), 42);
    EXPECT_EQ(unInt("select count(*) from cfg_liste_speciale_restante where id_lista_speciala = 1"), 0);
    TListaDocumenteIntegrare alt;
    alt.Initializari(document("X"));
    EXPECT_EQ(alt.QuickAdd(document("X")), 43);

    f.Commit();
    EXPECT_EQ(unInt("select count(*) from documente"), 4);
    // Ids follow the order of adding, so document 2 is Ana's, which took the second spare number.
    EXPECT_EQ(unInt("select nr_inregistrare from documente where id_document = 2"), 12);
    EXPECT_EQ(unInt("select count(*) from documente where document_intrare = 'N' and generat_integrat = 'D' "
                    "and id_cfg_functionar = 17 and id_tip_document = 3"), 4);
    // Four documents with five configured fields each.
    EXPECT_EQ(unInt("select count(*) from campuri_documente"), 20);
    EXPECT_EQ(unInt("select as_integer from campuri_documente where id_document = 3 and ordine = 1"), 41);
    // The amount "1.234,5" is read the Romanian way, as 1234.5; multiplying by 10 gives 12345,
    // which an integer read can compare without losing the decimal.
    EXPECT_EQ(unInt("select as_numeric * 10 from campuri_documente where id_document = 1 and ordine = 3"), 12345);
    EXPECT_EQ(unInt("select count(*) from campuri_documente where id_document = 1 and ordine = 4 "
                    "and as_date = '2012-07-05'"), 1);
    EXPECT_EQ(unInt("select count(*) from campuri_documente where ordine = 5 and as_date = current_date"), 4);
    // the first step carries the operator, the later ones nothing
    EXPECT_EQ(unInt("select id_cfg_management_documente from documente_management where id_document = 1 "
                    "and id_functionar_operator = 17 and id_functionar_curent = 17 and operat_la_data is not null"), 71);
    EXPECT_EQ(unInt("select count(*) from documente_management where id_cfg_management_documente = 72 "
                    "and operat_la_data is null and id_functionar_operator is null"), 4);
    // the save does not write the counter back over the other batch's number
    EXPECT_EQ(unInt("select g from cfg_liste_speciale where id_lista_speciala = 1"), 43);

    f.Commit();    // a saved batch is not saved again
    EXPECT_EQ(unInt("select count(*) from documente"), 4);
}

// With the spare numbers gone, reserving 280 moves the counter from 40 to 320 in one step, and the
// batch then hands out 41, 42 and so on from its own range without touching the counter.
TEST_F(Registratura, MassBatchReservesItsRangeFirst)
{
    ExecCommitted(baza.Db(), "delete from cfg_liste_speciale_restante");
    TInregistreazaDocumentInRegistratura f;
    f.StartPreluareDocumenteMasivLaOSinguraTranzactie(280);
    EXPECT_EQ(f.QuickAddDocument(document("Ion")), 41);
    EXPECT_EQ(unInt("select g from cfg_liste_speciale where id_lista_speciala = 1"), 320);
    EXPECT_EQ(f.QuickAddDocument(document("Ana")), 42);
    EXPECT_EQ(unInt("select g from cfg_liste_speciale where id_lista_speciala = 1"), 320);

    // a normal batch meanwhile numbers after the reserved range
    TListaDocumenteIntegrare alt;
    alt.Initializari(document("X"));
    EXPECT_EQ(alt.QuickAdd(document("X")), 321);
    f.Commit();
    // The other batch took number 321 but was never saved, so only the two documents of the mass
    // batch are stored.
    EXPECT_EQ(unInt("select count(*) from documente"), 2);
}

TEST_F(Registratura, RollBackGivesTheNumbersBack)
{
    TInregistreazaDocumentInRegistratura f;
    f.StartPreluareDocumente();
    f.QuickAddDocument(document("Ion"));
    f.QuickAddDocument(document("Ana"));
    f.QuickAddDocument(document("Maria"));
    f.RollBack();
    // The three documents had taken 7, 12 and 41.
    EXPECT_EQ(unInt("select count(*) from documente"), 0);
    f.StartPreluareDocumente();
    // The same object starts again and gets the same three numbers in the same order, then 42, so
    // the rollback left neither a gap nor a duplicate.
    EXPECT_EQ(f.QuickAddDocument(document("Ion")), 7);
    EXPECT_EQ(f.QuickAddDocument(document("Ion")), 12);
    EXPECT_EQ(f.QuickAddDocument(document("Ion")), 41);
    EXPECT_EQ(f.QuickAddDocument(document("Ion")), 42);
}

// Each block breaks one more piece of the configuration and uses a new batch object for it. The
// order matters, because later blocks build on the changes left by earlier ones.
TEST_F(Registratura, ErrorsSayWhatIsWrong)
{
    LocatieDBRegistratura->Scrie("");
    TInregistreazaDocumentInRegistratura faraLegatura;
    EXPECT_FALSE(faraLegatura.AmLegaturaCuRegistratura());
    // Starting without a location raises nothing; the error comes with the first document.
    faraLegatura.StartPreluareDocumente();
    EXPECT_EQ(mesajDe([&] { faraLegatura.QuickAddDocument(document("Ion")); }),
              "Baza de date pentru registratura nu a fost setata in aplicatie!");

    // a malformed text is refused before any connection: a missing database does not matter
    TListaDocumenteIntegrare lot;
    lot.LocatieDB = baza.Path() + ".lipsa";
    EXPECT_EQ(mesajDe([&] { lot.Initializari(document("Ion", "x")); }), "id_aplicatie a fost primit eronat!!!");
    const QString s = TListaDocumenteIntegrare::Separator;
    // The type 500 is accepted here, so the check goes on to the official's id, where "?" is not a
    // number.
    EXPECT_EQ(mesajDe([&] { lot.Initializari(s + "500" + s + "?"); }),
              "id_functionar care inregistreaza operatiunea a fost primit eronat!!!");

    LocatieDBRegistratura->Scrie(baza.Path());
    // Field 33 is the amount; declared as type 1 it must convert to an integer, which "1.234,5"
    // can't.
    ExecCommitted(baza.Db(), "update cfg_campuri_documente set tip_date = 1 where id_cfg_campuri_documente = 33");
    TListaDocumenteIntegrare bun;
    bun.Initializari(document("Ion"));
    EXPECT_EQ(mesajDe([&] { bun.QuickAdd(document("Ion")); }),
              "Elementul persat nu poate fi convertit de la PChar la integer");
    // the refused document used up no number
    EXPECT_EQ(unInt("select count(*) from cfg_liste_speciale_restante where id_lista_speciala = 1"), 2);

    // Field 31 was the only one of type 2, the type that receives the registration number. Field
    // 33 becomes text as well, so that the conversion error above doesn't come first.
    ExecCommitted(baza.Db(), "update cfg_campuri_documente set tip_date = 4 where id_cfg_campuri_documente in (31, 33)");
    TListaDocumenteIntegrare faraNumar;
    faraNumar.Initializari(document("Ion"));
    EXPECT_EQ(mesajDe([&] { faraNumar.QuickAdd(document("Ion")); }),
              "Nu exista niciun camp care sa preia un numar de document de registratura!!!");

    // The number field is back, so adding succeeds; without handling steps it is the save that
    // fails, and it must leave no document behind.
    ExecCommitted(baza.Db(), "update cfg_campuri_documente set tip_date = 2 where id_cfg_campuri_documente = 31");
    ExecCommitted(baza.Db(), "delete from cfg_management_documente");
    TListaDocumenteIntegrare faraPasi;
    faraPasi.Initializari(document("Ion"));
    faraPasi.QuickAdd(document("Ion"));
    EXPECT_EQ(mesajDe([&] { faraPasi.Salveaza(); }),
              "Exista probleme la inregistrarea automata a documentelor, nu au fost salvate!!!");
    EXPECT_EQ(unInt("select count(*) from documente"), 0);

    // Without a link from the document type to a list there is nowhere to take a number from, so
    // the error already comes at adding, before the missing steps could matter.
    ExecCommitted(baza.Db(), "delete from cfg_liste_speciale_d");
    TListaDocumenteIntegrare faraLista;
    faraLista.Initializari(document("Ion"));
    EXPECT_EQ(mesajDe([&] { faraLista.QuickAdd(document("Ion")); }), "HOPA!!!!! - inca o problema");
}
