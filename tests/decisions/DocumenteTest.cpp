/*
 * Tests the window that issues all decisions of a run: it numbers them, saves them, writes the
 * combined print PDF and, when web publishing is set up, writes web copies and queues them. Two
 * paths are exercised. On the clerk's path the window gets no queries, asks for a folder and
 * commits its own transaction; on the closing path it gets the caller's queries and works inside
 * the caller's transaction, so printing and publishing have to wait for the commit. Tests build
 * case files, run the calculation to get the lists, drive the window, then look at the rows, the
 * folders, the PDF text and local HTTP and FTP servers.
 */
#include "BazaDocumente.h"

#include "decisions/ui/PrevizualizareFaraTiparire.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente_Raport.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/net/LocalFtpServer.h"
#include "tests/platform/net/LocalHttpServer.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/Fisiere.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "decisions/DocumenteDispozitii.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace testdecizii {
namespace {

// Shared helpers for building the window, playing the caller that owns the transaction, and naming
// the expected print file.
class Documente : public BazaDocumente
{
protected:
    std::unique_ptr<TDispozitiaPrimarului_Documente> fereastra(TListaDosare &L, bool cuInterogari,
                                                                 const QString &locatie = {})
    {
        auto f = std::make_unique<TDispozitiaPrimarului_Documente>();
        f->AlegeDosarul = [](QWidget *, const QString &) { return QString(); };   // no dialog in a test
        f->LocatieSalvare = locatie;
        f->SeteazaDataDocumente(Zi(2024, 3, 31));
        // This choice selects the path: three queries mean the caller owns the transaction, three
        // nulls mean the window opens and commits its own.
        if (cuInterogari)
            f->InitializareForm(&A->DM->Q1, &A->DM->Q2, &A->DM->Q3, &L);
        else
            f->InitializareForm(nullptr, nullptr, nullptr, &L);
        return f;
    }

    // What the monthly closing does: the documents inside its transaction, then commit or rollback.
    void inTranzactiaApelantului(TDispozitiaPrimarului_Documente &f, bool commit)
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f.RzBitBtn1Click();
        if (commit)
            A->DM->TR.Commit();
        else
            A->DM->TR.Rollback();
    }

    // Walks the kinds of decision in the order of FeluriDispozitie and the case files in list
    // order, so the result also shows that numbering runs on from one kind to the next.
    static QStringList numere(const TListaDosare &L)
    {
        QStringList n;
        for (const TDescriereFel &f : FeluriDispozitie())
            for (const TDosar *d : L.Lista(f.Lista))
                n << d->NrDispozitieInregistrataACUM;
        return n;
    }

    // Month and day are not padded with zeros: 31 March 2024 gives 2024-3-31. The date is the one
    // set in fereastra.
    QString comasat() const { return folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF"; }
};

// With no decisions saved the proposal is 1. Five decisions starting at 120 end at 124, so the
// next window proposes 125.
TEST_F(Documente, FirstNumberIsOneAfterTheLargestSaved)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    EXPECT_EQ(fereastra(*L, false)->NumarPrimDocument(), 1) << "no decision yet";

    auto f = fereastra(*L, false);
    f->LocatiePDF->setText(folder.path());
    f->NrPrimDocument->SetFaraZecimale(120);
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // A fresh run supplies the lists for the new window, after the first window's decisions have
    // been saved.
    auto L2 = ruleaza();
    EXPECT_EQ(fereastra(*L2, false)->NumarPrimDocument(), 125);
}

