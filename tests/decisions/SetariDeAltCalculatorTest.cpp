/*
 * Checks that the month closing, the decisions window, the annex list and the payments export
 * follow what is stored in the database when a second workstation changes it under them. The
 * fixture first has the settings read into the cache, then opens a second station on the same
 * database, so that a test can make the stored value and the cached one differ. Modal windows are
 * replaced by one hook that notes their names, answers the documents window and lets a test make
 * its change while that window waits. Other hooks place the change in the recalculation, the annex
 * writing, a preview or a question. After a refusal the tests compare messages, decisions, closed
 * months and files with the state before, and several end with a run where nothing conflicts, to
 * show that the refusal came from the change.
 */
#include "BazaInchidere.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/ui/PrevizualizareFaraTiparire.h"
#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "decisions/ui/TInchidereLuna.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "schema/SchemaStep.h"
#include "tests/support/TempDatabase.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace testdecizii {
namespace {

// The clerk's workstation read the settings (the working year 2024 among them) at its start; an
// administrator saves others on a second workstation of the same database.
class SetariDeAltCalculator : public BazaInchidere
{
protected:
    // The order counts: the settings are read before B is opened, so nothing a test stores through
    // B can already be in the copy that the assertion below pins at 2024.
    void SetUp() override
    {
        BazaInchidere::SetUp();
        // Stands in for running a dialog. Each window's name is noted before anything else, and a
        // window other than the documents one is rejected at once, so an unexpected window shows
        // up in ferestre instead of blocking the test.
        ArataFereastraModala = [this](QDialog &d) {
            ferestre << d.objectName();
            if (d.objectName() != "DispozitiaPrimarului_Documente")
                return int(QDialog::Rejected);
            // The folder lambda reads dosarPdf when the window asks for a folder, not when the
            // hook is installed, so a test may set it at any point before that.
            if (auto *documente = dynamic_cast<TDispozitiaPrimarului_Documente *>(&d))
                documente->AlegeDosarul = [this](QWidget *, const QString &) {
                    return dosarPdf.isEmpty() ? folder.path() : dosarPdf;
                };
            // Runs with the window open but its number not yet typed and its button not yet
            // pressed, which is the moment a change elsewhere would meet a waiting clerk.
            if (laDocumente)
                laDocumente();
            // The controls are found by object name, so renaming them in the window means renaming
            // them here. The number 1 is needed before the click, and the value returned is the
            // one the window itself set.
            d.findChild<TKebNumEdit *>("NrPrimDocument")->SetFaraZecimale(1);
            d.findChild<QPushButton *>("RzBitBtn1")->click();
            return d.result();
        };
        // The scope that follows builds and destroys its object in one line: it is there for the
        // read it causes, not for a value used later. The assertion then fixes the starting year
        // on which the tests that store 2025 rely.
        documente({"ANEXA_5"});
        { PauzaValidare<TCONFIGURARE> citit(Cache->Configurari->CONFIGURARE); }
        ASSERT_EQ(Cache->Configurari->CONFIGURARE.AN_CURENT, 2024);
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        A->Activeaza();
    }
    // The login data and the two callbacks are globals that outlive a test, and a test may give
    // the callbacks lambdas holding references to its own locals, so they are cleared each time. B
    // was opened on tmp, which this class does not own, and therefore goes before the base tears
    // down.
    void TearDown() override
    {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        SeteazaVersiuneaProgramului(0);
        LaContInexistent = nullptr;
        LaBazaMaiNoua = nullptr;
        B.reset();
        BazaInchidere::TearDown();
    }

    // Clerk 4 ("ana") with rights 9 and 25, as the administrator's workstation stores her again.
    void contulCuDrepturi()
    {
        // Update-or-insert makes this repeatable: it restores the account whether the row was
        // deleted, altered or left alone, so a loop can call it at the start of each round.
        B->Exec("UPDATE OR INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'ana', 'x', 'referent', '1', 'admin', "
                "'PC2') MATCHING (ID_UTILIZATOR)");
        // Matching on the pair of user and section puts back just the missing ones of these two
        // rights. Any other right stored for the clerk is left as it is.
        for (int s : {9, 25})
            B->Exec(QStringLiteral("UPDATE OR INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, "
                                   "CALCULATOR) VALUES (4, %1, 'admin', 'PC2') MATCHING (ID_UTILIZATOR, ID_SECTIUNE)")
                        .arg(s));
    }
    // This workstation logged in as clerk 4, its program at the database's version; returns that version.
    int intraCaFunctionar()
    {
        // The account and its rights must be stored before the rights object below is built from
        // the database, or the clerk would start without them.
        contulCuDrepturi();
        // Taking the version from the database makes the program and the database agree at the
        // start, so a later mismatch can only come from a test raising DB_VER.
        const int versiune = int(B->Int64("SELECT MAX(DB_VER) FROM CONFIGURARE"));
        A->Activeaza();
        IdUtilizatorLogat = 4;
        SeteazaVersiuneaProgramului(versiune);
        // The guard is declared ahead of the transaction, so its scope covers the start, the
        // loading of the rights and the commit.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
        GlobalTR->Commit();
        return versiune;
    }

    void anulDeLucru(int an)
    {
        // Only the stored configuration is written, with the other user and computer as its
        // author. The cached copy is not touched here, and the first test asserts that it still
        // says 2024 after 2025 is stored.
        B->Exec(QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = %1, UTILIZATOR = 'admin', CALCULATOR = 'PC2'")
                    .arg(an));
    }

    static void recalculSimplu(TDispozitiaPrimarului &b)
    {
        // Replaces the general recalculation with just filling the set of files, ignoring the date
        // and both queries. The lists still get their input, while no calculation sheet is
        // rewritten unless a test does so itself.
        b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
            set.Populeaza();
        };
    }

