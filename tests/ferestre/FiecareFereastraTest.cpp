/*
 * Walks through the program's windows and fails for those that cut their text or outgrow the
 * screen. An Inspector filters the application's events: a window shown during a walk is measured
 * from its own event loop, recorded and closed, so the click that opened it can return. Windows a
 * test builds itself go through Judeca and are closed by the test. The walk sets Cale before each
 * step, because a record copies it when it is made, and Verifica turns the records into failures
 * at the end. Fixture and tests both do nothing on a screen of another size.
 */
#include "app/Legaturi.h"
#include "app/MeniuPrincipal.h"
#include "app/PasiIncarcare.h"
#include "app/UActualizareVersiuniViewer.h"
#include "app/UAutoActualizare.h"
#include "app/UListaPersoane.h"
#include "app/USelectieLunaDeLucru.h"
#include "app/USplashScreen.h"
#include "app/USplashSuplimentar.h"
#include "app/USplashVerificariInitiale.h"
#include "benefits/calculation/ui/TFisaCalcul_Alocatii.h"
#include "benefits/calculation/ui/TFisaCalcul_Incalzire.h"
#include "benefits/calculation/ui/TFisaCalcul_L416_VMG.h"
#include "benefits/calculation/ui/TFisaCalcul_Suplimente.h"
#include "benefits/calculation/ui/TRecalculeGenerale.h"
#include "benefits/calculation/ui/TRecalculeGenerale_2.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"
#include "benefits/documents/ui/TAnchetaSociala_InlocuiesteCererea.h"
#include "benefits/documents/ui/TAnchetaSociala_L416_VMG.h"
#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "benefits/documents/ui/TVizualizarePozitiiIncomplete.h"
#include "benefits/tools/ui/TFormColectareDateGenDosareIncalzire.h"
#include "benefits/tools/ui/TGenDisareIncalizrePtToateVMG.h"
#include "benefits/tools/ui/TListaCompletaCereri.h"
#include "benefits/tools/ui/TModificareCerereMasiva.h"
#include "casemodel/ui/TAdaugaDocumentScanat.h"
#include "configuration/ui/UAjutorulDeIncalzire.h"
#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/UFormUrmarireActvitate.h"
#include "configuration/ui/UNomenclatura.h"
#include "configuration/ui/UOperatiuniService.h"
#include "configuration/ui/USemnaturi.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TDispozitiiSingulare.h"
#include "decisions/ui/TForm_Raport_CentralizatorNumarDosare.h"
#include "decisions/ui/TInchidereLuna.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_ExportCentralizat.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "exchange/ui/FereastraImportPersoane.h"
#include "exchange/ui/TExportXML_ANPIS.h"
#include "exchange/ui/UImportDateAJEPIS.h"
#include "exchange/ui/UListaColoaneCititeDinXLS.h"
#include "exchange/ui/UPreluareAdeverinte_AJOFM_ANAF.h"
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"
#include "personfile/ui/TAdaugaOreMunciteEfectiv.h"
#include "personfile/ui/TCautarePersoana.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TIstoricOreDeMunca.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UVexoProccesWizard.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Anexa13.h"
#include "reports/ui/TRaport_Anexa16.h"
#include "reports/ui/TRaport_Form_AvertizareExpirareAdeverinte.h"
#include "reports/ui/TRaport_Form_AvertizareVarstaCopii.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"
#include "reports/ui/TRaport_Statistic1.h"
#include "reports/ui/URapoarteGenerale.h"
#include "tests/datamodel/BazaTest.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/ui/LatimiCampuri.h"
#include "tools/velor-gen/GeneratorOras.h"
#include "worktime/ui/UCereInfoDosar.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UIstoricOrareActivitateZilnice.h"
#include "worktime/ui/UListaCuPrezenteLaGradinita.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"
#include "worktime/ui/UMacrouriOrareZilnice.h"
#include "worktime/ui/USearch_TitulariDosare.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <iostream>
#include <memory>