// Follows a clerk's save from an empty folder field to the final message, then makes a second save
// on the same day to check the remembered folder and the file name that avoids the first.
TEST_F(Documente, ClerkPathWritesThePdfIntoTheChosenFolderAndSaysWhatItSaved)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, false);
    ASSERT_TRUE(f->AlFunctionarului());
    auto *locatie = f->findChild<QLineEdit *>(QStringLiteral("LocatiePDF"));
    ASSERT_TRUE(locatie && locatie->isVisibleTo(f.get()));
    EXPECT_TRUE(locatie->text().isEmpty()) << "nothing remembered yet";
    locatie->setText(QDir::toNativeSeparators(folder.path()));
    f->NrPrimDocument->SetFaraZecimale(120);
    A->Activeaza();
    f->RzBitBtn1->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numere(*L), (QStringList{"120", "121", "122", "123", "124"}));
    EXPECT_EQ(decizii(), 5) << "committed by the window's own transaction";
    EXPECT_EQ(previzualizari, 1);
    EXPECT_EQ(f->CaleFisierPDF, comasat());
    const QStringList pagini = PdfPages(comasat());
    ASSERT_EQ(pagini.size(), 5);
    // Pages follow the numbering, so page index i holds decision 120 + i.
    EXPECT_TRUE(pagini[0].contains("Nr. 120"));
    EXPECT_TRUE(pagini[4].contains("Nr. 124"));
    EXPECT_TRUE(pagini[1].contains("6000101000001")) << "the print variant keeps the CNP";
    // The message gives a range for each kind: three grants from 120 end at 122, and two
    // suspensions take 123 and 124.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Au fost emise si salvate 5 dispozitii, datate 31.03.2024:\n"
                          " - acordare: 3 (nr. 120 - 122)\n"
                          " - suspendare: 2 (nr. 123 - 124)\n\n"
                          "Fisierul PDF cu dispozitiile: " + QDir::toNativeSeparators(comasat())});
    EXPECT_TRUE(f->CoadaPublicare.Goala());

    // the folder is remembered for the next save, whose file of the same day keeps the first one
    auto g = fereastra(*L, false);
    EXPECT_EQ(g->LocatiePDF->text(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(LocatieDispozitiiPDF().Citeste(), QDir::toNativeSeparators(folder.path()));
    // One more complete case file gives the second run exactly one decision. It takes 125, one
    // past the saved 124, and brings out the singular wording of the message.
    const int pp = persoana(QStringLiteral("Alt"), QStringLiteral("Z"), QStringLiteral("1800101000009"));
    complet(pp, 1, "A", 40, Lei(200), Lei(10));
    auto L2 = ruleaza();
    auto h = fereastra(*L2, false);
    // No folder is typed into this window; the click succeeds on the remembered one alone.
    h->RzBitBtn1->click();
    EXPECT_EQ(h->result(), QDialog::Accepted);
    EXPECT_EQ(h->CaleFisierPDF, folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31_2.PDF");
    EXPECT_EQ(PdfPages(comasat()).size(), 5);
    EXPECT_TRUE(PdfPages(h->CaleFisierPDF).value(0).contains("Nr. 125"));
    // Only the first two lines are compared, which leaves out the line with the path of the PDF.
    EXPECT_EQ(mesaje.Inregistrator.Texte().last().section('\n', 0, 1),
              "A fost emisa si salvata o dispozitie, datata 31.03.2024:\n - acordare: 1 (nr. 125)");
}

// Uses one window for three attempts: no folder chosen, a folder that cannot be created, then a
// good one. The first two must leave no rows and no preview, and must leave the window usable for
// the next try.
TEST_F(Documente, WithoutAFolderToWriteToTheClerkSavesNothing)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, false);
    QStringList intrebari;
    QString raspuns;
    f->AlegeDosarul = [&](QWidget *, const QString &) {
        intrebari << "ales";
        return raspuns;
    };
    f->RzBitBtn1->click();
    EXPECT_EQ(intrebari.size(), 1) << "an empty folder is asked for";
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati ales dosarul in care se scrie fisierul PDF al dispozitiilor.\n"
                          "Nu a fost emisa si nu a fost salvata nicio dispozitie."});
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 0);
    EXPECT_EQ(previzualizari, 0);

    // a folder that cannot be made: a file stands where it would go
    QFile blocaj(folder.path() + "/blocat");
    ASSERT_TRUE(blocaj.open(QIODevice::WriteOnly));
    blocaj.close();
    f->LocatiePDF->setText(folder.path() + "/blocat");
    f->RzBitBtn1->click();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().last().startsWith("Nu pot crea dosarul"));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 0);

    // chosen in the dialog: then everything is done
    f->LocatiePDF->clear();
    // The folder field is empty again, so the dialog is asked a second time and now returns a real
    // folder.
    raspuns = folder.path();
    f->RzBitBtn1->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 5);
    EXPECT_EQ(PdfPages(comasat()).size(), 5);
}

// The save fails because one case file of the run has vanished from the database. All five
// decisions are then dropped, not just the one affected, and the PDF is gone as well.
TEST_F(Documente, AFailedSaveTakesItsPdfBack)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    // deleted on another workstation after the run
    const int sters = L->ListaDosareInAsteptare().front()->id_dosar;
    const QString unde = QStringLiteral("WHERE ID_DOSAR = %1").arg(sters);
    // DOSARE comes last because the rows in the other tables refer to it through ID_DOSAR.
    for (const char *t : {"DISPOZITIA_PRIMARULUI", "LISTA_FISE_CALCUL_DOSAR", "ANCHETE_SOCIALE_DOSAR", "CERERI_DOSAR",
                          "DOSARE"})
        A->Sterge(QLatin1String(t), QStringLiteral("DELETE FROM %1 ").arg(QLatin1String(t)) + unde);
    auto f = fereastra(*L, false);
    f->LocatiePDF->setText(folder.path());
    f->RzBitBtn1->click();
    EXPECT_NE(f->result(), QDialog::Accepted);
    // Exactly one message is expected, so the failure is reported once and no success text follows
    // it.
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Dispozitiile nu au fost salvate"))
        << mesaje.Inregistrator.Texte()[0].toStdString();
    EXPECT_EQ(decizii(), 0);
    EXPECT_FALSE(QFile::exists(comasat())) << "no document stands for decisions not saved";
    EXPECT_TRUE(f->CaleFisierPDF.isEmpty());
    EXPECT_EQ(previzualizari, 0);
}

