/*
 * Drives the export of case files in payment to a DBF table, both through the frame's button and
 * through the classes beneath it. TListaCompletaExport selects the lines for the month of a date,
 * groups them and writes them to a DbfWriter, calling back after a line so the frame can show
 * progress. Most tests save case files, sheets and decisions first and build the list afterwards.
 * Click tests then read back the files on disk and the notifications and journal lines gathered by
 * the fixture. The last test checks the naming, benefit code and folder rules without a database
 * fixture.
 */
#include "BazaExport.h"

#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "platform/files/DbfWriter.h"

#include <QDir>
#include "tests/support/Fisiere.h"
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace testdecizii {
namespace {

using namespace UFRM_ExportTotal;

// Records what the frame reports through its callbacks, so a test can check how far an export got
// as well as what it wrote.
class ExportTotal : public BazaExport
{
protected:
    // The callbacks capture the fixture, so the frame must not outlive it; the tests keep the
    // frame in a local. The date passed here selects the month and appears in the table's name.
    std::unique_ptr<TFRM_ExportTotal> cadru(const QString &locatie, QDate data = QDate(2024, 3, 31))
    {
        auto f = std::make_unique<TFRM_ExportTotal>();
        f->DataPreluarii = data;
        f->RzEdit1->setText(locatie);
        f->AmInceputOperatiunile = [this](QObject *) { notificari << "inceput"; };
        f->AmFinalizatOperatiunile = [this](QObject *) { notificari << "finalizat"; };
        f->Jurnal = [this](const QString &l) { jurnal << l; };
        return f;
    }
    int titular(const QString &nume, const char *cnp)
    {
        return persoana(nume, QStringLiteral("Ion"), QString::fromLatin1(cnp));
    }

    // Holds "inceput" and then "finalizat" after a completed export. An export that finds no lines
    // or is refused leaves "inceput" alone.
    QStringList notificari;
    QStringList jurnal;
};

// Eight case files go in and four lines come out. The suspended one is dropped without a word,
// while the three whose types have no benefit code are dropped and counted in the journal.
TEST_F(ExportTotal, OneLinePerCaseFileInPaymentFromItsLatestSheetBeforeTheMonth)
{
    // 64 letters against the 60 of NUMEPREN: the cut falls inside the surname, so nothing of the
    // first name reaches the table.
    const QString lung = QString(64, QLatin1Char('N'));   // with the first name, longer than the field
    const int singur = titular(lung, "2800101000011");
    sectiuneaD(singur, "1");
    copii(singur, 2);
    intretinuti(singur, 1);
    // Expected as code 005 with 4 persons: the holder, two children and one dependant. The next
    // case file differs in having "2" in section D, which adds a partner, giving 5 persons and
    // code 004.
    inPlata(singur, 4, Zi(2024, 2, 1), Lei(350));

    const int cuPartener = titular("Partener", "2800101000012");
    sectiuneaD(cuPartener, "2");
    copii(cuPartener, 2);
    intretinuti(cuPartener, 1);
    inPlata(cuPartener, 4, Zi(2024, 2, 1), Lei(200));

    const int vmg = titular("Vmg", "1800101000013");
    const int dv = inPlata(vmg, 1, Zi(2024, 1, 10), Lei(100));
    // No decision is saved for this sheet, so its 120 must not replace the 100 already in payment.
    fisaLa(dv, cerere(dv, Zi(2024, 2, 20), "2/2024"), Zi(2024, 2, 20), Lei(120));   // the latest before March
    fisaLa(dv, cerere(dv, Zi(2024, 3, 5), "3/2024"), Zi(2024, 3, 5), Lei(999));    // drawn up in the month itself

    inPlata(titular("Suspendat", "1800101000014"), 1, Zi(2024, 2, 1), Lei(50), "S");
    // Without a section D or any family recorded, the holder counts as one person and the case
    // file is still exported.
    inPlata(titular("Fara D", "1800101000015"), 5, Zi(2024, 2, 1), Lei(75));
    inPlata(titular("Sapte", "1800101000016"), 7, Zi(2024, 2, 1), Lei(10));
    inPlata(titular("Supliment", "1800101000017"), 100, Zi(2024, 2, 1), Lei(10));
    inPlata(titular("Supliment2", "1800101000018"), 100, Zi(2024, 2, 1), Lei(10));

    // The test does not create this folder itself; the export has to, and it must also put the
    // separator before the table's name.
    const QString locatie = folder.path() + "/Export";   // no trailing separator
    auto f = cadru(locatie);
    A->Activeaza();
    f->RzBitBtn2Click();

    // The name is "01", the fiscal code, then the export date as day, month and year.
    const QString cale = locatie + "/014305857_31_03_2024.DBF";
    ASSERT_TRUE(QFile::exists(cale)) << QDir(locatie).entryList().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(CaleTemporara(cale)));
    EXPECT_EQ(notificari, (QStringList{"inceput", "finalizat"}));
    EXPECT_EQ(jurnal, QStringList{"   -> Nu au fost exportate 3 dosare in plata ale caror tipuri nu au cod de ajutor "
                                  "(tipul 7: 1, tipul 100: 2)"});
    // The button and the folder field stay disabled once the export has finished.
    EXPECT_FALSE(f->RzBitBtn2->isEnabled());
    EXPECT_FALSE(f->RzEdit1->isEnabled());

    const Tabela t = CitesteDbf(cale);
    EXPECT_EQ(t.Campuri, (QStringList{"CODJUD C 2 0", "CODFISC C 10 0", "CNP C 13 0", "CODAJUT C 3 0",
                                      "NUMEPREN C 60 0", "NRPERS N 2 0", "SUMA N 10 2", "DTPLATCRT D 8 0",
                                      "DATA_PREL D 8 0"}));
    ASSERT_EQ(t.Randuri.size(), 4);
    // Both date columns carry the day the export runs, not the date given to the frame, which
    // shows only in the file name.
    const QString azi = QDate::currentDate().toString("yyyyMMdd");
    struct Asteptat
    {
        const char *cnp, *cod, *nrpers, *suma;
    };
    // VMG first, then the allowances in the order of their sheets
    // the VMG case file pays what its decision put in payment, not its later undecided sheet
    const Asteptat asteptat[] = {{"1800101000013", "101", "1", "100.00"},
                                 {"2800101000011", "005", "4", "350.00"},
                                 {"2800101000012", "004", "5", "200.00"},
                                 {"1800101000015", "004", "1", "75.00"}};
    for (int i = 0; i < 4; ++i) {
        const auto &r = t.Randuri[i];
        EXPECT_EQ(r["CNP"], asteptat[i].cnp) << i;
        EXPECT_EQ(r["CODAJUT"], asteptat[i].cod) << i;
        EXPECT_EQ(r["NRPERS"], asteptat[i].nrpers) << i;
        EXPECT_EQ(r["SUMA"], asteptat[i].suma) << i;
        EXPECT_EQ(r["CODJUD"], codJudet) << i;
        EXPECT_EQ(r["CODFISC"], "4305857") << i;
        EXPECT_EQ(r["DTPLATCRT"], azi) << i;
        EXPECT_EQ(r["DATA_PREL"], azi) << i;
    }
    EXPECT_EQ(t.Randuri[1]["NUMEPREN"], lung.left(60));
    EXPECT_EQ(t.Randuri[0]["NUMEPREN"], "Vmg Ion");
}

// One name the code page cannot hold no longer stops the table: it is written with a replacement.
TEST(InCodPagina, LettersLoseTheirAccentOtherCharactersBecomeAQuestionMark)
{
    // The first letter has no Unicode decomposition into a base letter and an accent, so it
    // becomes a question mark; the second decomposes into U and a breve and keeps its U.
    EXPECT_EQ(InCodPagina(QString::fromUtf8("J\u00f8rgen \u016cdo")), "J?rgen Udo");
    EXPECT_EQ(InCodPagina(QString::fromUtf8("\u0219tefan \u0102na")), QString::fromUtf8("\u0219tefan \u0102na"))
        << "what the code page holds stays";
}

TEST_F(ExportTotal, TheMonthIsTheExportDatesInItsOwnYear)
{
    // A December sheet precedes 1 January 2024 but not 1 December 2023. Comparing month numbers
    // without the year would put 12 after 1 and lose the January line.
    inPlata(titular("Vmg", "1800101000013"), 1, Zi(2023, 12, 15), Lei(100));
    EXPECT_EQ(TListaCompletaExport(QDate(2024, 1, 31)).NrTotalPozitii(), 1);
    EXPECT_EQ(TListaCompletaExport(QDate(2023, 12, 31)).NrTotalPozitii(), 0) << "drawn up in the month exported";
}

// The line of a month is the decision in force as the month starts, at its amount, with the household of
// that decision's sheet: a modification decided in March changes April's line, not March's.
TEST_F(ExportTotal, TheDecisionInForceAsTheMonthStartsGivesTheAmountAndItsSheetTheHousehold)
{
    const int t = titular("Vmg", "1800101000013");
    sectiuneaD(t, "2");
    copii(t, 2);
    const int d = inPlata(t, 1, Zi(2024, 2, 10), Lei(100));
    auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    // Rewrites the household on a saved sheet by updating a copy of its row. A failed ASSERT
    // leaves only this lambda, not the test.
    const auto membri = [&](int idFisa, int n) {
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
        ASSERT_TRUE(fise.Get(idFisa, f));
        TLISTA_FISE_CALCUL_DOSAR cu = *f;
        cu.NR_MEMBRII = Lei(n);
        scrie([&](db::Query &q) { fise.FaUpdate(cu, q); });
    };
    // 3 here and 5 on the later sheet both differ from the four persons recorded (holder, partner,
    // two children), so the result shows which source was used.
    membri(ultimaFisa(d), 3);
    const int f2 = fisaLa(d, cerere(d, Zi(2024, 3, 5), "3/2024"), Zi(2024, 3, 5), Lei(130));
    membri(f2, 5);
    // Decided on 20 March, it is not yet in force on 1 March but is on 1 April: March keeps 100
    // and 3 persons, April gets 130 and 5.
    dispozitie(d, f2, 1, stare::Modificare, Zi(2024, 3, 20), Lei(130));

    const TListaCompletaExport martie(QDate(2024, 3, 31));
    ASSERT_EQ(martie.VMG.size(), 1u);
    EXPECT_EQ(martie.VMG[0].SUMA, Lei(100));
    EXPECT_EQ(martie.VMG[0].NRPERS, 3) << "the sheet's household, not the four persons recorded";
    const TListaCompletaExport aprilie(QDate(2024, 4, 30));
    ASSERT_EQ(aprilie.VMG.size(), 1u);
    EXPECT_EQ(aprilie.VMG[0].SUMA, Lei(130));
    EXPECT_EQ(aprilie.VMG[0].NRPERS, 5);
    EXPECT_EQ(TListaCompletaExport(QDate(2024, 2, 29)).NrTotalPozitii(), 0) << "granted in February";
}

TEST_F(ExportTotal, NoLineWritesNoTable)
{
    auto f = cadru(folder.path());
    A->Activeaza();
    f->RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu exista date pentru export!"});
    EXPECT_EQ(notificari, QStringList{"inceput"});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportTotal, ATableOfTheSameDayIsRefusedAndKept)
{
    inPlata(titular("Vmg", "1800101000013"), 1, Zi(2024, 2, 1), Lei(100));
    const QString cale = folder.path() + "/014305857_31_03_2024.DBF";
    {
        // The inner scope closes the file, so its content is on disk before the export looks for
        // it.
        QFile vechi(cale);
        ASSERT_TRUE(vechi.open(QIODevice::WriteOnly));
        vechi.write("trimis deja");
    }
    auto f = cadru(folder.path() + "/");
    A->Activeaza();
    try {
        f->RzBitBtn2Click();
        ADD_FAILURE() << "the export went on";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().contains("exista deja")) << e.Message().toStdString();
    }
    QFile vechi(cale);
    ASSERT_TRUE(vechi.open(QIODevice::ReadOnly));
    EXPECT_EQ(vechi.readAll(), "trimis deja");
    EXPECT_FALSE(QFile::exists(CaleTemporara(cale)));
    EXPECT_EQ(notificari, QStringList{"inceput"});
}