// Every window a clerk opens from the launcher, the persons window's menus and the reports window, on a
// generated town, at the size it opens with on a laptop's screen: what each cuts, window by window.
namespace {

// The fixture compares the primary screen with this size and the tests pass it to PeEcranul. The
// two must agree, or a walk would start without a town and a cache.
const QSize Laptop(1366, 768);

// What the clerk is shown of one window, and how she got there.
struct Vazut
{
    QString Cale;
    // The class name, or the object name where the class is one of Qt's own.
    QString Fereastra;
    // Empty when nothing is cut; Verifica passes over such records.
    QStringList Probleme;
};

// Judges each window as it is shown, then closes it, so that the walk goes on past every modal loop.
class Inspector : public QObject
{
public:
    // A filter on the application sees events before their receivers do, so it also catches
    // dialogs created deep inside a click whose exec() has not returned yet.
    Inspector() { qApp->installEventFilter(this); }
    ~Inspector() override { qApp->removeEventFilter(this); }

    // Read when a window is recorded, not when it is opened, so it must keep its value until the
    // windows of the current step have been judged.
    QString Cale;
    // In the order of judging. One window may appear several times, since Judeca records it at
    // each call.
    QList<Vazut> Vazute;

    // A window the walk shows itself and closes itself.
    void Judeca(QWidget &w)
    {
        // Marked before it is displayed, so that its Show event finds it in m_judecate and does
        // not schedule its closing.
        tine(w);
        latimi::Afiseaza(w);
        inregistreaza(w);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The whole application's events pass here, so the cheap tests come first; isWidgetType
        // also makes the cast below valid. The filter returns false on each path, which lets the
        // window receive its event as usual.
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        // Qt::Popup is more than one bit, and other types are built on it: Tool is 0xb, ToolTip
        // 0xd and SplashScreen 0xf, and each of them masked with 0x9 gives 0x9. Windows of those
        // types are thus left alone together with menus and drop-down lists.
        if (!w->isWindow() || m_judecate.contains(w) || (w->windowType() & Qt::Popup) == Qt::Popup ||
            w->windowType() == Qt::ToolTip)
            return false;
        tine(*w);
        QPointer<QWidget> p(w);
        // The zero timer fires once an event loop runs, which for a modal dialog is the one inside
        // its exec(). Rejecting it straight from the Show event would come before that loop
        // exists, and exec() would then wait with nothing left to end it. With w as the context,
        // the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, w, [this, p] {
            if (!p)
                return;
            latimi::Afiseaza(*p);
            // The toolkit's dialogs go unrecorded but are still closed below, otherwise their
            // modal loop would hold the walk.
            if (!AleToolkitului(*p))
                inregistreaza(*p);
            // reject() makes exec() return as if the clerk had cancelled, so the calling code
            // takes its cancel path.
            if (auto *d = qobject_cast<QDialog *>(p.data()))
                d->reject();
            else
                p->close();
        });
        return false;
    }