// Reprints two saved decisions, one of each kind, from their database rows, without the window
// that issued them.
TEST_F(Documente, ASavedDecisionPrintsAgainWithItsNumberAndDate)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, false);
    f->LocatiePDF->setText(folder.path());
    f->NrPrimDocument->SetFaraZecimale(120);
    f->RzBitBtn1->click();
    ASSERT_EQ(decizii(), 5);
    // Index 1 of the waiting list is the second decision issued, number 121, on page index 1 of
    // the combined file. Index 1 of the suspensions is the last of the five, number 124.
    const TDosar *femeie = L->ListaDosareInAsteptare()[1];
    const TDosar *suspendat = L->ListaDosareSuspendare()[1];

    const QString cale = folder.path() + "/duplicat.pdf";
    const int acordare = UltimaDispozitieADosarului(femeie->id_dosar);
    ASSERT_GT(acordare, 0);
    TiparesteDuplicatulDispozitiei(acordare, nullptr, cale);
    const QStringList pagini = PdfPages(cale);
    ASSERT_EQ(pagini.size(), 1);
    const QString original = PdfPages(comasat())[1];
    // The whole page text is compared, so a difference in number, date, name or amount between the
    // reprint and the issued page fails here.
    EXPECT_EQ(pagini[0], original) << "the duplicate is the page issued";

    TiparesteDuplicatulDispozitiei(UltimaDispozitieADosarului(suspendat->id_dosar), nullptr, cale);
    const QString s = PdfPages(cale).join('\n');
    EXPECT_TRUE(s.contains("Nr. 124")) << s.toStdString();
    EXPECT_TRUE(s.contains("Din 31.03.2024"));
    EXPECT_TRUE(s.contains("se suspenda"));
    EXPECT_TRUE(s.contains("Incepand cu data de 01.04.2024"));

    // A case file without decisions gives -1, not an error.
    EXPECT_EQ(UltimaDispozitieADosarului(-5), -1);
    // A try block is used in place of EXPECT_THROW because the message text is checked too.
    try {
        TiparesteDuplicatulDispozitiei(-5, nullptr, cale);
        ADD_FAILURE() << "a decision that does not exist was printed";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dispozitia nu mai exista (a fost stearsa intre timp?)."));
    }
}

// The number is checked before the date. The first click meets an empty number; the second has a
// number but an unset date, so each message appears once and in this order.
TEST_F(Documente, MissingNumberOrDateKeepsTheWindowOpen)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, false);
    f->NrPrimDocument->SetText(QString());
    f->RzBitBtn1->click();
    f->NrPrimDocument->SetFaraZecimale(5);
    f->SeteazaDataDocumente(TDateTime());
    f->RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{"Nu ati specificat un numarul primului document din lista",
                                                         "Nu ati specificat data generarii!"}));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 0);
}

// The folder and the proposed number are in order here, so the rank is the only thing that can
// stop the click. No rows may be left behind.
TEST_F(Documente, UnknownRankStopsBeforeAnythingIsSaved)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    Cache->Configurari->CONFIGURARE.RANG = 7;   // in memory only
    auto f = fereastra(*L, false);
    f->LocatiePDF->setText(folder.path());
    f->RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu cunosc rangul localitatii principale!!!"});
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(decizii(), 0);
}

