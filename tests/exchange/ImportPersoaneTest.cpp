/*
 * Checks the import of persons from a spreadsheet into the database, from choosing columns to the
 * rows finally stored. A test takes a sheet, either built in memory by `Foaie` or read from a
 * fixture workbook, pairs its headers with target names in a `TListaCorelareColoane`, and hands
 * both to `TImportPersoane::Preluare`, directly or through the buttons of the frame. It then reads
 * the tables back with `Randuri` and `Numere` and compares the messages shown to the clerk through
 * `Texte`. Refusals come in two forms: `Preluare` returns false with a message, or it throws after
 * showing a general message, and either way the table counts must stay as they were.
 */
#include "BazaImport.h"

#include "configuration/ui/PaginaImportPersoane.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "exchange/ImportPersoane.h"
#include "exchange/ui/FereastraImportPersoane.h"
#include "exchange/ui/UListaColoaneCititeDinXLS.h"
#include "platform/files/Foaie.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace testimport;
using namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane;

namespace {

// A sheet in memory: the header row, then rows of texts, numbers (double) or nothing (an invalid QVariant).
files::Foaie Foaie(const QStringList &antet, const QList<QVariantList> &randuri)
{
    files::Foaie f;
    f.Nume = QStringLiteral("Sheet1");
    // Rows and columns of a `files::Foaie` count from 1, while the lists here count from 0, hence
    // the `c + 1`.
    for (int c = 0; c < antet.size(); ++c)
        f.Seteaza(1, c + 1, {files::TipCelula::Text, antet[c]});
    // Data starts on sheet row 2, under the header, so `randuri[1]` is row 3. The import's
    // messages use the sheet's numbering, which is why a fault in the second person is expected as
    // "Randul 3".
    for (int r = 0; r < randuri.size(); ++r)
        for (int c = 0; c < randuri[r].size(); ++c) {
            // Only a double becomes a number cell: write `517000.0`, because a plain integer would
            // fall to the last branch and be stored as text. An invalid QVariant sets no cell at
            // all, which is how a blank cell is represented.
            const QVariant &v = randuri[r][c];
            if (v.typeId() == QMetaType::Double)
                f.Seteaza(r + 2, c + 1, {files::TipCelula::Numar, files::TextDinNumar(v.toDouble()), v.toDouble()});
            else if (v.isValid())
                f.Seteaza(r + 2, c + 1, {files::TipCelula::Text, v.toString()});
        }
    return f;
}

// The map a clerk would make for a sheet whose headers are the target names themselves.
TListaCorelareColoane HartaIdentica(const QStringList &antet)
{
    TListaCorelareColoane h;
    // The fixed target rows have to be in the list before `Alege` can give one of them a column.
    h.PopuleazaManualLista();
    for (const QString &c : antet)
        h.Alege(c, c);
    return h;
}

// Adds to the base fixture what these tests need to compare the database before and after a run
// and to turn an exception from the import into text.
class ImportPersoane : public BazaImport
{
protected:
    // the five tables the import writes
    QList<int64_t> Numere()
    {
        // The counts come back in the order of the names in the loop, so `{3, 2, 3, 3, 4}` means 3
        // persons, 2 localities, 3 streets, 3 postal codes and 4 children.
        QList<int64_t> out;
        for (const char *t : {"persoane", "localitati", "strazi", "coduri_postale", "copiii_solicitantului"})
            out << Numar(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)));
        return out;
    }
    // Gives one string per record, its fields joined by '|', so a whole result can be compared
    // with a list of literals. An empty field leaves two separators side by side. Give the query
    // an `order by` or sort the result when more than one record is expected.
    QStringList Randuri(const QString &sql)
    {
        QStringList out;
        GlobalTR->StartTransaction();
        GlobalQ->SetSQL(sql);
        GlobalQ->Open();
        while (!GlobalQ->Eof()) {
            QStringList r;
            for (int i = 0; i < GlobalQ->FieldCount(); ++i)
                r << GlobalQ->Fields(i).AsString();
            out << r.join(QLatin1Char('|'));
            GlobalQ->Next();
        }
        // The query is closed before its transaction ends; a rollback is enough, since nothing was
        // written.
        GlobalQ->Close();
        GlobalTR->Rollback();
        return out;
    }
    // Returns the text of what `f` throws, or a marker no real message would equal, so an expected
    // failure that doesn't happen shows up clearly in the comparison.
    QString Eroare(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const std::exception &e) {
            return MesajEroare(e);
        }
        return QStringLiteral("<nicio eroare>");
    }
    // The message shown to the clerk when a run fails and is undone. It comes in addition to the
    // exception, which carries the exact cause, so the failure tests check both. The comparison is
    // exact, line breaks included.
    static inline const QString kGeneral = QStringLiteral(
        "Am intamplinat o problema la inregistrarea listei de persoane (GENERAL)!!!\r\nAm lasat baza de date "
        "NEATINSA.\r\n\r\nVa rugam incercati din nou!");
};

