/*
 * Opens the windows of the decisions module one after another, filled with long values, and
 * expects the width checker to find nothing to report. The fixture puts case files in the cache, a
 * run sorts them into lists, and a table of named openers hands finished windows to one judging
 * loop. That loop shows a window at its opening size and then maximised, walks through its tabs,
 * and gathers the problems into one failure message. The run's result is shared by the document
 * windows through a plain pointer, so it has to outlive the judging.
 */
#include "BazaInchidere.h"

#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TDispozitiiSingulare.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "decisions/ui/TForm_Raport_CentralizatorNumarDosare.h"
#include "decisions/ui/TInchidereLuna.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_ExportCentralizat.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace testdecizii {
namespace {

// One window as the clerk opens it, filled as she would fill it.
struct Fereastra
{
    // Goes into the failure trace, the one place that tells which window a problem came from.
    const char *Nume;
    // Called when the window's turn comes, so one window is alive at a time; the caller owns the
    // result.
    std::function<std::unique_ptr<QWidget>()> Deschide;
};

// Puts the size in front of each problem, so the same problem at both sizes stays as two lines
// when duplicates are removed.
QStringList Probleme(QWidget &w, const char *cand)
{
    QStringList r;
    for (const QString &p : latimi::Probleme(&w))
        r << QLatin1String(cand) + QStringLiteral(": ") + p;
    return r;
}

// Each window at the size it opens with and maximised; a window with tabs, each tab.
void Judeca(const std::vector<Fereastra> &ferestre)
{
    for (const Fereastra &f : ferestre) {
        SCOPED_TRACE(f.Nume);
        std::unique_ptr<QWidget> w = f.Deschide();
        QStringList probleme;
        // The opening size has to come first: once maximised, the window no longer has the size it
        // opened with.
        for (bool maximizata : {false, true}) {
            if (maximizata)
                w->showMaximized();
            latimi::Afiseaza(*w);
            const char *cand = maximizata ? "maximised" : "as it opens";
            probleme << Probleme(*w, cand);
            // The search also reaches tab widgets nested inside other tabs. Each is walked while
            // the others stay on the tab they were left on.
            for (QTabWidget *t : w->findChildren<QTabWidget *>())
                for (int i = 0; i < t->count(); ++i) {
                    t->setCurrentIndex(i);
                    latimi::Afiseaza(*w);
                    probleme << Probleme(*w, cand);
                }
        }
        // The tab that was current has already been judged before the walk, so its problems come
        // up twice.
        probleme.removeDuplicates();
        // An EXPECT and not an ASSERT, so one bad window does not keep the next ones from being
        // judged.
        EXPECT_TRUE(probleme.isEmpty()) << probleme.join(QLatin1Char('\n')).toStdString();
    }
}

class LatimiDecizii : public BazaInchidere
{
protected:
    // Every list of the workbench with rows, the long type names and reasons among them.
    void dosareInToateListele()
    {
        treiAcordariDouaSuspendari();
        // A long double surname and a double first name, to fill the name columns.
        const int lung = persoana(QStringLiteral("Constantinescu-Dumitrescu"), QStringLiteral("Alexandra-Maria"),
                                  QStringLiteral("2900101000021"));
        cerere(dosar(lung, 7, "A", 50));   // no sheet: new, unfinished, "Supliment educational"
        cerere(dosar(lung, 5, "A", 51));
        // The first pair of sums is the calculated amount and hours, the second what the case file
        // already has in payment.
        complet(lung, 1, "A", 52, Lei(-130), Lei(-7));                           // refused
        complet(lung, 1, "P", 53, Lei(320), Lei(12), Lei(300), Lei(10));         // modified
        complet(lung, 4, "P", 54, Lei(0), Lei(0), Lei(80), Lei(0));              // ceased
        complet(lung, 1, "S", 55, Lei(310), Lei(10), Lei(300), Lei(10));         // reinstated and modified
        complet(lung, 1, "S", 56, Lei(300), Lei(10), Lei(300), Lei(10));         // reinstated
        complet(lung, 1, "P", 57, Lei(300), Lei(10), Lei(300), Lei(10));         // history
    }
};

TEST_F(LatimiDecizii, EveryDecisionsWindowShowsItsValuesWhole)
{
    // Ends the test before any data is written when the screen condition is not met.
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    dosareInToateListele();
    // The document windows below get this list as a plain pointer, so it stays owned here until
    // Judeca has returned.
    auto L = ruleaza();
    // Takes the base dialog, so the three single-decision dialogs below can share it.
    const auto numar = [](TDialogDispozitieSingulara &d) {
        d.RzEdit1->setText(QStringLiteral("123456"));
    };
    // The openers capture this test's locals by reference. That holds because Judeca calls them
    // before it returns.
    Judeca({
        {"the workbench, every tab",
         [] {
             auto b = std::make_unique<TDispozitiaPrimarului>();
             // The recalculation is replaced by a plain filling of the set, so the amounts judged
             // are those written by the fixture.
             b->RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
                 set.Populeaza();
             };
             b->InitializareForm(3, QString(), nullptr, nullptr, nullptr);
             // Case files 50 and 51 have an application but no sheet. Without this check an empty
             // list would pass, having no value to cut.
             EXPECT_EQ(b->Lista(4).Model().rowCount(), 2) << "the unfinished, judged with their rows";
             return b;
         }},
        {"the documents, the clerk's",
         [&] {
             auto d = std::make_unique<TDispozitiaPrimarului_Documente>();
             d->AlegeDosarul = [](QWidget *, const QString &) { return QString(); };
             d->InitializareForm(nullptr, nullptr, nullptr, L.get());
             d->LocatiePDF->setText(QStringLiteral("C:\\Primaria\\Dispozitii"));
             d->NrPrimDocument->SetFaraZecimale(123456);
             return d;
         }},
        {"the documents, in the closing",
         [&] {
             auto d = std::make_unique<TDispozitiaPrimarului_Documente>();
             // Here the folder and the three queries are given by the caller, where the clerk's
             // window above gets null queries.
             d->LocatieSalvare = folder.path();
             d->InitializareForm(&A->DM->Q1, &A->DM->Q2, &A->DM->Q3, L.get());
             d->NrPrimDocument->SetFaraZecimale(123456);
             return d;
         }},
        {"a grant's number and date",
         [&] {
             auto d = std::make_unique<TAdaugaDispozitieDeAcordareAPrimarului>();
             numar(*d);
             return d;
         }},
        {"an allowance decision",
         [&] {
             auto d = std::make_unique<TDispozitiaPrimaruluiAlocatii>();
             numar(*d);
             return d;
         }},
        {"the modification decisions",
         [&] {
             auto d = std::make_unique<TDispozitiaPrimaruluiDeModificare>();
             numar(*d);
             return d;
         }},
        {"the monthly closing",
         [&] {
             auto f = std::make_unique<TInchidereLuna>();
             // Set before the click, so that a folder choice is answered by the test and no dialog
             // waits for a person.
             f->AlegeFolder = [this](QWidget *) { return folder.path(); };
             f->RzBitBtn16Click();
             f->RzComboBox1->setCurrentIndex(3);
             return f;
         }},
        {"the closing's documents", [] { return std::make_unique<TCfgListaDocumenteInchidereLuna>(); }},
        // the payments export frame opens only inside a window: this one's, and the report window's
        {"the centralized batch and its payments export",
         [&] {
             auto w = std::make_unique<TRaport_Form_ExportCentralizat>();
             w->FRM_ExportTotal->RzEdit1->setText(folder.path());
             return w;
         }},
        {"the case-file centralizer", [] { return std::make_unique<TForm_Raport_CentralizatorNumarDosare>(); }},
        {"annex 4",
         [] {
             auto w = std::make_unique<TRaport_Anexa4>();
             w->Initializare(QStringLiteral("Normal"), QString(), QStringLiteral("ASF"));
             return w;
         }},
        {"able-to-work persons",
         [] {
             auto w = std::make_unique<TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate>();
             w->InitializareRaport(QStringLiteral("Normal"), QString());
             return w;
         }},
    });
}

} // namespace
} // namespace testdecizii