// Checks what the closing path may do before the caller commits and what it must leave for later.
// Numbering, rows, files and a preview without printing happen at once; the printable report and
// the publication queue are handed back to the caller.
TEST_F(Documente, ClosingPathPrintsTheCombinedFileAndQueuesOnlyTheWebFiles)
{
    treiAcordariDouaSuspendari();
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    // Format "2" asks for one web file per decision, hence the five queue entries below.
    web("2", http.Url("/publica"));
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    f->NrPrimDocument->SetFaraZecimale(120);
    inTranzactiaApelantului(*f, true);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // Print and web variants are both built from the same lists. If the second build took fresh
    // numbers, the lists would hold 125 to 129 instead of 120 to 124.
    EXPECT_EQ(numere(*L), (QStringList{"120", "121", "122", "123", "124"})) << "the web variant numbers the same";
    EXPECT_EQ(decizii(), 5);
    EXPECT_EQ(previzualizariFaraTiparire, 1) << "the caller may still take them back";
    EXPECT_EQ(previzualizari, 0) << "nothing printable before the caller's commit";
    ASSERT_TRUE(f->DeTiparitDupaCommit);
    EXPECT_EQ(f->DeTiparitDupaCommit->NrDispozitii(), 5) << "the caller prints what the file holds";
    EXPECT_TRUE(http.Requests().isEmpty()) << "nothing is announced before the caller's commit";

    const QStringList pagini = PdfPages(comasat());
    ASSERT_EQ(pagini.size(), 5) << "one decision per page";
    const QString tot = pagini.join('\n');
    EXPECT_TRUE(tot.contains("Incepand cu data de 01.04.2024")) << tot.toStdString();
    EXPECT_TRUE(pagini[0].contains("Din 31.03.2024"));
    EXPECT_TRUE(pagini[0].contains("Nr. 120"));
    EXPECT_TRUE(pagini[4].contains("Nr. 124"));
    // Page index 1 belongs to a woman, so the form of address and the adjective for her domicile
    // must be feminine.
    EXPECT_TRUE(pagini[1].contains("doamnei"));
    EXPECT_TRUE(pagini[1].contains("domiciliata"));
    EXPECT_TRUE(pagini[1].contains("6000101000001"));
    // The bold markers in the decision text must be applied as formatting, not printed as
    // characters.
    EXPECT_FALSE(tot.contains("<b>"));
    EXPECT_TRUE(tot.contains("COMUNA VLAD"));

    const auto &coada = f->CoadaPublicare.Documente();
    ASSERT_EQ(coada.size(), 5u) << "one web file per decision; the print file stays local";
    // The queue follows the order of issue: entries 0 to 2 are the grants, 3 and 4 the
    // suspensions.
    EXPECT_EQ(coada[0].FileName, "Acordare_VMG_Nou0 X_31_3_2024.PDF");
    EXPECT_EQ(coada[3].FileName, "Suspendare_ASF_Vechi0 Y_31_3_2024.PDF");
    EXPECT_EQ(coada[0].Title, "Dispozitie acordare VMG pentru Nou0 X");
    EXPECT_EQ(coada[0].DateText, "2024-3-31");
    for (const auto &d : coada)
        EXPECT_NE(d.FilePath, comasat());
    const QString webPagina = PdfPages(coada[1].FilePath).join('\n');
    EXPECT_FALSE(webPagina.contains("6000101000001")) << "no CNP on the web";
    EXPECT_TRUE(webPagina.contains("Nr. 121"));

    // Plays the caller's step after its commit. Only now does the HTTP server see requests, one
    // per queued document.
    f->CoadaPublicare.Publica(TSetariPublicare::DinConfigurare());
    EXPECT_EQ(http.Requests().size(), 5);
}

// The preview inside the caller's transaction, as the clerk gets it: the decisions and the note, and nothing
// on it that prints or sets up a printer.
TEST_F(Documente, ThePreviewBeforeTheCallersCommitHasNoPrint)
{
    treiAcordariDouaSuspendari();
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    // The page count starts at -1, a value no document can have, so a preview widget that is not
    // found cannot pass for a result.
    QStringList comenzi, note;
    int pagini = -1;
    // This hook wraps the real preview instead of replacing it, so the window that opens is the
    // one a clerk would see.
    ArataPrevizualizareFaraTiparire = [&](const report::Report &r, const QString &nota, QWidget *parinte) {
        // The check is queued before the preview opens and runs once the preview's own event loop
        // starts. Called directly, it would find no window yet.
        QTimer::singleShot(0, [&] {
            QWidget *w = nullptr;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->objectName() == "PrevizualizareFaraTiparire" && t->isVisible())
                    w = t;
            ASSERT_TRUE(w);
            // Actions without a text, such as separators, offer nothing to read and are left out.
            for (const QAction *a : w->findChildren<QAction *>())
                if (!a->text().isEmpty())
                    comenzi << a->text();
            for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
                comenzi << b->text();
            // All labels are gathered, so the later comparison also proves that the note is the
            // only one.
            for (const QLabel *l : w->findChildren<QLabel *>())
                note << l->text();
            if (auto *p = w->findChild<QPrintPreviewWidget *>())
                pagini = p->pageCount();
            // Closing the preview lets the real call return, and with it the click that opened it.
            w->findChild<QPushButton *>("Inchide")->click();
        });
        PrevizualizeazaFaraTiparire(r, nota, parinte);
    };
    inTranzactiaApelantului(*f, true);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(pagini, 5);
    EXPECT_EQ(note, QStringList{NotaDispozitiiNesalvate()});
    for (const QString &c : comenzi)
        EXPECT_FALSE(c.contains("Tipar", Qt::CaseInsensitive) || c.contains("Print", Qt::CaseInsensitive) ||
                     c.contains("Page setup", Qt::CaseInsensitive))
            << c.toStdString();
    // Shows that the commands were really collected; with an empty list the loop above would pass
    // without checking anything.
    EXPECT_TRUE(comenzi.contains("Inchide")) << comenzi.join('|').toStdString();
}