    // Builds a closing window ready for its "Inchide luna" click, with hooks in place of the
    // folder choice and the annex writing. It reads the stored year on creation, so a test sets
    // the year first unless the later change is what it checks.
    std::unique_ptr<TInchidereLuna> fereastra(int luna, int an)
    {
        auto f = std::make_unique<TInchidereLuna>();
        // Runs when the window prepares its workbench, not here, so laRecalcul counts if it is set
        // before the closing is started. Without it the simple recalculation stays in place.
        f->PregatesteBancul = [this](TDispozitiaPrimarului &b) {
            recalculSimplu(b);
            if (laRecalcul)
                b.RecalculGeneral = [this](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *,
                                           db::Query *) {
                    // The test's step comes before the set is filled, so the change is already
                    // stored when the lists are made from it.
                    laRecalcul();
                    set.Populeaza();
                };
        };
        // The folder hook has to be in place before the button handler on the next line, which
        // would otherwise ask for a folder without it.
        f->AlegeFolder = [this](QWidget *) { return folder.path(); };
        f->RzBitBtn16Click();
        // Reports success without writing anything, so tests that go through this window cannot
        // look for annex files; those that do use a TRulareInchidere directly.
        f->GenereazaAnexa = [](int, QWidget *, const QString &) { return true; };
        // The month's index equals its number, 1 for January and 12 for December. The year is
        // found by its text, and findText gives -1 for a year missing from the list, which would
        // leave nothing selected.
        f->RzComboBox1->setCurrentIndex(luna);
        f->RzComboBox2->setCurrentIndex(f->RzComboBox2->findText(QString::number(an)));
        return f;
    }

    QList<int> luniInchise()
    {
        // Months are kept as yyyymm, so November 2024 is 202411, and the ascending order lets a
        // test compare the whole list, as in 202412 followed by 202501.
        QList<int> r;
        for (const QString &l : testsupport::Randuri(tmp.Db(), "SELECT LUNA FROM LUNI_INCHISE ORDER BY LUNA"))
            r << l.toInt();
        return r;
    }
    // The documents date of each grant issued, as yyyymmdd.
    QStringList dateDispozitii()
    {
        // Packs the date into one number: 31 January 2025 gives 2025 * 10000 + 1 * 100 + 31 =
        // 20250131. Rows in a state other than ACORDARE are left out, so a grant still waiting
        // does not appear.
        return testsupport::Randuri(tmp.Db(),
                                    "SELECT EXTRACT(YEAR FROM DATA_INTOCMIRII) * 10000 + EXTRACT(MONTH FROM "
                                    "DATA_INTOCMIRII) * 100 + EXTRACT(DAY FROM DATA_INTOCMIRII) "
                                    "FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'ACORDARE'");
    }
    // Picks the messages that speak of the working year, so a test can demand exactly one, or
    // none, whatever else was shown. The first phrase is matched in any letter case, the second
    // exactly.
    QStringList despreAn() const
    {
        QStringList r;
        for (const QString &t : mesaje.Inregistrator.Texte())
            if (t.contains("anul de lucru", Qt::CaseInsensitive) || t.contains("Anul ales"))
                r << t;
        return r;
    }

    std::unique_ptr<testdate::Statie> B;
    // Names of the modal windows in the order they were opened. Empty means that the flow stopped
    // before asking the clerk for anything in a window; message boxes are recorded apart, in
    // mesaje.
    QStringList ferestre;
    // Extra step for the recalculation of windows made by fereastra(); empty leaves the simple
    // recalculation alone.
    std::function<void()> laRecalcul;
    // Called while the documents window waits for the clerk's "Genereaza".
    std::function<void()> laDocumente;
    // Where the clerk's documents window writes its PDF (empty: the test folder).
    QString dosarPdf;
};

// November 2024 is the last month closed while the stored year is 2025, so the window must offer
// January 2025 and still show December as open. Closing December 2024 then brings a question
// naming both years, and answering No must change nothing.
TEST_F(SetariDeAltCalculator, TheClosingWindowAndItsQuestionUseTheYearStoredOnAnotherWorkstation)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    const int64_t inainte = decizii();
    anulDeLucru(2025);
    ASSERT_EQ(Cache->Configurari->CONFIGURARE.AN_CURENT, 2024) << "this workstation's copy is older";

    // Built without fereastra(), which would pick a month and a year itself; here the window's own
    // choices are what is checked.
    TInchidereLuna g;
    EXPECT_EQ(g.RzComboBox2->currentText(), "2025");
    EXPECT_EQ(g.findChild<QLabel *>("Label15")->text(), "Decembrie - Luna deschisa");
    EXPECT_EQ(g.RzComboBox1->currentIndex(), 1) << "January 2025, the first month open";

    // December 2024 as the clerk picks it: asked first, in the stored year's words
    auto f = fereastra(12, 2024);
    // The answer is queued before the click because the question is asked, and answered, inside
    // the click handler.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    f->RzBitBtn13Click();
    ASSERT_FALSE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith(
        "Anul ales, 2024, nu este anul de lucru al programului, 2025."))
        << mesaje.Inregistrator.Texte()[0].toStdString();
    EXPECT_EQ(luniInchise(), QList<int>{202411});
    EXPECT_EQ(decizii(), inainte);
    EXPECT_TRUE(ferestre.isEmpty());
}

