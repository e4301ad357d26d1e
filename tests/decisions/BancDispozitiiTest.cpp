/*
 * Exercises the decisions workbench as the clerk meets it: tabs with their totals and filters, the
 * documents window, the history menu, and the run without a screen. The usual path is to write
 * case files through the fixture, replace the recalculation, call InitializareForm for a month,
 * then read the list models or press buttons. Modal windows, previews and the personal file window
 * are reached through global hooks, which the tests replace to record or act. Those hooks outlive
 * a test, so the fixtures put them back at the end.
 */
#include "BazaDocumente.h"

#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "platform/report/Output.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/report/PdfText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

namespace testdecizii {
namespace {

class BancDispozitii : public BazaDocumente
{
protected:
    void SetUp() override
    {
        BazaDocumente::SetUp();
        // A window is noted by class name and answered as cancelled, so no test waits for a user.
        // A test that needs the window to do its work installs its own hook over this one.
        ArataFereastraModala = [this](QDialog &d) {
            ferestre << d.metaObject()->className();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        // The base fixture restores the modal and preview hooks but not this one, and the lambda a
        // test puts here holds references to that test's locals.
        DeschideFisaPersonalaDinDispozitii = nullptr;
        BazaDocumente::TearDown();
    }

    // Reads the text from the list's model, as the view would be given it, so no window has to be
    // shown.
    static QStringList coloana(TDispozitiaPrimarului &b, int tab, int col)
    {
        QStringList t;
        auto &m = b.Lista(tab).Model();
        for (int r = 0; r < m.rowCount(); ++r)
            t << m.data(m.index(r, col), Qt::DisplayRole).toString();
        return t;
    }

    // The run over the sheets as the test wrote them: the calculation has tests of its own.
    static void faraRecalculare(TDispozitiaPrimarului &b)
    {
        // Must be in place before InitializareForm, which is where the run takes place. The set
        // still has to be filled, since the classification works from it.
        b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
            set.Populeaza();
        };
    }