// The parameter is the name of a fixture workbook, so the same expectations are checked for each
// file format.
class ImportPersoaneFisier : public ImportPersoane, public ::testing::WithParamInterface<const char *>
{
};

// These five columns are enough for a successful import. CNP is not among them: it may stay
// unmapped, but once it is mapped a blank cell in it is refused.
const QStringList kAdresa{"NUME", "PRENUME", "LOCALITATE", "STRADA", "COD_POSTAL"};

} // namespace

// Rows 0 to 67 describe the person, followed by ten children of 13 rows each, so child n starts at
// 68 + 13 * (n - 1): child 2 at 81, child 10 at 185, and the last row is 197. That gives the total
// of 68 + 130 = 198.
TEST(HartaColoane, FixedRowsAndTheirOrder)
{
    TListaCorelareColoane h;
    h.PopuleazaManualLista();
    ASSERT_EQ(h.Count(), 198);
    EXPECT_EQ(h[0]->DenumireDB, "NUME");
    EXPECT_EQ(h[18]->DenumireDB, "TELEFON");
    EXPECT_EQ(h[19]->DenumireDB, "ADRESA_AFARA");
    EXPECT_EQ(h[67]->DenumireDB, "D7_TARA");
    EXPECT_EQ(h[68]->DenumireDB, "COPIL 1 NUME");
    EXPECT_EQ(h[81]->DenumireDB, "COPIL 2 NUME");
    EXPECT_EQ(h[197]->DenumireDB, "COPIL 10 TARA ALTA ASISTENTA");
    for (int i = 0; i < h.Count(); ++i)
        EXPECT_TRUE(h[i]->DenumireXLS.isEmpty());
    h.Alege("NUME", "Nume");
    EXPECT_EQ(h.Get_DenumireXLS_DupaDenumirea_DB("NUME"), "Nume");
    EXPECT_EQ(h.Get_DenumireXLS_DupaDenumirea_DB("nume"), "");   // names compare exactly
}

// The dialog offers only the workbooks the import reads; another file is refused by naming them.
TEST_F(ImportPersoane, OnlyTheFormatsReadAreOfferedAndAnOtherFileIsRefusedByNamingThem)
{
    const QString filtru = TConfigFrame_ConfigurariSpeciale_ImportPersoane::FiltruFisiere;
    EXPECT_TRUE(filtru.contains("*.xls") && filtru.contains("*.xlsx"));
    EXPECT_FALSE(filtru.contains("odt", Qt::CaseInsensitive));
    EXPECT_FALSE(filtru.contains("ods", Qt::CaseInsensitive));

    QTemporaryDir dir;
    const QString odt = dir.filePath("persoane.odt");
    // The contents are those of a workbook the import can read, so the refusal has to come from
    // the file's name and not from damaged data.
    QFile::copy(Fixtura("persoane.xlsx"), odt);   // a zip, as an .odt is
    TConfigFrame_ConfigurariSpeciale_ImportPersoane f;
    // `AlegeFisier` supplies the path in place of a file dialog, so the click runs without anyone
    // to answer it.
    f.AlegeFisier = [&](QWidget *) { return odt; };
    f.RzBitBtn1->click();
    ASSERT_EQ(Texte().size(), 1);
    EXPECT_TRUE(Texte().at(0).contains(".xls si .xlsx")) << Texte().at(0).toStdString();
    EXPECT_TRUE(f.RzGroupBox2->isHidden()) << "nothing read, nothing to map";
    EXPECT_TRUE(f.RzEdit1->text().isEmpty());
}