// Runs the closing without its window and changes the year at two points, early and late. Both
// must end in the same single message and leave the same state, although by the late point there
// is much more to take back.
TEST_F(SetariDeAltCalculator, AYearChangedWhileTheClosingRunsStopsItWithNothingKept)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    const int64_t inainte = decizii();
    const char *const oprire = "Anul de lucru a fost schimbat pe alt calculator, din 2024 in 2025, in timp ce se "
                               "lucra pentru anul 2024.\r\nInchiderea lunii a fost oprita.\r\nNu a fost salvat nimic "
                               "si nu a fost scris niciun document.\r\nDeschideti din nou inchiderea de luna, care "
                               "va lucra cu anul 2025.";
    // while the lists are made (before anything is numbered) and once everything is written
    for (const bool laSfarsit : {false, true}) {
        // The previous round left 2025 stored, so each round starts again from 2024 with an empty
        // message list.
        anulDeLucru(2024);
        mesaje.Inregistrator.Goleste();
        UInchidereLuna::TRulareInchidere r;
        QStringList jurnal;
        TListaDosare lista;
        pregatesteRulare(r, 12, jurnal, lista);
        bool numerotate = false;
        // The new annex hook keeps a copy of the one it replaces and calls it after changing the
        // year, so the annex step does its real work under a year that no longer matches.
        if (laSfarsit) {
            // once the decisions are numbered and the annexes written
            r.GenereazaAnexa = [&, scrie = r.GenereazaAnexa](int a, const QString &cale) {
                numerotate = true;
                anulDeLucru(2025);
                return scrie(a, cale);
            };
        } else {
            // dupaRecalcul is called while 2024 is still stored, so whatever it checks finds
            // nothing wrong. The change comes right after it, and the run has to notice it at a
            // later check.
            r.Analizeaza = [&](int l, const std::function<void()> &dupaRecalcul) -> TListaDosare & {
                set.Populeaza();
                dupaRecalcul();
                anulDeLucru(2025);
                lista.Populeaza(l, r.AnDeLucru, set);
                return lista;
            };
        }
        A->Activeaza();
        EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Anulata) << laSfarsit;
        // The run keeps the year it started with; it must stop rather than carry on under the new
        // one.
        EXPECT_EQ(r.AnDeLucru, 2024);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{oprire}) << laSfarsit;
        EXPECT_EQ(jurnal.value(jurnal.size() - 1), "Inchiderea de luna s-a finalizat cu PROBLEME.");
        EXPECT_TRUE(jurnal.contains(
            "   -> Anul de lucru a fost schimbat pe alt calculator: inchiderea lunii se opreste"));
        EXPECT_EQ(decizii(), inainte) << laSfarsit;
        EXPECT_EQ(luniInchise(), QList<int>{202411}) << laSfarsit;
        // In the late round the annex writer was called before the stop, so a missing file there
        // shows that the output was taken back, not merely that a step was skipped.
        EXPECT_FALSE(QFile::exists(tabela(12))) << laSfarsit;
        EXPECT_FALSE(QFile::exists(anexa("Borderouri VMG/Anexa5.PDF"))) << laSfarsit;
        EXPECT_FALSE(GlobalTR->Active());
    }
}

// The change is made inside the recalculation, so the closing must notice it before the documents
// window opens. An empty window list is the evidence, together with the unchanged count of
// decisions.
TEST_F(SetariDeAltCalculator, AYearChangedDuringTheClosingsRecalculationIssuesNoDecision)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    const int64_t inainte = decizii();
    laRecalcul = [this] { anulDeLucru(2025); };
    auto f = fereastra(12, 2024);
    f->RzBitBtn13Click();
    EXPECT_TRUE(ferestre.isEmpty()) << "the documents window numbers the decisions";
    EXPECT_NE(f->result(), QDialog::Accepted);
    const QStringList an = despreAn();
    // Exactly one message about the year is wanted: a second would mean that two layers each
    // reported the same stop.
    ASSERT_EQ(an.size(), 1) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_TRUE(an[0].startsWith("Anul de lucru a fost schimbat pe alt calculator, din 2024 in 2025"));
    EXPECT_EQ(decizii(), inainte);
    EXPECT_EQ(luniInchise(), QList<int>{202411});
}

// The year changed elsewhere while the clerk waits at the documents window, or once the decisions are saved:
// the closing tells that reason first and alone, and its log never leaves a saved step standing as kept.
TEST_F(SetariDeAltCalculator, AClosingStoppedByAYearChangedElsewhereTellsThatReasonFirstAndAlone)
{
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    const int64_t inainte = decizii();
    // The first round stores 2026 while the documents window waits, the second from the annex
    // step, after the decisions were saved. The start of each round puts 2025 back.
    for (const bool laDocumentele : {true, false}) {
        SCOPED_TRACE(laDocumentele ? "at the documents window" : "after the decisions were saved");
        anulDeLucru(2025);
        mesaje.Inregistrator.Goleste();
        ferestre.clear();
        auto f = fereastra(1, 2025);
        // Assigning null in the second round also removes the hook left by the first, which would
        // otherwise change the year too early.
        laDocumente = laDocumentele ? std::function<void()>([this] { anulDeLucru(2026); }) : nullptr;
        if (!laDocumentele)
            f->GenereazaAnexa = [this](int, QWidget *, const QString &) {
                anulDeLucru(2026);
                return true;
            };
        AfiseazaErorile([&] { f->RzBitBtn13Click(); });
        EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
        const QStringList texte = mesaje.Inregistrator.Texte();
        ASSERT_EQ(texte.size(), 1) << texte.join("\n|\n").toStdString();
        EXPECT_TRUE(texte[0].startsWith("Anul de lucru a fost schimbat pe alt calculator, din 2025 in 2026"))
            << texte[0].toStdString();
        EXPECT_TRUE(texte[0].contains("Inchiderea lunii a fost oprita.")) << texte[0].toStdString();
        // The log is compared line by line and its last element must be the closing line, so a
        // line break at the very end of the log would already fail the check further down.
        const QStringList jurnal = f->RzMemo1->toPlainText().split('\n');
        // indexOf gives -1 when the line is absent. The saved line must therefore be missing in
        // the first round and present in the second.
        const qsizetype salvat = jurnal.indexOf("   -> Am salvat noile dispozitii inregistrate");
        EXPECT_EQ(salvat >= 0, !laDocumentele) << jurnal.join('\n').toStdString();
        if (salvat >= 0) {
            // Only lines after the saved one count: the log may say that the decisions were saved,
            // provided it says later that they were undone.
            bool anulat = false;
            for (qsizetype i = salvat + 1; i < jurnal.size(); ++i)
                anulat = anulat || jurnal[i].contains("au fost anulate: nu s-a pastrat nimic");
            EXPECT_TRUE(anulat) << jurnal.join('\n').toStdString();
        }
        EXPECT_EQ(jurnal.value(jurnal.size() - 1), "Inchiderea de luna s-a finalizat cu PROBLEME.");
        EXPECT_EQ(decizii(), inainte);
        EXPECT_EQ(luniInchise(), QList<int>{202412});
        EXPECT_FALSE(GlobalTR->Active());
    }
}