TEST_F(ExportTotal, AFiscalCodeThatWouldLeaveTheFolderIsRefusedAndNothingIsCreated)
{
    inPlata(titular("Vmg", "1800101000013"), 1, Zi(2024, 2, 1), Lei(100));
    // two levels down, so that "up" stays inside the test's own folder
    const QString ales = folder.path() + "/unu/doi/export";
    ASSERT_TRUE(QDir().mkpath(ales));
    // Taken after the chosen folder is made, so a later difference can only come from the export.
    const QStringList inainte = testsupport::ArboreFisiere(folder.path());
    A->Exec("UPDATE CONFIGURARE SET COD_FISCAL = '/../../x', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    auto f = cadru(ales);
    A->Activeaza();
    try {
        f->RzBitBtn2Click();
        ADD_FAILURE() << "the export went on";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().contains("\"Cod fiscal:\" din \"Configurare unitate\"")) << e.Message().toStdString();
    }
    EXPECT_EQ(testsupport::ArboreFisiere(folder.path()), inainte);
    // The refusal must not leave a transaction open either.
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(ExportTotal, ProgressCountsEachGroupThenTheWhole)
{
    // The holders of a group share one CNP, yet each case file keeps its own line.
    for (int i = 0; i < 3; ++i)
        inPlata(titular(QStringLiteral("Vmg%1").arg(i), "1800101000013"), 1, Zi(2024, 2, 1), Lei(100));
    for (int i = 0; i < 2; ++i)
        inPlata(titular(QStringLiteral("Caldura%1").arg(i), "1800101000014"), 6, Zi(2024, 2, 1), Lei(50));
    const TListaCompletaExport linii(QDate(2024, 3, 31));
    ASSERT_EQ(linii.NrTotalPozitii(), 5);

    auto f = cadru(folder.path());
    // Set by hand because the button, which is not clicked here, is bypassed; Say takes the
    // overall total from it.
    f->NrTotalPozitii = 5;
    QStringList grup, total;
    files::DbfWriter tabela(folder.filePath("t.dbf"), TListaCompletaExport::Campuri());
    linii.Exporta(tabela, [&](const QDateTime &a, const QDateTime &b, int poz, int nr, int pozTotal) {
        f->Say(a, b, poz, nr, pozTotal);
        grup << f->Label3->text();
        total << f->Label5->text();
        // Five lines make 20 percent each, so the third line shows 60.
        EXPECT_EQ(f->RzProgressBar2->value(), pozTotal * 20);
    });
    EXPECT_EQ(tabela.RecordCount(), 5u);
    EXPECT_EQ(grup, (QStringList{"Export  1 din totalul de 3", "Export  2 din totalul de 3", "Export  3 din totalul de 3",
                                 "Export  1 din totalul de 2", "Export  2 din totalul de 2"}));
    EXPECT_EQ(total, (QStringList{"Export 1 din totalul de 5", "Export 2 din totalul de 5", "Export 3 din totalul de 5",
                                  "Export 4 din totalul de 5", "Export 5 din totalul de 5"}));
    EXPECT_TRUE(f->Label6->text().startsWith("Mai dureaza ")) << f->Label6->text().toStdString();
    EXPECT_TRUE(f->Label6->text().endsWith(") - Finalizare estimala la ora si data!!!"));
}

TEST(ExportTotalCai, NamesAndFolders)
{
    EXPECT_EQ(NumeTabela("4305857", QDate(2024, 3, 31)), "014305857_31_03_2024");
    EXPECT_EQ(NumeTabela("", QDate(2024, 1, 5)), "01_05_01_2024");
    EXPECT_EQ(IntoarceSlashuri("C:\\Export\\a"), "C:/Export/a");
    // Day and month are not padded here, unlike in the table's name, and the proposal ends with a
    // separator.
    EXPECT_TRUE(LocatiePropusa(QDate(2024, 3, 5)).endsWith(QStringLiteral("Export_5_3_2024") + QDir::separator()));
    const struct
    {
        // Type 4 depends on this flag: 005 for a holder alone, 004 with a partner, as the first
        // test shows. An empty code means the type is not exported.
        int tip;
        bool singur;
        const char *cod;
    } coduri[] = {{1, false, "101"}, {2, true, "101"}, {3, false, "104"}, {4, true, "005"}, {5, false, "004"},
                  {6, false, "059"}, {7, false, ""},   {8, true, ""},     {100, false, ""}, {200, false, ""}};
    for (const auto &c : coduri)
        EXPECT_EQ(CodAjutor(c.tip, c.singur), c.cod) << c.tip;

    // a code that would make the name a path never gets into it; a plain one gives the name as before
    for (const char *cod : {"/../../x", "..\\x", "RO1..2", "C:x", "a/b", "a\\b", "x*", "a\tb"})
        EXPECT_THROW(NumeTabela(QString::fromLatin1(cod), QDate(2024, 3, 31)), EroareAplicatie) << cod;
    EXPECT_EQ(NumeTabela("RO12345678", QDate(2024, 3, 31)), "01RO12345678_31_03_2024");
    // A single dot is accepted; two in a row, as in "RO1..2" above, are refused.
    EXPECT_EQ(NumeTabela("RO.1", QDate(2024, 3, 31)), "01RO.1_31_03_2024");

    QTemporaryDir d;
    // The backslash becomes a separator, so a and b are created as nested folders, but the
    // component named like the table must not become a folder even with "/c" after it.
    PregatesteCaleaDeScris(IntoarceSlashuri(d.path() + "/a\\b/014305857_31_03_2024.DBF/c"));
    EXPECT_TRUE(QDir(d.path() + "/a/b").exists());
    EXPECT_FALSE(QDir(d.path() + "/a/b/014305857_31_03_2024.DBF").exists());
}

} // namespace
} // namespace testdecizii