private:
    // the toolkit's own dialogs (a file chooser, a print preview) are not the program's
    static bool AleToolkitului(const QWidget &w)
    {
        // inherits() compares names along the whole class chain, so subclasses match too: a
        // QPrintDialog is caught through QAbstractPrintDialog. It also spares including the
        // headers of these classes.
        for (const char *c : {"QFileDialog", "QMessageBox", "QPrintPreviewDialog", "QAbstractPrintDialog",
                              "QProgressDialog", "QInputDialog", "QColorDialog", "QFontDialog", "QErrorMessage"})
            if (w.inherits(c))
                return true;
        return false;
    }

    // a window judged once; a later one built where it stood is another
    void tine(QWidget &w)
    {
        // Returning here also keeps a window judged repeatedly from getting a second connection.
        if (m_judecate.contains(&w))
            return;
        m_judecate.insert(&w);
        // A new window may be allocated at the address of a destroyed one, and a stale entry would
        // make the filter ignore it. The lambda uses the address alone, as the object is already
        // being destroyed when the signal comes.
        connect(&w, &QObject::destroyed, this, [this, &w] { m_judecate.remove(&w); });
    }

    // What the window shows as it opens, then on each page of its tabs.
    static QStringList ceSeTaie(QWidget &w)
    {
        // The page that is open is measured here together with the rest of the window, which is
        // why the loop below skips it.
        QStringList probleme = latimi::Probleme(&w);
        for (QTabWidget *t : w.findChildren<QTabWidget *>()) {
            // isVisibleTo asks whether the tabs would show if w did. It leaves out tab widgets
            // that are hidden or that sit on a page not open at the moment.
            if (!t->isVisibleTo(&w))
                continue;
            const int deschisa = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                // A disabled tab cannot be opened by the clerk, so its page is not measured.
                if (i == deschisa || !t->isTabEnabled(i))
                    continue;
                t->setCurrentIndex(i);
                // The new page has to be laid out before its widths mean anything.
                latimi::Afiseaza(w);
                // The whole window is measured again for each page, so a field outside the tabs
                // that is cut would come back each time. With three pages it would be listed three
                // times without the check.
                for (const QString &p : latimi::Probleme(&w))
                    if (!probleme.contains(p))
                        probleme << p;
            }
            // The window may be used and judged again later, so it gets back the page it had.
            t->setCurrentIndex(deschisa);
        }
        return probleme;
    }

    void inregistreaza(QWidget &w)
    {
        QStringList probleme = ceSeTaie(w);
        // The available area leaves out panels and taskbars, while the frame includes the title
        // bar and borders. A frame of 1380x700 on an area of 1366x768 is reported, because one
        // side too large is enough.
        const QRect ecran = w.screen()->availableGeometry();
        if (w.frameGeometry().width() > ecran.width() || w.frameGeometry().height() > ecran.height())
            probleme << QStringLiteral("the window, %1x%2, is larger than the screen's %3x%4")
                            .arg(w.frameGeometry().width())
                            .arg(w.frameGeometry().height())
                            .arg(ecran.width())
                            .arg(ecran.height());
        // A class without its own meta-object reports its nearest base, for instance QDialog,
        // which tells the reader little. The object name then replaces it, if there is one.
        QString fereastra = QString::fromLatin1(w.metaObject()->className());
        if (fereastra.startsWith(QLatin1Char('Q')) && !w.objectName().isEmpty())
            fereastra = w.objectName();
        Vazute.push_back({Cale, fereastra, probleme});
    }

    // Addresses of live windows, used as keys and not dereferenced. Entries come from tine and
    // leave with the window's destroyed signal.
    QSet<QWidget *> m_judecate;
};