// The closing window shown again after the year changed elsewhere takes the stored year; a window left open
// across the change takes it at "Inchide luna", closes nothing and says why, so its questions never speak of
// two years the clerk did not choose.
TEST_F(SetariDeAltCalculator, TheClosingWindowTakesTheStoredYearEachTimeItIsShown)
{
    lunaInchisa(202411);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2024);
    // The window is created under 2024 and the change is stored afterwards, so its year and month
    // lists are out of date at the click.
    auto f = fereastra(12, 2024);
    anulDeLucru(2025);
    f->RzBitBtn13Click();
    // The click gives one message and moves the choices to January 2025 without closing that
    // month: the clerk has to press again, now seeing the right year.
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith(
        "Anul de lucru a fost schimbat pe alt calculator, din 2024 in 2025, cat timp fereastra inchiderii de luna "
        "era deschisa."));
    EXPECT_EQ(f->RzComboBox2->currentText(), "2025");
    EXPECT_EQ(f->RzComboBox1->currentIndex(), 1) << "January 2025, the first month open";
    EXPECT_EQ(luniInchise(), QList<int>{202411});
    EXPECT_TRUE(ferestre.isEmpty());

    // No button is pressed between this change and the checks, so the 2024 they find can only come
    // from showing the window.
    anulDeLucru(2024);
    f->show();
    EXPECT_EQ(f->RzComboBox2->currentText(), "2024");
    EXPECT_EQ(f->findChild<QLabel *>("Label15")->text(), "Decembrie - Luna deschisa");
    f->hide();
}

// The decisions window reads the working year in its save's transaction: changed elsewhere while the clerk
// waits at "Generare dispozitii", nothing is saved, both years are named and no folder is left behind.
TEST_F(SetariDeAltCalculator, TheDecisionsWindowRefusesAYearChangedAtItsDialog)
{
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    anulDeLucru(2025);
    const int64_t inainte = decizii();
    // Names a subfolder that no step has made yet, so that its existence after the refused save
    // tells whether the save created it and left it behind.
    dosarPdf = folder.path() + "/ales";
    TDispozitiaPrimarului b;
    recalculSimplu(b);
    A->Activeaza();
    // Month 1 with an empty folder and no other objects opens the decisions window on its own,
    // outside a closing.
    b.InitializareForm(1, QString(), nullptr, nullptr, nullptr);
    laDocumente = [this] { anulDeLucru(2026); };
    AfiseazaErorile([&] { b.RzBitBtn9Click(); });
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
    const QStringList an = despreAn();
    ASSERT_EQ(an.size(), 1) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_TRUE(an[0].startsWith("Anul de lucru a fost schimbat pe alt calculator, din 2025 in 2026")) << an[0].toStdString();
    EXPECT_TRUE(an[0].contains("Dispozitiile nu au fost salvate")) << an[0].toStdString();
    EXPECT_EQ(decizii(), inainte);
    EXPECT_TRUE(dateDispozitii().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dosarPdf)) << "the refused save made the folder and left it";
    EXPECT_NE(b.result(), QDialog::Accepted);

    // with nothing changed elsewhere the same window saves
    laDocumente = nullptr;
    // The hook was cleared first, or it would store 2026 again at the next click. The lists are
    // then rebuilt under the restored year, and the decision carries the last day of the month,
    // 20250131.
    anulDeLucru(2025);
    A->Activeaza();
    b.InitializareForm(1, QString(), nullptr, nullptr, nullptr);
    b.RzBitBtn9Click();
    EXPECT_EQ(dateDispozitii(), QStringList{"20250131"});
    // The same path now exists, which shows that its absence after the refusal was not due to a
    // wrong name.
    EXPECT_TRUE(QFileInfo::exists(dosarPdf + "/Dispozitii/Comasate"));
}