// The picker offers the columns no row uses; choosing another column frees the old one.
TEST_F(ImportPersoane, PickerOffersOnlyFreeColumns)
{
    TConfigFrame_ConfigurariSpeciale_ImportPersoane f;
    EXPECT_TRUE(f.RzGroupBox2->isHidden());
    f.AlegeFisier = [](QWidget *) { return Fixtura("persoane_trei_coloane.xlsx"); };
    f.RzBitBtn1->click();
    EXPECT_FALSE(f.RzGroupBox2->isHidden());
    EXPECT_FALSE(f.RzGroupBox3->isHidden());

    QStringList oferite;
    // Picks a column for one row through the real dialog and records what was offered. The action
    // for the dialog has to be prepared before the click that opens it. `coloana` is an index into
    // the columns offered at that moment, not into the sheet, and -1 closes the dialog without
    // choosing.
    const auto alege = [&](int rand, int coloana) {
        f.SelecteazaRand(rand);
        LaDialog<TListaColoaneCititeDinXLS>([&oferite, coloana](TListaColoaneCititeDinXLS &p) {
            oferite.clear();
            for (const auto &c : p.ListaColoaneDinXLS)
                oferite << c.DenumireXLS;
            if (coloana >= 0) {
                p.Selecteaza(coloana);
                p.VTDblClick();
            }
        });
        f.RzBitBtn2->click();
    };
    alege(0, 0);   // NUME <- Nume
    EXPECT_EQ(oferite, (QStringList{"Nume", "Prenume", "Localitate"}));
    EXPECT_EQ(f.ListaCorelareColoane.Get_DenumireXLS_DupaDenumirea_DB("NUME"), "Nume");
    alege(1, -1);  // PRENUME: closed without a choice
    EXPECT_EQ(oferite, (QStringList{"Prenume", "Localitate"}));
    EXPECT_EQ(f.ListaCorelareColoane.Get_DenumireXLS_DupaDenumirea_DB("PRENUME"), "");
    // Nume is in use, by this very row, so the list offered is Prenume, Localitate and index 0 now
    // means Prenume. The next opening shows Nume free again and Prenume gone.
    alege(0, 0);   // NUME <- Prenume, which frees Nume
    EXPECT_EQ(f.ListaCorelareColoane.Get_DenumireXLS_DupaDenumirea_DB("NUME"), "Prenume");
    alege(1, -1);
    EXPECT_EQ(oferite, (QStringList{"Nume", "Localitate"}));
    EXPECT_TRUE(Texte().isEmpty());
}

