// A clerk's first steps: one click opens one window, the program speaks Romanian whatever the
// workstation's language, the main windows carry Romanian captions and stay inside the screen.
#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/UValoriSalariale.h"
#include "app/LimbaProgramului.h"
#include "app/MeniuPrincipal.h"
#include "app/UListaPersoane.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/FerestreModale.h"
#include "reports/ui/URapoarteGenerale.h"
#include "tests/coreapp/BazaPornire.h"
#include "tests/datamodel/BazaTest.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDate>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class PrimiiPasi : public BazaPornire
{
protected:
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        BazaPornire::TearDown();
    }
};

// A left click as the window system delivers it: what the picture leaves unanswered goes to its panel.
void Clic(QWidget *w)
{
    const QPointF p(w->width() / 2, w->height() / 2);
    const QPointF g = w->mapToGlobal(p);
    QMouseEvent apasare(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &apasare);
    QMouseEvent eliberare(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &eliberare);
}

// Restores the program's language after a test that installed the Romanian one.
struct LimbaTemporara
{
    QLocale inainte = QLocale();
    QTranslator *t = InstaleazaLimbaRomana();
    ~LimbaTemporara()
    {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(inainte);
    }
};

QStringList TexteButoane(QWidget *w)
{
    QStringList t;
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->isVisibleTo(w))
            t << b->text();
    return t;
}

} // namespace