// A clerk whose right 9 was taken away on another workstation: the decisions window refuses before its
// recalculation writes a sheet. A clerk without "Configurare unitate" is sent to the one who has it.
TEST_F(SetariDeAltCalculator, RightsAreAskedBeforeTheRecalculationAndTheYearRefusalNamesWhoChangesIt)
{
    // Declared first in the test, so destroyed last: the login globals are reset after the window
    // below is gone, even when a failed assertion leaves the body early.
    struct Drepturi
    {
        ~Drepturi()
        {
            DrepturiAcces.reset();
            IdUtilizatorLogat = -1;
        }
    } inapoi;
    A->Exec("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
            "UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'ana', 'x', 'referent', '1', 'ana', 'PC')");
    for (int s : {9, 25})
        A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                               "VALUES (4, %1, 'ana', 'PC')")
                    .arg(s));
    A->Activeaza();
    IdUtilizatorLogat = 4;
    {
        // The block ends the guard's scope once the rights are loaded, before the test goes on to
        // other transactions.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
        GlobalTR->Commit();
    }
    // The last closed month 202412 is followed by 202501, hence the advice to change to 2025. This
    // clerk holds only rights 9 and 25, so the text sends her to another user instead of telling
    // her to change the year herself.
    EXPECT_TRUE(UInchidereLuna::RefuzDispozitiiLunaVeche(202401, 202412, 2024).contains(
        "Mai intai rugati un utilizator cu dreptul \"Configurare unitate\" sa schimbe anul de lucru in 2025."));

    // DrepturiAcces was loaded while she still had right 9 and is not loaded again here, so the
    // refusal has to come from the rights as stored.
    B->Exec("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4 AND ID_SECTIUNE = 9");
    A->Activeaza();
    bool recalculat = false;
    TDispozitiaPrimarului b;
    // The flag tells whether the recalculation was reached at all; an exception alone would not
    // show that it came before any sheet could be written.
    b.RecalculGeneral = [&](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
        recalculat = true;
        set.Populeaza();
    };
    EXPECT_THROW(b.InitializareForm(1, QString(), nullptr, nullptr, nullptr), EroareAplicatie);
    EXPECT_FALSE(recalculat);
    EXPECT_FALSE(b.ListaDosareN);
}