// A small generated town with the start-up's rows, made on the laptop's screen only (elsewhere the test runs
// again in a process that has it).
class FiecareFereastra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A plain return does not skip the test: googletest still runs the body, so each body
        // checks the screen again before it touches the cache or the town.
        if (QGuiApplication::primaryScreen()->geometry().size() != Laptop)
            return;
        testdate::PregatesteBazaReala(tmp);
        velorgen::GenereazaOras(tmp.Db(), {11, 0.01, {}, QDate(2025, 1, 15)});
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        IdUtilizatorLogat = -1;
        LeagaModulele();
        // Cache and person data are built in one transaction, committed before the walk so that
        // the windows find GlobalTR free.
        GlobalTR->StartTransaction();
        CreeazaCache();
        CompuneInformatiilePersoanelor();
        GlobalTR->Commit();
        // Reports print into nothing here, so a report command runs to its end without opening a
        // preview.
        ArataPrevizualizareRaport = [](const report::Report &, QWidget *) {};
    }
    void TearDown() override
    {
        // The preview hook and FerestrePersoane are globals that outlive the test, so they are put
        // back for the tests that follow. The cache is released here, while the fixture's station
        // and database still exist.
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        FerestrePersoane = {};
        ElibereazaCache();
    }

    // The person with the most case files: her windows hold the most.
    int persoanaCuDosare()
    {
        // The id settles ties, so the choice does not depend on row order: if persons 4 and 7 both
        // have three files, 4 is taken.
        return int(A->Int64("select first 1 id_persoana from dosare group by id_persoana order by count(*) desc, "
                            "id_persoana"));
    }

    // Fails for every window that cuts something, naming the road to it and what it cuts.
    static void Verifica(const Inspector &inspector)
    {
        // ADD_FAILURE does not stop the test, so one run names all the windows that cut something.
        for (const Vazut &v : inspector.Vazute)
            if (!v.Probleme.isEmpty())
                ADD_FAILURE() << (v.Cale + QStringLiteral(" -> ") + v.Fereastra).toStdString() << ":\n"
                              << v.Probleme.join(QLatin1Char('\n')).toStdString();
    }

    // Declared before the station, so it is destroyed after it and the station does not outlive
    // its database.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(FiecareFereastra, WhatTheLauncherAndThePersonsWindowOpenShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    Inspector inspector;

    inspector.Cale = QStringLiteral("launcher");
    {
        TForm1 meniu;
        meniu.FormCreate();
        inspector.Judeca(meniu);
        // The handlers are called directly, paired with the name used in the path. A modal window
        // opened by one is rejected from its own loop, so the call returns and the next handler
        // can run.
        const std::pair<const char *, void (TForm1::*)()> panouri[] = {
            {"persons", &TForm1::ExplicatiiVersiuniClick}, {"configuration", &TForm1::RzBitBtn2Click},
            {"reports", &TForm1::RzBitBtn3Click},         {"month", &TForm1::RzBitBtn4Click},
            {"timetable", &TForm1::RzPanel7Click},
        };
        for (const auto &[nume, clic] : panouri) {
            inspector.Cale = QStringLiteral("launcher/") + QLatin1String(nume);
            (meniu.*clic)();
        }
        inspector.Cale = QStringLiteral("launcher/decisions");
        DeschideBancDispozitii(&meniu, 1);
    }

    TListaPersoane lista;
    lista.FormCreate();
    inspector.Cale = QStringLiteral("persons");
    inspector.Judeca(lista);
    // The walk stops here if the person cannot be selected, since the commands below are meant to
    // run on a selected person.
    ASSERT_TRUE(lista.SelecteazaPersoana(persoanaCuDosare()));
    // every command but the one that deletes the person
    for (QAction *a : lista.findChildren<QAction *>()) {
        // Actions that just open a submenu lead to no window, and names starting with _q_ or qt_
        // belong to actions made by Qt. Whether an action is enabled is checked at its turn, so
        // the effect of earlier commands counts.
        if (a->menu() || a->isSeparator() || !a->isEnabled() || a->objectName() == QLatin1String("StergePersoana1") ||
            a->objectName().startsWith(QLatin1String("_q_")) || a->objectName().startsWith(QLatin1String("qt_")))
            continue;
        inspector.Cale = QStringLiteral("persons/") + (a->objectName().isEmpty() ? a->text() : a->objectName());
        a->trigger();
        // A window shown without a modal loop has its timer still waiting. Running the events now
        // lets it be judged while Cale names this command.
        QApplication::processEvents();
    }
    // and every button but the one that deletes
    for (const char *b : {"BtnAdauga", "BtnModifica", "BtnEvidentaOre", "BtnCautareAvansata", "BtnListaCompletaCereri",
                          "BtnExportXML"}) {
        auto *buton = lista.findChild<QPushButton *>(QLatin1String(b));
        // A renamed button stops the test instead of quietly dropping out of the walk.
        ASSERT_NE(buton, nullptr) << b;
        inspector.Cale = QStringLiteral("persons/") + QLatin1String(b);
        // The commands run before may have moved the selection.
        lista.SelecteazaPersoana(persoanaCuDosare());
        buton->click();
        QApplication::processEvents();
    }
    lista.close();
    Verifica(inspector);
    // Verifica passes on an empty list, so this guards against a walk that opened next to nothing.
    EXPECT_GT(inspector.Vazute.size(), 30);
}