// Both formats through the frame: addresses, identity-card kinds, numbers as texts, children.
TEST_P(ImportPersoaneFisier, FillsAnEmptyDatabase)
{
    // Makes the children's ids predictable: with this restart the first one drawn is expected to
    // be 41. It has to run before the import draws any.
    A->Exec("ALTER SEQUENCE G_ID_COPIL RESTART WITH 40");
    TConfigFrame_ConfigurariSpeciale_ImportPersoane f;
    f.AlegeFisier = [](QWidget *) { return Fixtura(GetParam()); };
    f.RzBitBtn1->click();
    // A reference to the frame's own map, so the choices made here are the ones the import button
    // uses, without going through the picker for each row.
    auto &h = f.ListaCorelareColoane;
    for (const auto &[tinta, coloana] : std::initializer_list<std::pair<const char *, const char *>>{
             {"NUME", "Nume"}, {"PRENUME", "Prenume"}, {"CNP", "CNP"}, {"LOCALITATE", "Localitate"},
             {"STRADA", "Strada"}, {"COD_POSTAL", "Cod postal"}, {"NR", "Nr"}, {"AP", "Ap"}, {"TIP_BULETIN", "Tip act"}})
        h.Alege(tinta, coloana);
    // Builds pairs such as target "COPIL 2 VARSTA" and header "Copil 2 varsta"; both must match
    // their side's spelling exactly.
    for (int n = 1; n <= 3; ++n)
        for (const char *camp : {"nume", "prenume", "varsta"})
            h.Alege(QStringLiteral("COPIL %1 %2").arg(n).arg(QString::fromLatin1(camp).toUpper()),
                    QStringLiteral("Copil %1 %2").arg(n).arg(QLatin1String(camp)));
    f.RzBitBtn3->click();
    EXPECT_TRUE(Texte().isEmpty()) << Texte().join("\n").toStdString();
    // The label still holds the last progress text, which shows that the run got as far as writing
    // the children.
    EXPECT_TRUE(f.Label1->text().startsWith("Scriu lista de copiii in baza de date"));

    // The joins go from postal code to street to locality, and the two differences must be 0: the
    // locality and street stored on the person have to be the ones its postal code leads to.
    // Principala appears in both Vale and vale and is therefore two streets, and 517000 on two
    // streets is two postal code rows.
    EXPECT_EQ(Randuri("select p.nume, p.prenume, p.cnp, p.nr, p.ap, p.tip_buletin, l.denumire, s.denumire, c.cod_postal, "
                      "p.id_localitate - l.id_localitate, p.id_strada - s.id_strada from persoane p "
                      "join coduri_postale c on c.id_cod_postal = p.id_cod_postal join strazi s on s.id_strada = "
                      "c.id_strada join localitati l on l.id_localitate = s.id_localitate order by p.id_persoana"),
              (QStringList{"Popescu|Ion|1800101123456|12|3|B.I.|Vale|Principala|517000|0|0",
                           "Ionescu|Maria|2850202123456|12A|1|C.I.|vale|Principala|517001|0|0",
                           "Georgescu|Vlad|1900303123456|4|2|C.I.|Vale|Scurta|517000|0|0"}));
    EXPECT_EQ(Numere(), (QList<int64_t>{3, 2, 3, 3, 4}));
    // named children only, names trimmed, ids drawn in order from G_ID_COPIL
    EXPECT_EQ(Randuri("select c.id_copil, p.prenume, c.nume, c.prenume, c.varsta from copiii_solicitantului c join "
                      "persoane p on p.id_persoana = c.id_persoana order by c.id_copil"),
              (QStringList{"41|Ion|Popescu|Ana|5", "42|Ion|Popescu|Mihai|6", "43|Ion|Popescu|Ioana|0",
                           "44|Maria|Ionescu|Dan|8"}));
}

INSTANTIATE_TEST_SUITE_P(Formate, ImportPersoaneFisier, ::testing::Values("persoane.xls", "persoane.xlsx"));

// Identity-card kinds and the widths of the person's columns.
TEST_F(ImportPersoane, CardKindsAndWidths)
{
    // Whatever is not recognised as the old card becomes C.I., including "Buletin". Case, dots and
    // spaces don't matter for "B I", and a separate word after it is accepted, but "BIX" written
    // together is not.
    const struct
    {
        const char *tip;
        const char *asteptat;
    } tipuri[] = {{"bi", "B.I."}, {"B I", "B.I."}, {"b.i.", "B.I."}, {"B I x", "B.I."}, {"ci", "C.I."},
                  {"CI ", "C.I."}, {"Buletin", "C.I."}, {"", "C.I."}, {"BIX", "C.I."}};
    for (const auto &t : tipuri)
        EXPECT_EQ(TipBuletin(QLatin1String(t.tip)), QLatin1String(t.asteptat)) << t.tip;

    // Texts that are too long for the person's columns are cut without an error: 70 characters of
    // name become 64 and 15 digits of CNP become 13. A child's class that is too long is different
    // and makes the run fail, as a case in the next test shows.
    const QString lung(70, QLatin1Char('x'));
    const auto antet = kAdresa + QStringList{"CNP"};
    TImportPersoane imp;
    ASSERT_TRUE(imp.Preluare(Foaie(antet, {{lung, "Ion", "Vale", "Mare", 517000.0, "123456789012345"}}),
                             HartaIdentica(antet)));
    // an unchosen kind column gives C.I.
    EXPECT_EQ(Randuri("select char_length(nume), cnp, tip_buletin from persoane"),
              QStringList{"64|1234567890123|C.I."});
}