    QStringList ferestre;
};

TEST_F(BancDispozitii, TabsShowTheListsWithTheirTotalsAndTheFilter)
{
    treiAcordariDouaSuspendari();
    // Two more files waiting, of 50 lei each, beside the three grants: five rows in all, of which
    // the ASF filter leaves two.
    for (int tip : {4, 5}) {
        const int p = persoana(QStringLiteral("Asf%1").arg(tip), QStringLiteral("Z"), QStringLiteral("1800101000003"));
        complet(p, tip, "A", 30 + tip, Lei(50), Lei(0));
    }
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    // An empty folder and null queries ask for the interactive form; the headless test passes real
    // ones.
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    EXPECT_EQ(b.windowTitle(), "Dispozitia primarului");
    EXPECT_EQ(b.RzPageControl1->count(), 10);
    EXPECT_EQ(b.RzPageControl1->tabText(9), "Istoric activitate");
    for (const char *nume : {"VT", "VTListaDosarePtSuspendare", "VTModificari", "VT_Incetare", "VT_NoiNefinalizate",
                             "VT_RepunereInPlata", "VT_RepunereInPlataCuModificare", "VT_Neacordare", "VT_Respingere",
                             "VTIstoric"})
        EXPECT_NE(b.findChild<QTreeView *>(nume), nullptr) << nume;

    EXPECT_EQ(b.Lista(0).Model().rowCount(), 5);
    // The two suspended files carry 1000 and 234,50 lei as new amounts; the 80 lei each has in
    // payment is not what is added up.
    EXPECT_EQ(b.Totaluri[1]->text(), "Total sume pentru suspendare: 1.234,50 Lei");
    EXPECT_EQ(b.Lista(1).Model().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Motiv suspendare");

    b.FiltreAsteptare[5]->setChecked(true);   // "ASF"
    EXPECT_EQ(b.FiltreAsteptare[5]->text(), "ASF");
    EXPECT_EQ(coloana(b, 0, 0), (QStringList{"Asf4 Z", "Asf5 Z"}));
    // The total follows the filter: 50 + 50, without the three grants of 300, 301 and 302 lei.
    EXPECT_EQ(b.Totaluri[0]->text(), "Total sume in asteptare 100,00 Lei");
    // Filter 0 lifts the restriction and brings all five rows back.
    b.FiltreAsteptare[0]->setChecked(true);
    EXPECT_EQ(b.Lista(0).Model().rowCount(), 5);

    // There is something to issue, so the documents window is opened and counted as activity even
    // though the hook cancels it.
    b.RzBitBtn9Click();
    EXPECT_TRUE(b.AmAvutActivitate);
    EXPECT_EQ(ferestre, QStringList{"TDispozitiaPrimarului_Documente"});
    EXPECT_NE(b.result(), QDialog::Accepted) << "a cancelled documents window keeps the workbench open";
}

// A refusal and a cessation over sheets an older version stored negative are shown at 0,00, and so are their
// tabs' totals.
TEST_F(BancDispozitii, ARefusalIsListedAtZeroNeverNegative)
{
    // A new file whose sheet is negative becomes a refusal; the next one, already in payment with
    // 300 lei, becomes a cessation for the same reason.
    complet(persoana("Nou", "X", "2800101000001"), 1, "A", 1, Lei(-130), Lei(-7));
    complet(persoana("Vechi", "Y", "1800101000001"), 1, "P", 2, Lei(-130), Lei(-7), Lei(300), Lei(10));
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    const int respingere = 8, incetare = 3;
    EXPECT_EQ(coloana(b, respingere, 4), QStringList{"0,00"});
    EXPECT_EQ(b.Totaluri[respingere]->text(), "Total sume: 0,00 Lei");
    EXPECT_EQ(coloana(b, incetare, 4), QStringList{"0,00"});
    EXPECT_EQ(b.Totaluri[incetare]->text(), "Total sume incetate: 0,00 Lei");
}

TEST_F(BancDispozitii, NothingToIssueClosesWithoutDocuments)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    // The sheet gives the same 300 lei and 10 hours that are already in payment, so nothing
    // changes and the file goes to the history.
    complet(p, 1, "P", 1, Lei(300), Lei(10), Lei(300), Lei(10));
    // An application without inquiry or sheet: the file is listed as new and unfinished, and no
    // decision can be drawn up for it.
    const int d = dosar(p, 1, "A", 2);
    cerere(d);
    dosar(p, 200, "P", 3, Lei(10));   // no calculation, no decision: named once
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    ASSERT_EQ(b.ListaDosareN->NrIstoric(), 1);
    ASSERT_EQ(b.ListaDosareN->NrDosareNoiNefinalizate(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{b.ListaDosareN->TextDosareTip200()});
    b.RzBitBtn9Click();
    EXPECT_FALSE(b.AmAvutActivitate);
    // With no decision to issue the button closes the workbench at once, and the documents window
    // is never asked for.
    EXPECT_EQ(b.result(), QDialog::Accepted);
    EXPECT_TRUE(ferestre.isEmpty());
}

TEST_F(BancDispozitii, HeadlessRunFillsNoViewAndReportsTheRecalculationOnce)
{
    treiAcordariDouaSuspendari();
    TDispozitiaPrimarului b;
    int anunturi = 0;
    // Has to be connected before InitializareForm, because the announcement comes during that
    // call.
    b.AmTerminatRecalculele = [&](QObject *sender) {
        ++anunturi;
        EXPECT_EQ(sender, &b);
    };
    A->Activeaza();
    // The test never commits; the guard is declared before the transaction starts and covers every
    // way out of the scope.
    db::RollbackGuard g(A->DM->TR);
    A->DM->TR.StartTransaction();
    b.InitializareForm(3, folder.path(), &A->DM->Q1, &A->DM->Q2, &A->DM->Q3);
    EXPECT_EQ(anunturi, 1);
    // The classification is complete although the views stay empty: a caller without a screen
    // reads ListaDosareN, not the tabs.
    EXPECT_EQ(b.ListaDosareN->NrDosareInAsteptare(), 3);
    for (int t = 0; t < TDispozitiaPrimarului::NrTaburi; ++t)
        EXPECT_EQ(b.Lista(t).Model().rowCount(), 0) << t;
}

TEST_F(BancDispozitii, CompletingANewFileRerunsTheWholeMonth)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    const int d = dosar(p, 1, "A", 2);
    cerere(d);
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    ASSERT_EQ(b.Lista(4).Model().rowCount(), 1);
    // Kept only to compare addresses and never dereferenced, since the new run replaces the list
    // it points to.
    const TListaDosare *inainte = b.ListaDosareN.get();
    int deschisa = -1;
    // Stands in for the personal file window. Returning true makes the workbench run again, and
    // the id received is the holder's, not the case file's.
    DeschideFisaPersonalaDinDispozitii = [&](QWidget *, int id) {
        deschisa = id;
        return true;
    };
    b.VT_NoiNefinalizateDblClick(0);
    EXPECT_EQ(deschisa, p);
    EXPECT_NE(b.ListaDosareN.get(), inainte) << "a new run";
    // The hook changed no data, so the new run finds the same unfinished file.
    EXPECT_EQ(b.Lista(4).Model().rowCount(), 1);
}

TEST_F(BancDispozitii, HistoryMenuExplainsWhatItDoesNotDo)
{
    TDispozitiaPrimarului b;
    // No month is loaded and no row is given, so entry 0 asks for a selection while the other
    // three only explain themselves.
    for (int c = 0; c < 4; ++c)
        b.MeniuIstoric(c);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Selectati din lista dosarul a carui dispozitie doriti sa o tipariti.",
                           "Suspendare drept - doar pentru dosarele care sunt propuse pentru suspendare si pentru cele "
                           "din istoric",
                           "Repunere dosar in plata (pentru dosarele suspendate)",
                           "Incetare ajutor pentru dosarele din istoric si pentru cele propuse pentru incetare!!!"}));
}