// The clerk's account deleted, her rights cut to the persons window's, or the database brought to a later
// version on another workstation while the closing waits for her at "Generare dispozitii" or at the decisions'
// preview: nothing of the run stays (no decision, the month open, the sheets its recalculation wrote taken back,
// no paper in the folder, nothing printable shown), and the clerk reads the cause once. With nothing changed the
// month closes, and its decisions are offered for print only once the second workstation sees them stored.
TEST_F(SetariDeAltCalculator, AClosingWhoseAccountRightOrVersionChangesWhileTheClerkAnswersKeepsNothing)
{
    // Seven cases run over one database, each going through the closing window with the clerk
    // logged in. All but the last must leave it as found, since the month and the decision are
    // shared by all of them.
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    anulDeLucru(2025);
    const int versiune = intraCaFunctionar();
    // Counts calls of either login callback, through references to this local; TearDown clears
    // both callbacks before another test could call them.
    int laAutentificare = 0;
    LaContInexistent = [&] { ++laAutentificare; };
    LaBazaMaiNoua = [&] { ++laAutentificare; };
    // the recalculation writes the sheets in the run's transaction, before any wait
    laRecalcul = [] {
        // Raises a value in each sheet so that the recalculation leaves a visible trace: if the
        // run's transaction is not undone, fise() differs from the copy taken before.
        GlobalQ1->SetSQL("UPDATE LISTA_FISE_CALCUL_DOSAR SET NR_1 = NR_1 + 1");
        GlobalQ1->ExecSQL();
    };
    const auto fise = [this] {
        return testsupport::Randuri(tmp.Db(), "SELECT ID_FISA_CALCUL || ':' || NR_1 FROM LISTA_FISE_CALCUL_DOSAR "
                                              "ORDER BY ID_FISA_CALCUL");
    };
    // Hidden files and subfolders are included, so a temporary file or an annex in a nested folder
    // would also count as paper left behind.
    const auto hartii = [this] {
        QStringList r;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(folder.path()).relativeFilePath(it.next());
        return r;
    };
    const int64_t inainte = decizii();
    const QStringList fiseInainte = fise();

    enum class Cand { LaGenerare, LaPrevizualizare };
    const QString stergeContul = "DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 4";
    // Leaves the clerk with right 25 only, so her account still exists but no longer covers the
    // save.
    const QString doarDreptul25 = "DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4 AND ID_SECTIUNE <> 25";
    const QString versiuneNoua = QStringLiteral("UPDATE CONFIGURARE SET DB_VER = %1").arg(versiune + 1);
    const struct
    {
        const char *nume;
        Cand cand;
        QString schimbare;   // what the administrator's workstation does; empty: nothing
        QString mesaj;       // the one message; empty: the month closes
        // Whether one of the login callbacks must be called: yes for a deleted account or a newer
        // database, no when only rights are missing.
        bool laLogin;
    } cazuri[] = {
        {"account deleted at the dialog", Cand::LaGenerare, stergeContul, MesajContInexistent(), true},
        {"account deleted at the preview", Cand::LaPrevizualizare, stergeContul, MesajContInexistent(), true},
        {"only right 25 left at the dialog", Cand::LaGenerare, doarDreptul25, MesajFaraAccesLaSalvare(), false},
        {"only right 25 left at the preview", Cand::LaPrevizualizare, doarDreptul25, MesajFaraAccesLaSalvare(), false},
        {"database raised at the dialog", Cand::LaGenerare, versiuneNoua, MesajBazaMaiNoua(versiune + 1, versiune),
         true},
        {"database raised at the preview", Cand::LaPrevizualizare, versiuneNoua,
         MesajBazaMaiNoua(versiune + 1, versiune), true},
        {"nothing taken away", Cand::LaGenerare, QString(), QString(), false},
    };
    // The case with no change has to stay last: it really closes January 2025, after which the
    // others would no longer find 202412 as the last closed month.
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Undoes what the previous case did to the account, the rights and the version, so the
        // order of the refusing cases does not matter.
        contulCuDrepturi();
        B->Exec(QStringLiteral("UPDATE CONFIGURARE SET DB_VER = %1").arg(versiune));
        mesaje.Inregistrator.Goleste();
        ferestre.clear();
        laAutentificare = 0;
        const auto schimba = [&] {
            // The case is recognised by its SQL text. For a deleted account the rights go first
            // and the account after them, so no right is left pointing at a missing user.
            if (c.schimbare == stergeContul) {
                B->Sterge("DREPTURI_ACCES", "DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4");
                B->Sterge("UTILIZATORI", c.schimbare);
            } else if (c.schimbare == doarDreptul25) {
                B->Sterge("DREPTURI_ACCES", c.schimbare);
            } else if (!c.schimbare.isEmpty()) {
                B->Exec(c.schimbare);
            }
        };
        // Cases set for the preview leave this hook empty and make their change in the preview
        // hook below.
        laDocumente = c.cand == Cand::LaGenerare ? std::function<void()>(schimba) : nullptr;
        // each preview with what the administrator's workstation sees stored at that moment
        QStringList previzualizate;
        // Read through B, so it counts what another connection can see at that moment; work the
        // closing has not yet committed does not appear.
        const auto stocat = [&] {
            return QStringLiteral("%1 dispozitii, ultima luna inchisa %2")
                .arg(B->Int64("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE <> 'ASTEPTARE'"))
                .arg(B->Int64("SELECT MAX(LUNA) FROM LUNI_INCHISE"));
        };
        // The stored state is noted before the change is made, so the entry describes the moment
        // when the preview opened.
        ArataPrevizualizareFaraTiparire = [&](const report::Report &, const QString &, QWidget *) {
            previzualizate << "fara tiparire: " + stocat();
            if (c.cand == Cand::LaPrevizualizare)
                schimba();
        };
        // This is the preview that allows printing. Its entry carries the title and the stored
        // state, to show that it opens only after the commit.
        ArataPrevizualizareRaport = [&](const report::Report &r, QWidget *) {
            previzualizate << QStringLiteral("de tiparit (%1): ").arg(r.title) + stocat();
        };
        A->Activeaza();
        auto f = fereastra(1, 2025);
        AfiseazaErorile([&] { f->RzBitBtn13Click(); });
        EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
        const QString nimicStocat = QStringLiteral("%1 dispozitii, ultima luna inchisa 202412").arg(inainte);
        // Three outcomes: a change at the preview leaves one entry without printing, a refusal at
        // the dialog leaves none, and the untouched run leaves two, the second with one more
        // decision and 202501 closed.
        if (c.cand == Cand::LaPrevizualizare)
            EXPECT_EQ(previzualizate, QStringList{"fara tiparire: " + nimicStocat}) << "nothing printable";
        else if (!c.mesaj.isEmpty())
            EXPECT_EQ(previzualizate, QStringList()) << "refused before the preview";
        else
            EXPECT_EQ(previzualizate,
                      (QStringList{"fara tiparire: " + nimicStocat,
                                   QStringLiteral("de tiparit (Dispozitiile primarului pentru luna ianuarie 2025): "
                                                  "%1 dispozitii, ultima luna inchisa 202501")
                                       .arg(inainte + 1)}))
                << "printed only once the month and its decision are stored";
        // Only whether a callback was reached is checked, not how often.
        EXPECT_EQ(laAutentificare > 0, c.laLogin);
        EXPECT_FALSE(GlobalTR->Active());
        if (c.mesaj.isEmpty()) {
            // the month closes as before, the sheets as its recalculation wrote them
            EXPECT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('|').toStdString();
            EXPECT_EQ(luniInchise(), (QList<int>{202412, 202501}));
            EXPECT_EQ(dateDispozitii(), QStringList{"20250131"});
            // Here the sheets must differ, which also shows that the update in the recalculation
            // really ran and that the equality asked of the refused cases means something.
            EXPECT_NE(fise(), fiseInainte);
            EXPECT_TRUE(QFile::exists(folder.path() + "/014305857_31_01_2025.DBF"));
            continue;
        }
        EXPECT_NE(f->result(), QDialog::Accepted);
        // With the separator, two messages could never equal the expected text, so this checks the
        // wording and the count together.
        EXPECT_EQ(mesaje.Inregistrator.Texte().join("\n|\n"), c.mesaj) << "the cause, once";
        if (!mesaje.Inregistrator.Afisate().isEmpty())
            EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Avertisment) << "a cause to act on";
        EXPECT_EQ(decizii(), inainte);
        EXPECT_EQ(luniInchise(), QList<int>{202412});
        EXPECT_EQ(fise(), fiseInainte);
        EXPECT_EQ(hartii().join(' '), QString()) << "no paper left";
        EXPECT_TRUE(f->RzMemo1->toPlainText().endsWith("Inchiderea de luna s-a finalizat cu PROBLEME."))
            << f->RzMemo1->toPlainText().toStdString();
    }
}