// A failure anywhere rolls back nomenclature, persons and children alike.
TEST_F(ImportPersoane, FailureLeavesTheDatabaseAsItWas)
{
    const auto antet = kAdresa + QStringList{"CNP", "COPIL 1 NUME", "COPIL 1 PRENUME"};
    // The first person is complete and only the second lacks a CNP, so the test also proves that a
    // good row is not kept when a later one is refused.
    const QList<QVariantList> randuri{{"Pop", "Ion", "Vale", "Mare", 517000.0, "1800101123456", "Pop", "Ana"},
                                      {"Pop", "Dan", "Deal", "Mica", 517001.0, QVariant(), "Pop", "Ion"}};
    const auto inainte = Numere();
    TImportPersoane imp;
    EXPECT_EQ(Eroare([&] { imp.Preluare(Foaie(antet, randuri), HartaIdentica(antet)); }),
              "Randul 3, coloana \"CNP\": celula este goala.");
    EXPECT_EQ(Texte(), QStringList{kGeneral});
    EXPECT_EQ(Numere(), inainte);

    // an unchosen locality column, a postal code that is not a whole number, a class too long
    const struct
    {
        QStringList antet;
        QList<QVariantList> randuri;
        // The targets to map; an empty list maps every header of the sheet.
        QStringList alese;
        // Compared as the beginning of the message only, so the rest of the wording is free to
        // differ.
        const char *eroare;
    } cazuri[] = {
        {kAdresa, {{"Pop", "Ion", "Vale", "Mare", 1.0}}, {"NUME", "STRADA", "COD_POSTAL"},
         "Nu ati ales coloana din fisier pentru \"LOCALITATE\"."},
        {kAdresa, {{"Pop", "Ion", "Vale", "Mare", "51A"}}, kAdresa, "Randul 2, coloana \"COD_POSTAL\": \"51A\" nu este"},
        {kAdresa + QStringList{"COPIL 1 NUME", "COPIL 1 PRENUME", "COPIL 1 CLASA"},
         {{"Pop", "Ion", "Vale", "Mare", 1.0, "Pop", "Ana", QString(40, QLatin1Char('9'))}}, {}, ""},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.eroare);
        // `Texte` must hold this case's message alone, so the one left by the previous run is
        // cleared first. The same `imp` serves all the cases, which also shows that a failed run
        // doesn't spoil the next.
        mesaje.Inregistrator.Goleste();
        TListaCorelareColoane h = HartaIdentica(c.alese.isEmpty() ? c.antet : c.alese);
        const QString e = Eroare([&] { imp.Preluare(Foaie(c.antet, c.randuri), h); });
        EXPECT_TRUE(e.startsWith(QLatin1String(c.eroare))) << e.toStdString();
        EXPECT_EQ(Texte(), QStringList{kGeneral});
        EXPECT_EQ(Numere(), inainte);
    }
}

// A workbook as a spreadsheet program saves it, its unfilled cells absent: blank optional cells
// are empty texts and every person comes in; the same workbook with one blank CNP is refused by
// row and column, and nothing is written.
TEST_F(ImportPersoane, BlankOptionalCellsReadAsEmptyButABlankCnpIsRefused)
{
    TListaCorelareColoane h;
    h.PopuleazaManualLista();
    for (const auto &[tinta, coloana] : std::initializer_list<std::pair<const char *, const char *>>{
             {"NUME", "Nume"}, {"PRENUME", "Prenume"}, {"CNP", "CNP"}, {"LOCALITATE", "Localitate"},
             {"STRADA", "Strada"}, {"COD_POSTAL", "Cod postal"}, {"NR", "Nr"}, {"BL", "Bl"}, {"SC", "Sc"},
             {"ET", "Et"}, {"AP", "Ap"}, {"TELEFON", "Telefon"}, {"COPIL 1 NUME", "Copil 1 nume"},
             {"COPIL 1 PRENUME", "Copil 1 prenume"}, {"COPIL 1 VARSTA", "Copil 1 varsta"},
             {"COPIL 1 CLASA", "Copil 1 clasa"}})
        h.Alege(tinta, coloana);
    const auto inainte = Numere();
    TImportPersoane imp;
    const files::Foaie cuCnpGol = files::CitesteFoaie(Fixtura("persoane_cnp_gol.xlsx"), QStringLiteral("Sheet1"));
    // Row 4 is the third person, as the header takes row 1.
    EXPECT_EQ(Eroare([&] { imp.Preluare(cuCnpGol, h); }), "Randul 4, coloana \"CNP\": celula este goala.");
    EXPECT_EQ(Texte(), QStringList{kGeneral});
    EXPECT_EQ(Numere(), inainte);

    mesaje.Inregistrator.Goleste();
    ASSERT_TRUE(imp.Preluare(files::CitesteFoaie(Fixtura("persoane_celule_goale.xlsx"), QStringLiteral("Sheet1")), h));
    EXPECT_TRUE(Texte().isEmpty()) << Texte().join("\n").toStdString();
    // After the CNP come six address and phone fields, so "7|||||" is a number followed by five
    // empty ones.
    EXPECT_EQ(Randuri("select nume, cnp, nr, bl, sc, et, ap, telefon from persoane order by id_persoana"),
              (QStringList{"Popa|2800101123451|7|||||", "Dinu|1800202123452||B2||3|14|0712345678",
                           "Enache|2800303123453|||A|||"}));
    // Only one child is expected for the three persons, and its blank class is stored as an empty
    // text.
    EXPECT_EQ(Randuri("select nume, prenume, varsta, clasa from copiii_solicitantului"), QStringList{"Popa|Ion|4|"});
}