// Holders' names go into file names, so path characters in them must not change the folder, and
// names that end up equal must not share a file.
TEST_F(Documente, AHoldersNameMakesOneWebFileInsideThePublicationFolder)
{
    struct Titular { QString nume, prenume, fisier; };
    // In the expected names each ".." and each separator becomes one underscore: Ion\..\..\W gives
    // Ion, five underscores and W. The colon and the question mark are replaced too, while letters
    // such as Ş stay.
    const Titular titulari[] = {
        {"../../../X", "Ion", "Acordare_VMG_______X Ion_31_3_2024.PDF"},
        {"Pop/Sub", "Ion", "Acordare_VMG_Pop_Sub Ion_31_3_2024.PDF"},
        {"Pop", "Ion\\..\\..\\W", "Acordare_VMG_Pop Ion_____W_31_3_2024.PDF"},
        {"C:Pop", "Ion?", "Acordare_VMG_C_Pop Ion__31_3_2024.PDF"},
        {QStringLiteral("Ştefănescu"), QStringLiteral("Ioana"), QStringLiteral("Acordare_VMG_Ştefănescu Ioana_31_3_2024.PDF")},
        {"Pop", "Ion", "Acordare_VMG_Pop Ion_31_3_2024.PDF"},   // as named before
        // holders whose names give one file name keep a file each
        {"POP", "ION", "Acordare_VMG_POP ION_31_3_2024_2.PDF"},
        {"Pop_Sub", "Ion", "Acordare_VMG_Pop_Sub Ion_31_3_2024_2.PDF"},
    };
    QStringList asteptate;
    for (int i = 0; i < int(std::size(titulari)); ++i) {
        const int p = persoana(titulari[i].nume, titulari[i].prenume, QStringLiteral("1800101000001"));
        // The case number and the amount both grow with the index, while the CNP is the same for
        // all, so only the names can set the files apart.
        complet(p, 1, "A", 10 + i, Lei(300 + i), Lei(10));
        asteptate << titulari[i].fisier;
    }
    // Both sides are sorted before comparing, so the test does not depend on the order in which
    // the holders are processed.
    asteptate.sort();
    web("2");
    auto L = ruleaza();
    // three folders deep, so that a name climbing out would land in the tree looked at
    const QString dosar = folder.path() + "/Primaria/Documente/Dispozitii primar";
    auto f = fereastra(*L, true, dosar);
    f->NrPrimDocument->SetFaraZecimale(1);
    // The folder must be empty beforehand, because the whole tree is compared afterwards.
    ASSERT_TRUE(testsupport::ArboreFisiere(folder.path()).isEmpty());
    inTranzactiaApelantului(*f, true);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();

    QStringList arbore{"Primaria", "Primaria/Documente", "Primaria/Documente/Dispozitii primar",
                       "Primaria/Documente/Dispozitii primar/Dispozitii",
                       "Primaria/Documente/Dispozitii primar/Dispozitii/Comasate",
                       "Primaria/Documente/Dispozitii primar/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF",
                       "Primaria/Documente/Dispozitii primar/OnLine"};
    for (const QString &n : asteptate)
        arbore << "Primaria/Documente/Dispozitii primar/OnLine/" + n;
    arbore.sort();
    // Comparing the complete tree, not just looking for the expected files, also catches a file
    // written anywhere else under the temporary folder.
    EXPECT_EQ(testsupport::ArboreFisiere(folder.path()), arbore);

    // the queue announces the very file written, under the name it has in its folder
    QStringList publicate;
    for (const TDocumentPublicat &d : f->CoadaPublicare.Documente()) {
        EXPECT_EQ(d.FilePath, dosar + "/OnLine/" + d.FileName);
        EXPECT_TRUE(QFile::exists(d.FilePath)) << d.FilePath.toStdString();
        publicate << d.FileName;
    }
    publicate.sort();
    EXPECT_EQ(publicate, asteptate);
}