// The right taken away while the clerk reads the negative effects question: the decisions' save that follows
// asks it again, and the closing keeps nothing.
TEST_F(SetariDeAltCalculator, ARightTakenAwayAtTheNegativeEffectsQuestionStopsTheClosing)
{
    // With February 2024 closed, the run is for March. It is started without the window, so the
    // answer to the question about negative effects can be supplied by a hook.
    treiAcordariDouaSuspendari();
    lunaInchisa(202402);
    intraCaFunctionar();
    const int64_t inainte = decizii();
    UInchidereLuna::TRulareInchidere r;
    QStringList jurnal;
    TListaDosare lista;
    pregatesteRulare(r, 3, jurnal, lista);
    // the recalculation's sheets written, and checked, before the question
    const QString fiseInainte = testsupport::Randuri(tmp.Db(), "SELECT LIST(NR_1) FROM LISTA_FISE_CALCUL_DOSAR").value(0);
    // Wraps the analysis already prepared: the sheets are changed first, inside the run's
    // transaction, and then the original goes on. The transaction already counts its writes as
    // checked here, so the later refusal needs a fresh look at the rights.
    r.Analizeaza = [analizeaza = r.Analizeaza](int l, const std::function<void()> &dupa) -> TListaDosare & {
        GlobalQ1->SetSQL("UPDATE LISTA_FISE_CALCUL_DOSAR SET NR_1 = NR_1 + 1");
        GlobalQ1->ExecSQL();
        EXPECT_TRUE(GlobalTR->WritesChecked());
        return analizeaza(l, dupa);
    };
    int intrebari = 0;
    // Takes the right away and still answers yes, so the stop cannot be put down to the clerk
    // declining.
    r.AcceptaEfecte = [&](const QString &) {
        ++intrebari;
        B->Sterge("DREPTURI_ACCES", "DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4 AND ID_SECTIUNE <> 25");
        return true;
    };
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Anulata) << jurnal.join('\n').toStdString();
    EXPECT_EQ(intrebari, 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte().join("\n|\n"), MesajFaraAccesLaSalvare());
    EXPECT_EQ(decizii(), inainte);
    EXPECT_EQ(luniInchise(), QList<int>{202402});
    // The raised values are gone again, so the rollback also covered sheets written before the
    // question was asked.
    EXPECT_EQ(testsupport::Randuri(tmp.Db(), "SELECT LIST(NR_1) FROM LISTA_FISE_CALCUL_DOSAR").value(0), fiseInainte);
    EXPECT_FALSE(QFile::exists(tabela(3)));
    EXPECT_FALSE(GlobalTR->Active());
}

// The counterpart of the refusals: December is closed and 2025 stored before any window opens, so
// the closing must go through without mentioning the year, and store one decision dated 20250131
// and its table.
TEST_F(SetariDeAltCalculator, ChangedInTheRightOrderJanuaryClosesWithoutAWordAboutTheYear)
{
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    anulDeLucru(2025);

    TInchidereLuna g;
    EXPECT_EQ(g.RzComboBox2->currentText(), "2025");
    EXPECT_EQ(g.RzComboBox1->currentIndex(), 1);
    auto f = fereastra(1, 2025);
    f->RzBitBtn13Click();
    EXPECT_TRUE(despreAn().isEmpty()) << despreAn().join('|').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(luniInchise(), (QList<int>{202412, 202501}));
    EXPECT_EQ(dateDispozitii(), QStringList{"20250131"});
    EXPECT_TRUE(QFile::exists(folder.path() + "/014305857_31_01_2025.DBF"));
}

// Follows one decisions window through a refusal and a success: its lists are made for 2025,
// issuing under 2026 is refused, and with 2025 back the same lists are issued.
TEST_F(SetariDeAltCalculator, TheDecisionsWindowDecidesTheStoredYearAndNumbersNothingUnderAnother)
{
    lunaInchisa(202412);
    acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), 2025);
    anulDeLucru(2025);
    TDispozitiaPrimarului b;
    recalculSimplu(b);
    b.InitializareForm(1, QString(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(despreAn().isEmpty()) << despreAn().join('|').toStdString();
    EXPECT_EQ(b.AnDeLucru, 2025);
    EXPECT_EQ(b.Label1->text(), "Dispozitiile primarului - luna Ianuarie 2025");
    ASSERT_EQ(b.ListaDosareN->NrDosareInAsteptare(), 1);

    // the lists made, the year changed elsewhere before the clerk issues them
    anulDeLucru(2026);
    // Caught by hand instead of with EXPECT_THROW because the text is checked too; the failure
    // line is reached only if nothing was thrown.
    try {
        b.RzBitBtn9Click();
        ADD_FAILURE() << "issued under another year";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(QString(e.what()).startsWith("Anul de lucru a fost schimbat pe alt calculator, din 2025 in 2026"))
            << e.what();
    }
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_TRUE(dateDispozitii().isEmpty());

    // The window is not initialised again, so this also shows that the refused attempt left its
    // lists usable. The single window name below confirms that the refusal came before the dialog.
    anulDeLucru(2025);
    b.RzBitBtn9Click();
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
    EXPECT_EQ(dateDispozitii(), QStringList{"20250131"});

    // a closing's workbench never decides a year other than the closing's
    TDispozitiaPrimarului c;
    recalculSimplu(c);
    // The imposed year is 2024 while 2025 is stored, so initialising must throw before the list is
    // created.
    c.AnDeLucruImpus = 2024;
    EXPECT_THROW(c.InitializareForm(1, folder.path(), nullptr, nullptr, nullptr), EroareAplicatie);
    EXPECT_FALSE(c.ListaDosareN);
}

// The cache is made to hold the switches as off, then they are stored as on; a run that used the
// cached ones would leave out annexes 4 and 14.
TEST_F(SetariDeAltCalculator, AnnexesSwitchedOnElsewhereAreWrittenByTheNextClosing)
{
    // The one argument fills both places marked %1, so annexes 4 and 14 change together while
    // annex 5 stays on and the others stay off.
    const auto comutatoare = [this](const char *anexe4si14) {
        B->Exec(QStringLiteral("UPDATE CFG_DOCUMENTE_INCHIDERE SET ANEXA_3 = 'N', ANEXA_4 = '%1', ANEXA_5 = 'D', "
                               "ANEXA_6 = 'N', ANEXA_7 = 'N', ANEXA_14 = '%1', ANEXA_1A = 'N', ANEXA_1B = 'N', "
                               "ANEXA_1C = 'N', ANEXA_1D = 'N', UTILIZATOR = 'admin', CALCULATOR = 'PC2'")
                    .arg(QLatin1String(anexe4si14)));
    };
    comutatoare("N");
    { PauzaValidare<TCFG_DOCUMENTE_INCHIDERE> citit(Cache->Configurari->CFG_DOCUMENTE_INCHIDERE); }
    // Confirms that the outdated value really is in the cache; without that the test could pass
    // for the wrong reason.
    ASSERT_EQ(Cache->Configurari->CFG_DOCUMENTE_INCHIDERE.ANEXA_14, "N");
    comutatoare("D");
    lunaInchisa(202411);

    UInchidereLuna::TRulareInchidere r;
    QStringList jurnal;
    TListaDosare lista;
    pregatesteRulare(r, 12, jurnal, lista);
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << jurnal.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(anexa("Borderouri ASF/Anexa4.PDF")));
    EXPECT_TRUE(QFile::exists(anexa("Borderouri VMG/Anexa5.PDF")));
    EXPECT_TRUE(QFile::exists(anexa("Borderouri VMG/Anexa14.PDF")));
}