// A header-only sheet writes nothing; a second run is refused once persons exist.
TEST_F(ImportPersoane, EmptySheetAndSecondRun)
{
    TImportPersoane imp;
    const files::Foaie antet = files::CitesteFoaie(Fixtura("persoane_antet.xlsx"), QStringLiteral("Sheet1"));
    TListaCorelareColoane h = HartaIdentica(kAdresa);
    // `HartaIdentica` mapped the targets to headers in capitals, but this workbook writes them as
    // "Nume" or "Cod postal", so each choice is replaced.
    h.Alege("NUME", "Nume");
    h.Alege("PRENUME", "Prenume");
    h.Alege("LOCALITATE", "Localitate");
    h.Alege("STRADA", "Strada");
    h.Alege("COD_POSTAL", "Cod postal");
    // True means the run was carried out, even with no rows to write. It leaves no persons behind,
    // so the next run is still allowed.
    EXPECT_TRUE(imp.Preluare(antet, h));
    EXPECT_EQ(Numere(), (QList<int64_t>{0, 0, 0, 0, 0}));

    const auto foaie = Foaie(kAdresa, {{"Pop", "Ion", "Vale", "Mare", 1.0}});
    EXPECT_TRUE(imp.Preluare(foaie, HartaIdentica(kAdresa)));
    // A refusal because persons exist is a false result with a message, not an exception. The list
    // compared next holds just that message, so the two accepted runs showed none.
    EXPECT_FALSE(imp.Preluare(foaie, HartaIdentica(kAdresa)));
    EXPECT_EQ(Texte(), QStringList{"In baza de date exista deja introduse persoane."});
    EXPECT_EQ(Numere(), (QList<int64_t>{1, 1, 1, 1, 0}));
}

// Names compare exactly; what the nomenclature already holds is reused, not inserted again.
TEST_F(ImportPersoane, NomenclatureIsExactAndReused)
{
    // A chain of locality, street and postal code that exists before the import, inserted from
    // parent to child because each row names the id of the one above it.
    A->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1007, 'Deal', 'ana', 'PC')");
    A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (1008, 1007, 'Mare', 'ana', 'PC')");
    A->Exec("INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, CALCULATOR) "
            "VALUES (1009, 1008, 1, 999, 0, 'ana', 'PC')");
    TImportPersoane imp;
    // Person D matches the existing chain completely and E repeats A's address, so neither adds
    // anything. "vale" and "Vale ", with its trailing space, count as localities of their own, and
    // each gets its own Mare street.
    ASSERT_TRUE(imp.Preluare(Foaie(kAdresa, {{"A", "a", "Vale", "Mare", 0.0},
                                             {"B", "b", "vale", "Mare", 0.0},
                                             {"C", "c", "Vale ", "Mare", 0.0},
                                             {"D", "d", "Deal", "Mare", 0.0},
                                             {"E", "e", "Vale", "Mare", 0.0}}),
                             HartaIdentica(kAdresa)));
    QStringList localitati = Randuri("select denumire from localitati");
    // Sorted here because the query gives no order; the sort goes by character code, which puts
    // capitals before small letters.
    localitati.sort();
    EXPECT_EQ(localitati, (QStringList{"Deal", "Vale", "Vale ", "vale"}));
    EXPECT_EQ(imp.ListaStrazi.Inserate(), 3);
    EXPECT_EQ(imp.ListaCoduriPostale.Inserate(), 3);   // code 0 on three new streets; Deal/Mare's reused
    // A and E must share the postal code created for A, the first in the list, while D must point
    // to the row that was already there.
    EXPECT_EQ(Randuri("select nume, id_cod_postal from persoane where nume in ('D', 'A', 'E') order by nume"),
              (QStringList{"A|" + QString::number(imp.ListaCoduriPostale.Lista()[0].id_cod_postal), "D|1009",
                           "E|" + QString::number(imp.ListaCoduriPostale.Lista()[0].id_cod_postal)}));
}