// The clerk's whole road: the save writes and previews the decisions and says what it did; next month the
// history list prints a decision again.
TEST_F(BancDispozitii, TheClerksSavePrintsTheDecisionsAndTheHistoryPrintsOneAgain)
{
    treiAcordariDouaSuspendari();
    ArataFereastraModala = [this](QDialog &d) {
        ferestre << d.metaObject()->className();
        // Any window other than the documents one is still cancelled.
        auto *documente = qobject_cast<TDispozitiaPrimarului_Documente *>(&d);
        if (!documente)
            return int(QDialog::Rejected);
        documente->findChild<QLineEdit *>(QStringLiteral("LocatiePDF"))->setText(folder.path());
        // The five decisions are numbered from 120 on, so the second grant, Nou1, receives 121,
        // which the reprint below looks for.
        documente->NrPrimDocument->SetFaraZecimale(120);
        // The click runs the whole save before it returns, so the result read next is already the
        // final one.
        documente->findChild<QPushButton *>(QStringLiteral("RzBitBtn1"))->click();
        return documente->result();
    };
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    b.RzBitBtn9->click();
    EXPECT_EQ(b.result(), QDialog::Accepted);
    // Three grants and two suspensions, each saved as one decision and printed as one page of the
    // merged file.
    EXPECT_EQ(decizii(), 5);
    EXPECT_EQ(previzualizari, 1);
    const QString comasat = folder.path() + "/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF";
    EXPECT_EQ(PdfPages(comasat).size(), 5);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Au fost emise si salvate 5 dispozitii"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].endsWith(QDir::toNativeSeparators(comasat)));

    // the granted rights are in payment, unchanged: on the history tab
    QString tiparit;
    // From here on a preview is written to a PDF, so that the text of the reprinted decision can
    // be read.
    ArataPrevizualizareRaport = [&](const report::Report &r, QWidget *) {
        const QString cale = folder.path() + "/istoric.pdf";
        report::WritePdf(r, cale);
        tiparit = PdfPages(cale).join('\n');
    };
    TDispozitiaPrimarului c;
    faraRecalculare(c);
    // April, the month after the grants, on a second form, so the decision has to come from what
    // the first one saved.
    c.InitializareForm(4, QString(), nullptr, nullptr, nullptr);
    const QStringList nume = coloana(c, 9, 0);
    const int rand = int(nume.indexOf("Nou1 X"));
    // Stops here when the name is missing, before the row is used.
    ASSERT_GE(rand, 0) << nume.join('|').toStdString();
    c.MeniuIstoric(0, rand);
    EXPECT_TRUE(tiparit.contains("Nr. 121")) << tiparit.toStdString();
    EXPECT_TRUE(tiparit.contains("Din 31.03.2024"));
    EXPECT_TRUE(tiparit.contains("6000101000001"));
}

// Why a case file is suspended or ended: the reason the classification found, the inquiry included.
TEST_F(BancDispozitii, TheReasonColumnsNameWhatTheClassificationFound)
{
    treiAcordariDouaSuspendari();
    const int p = persoana(QStringLiteral("Zero"), QStringLiteral("Z"), QStringLiteral("1800101000007"));
    // The inquiry is there, so the file is not suspended; a sheet of 0 against 80 lei in payment
    // ends the right instead.
    complet(p, 4, "P", 50, Lei(0), Lei(0), Lei(80), Lei(0));
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    EXPECT_EQ(b.Lista(3).Model().headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), "Motiv incetare");
    // One reason for each of the two suspended files, neither of which was given an inquiry.
    EXPECT_EQ(coloana(b, 1, 4), (QStringList{"Dosarul nu are anchete sociale inregistrate",
                                             "Dosarul nu are anchete sociale inregistrate"}));
    // The reason is in column 5 here and in column 4 on the suspension tab, because column 4 of
    // this tab holds the amount.
    EXPECT_EQ(coloana(b, 3, 5), QStringList{"Cuantumul calculat al ajutorului este 0"});
}

} // namespace
} // namespace testdecizii