// Two runs of one day, holders named alike or differing only in case: one web file each, in this run or
// an earlier one, and the queue announces each under the name written. The copies of the first run and
// a file of another program's spelling stay as they were.
TEST_F(Documente, WebCopiesOfAnEarlierRunAreNeverWrittenOver)
{
    // One file per decision, which is the format where holders' names can collide.
    web("2");
    const QString online = folder.path() + "/OnLine";
    QDir().mkpath(online);
    // left by another program: taken as the plain name on a system that compares without case
    const QString strain = online + "/acordare_vmg_pop ion_31_3_2024.pdf";
    // The known content lets the end of the test prove that this file was not rewritten.
    scrieFisier(strain, "altceva");
    // Snapshot of the web folder, from file name to bytes, taken after each run so that the two
    // can be compared.
    const auto copii = [&] {
        QMap<QString, QByteArray> r;
        for (const QString &n : QDir(online).entryList(QDir::Files))
            r.insert(n, citeste(online + '/' + n));
        return r;
    };
    // One complete run: adds the holders with case numbers counting up from nr, calculates,
    // issues, commits, and returns the queued file names.
    const auto rulare = [&](const QList<std::pair<const char *, const char *>> &titulari, int nr) {
        for (const auto &[nume, prenume] : titulari) {
            const int p = persoana(QLatin1String(nume), QLatin1String(prenume), QStringLiteral("1800101000001"));
            complet(p, 1, "A", nr++, Lei(300), Lei(10));
        }
        auto L = ruleaza();
        auto f = fereastra(*L, true, folder.path());
        inTranzactiaApelantului(*f, true);
        EXPECT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
        QStringList r;
        for (const TDocumentPublicat &d : f->CoadaPublicare.Documente()) {
            // The queue entry must point at the folder's file under the same name, or the site
            // would announce a name that does not exist.
            EXPECT_EQ(d.FilePath, online + '/' + d.FileName);
            // the file holds the decision the queue announces
            const QString pagina = PdfPages(d.FilePath).join('\n');
            // The part of the title after " pentru " is the holder's name, for example "Pop Ion".
            // Finding it with its exact case tells Pop Ion's page from POP ION's.
            EXPECT_TRUE(pagina.contains(d.Title.section(" pentru ", 1))) << d.FileName.toStdString();
            r << d.FileName;
        }
        return r;
    };

    // which holder takes which suffix is the lists' order; the names, folded, are these
    const auto pliate = [](QStringList nume) {
        // Folding the case makes the expected list independent of which spelling received which
        // number.
        for (QString &n : nume)
            n = n.toCaseFolded();
        nume.sort();
        return nume;
    };
    // The plain name is already taken by the foreign file, so this run starts at _2 and ends at
    // _3.
    EXPECT_EQ(pliate(rulare({{"Pop", "Ion"}, {"POP", "ION"}}, 1)),
              (QStringList{"acordare_vmg_pop ion_31_3_2024_2.pdf", "acordare_vmg_pop ion_31_3_2024_3.pdf"}));
    const QMap<QString, QByteArray> prima = copii();
    // The foreign file plus the two copies of the first run.
    ASSERT_EQ(prima.size(), 3);
    // Suffixes _2 and _3 are in use now, so the same names move on to _4 and _5.
    EXPECT_EQ(pliate(rulare({{"pop", "ion"}, {"Pop", "Ion"}}, 10)),
              (QStringList{"acordare_vmg_pop ion_31_3_2024_4.pdf", "acordare_vmg_pop ion_31_3_2024_5.pdf"}));
    const QMap<QString, QByteArray> aDoua = copii();
    // Three earlier files plus two new ones. The first run's case files are not issued again, or
    // there would be more.
    EXPECT_EQ(aDoua.size(), 5);
    // Compares bytes, not just names, so an earlier copy rewritten under its own name is caught
    // too.
    for (auto c = prima.cbegin(); c != prima.cend(); ++c)
        EXPECT_EQ(aDoua.value(c.key()), c.value()) << c.key().toStdString();
    EXPECT_EQ(citeste(strain), "altceva");
}