TEST_F(PrimiiPasi, OneClickOnALauncherPanelOpensOneWindow)
{
    QList<int> bancuri;
    const auto banc = DeschideBancDispozitii;
    DeschideBancDispozitii = [&](QWidget *, int luna) { bancuri << luna; };
    struct Reface
    {
        std::function<void(QWidget *, int)> f;
        ~Reface() { DeschideBancDispozitii = f; }
    } reface{banc};

    TForm1 f;
    f.show();
    QStringList deschise;
    ArataFereastraModala = [&](QDialog &d) {
        deschise << d.metaObject()->className();
        return int(QDialog::Rejected);
    };
    struct Caz
    {
        const char *nume;
        QWidget *w;
        const char *fereastra;
    } cazuri[] = {
        {"persons picture", f.Image1, "TListaPersoane"},
        {"persons panel", f.RzPanel1, "TListaPersoane"},
        {"configuration picture", f.Image3, "TConfigSec"},
        {"reports picture", f.Image4, "TRapoarteGenerale"},
        {"decisions picture", f.Image5, "TSelectieLunaDeLucru"},
        {"decisions panel", f.RzPanel5, "TSelectieLunaDeLucru"},
        {"timetable picture", f.Image8, "TForm_CompuneOrarZilnic"},
        {"timetable panel", f.RzPanel7, "TForm_CompuneOrarZilnic"},
    };
    for (const Caz &c : cazuri) {
        deschise.clear();
        Clic(c.w);
        EXPECT_EQ(deschise, QStringList{QLatin1String(c.fereastra)}) << c.nume;
    }
    EXPECT_TRUE(bancuri.isEmpty()) << "the month was not chosen";

    // the exit picture closes the launcher once
    int inchideri = 0;
    QObject::connect(&f, &QDialog::accepted, [&] { ++inchideri; });
    Clic(f.Image6);
    EXPECT_EQ(inchideri, 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

TEST(LimbaProgramului, RomanianWhateverTheWorkstationsLanguage)
{
    // the test program runs under LANG=C as well: the program sets its language itself
    LimbaTemporara limba;
    ASSERT_NE(limba.t, nullptr) << "the translation is built into the program";
    const QLocale l;
    EXPECT_EQ(l.language(), QLocale::Romanian);
    EXPECT_EQ(l.monthName(1), QStringLiteral("ianuarie"));
    EXPECT_EQ(l.dayName(1), QStringLiteral("luni"));
    EXPECT_EQ(l.toString(QDate(2026, 12, 13), QStringLiteral("d MMMM yyyy")), QStringLiteral("13 decembrie 2026"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Renunta"));
}

TEST(LimbaProgramului, QtsOwnDialogsSpeakRomanian)
{
    LimbaTemporara limba;
    {
        QFileDialog d(nullptr, QStringLiteral("Alegeti fisierul"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        const QStringList b = TexteButoane(&d);
        EXPECT_TRUE(b.contains(QStringLiteral("&Deschide"))) << b.join('|').toStdString();
        EXPECT_TRUE(b.contains(QStringLiteral("Renunta"))) << b.join('|').toStdString();
        d.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_TRUE(TexteButoane(&d).contains(QStringLiteral("&Salveaza")));
        QStringList etichete;
        for (QLabel *e : d.findChildren<QLabel *>())
            etichete << e->text();
        EXPECT_TRUE(etichete.contains(QStringLiteral("Cauta in:"))) << etichete.join('|').toStdString();
    }
    {
        QPrinter p;
        QPrintDialog d(&p);
        const QStringList b = TexteButoane(&d);
        EXPECT_TRUE(b.contains(QStringLiteral("&Tipareste"))) << b.join('|').toStdString();
        EXPECT_TRUE(b.contains(QStringLiteral("Renunta"))) << b.join('|').toStdString();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tiparire"));
    }
    {
        QDialogButtonBox b(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                           QDialogButtonBox::No);
        EXPECT_EQ(b.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Renunta"));
        EXPECT_EQ(b.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Da"));
        EXPECT_EQ(b.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nu"));
    }
}

TEST_F(PrimiiPasi, TheMainWindowsCarryTheirRomanianTitles)
{
    TForm1 meniu;
    EXPECT_TRUE(meniu.windowTitle().startsWith(QStringLiteral("Asistenta sociala")));
    TConfigSec configurare;
    EXPECT_EQ(configurare.windowTitle(), QStringLiteral("Configurari"));
    TFisaPersonala fisa;
    fisa.InitializareForm(-1);
    EXPECT_EQ(fisa.windowTitle(), QStringLiteral("Fisa personala"));
    TDispozitiaPrimarului banc;
    EXPECT_EQ(banc.windowTitle(), QStringLiteral("Dispozitia primarului"));
}

// The missing elements of a new case file are the longest text of the workbench: their column takes
// the width the others leave, also on a tab first shown after the window was laid out; the holder's
// name and every heading show whole.
TEST_F(PrimiiPasi, TheWorkbenchShowsTheMissingElementsWhole)
{
    TDispozitiaPrimarului banc;
    banc.show();
    QApplication::processEvents();
    // the width of a clerk's screen, whatever the test screen is
    banc.setWindowState(Qt::WindowNoState);
    banc.resize(1570, 900);
    QApplication::processEvents();
    auto *tab = banc.findChild<QTabWidget *>(QStringLiteral("RzPageControl1"));
    auto *vedere = banc.findChild<QTreeView *>(QStringLiteral("VT_NoiNefinalizate"));
    ASSERT_TRUE(tab && vedere);
    tab->setCurrentWidget(vedere->parentWidget());
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QHeaderView *h = vedere->header();
    ASSERT_EQ(h->count(), 5);
    EXPECT_EQ(h->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Elemente lipsa la dosar"));
    int altele = 0;
    QList<int> latimi;
    for (int c = 0; c < 4; ++c) {
        altele += h->sectionSize(c);
        latimi << h->sectionSize(c);
    }
    // the arranger keeps a scroll bar's room (22 px) free, so the column stays put as one comes and goes
    constexpr int bara = 22;
    EXPECT_GE(h->sectionSize(4), vedere->viewport()->width() - altele - bara - 2) << "of " << vedere->viewport()->width();
    for (int c = 0; c < 5; ++c)
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << "the heading of column " << c << " is cut";
    EXPECT_GT(h->sectionSize(0), h->sectionSize(1)) << "a full name is longer than a CNP";
    // a narrower window takes the room from it, the other columns keep theirs
    banc.resize(banc.width() - 100, banc.height());
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(h->sectionSize(c), latimi[c]) << c;
    EXPECT_GE(h->sectionSize(4), vedere->viewport()->width() - altele - bara - 2);
}

// The configuration tree shows its section names whole, the table of guaranteed minimum income levels its
// dates and headings whole, even on a page narrower than all of its columns.
TEST_F(PrimiiPasi, TheConfigurationShowsItsNamesAndDatesUncut)
{
    auto intregi = [](QTreeView *v, const char *nume) {
        for (int c = 0; c < v->header()->count(); ++c) {
            const int nevoie = std::max(static_cast<QAbstractItemView *>(v)->sizeHintForColumn(c),
                                        v->header()->sectionSizeHint(c));
            EXPECT_GE(v->columnWidth(c), nevoie) << nume << ", column " << c;
        }
    };
    TConfigSec configurare;
    configurare.setWindowState(Qt::WindowNoState);
    configurare.resize(1000, 700);
    configurare.show();
    QApplication::processEvents();
    auto *arbore = configurare.findChild<QTreeView *>(QStringLiteral("VT"));
    ASSERT_NE(arbore, nullptr);
    intregi(arbore, "configuration tree");
    EXPECT_GE(arbore->viewport()->width(), arbore->columnWidth(0)) << "the tree's pane is narrower than its names";

    TConfigFrame_HCL_VenitulMinimPerFamilie niveluri;
    niveluri.resize(500, 400);
    niveluri.show();
    QApplication::processEvents();
    ASSERT_GT(niveluri.ListaLiniiVT1.Count(), 0);
    intregi(niveluri.findChild<QTreeView *>(QStringLiteral("VT1")), "minimum income levels");
}

// Under a real display (xvfb-run -s '-screen 0 1600x1000x24' with QT_QPA_PLATFORM=xcb), where no window
// manager maximises anything: each big window keeps inside the screen as it opens.
TEST_F(PrimiiPasi, TheBigWindowsStayInsideTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a real display, run under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    auto verifica = [&](QDialog &d, const char *nume) {
        d.show();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        const QRect g = d.frameGeometry();
        EXPECT_TRUE(ecran.contains(g)) << nume << ": " << g.x() << "," << g.y() << " " << g.width() << "x"
                                        << g.height() << " on " << ecran.width() << "x" << ecran.height();
        d.hide();
    };
    TForm1 meniu;
    meniu.show();
    {
        TConfigSec configurare(&meniu);
        verifica(configurare, "configuration");
    }
    {
        TDispozitiaPrimarului banc(&meniu);
        verifica(banc, "decisions workbench");
    }
    {
        TFisaPersonala fisa(&meniu);
        fisa.InitializareForm(-1);
        verifica(fisa, "person file");
    }
}