// The closing's list of documents opens on the switches as stored, not as this workstation read them at
// its start; after its OK it shows what is stored, the switches the clerk left alone as the other set them.
TEST_F(SetariDeAltCalculator, TheAnnexListShowsTheSwitchesStoredOnAnotherWorkstation)
{
    // One letter for each box, in the same order as the columns read further down: annexes 3, 4,
    // 5, 6, 7, 14, 1A, 1B, 1C and 1D. The two strings can therefore be compared directly.
    const auto bife = [](TCfgListaDocumenteInchidereLuna &d) {
        QString r;
        for (int i = 1; i <= 10; ++i)
            r += d.findChild<QCheckBox *>(QStringLiteral("RzCheckBox%1").arg(i))->isChecked() ? 'D' : 'N';
        return r;
    };
    // annexes 4 and 14 switched off by the administrator
    B->Exec("UPDATE CFG_DOCUMENTE_INCHIDERE SET ANEXA_4 = 'N', ANEXA_14 = 'N', UTILIZATOR = 'admin', "
            "CALCULATOR = 'PC2'");
    A->Activeaza();
    TCfgListaDocumenteInchidereLuna d;
    // The second and sixth letters are N: annexes 4 and 14, switched off before the window was
    // made.
    EXPECT_EQ(bife(d), "DNDDDNDDDD");
    // the administrator switches annex 7 off while the clerk ticks off annex 3
    B->Exec("UPDATE CFG_DOCUMENTE_INCHIDERE SET ANEXA_7 = 'N', UTILIZATOR = 'admin', CALCULATOR = 'PC2'");
    A->Activeaza();
    // The first box is annex 3. The window was filled before annex 7 was switched off elsewhere,
    // so it still shows that one ticked when OK is pressed.
    d.findChild<QCheckBox *>("RzCheckBox1")->setChecked(false);
    d.RzBitBtn1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QString stocat = testsupport::Randuri(tmp.Db(), "SELECT ANEXA_3 || ANEXA_4 || ANEXA_5 || ANEXA_6 || "
                                                          "ANEXA_7 || ANEXA_14 || ANEXA_1A || ANEXA_1B || "
                                                          "ANEXA_1C || ANEXA_1D FROM CFG_DOCUMENTE_INCHIDERE")
                               .value(0);
    // The N letters stand for annexes 3, 4, 7 and 14: the clerk's change and the administrator's
    // are both kept, and the ticked box for annex 7 did not turn it on again.
    EXPECT_EQ(stocat, "NNDDNNDDDD");
    EXPECT_EQ(bife(d), stocat);
    TCfgListaDocumenteInchidereLuna din;
    EXPECT_EQ(bife(din), stocat);
}

// The fiscal code and the county are changed after the cache has read the old ones. Two people are
// in payment, so the table has two lines, and each must carry the new codes.
TEST_F(SetariDeAltCalculator, ThePaymentsTableCarriesInEveryLineTheCodesOfItsName)
{
    inPlata(persoana("Vmg", "Ion", "1800101000013"), 1, Zi(2024, 1, 10), Lei(100));
    inPlata(persoana("Vmg", "Ana", "2800101000011"), 1, Zi(2024, 1, 10), Lei(120));
    { PauzaValidare<TCONFIGURARE> citit(Cache->Configurari->CONFIGURARE); }
    ASSERT_EQ(Cache->Configurari->CONFIGURARE.COD_FISCAL, "4305857");
    // the fiscal code and the county corrected on the other workstation
    const int judet = int(numar("SELECT MAX(ID_JUDET) FROM JUDETE"));
    const QString codJudetNou =
        testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT COD_JUDET FROM JUDETE WHERE ID_JUDET = %1").arg(judet))
            .value(0);
    // The county with the highest id must differ from the one in use, or the check on the county
    // code would hold even with the old value.
    ASSERT_NE(codJudetNou, codJudet);
    B->Exec(QStringLiteral("UPDATE CONFIGURARE SET COD_FISCAL = '12345678', ID_JUDET = %1, UTILIZATOR = 'admin', "
                           "CALCULATOR = 'PC2'")
                .arg(judet));

    TFRM_ExportTotal e;
    e.DataPreluarii = QDate(2024, 3, 31);
    e.RzEdit1->setText(folder.path());
    A->Activeaza();
    e.RzBitBtn2Click();
    // The name holds the corrected code 12345678, not the cached 4305857, followed by the date set
    // above as 31_03_2024.
    const QString cale = folder.path() + "/0112345678_31_03_2024.DBF";
    ASSERT_TRUE(QFile::exists(cale)) << QDir(folder.path()).entryList().join(' ').toStdString();
    const Tabela t = CitesteDbf(cale);
    ASSERT_EQ(t.Randuri.size(), 2);
    // Every line is checked because the codes are repeated in each; a table mixing old and new
    // values must fail.
    for (const auto &rand : t.Randuri) {
        EXPECT_EQ(rand["CODFISC"], "12345678");
        EXPECT_EQ(rand["CODJUD"], codJudetNou);
    }
}

} // namespace
} // namespace testdecizii