// The special-settings page shows the import frame only on an empty database.
TEST_F(ImportPersoane, PageShowsTheFrameOrTheNotice)
{
    // The page gets its import frame from this global function, which is set back to null at the
    // end so that later tests don't inherit it.
    FabricaImportPersoane = [] { return new TConfigFrame_ConfigurariSpeciale_ImportPersoane; };
    {
        TConfigFrame_ConfigurariSpeciale_Pg1 p;
        p.InitializareFrame();
        auto *frame = qobject_cast<TConfigFrame_ConfigurariSpeciale_ImportPersoane *>(p.PageControl1->widget(0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->ListaCorelareColoane.Count(), 198);
    }
    TImportPersoane imp;
    ASSERT_TRUE(imp.Preluare(Foaie(kAdresa, {{"Pop", "Ion", "Vale", "Mare", 1.0}}), HartaIdentica(kAdresa)));
    // A new page is made after the import, so that it is set up against a database that already
    // holds a person. The same tab must now contain the notice instead of the import frame.
    TConfigFrame_ConfigurariSpeciale_Pg1 p;
    p.InitializareFrame();
    auto *nota = qobject_cast<TConfigFrame_ConfigurariSpecialeNuAmVoieSaImportPersoane *>(p.PageControl1->widget(0));
    ASSERT_NE(nota, nullptr);
    EXPECT_TRUE(nota->Label1->text().startsWith("          In baza de date exista deja introduse persoane.\n"));
    FabricaImportPersoane = nullptr;
}

// The import adds holders: a clerk without the right to add them reaches the page through the
// configuration, but neither its button nor the import itself writes anything.
TEST_F(ImportPersoane, AClerkWithoutTheRightToAddHoldersImportsNothing)
{
    // The clerk starts with section 26 only, and that is not enough to import; the run is accepted
    // once section 19 is added further down.
    A->Exec("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
            "UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'ana', 'x', 'referent', '1', 'ana', 'PC')");
    A->Exec("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) VALUES (4, 26, 'ana', 'PC')");
    // The rights and the logged-in user are globals. The guard restores them on every way out of
    // the test, including an assertion that returns early.
    const auto iese = qScopeGuard([] {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
    });
    // Builds the rights anew from the database, so it has to be called again after a right is
    // inserted.
    const auto intra = [this] {
        Scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        IdUtilizatorLogat = 4;
    };
    intra();
    const auto foaie = Foaie(kAdresa, {{"Pop", "Ion", "Vale", "Mare", 1.0}});
    {
        TConfigFrame_ConfigurariSpeciale_ImportPersoane f;
        f.AlegeFisier = [](QWidget *) { return Fixtura("persoane.xlsx"); };
        f.RzBitBtn1->click();
        EXPECT_FALSE(f.RzBitBtn3->isEnabled());
        // Calls the handler directly, because `click()` does nothing on a disabled button and
        // would not reach the handler's own refusal.
        f.RzBitBtn3Click();
        EXPECT_FALSE(f.RzBitBtn3->isEnabled()) << "a refused run leaves the button as it was";
    }
    TImportPersoane imp;
    EXPECT_FALSE(imp.Preluare(foaie, HartaIdentica(kAdresa)));
    // Two refusals, each with a single message: one from the button's handler, one from the direct
    // call to `Preluare`.
    EXPECT_EQ(Texte(), QStringList(2, QStringLiteral("Nu aveti acces la aceasta sectiune")));
    EXPECT_EQ(Numere(), (QList<int64_t>{0, 0, 0, 0, 0}));

    A->Exec("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) VALUES (4, 19, 'ana', 'PC')");
    intra();
    EXPECT_TRUE(imp.Preluare(foaie, HartaIdentica(kAdresa)));
    EXPECT_EQ(Numere(), (QList<int64_t>{1, 1, 1, 1, 0}));
}