// A report that opens its own window modally is judged by the event filter during trigger(). One
// that fills a frame opens no window, so the reports window is judged again after each command,
// under that command's name. The same window thus appears once for itself and once per command.
TEST_F(FiecareFereastra, EveryReportOfTheReportsWindowShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    Inspector inspector;
    TRapoarteGenerale rapoarte;
    inspector.Cale = QStringLiteral("reports");
    inspector.Judeca(rapoarte);
    for (QAction *a : rapoarte.MainMenu1->findChildren<QAction *>()) {
        if (a->menu() || a->isSeparator() || !a->isEnabled() || a->objectName().isEmpty())
            continue;
        inspector.Cale = QStringLiteral("reports/") + a->objectName();
        a->trigger();
        // the frame it hosts is judged inside the window
        inspector.Judeca(rapoarte);
    }
    rapoarte.close();
    Verifica(inspector);
}

// Returns a maker instead of a window, so nothing is built while the table is being filled. The
// null parent makes the window top-level and leaves the unique_ptr as its sole owner; deleting it
// as a QWidget works because that destructor is virtual.
template <class F>
std::function<std::unique_ptr<QWidget>()> Construita()
{
    return [] { return std::make_unique<F>(nullptr); };
}

// The windows a clerk reaches inside others (a person file's, a decision's, a setting's), each as it opens
// before anything is chosen in it.
TEST_F(FiecareFereastra, EveryWindowBuiltAloneShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    // Most entries open empty. Two are filled by their own lambdas, because an empty field or list
    // has no value that could be cut.
    const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> ferestre[] = {
        {"TSplashScreen",
         [] {
             auto w = std::make_unique<TSplashScreen>(nullptr);
             w->findChild<QLineEdit *>(QStringLiteral("InsertUser"))->setText(QStringLiteral("ana.popescu"));
             w->findChild<QLineEdit *>(QStringLiteral("InsertParola"))->setText(QStringLiteral("parola"));
             // Fifteen characters, the most a dotted IPv4 address can have.
             w->findChild<QLineEdit *>(QStringLiteral("InsertIP"))->setText(QStringLiteral("192.168.100.200"));
             return w;
         }},
        {"TSplashSuplimentar", Construita<TSplashSuplimentar>()},
        {"TSplashVerificariInitiale", Construita<TSplashVerificariInitiale>()},
        {"TSelectieLunaDeLucru", Construita<TSelectieLunaDeLucru>()},
        {"TVexoProccesWizard", Construita<TVexoProccesWizard>()},
        {"TDownloadFileFromWEB", Construita<TDownloadFileFromWEB>()},
        {"TActualizareVersiuniViewer", Construita<TActualizareVersiuniViewer>()},
        {"TFisaPersonala", Construita<TFisaPersonala>()},
        {"TCautarePersoana", Construita<TCautarePersoana>()},
        {"TIstoricOreDeMunca", Construita<TIstoricOreDeMunca>()},
        {"TAdaugaOreMunciteEfectiv", Construita<TAdaugaOreMunciteEfectiv>()},
        {"TGestionareListaLocalitatiProgram", Construita<TGestionareListaLocalitatiProgram>()},
        {"TAdaugaDocumentScanat", Construita<TAdaugaDocumentScanat>()},
        {"TFisaCalcul_L416_VMG", Construita<TFisaCalcul_L416_VMG>()},
        {"TFisaCalcul_Alocatii", Construita<TFisaCalcul_Alocatii>()},
        {"TFisaCalcul_Incalzire", Construita<TFisaCalcul_Incalzire>()},
        {"TFisaCalcul_Suplimente", Construita<TFisaCalcul_Suplimente>()},
        {"TRecalculeGenerale", Construita<TRecalculeGenerale>()},
        {"TRecalculeGenerale_2", Construita<TRecalculeGenerale_2>()},
        {"TListaSpecialaCereri", Construita<TListaSpecialaCereri>()},
        {"TModificareCerereMasiva", Construita<TModificareCerereMasiva>()},
        {"TGenDisareIncalizrePtToateVMG", Construita<TGenDisareIncalizrePtToateVMG>()},
        {"TFormColectareDateGenDosareIncalzire", Construita<TFormColectareDateGenDosareIncalzire>()},
        {"TCerere_L416_VMG", Construita<TCerere_L416_VMG>()},
        {"TCerere_SuplimentPrescolari", Construita<TCerere_SuplimentPrescolari>()},
        {"TAnchetaSociala_L416_VMG", Construita<TAnchetaSociala_L416_VMG>()},
        {"TAnchetaSociala_InlocuiesteCererea", Construita<TAnchetaSociala_InlocuiesteCererea>()},
        {"TVizualizarePozitiiIncomplete", Construita<TVizualizarePozitiiIncomplete>()},
        {"TCerereDeModificareACereriiInitiale", Construita<TCerereDeModificareACereriiInitiale>()},
        {"TSincDateMutareCopilLaPersInIntretinere", Construita<TSincDateMutareCopilLaPersInIntretinere>()},
        {"TDispozitiaPrimarului_Documente", Construita<TDispozitiaPrimarului_Documente>()},
        {"TDispozitiaPrimaruluiAlocatii", Construita<TDispozitiaPrimaruluiAlocatii>()},
        {"TDispozitiaPrimaruluiDeModificare", Construita<TDispozitiaPrimaruluiDeModificare>()},
        {"TCfgListaDocumenteInchidereLuna", Construita<TCfgListaDocumenteInchidereLuna>()},
        {"TAnexa7", Construita<TAnexa7>()},
        {"TRaport_Anexa4", Construita<TRaport_Anexa4>()},
        {"TConfigFrame_ConfigurariSpeciale_ImportPersoane",
         Construita<TConfigFrame_ConfigurariSpeciale_ImportPersoane>()},
        {"TExportXML_ANPIS", Construita<TExportXML_ANPIS>()},
        {"TImportDateAJEPIS", Construita<TImportDateAJEPIS>()},
        {"TListaColoaneCititeDinXLS",
         [] {
             auto w = std::make_unique<TListaColoaneCititeDinXLS>(nullptr);
             // The last name is far longer than the others, to try the width of the list with a
             // long heading.
             for (const char *c : {"Nume", "Prenume", "CNP", "Adresa de domiciliu a titularului de dosar"})
                 w->QuickAdd(QLatin1String(c));
             w->PopuleazaVT();
             return w;
         }},
        {"TForm_Search_TitulariDosare", Construita<TForm_Search_TitulariDosare>()},
        {"TCereInfoDosar", Construita<TCereInfoDosar>()},
        {"TCereUserSiPassDeService", Construita<TCereUserSiPassDeService>()},
        {"TOperatiuniSQL", Construita<TOperatiuniSQL>()},
        {"TForm_ConfigurareSemnaturiPeRapoarte", Construita<TForm_ConfigurareSemnaturiPeRapoarte>()},
        {"TAdaugaSesiune_AjutorulDeIncalzire", Construita<TAdaugaSesiune_AjutorulDeIncalzire>()},
    };
    Inspector inspector;
    for (const auto &[nume, construieste] : ferestre) {
        inspector.Cale = QLatin1String(nume);
        // Built and destroyed within one turn of the loop, so the windows of two entries do not
        // exist together, and the destroyed signal clears this one from the inspector's set.
        std::unique_ptr<QWidget> w = construieste();
        inspector.Judeca(*w);
        // Judeca leaves the window open, since closing is the caller's part.
        w->close();
    }
    Verifica(inspector);
}