// The combined web file and the combined print file of a second run of the day stand beside the first's.
TEST_F(Documente, ASecondRunsCombinedFilesStandBesideTheFirsts)
{
    // Format "1" puts all decisions of a run into a single web file named by date, so two runs of
    // one day want the same name.
    web("1");
    // Issues one decision for a holder with a distinct name and returns the path of the print file
    // together with the queued web document.
    const auto rulare = [&](const char *nume, int nr) {
        const int p = persoana(QLatin1String(nume), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        complet(p, 1, "A", nr, Lei(300), Lei(10));
        auto L = ruleaza();
        auto f = fereastra(*L, true, folder.path());
        inTranzactiaApelantului(*f, true);
        const auto &coada = f->CoadaPublicare.Documente();
        EXPECT_EQ(coada.size(), 1u);
        // A failed EXPECT does not stop the lambda, so an empty queue yields an empty document
        // here instead of a call to front() on nothing.
        return std::make_pair(f->CaleFisierPDF, coada.empty() ? TDocumentPublicat{} : coada.front());
    };
    const auto [tiparit1, web1] = rulare("Primul", 1);
    const auto [tiparit2, web2] = rulare("AlDoilea", 2);
    EXPECT_EQ(tiparit1, comasat());
    // The print and web files live in separate folders, and each gets its own _2 suffix on the
    // second run.
    EXPECT_EQ(tiparit2, folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31_2.PDF");
    EXPECT_EQ(web1.FileName, "Dispozitii_2024-3-31.PDF");
    EXPECT_EQ(web2.FileName, "Dispozitii_2024-3-31_2.PDF");
    EXPECT_EQ(web2.FilePath, folder.path() + "/Dispozitii/OnLine/Dispozitii_2024-3-31_2.PDF");
    // Each of the four files must hold one page with its own run's holder. A second run that
    // appended to or replaced the first file would fail here.
    for (const auto &[cale, holder] : {std::pair{tiparit1, "Primul"}, std::pair{web1.FilePath, "Primul"},
                                       std::pair{tiparit2, "AlDoilea"}, std::pair{web2.FilePath, "AlDoilea"}}) {
        const QStringList pagini = PdfPages(cale);
        ASSERT_EQ(pagini.size(), 1) << cale.toStdString();
        EXPECT_TRUE(pagini[0].contains(QLatin1String(holder))) << cale.toStdString();
    }
}

// A run into another folder writes its combined web file under the name the site published for the first
// run's: the site keeps the first, the second goes up and is announced under the next name, which its
// folder's copy takes too.
TEST_F(Documente, ACombinedWebFileMeetingOneOnTheSiteTakesTheNextName)
{
    LocalFtpServer site;
    if (!site.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    web("1", http.Url("/publica"));
    // The port is known only once the server is running, so the FTP settings are written after it
    // has started.
    ftp(quint16(site.Server().Port));
    // One run together with its publication. The queue is emptied by publishing, which shows that
    // no document was left waiting.
    const auto rulare = [&](const char *nume, int nr, const QString &dosar) {
        const int p = persoana(QLatin1String(nume), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        complet(p, 1, "A", nr, Lei(300), Lei(10));
        auto L = ruleaza();
        auto f = fereastra(*L, true, dosar);
        inTranzactiaApelantului(*f, true);
        f->CoadaPublicare.Publica(TSetariPublicare::DinConfigurare());
        EXPECT_TRUE(f->CoadaPublicare.Goala());
    };
    const QString primul = "Dispozitii_2024-3-31.PDF", alDoilea = "Dispozitii_2024-3-31_2.PDF";
    rulare("Primul", 1, folder.path());
    // The bytes on the site after the first run are kept, to show later that the second upload did
    // not replace them.
    const QByteArray publicat = citeste(site.Root() + '/' + primul);
    ASSERT_FALSE(publicat.isEmpty());

    // A new folder holds no earlier file, so the only place where the second run can meet the name
    // is the site.
    QTemporaryDir alt;
    rulare("AlDoilea", 2, alt.path());
    EXPECT_EQ(QDir(site.Root()).entryList(QDir::Files), (QStringList{primul, alDoilea}));
    EXPECT_EQ(citeste(site.Root() + '/' + primul), publicat);
    EXPECT_TRUE(PdfPages(site.Root() + '/' + alDoilea).join('\n').contains("AlDoilea"));
    // The local copy ends up under the suffixed name only, matching what the site holds.
    EXPECT_EQ(QDir(alt.path() + "/Dispozitii/OnLine").entryList(QDir::Files), QStringList{alDoilea});
    QStringList anuntate;
    // The announcements are read back from the recorded requests, with the file name decoded from
    // the query string.
    for (const QString &c : http.Requests())
        anuntate << QUrlQuery(QUrl(c).query()).queryItemValue("locatie_fisier", QUrl::FullyDecoded);
    EXPECT_EQ(anuntate, (QStringList{primul, alDoilea}));
}

// The format the settings page stores is the one the site gets: "1" ("Sub forma de document continuu") one
// combined web file of the run's decisions, announced once; "2" ("Individual") one web file per decision, each
// announced once; a value never chosen publishes as before, one file per decision. The print file, which holds
// addresses and CNPs, stays on this computer whatever the format.
struct FormatWeb
{
    // Becomes the last part of the test's name in the results.
    const char *Nume;
    const char *Valoare;
    // Selects which of the two sets of expectations the test applies.
    bool Comasat;
};

// Joins the Documente helpers with a parameter, so one test body runs once for each format.
class PublicareDupaFormat : public Documente, public ::testing::WithParamInterface<FormatWeb>
{
};

// Goes through a full closing run and its publication, then compares three views of the web files:
// the local folder, the FTP folder and the announcements received over HTTP.
TEST_P(PublicareDupaFormat, TheSiteGetsTheFormatChosen)
{
    LocalFtpServer site;
    if (!site.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    treiAcordariDouaSuspendari();
    web(QLatin1String(GetParam().Valoare), http.Url("/publica"));
    ftp(quint16(site.Server().Port));
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    f->NrPrimDocument->SetFaraZecimale(1);
    inTranzactiaApelantului(*f, true);
    ASSERT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    f->CoadaPublicare.Publica(TSetariPublicare::DinConfigurare());
    EXPECT_TRUE(f->CoadaPublicare.Goala());

    // Both folders are listed in name order, so they can be compared directly further down.
    const QStringList peSite = QDir(site.Root()).entryList(QDir::Files, QDir::Name);
    const QStringList singulare = QDir(folder.path() + "/OnLine").entryList(QDir::Files, QDir::Name);
    const QString comasatWeb = folder.path() + "/Dispozitii/OnLine/Dispozitii_2024-3-31.PDF";
    QStringList anuntate, titluri;
    // Each request stands for one announcement; the file name and the title are taken from its
    // query.
    for (const QString &c : http.Requests()) {
        const QUrlQuery q(QUrl(c).query());
        anuntate << q.queryItemValue("locatie_fisier", QUrl::FullyDecoded);
        titluri << q.queryItemValue("denumire_document", QUrl::FullyDecoded);
    }
    if (GetParam().Comasat) {
        EXPECT_TRUE(singulare.isEmpty()) << singulare.join(", ").toStdString();
        EXPECT_EQ(peSite, QStringList{"Dispozitii_2024-3-31.PDF"});
        EXPECT_EQ(anuntate, QStringList{"Dispozitii_2024-3-31.PDF"});
        // The title names the month of the documents' date, 31 March, not the following month in
        // which the decisions take effect.
        EXPECT_EQ(titluri, QStringList{"Dispozitiile primarului pentru luna martie 2024"});
        // Reads the copy on the site, so the upload itself is checked as well as the file made
        // locally.
        const QStringList pagini = PdfPages(site.Root() + "/Dispozitii_2024-3-31.PDF");
        ASSERT_EQ(pagini.size(), 5) << "every decision of the run";
        EXPECT_TRUE(pagini[0].contains("Nr. 1"));
        EXPECT_TRUE(pagini[4].contains("Nr. 5"));
        EXPECT_FALSE(pagini.join('\n').contains("6000101000001")) << "no CNP on the web";
    } else {
        EXPECT_FALSE(QFile::exists(comasatWeb));
        ASSERT_EQ(singulare.size(), 5);
        EXPECT_EQ(peSite, singulare);
        // Announcements arrive in queue order, not in name order, so they are sorted before the
        // comparison. A repeated or missing announcement would make the lists differ.
        QStringList ordonate = anuntate;
        ordonate.sort();
        EXPECT_EQ(ordonate, singulare) << "each decision announced once";
        EXPECT_TRUE(titluri.contains("Dispozitie acordare VMG pentru Nou1 X")) << titluri.join('\n').toStdString();
        for (const QString &n : peSite)
            EXPECT_EQ(PdfPages(site.Root() + '/' + n).size(), 1) << n.toStdString();
    }
    // Outside the branches because it holds for each format: the print file has its five pages on
    // this computer.
    EXPECT_EQ(PdfPages(comasat()).size(), 5);
}

// The last argument builds the test name from Nume; googletest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Documente, PublicareDupaFormat,
                         ::testing::Values(FormatWeb{"Continuu", "1", true}, FormatWeb{"Individual", "2", false},
                                           FormatWeb{"NiciodataAles", "", false}),
                         [](const ::testing::TestParamInfo<FormatWeb> &i) { return std::string(i.param.Nume); });

// Issues everything inside the caller's transaction, then rolls it back. The rows must be gone,
// and since publishing is a separate call that is not made here, the server must have received
// nothing.
TEST_F(Documente, ARolledBackCallerPublishesNothing)
{
    treiAcordariDouaSuspendari();
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    web("3", http.Url("/publica"));
    auto L = ruleaza();
    auto f = fereastra(*L, true, folder.path());
    inTranzactiaApelantului(*f, false);
    f->CoadaPublicare.Goleste();   // the caller drops the queue with its rollback
    EXPECT_EQ(decizii(), 0);
    EXPECT_TRUE(http.Requests().isEmpty());
}

} // namespace
} // namespace testdecizii
