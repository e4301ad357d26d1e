// The household dialogs on a laptop's screen: each keeps its frame and its buttons inside what the
// screen shows, and on a screen with room it still opens whole, without a scroll bar.
#include "tests/personfile/FixturaListe.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "platform/ui/ZonaPeMasuraEcranului.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace testliste;

const char *const VariabilaEcran = "VELOR_TEST_ECRAN";

// True when the screen has that size. Otherwise the current test runs again in a process whose
// offscreen screen has it (the platform takes its screens only as the application starts), and
// its outcome is this test's.
bool PeEcranul(QSize marime)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (s && s->geometry().size() == marime)
        return true;
    const QByteArray cerut = QByteArray::number(marime.width()) + 'x' + QByteArray::number(marime.height());
    if (qEnvironmentVariableIsSet(VariabilaEcran)) {
        ADD_FAILURE() << "the platform ignored the screen " << cerut.constData() << " asked for";
        return false;
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(marime.width())
                .arg(marime.height())
                .toUtf8());
    f.close();
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QLatin1String(VariabilaEcran), QString::fromLatin1(cerut));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString filtru = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    p.start(QCoreApplication::applicationFilePath(), {filtru});
    EXPECT_TRUE(p.waitForFinished(180000));
    const QByteArray iesire = p.readAll();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << iesire.constData();
    EXPECT_EQ(p.exitCode(), 0) << iesire.constData();
    EXPECT_TRUE(iesire.contains("[  PASSED  ] 1 test")) << iesire.constData();
    return false;
}

struct Dialog
{
    const char *Nume;
    std::function<std::unique_ptr<QDialog>()> Deschide;
};

const std::vector<Dialog> &DialoguriFamilie()
{
    static const std::vector<Dialog> d = {
        {"child",
         [] {
             auto x = std::make_unique<TAdaugaCopil>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"dependant",
         [] {
             auto x = std::make_unique<TAdaugaPersoanaInIntretinere>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"change request's child",
         [] {
             auto x = std::make_unique<TAdaugaCopil_Completare>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"change request's dependant",
         [] {
             auto x = std::make_unique<TAdaugaPersoanaInIntretinere_Suplimentar>();
             x->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(x));
         }},
        {"change request's child made a dependant",
         [] {
             auto x = std::make_unique<TSincDateMutareCopilLaPersInIntretinere>();
             x->InitializareForm(QStringLiteral("Pop Ana"));
             return std::unique_ptr<QDialog>(std::move(x));
         }},
    };
    return d;
}

void Afiseaza(QDialog &d)
{
    d.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class IncapeEcranului : public FixturaListe
{
};

TEST(InaltimeUtila, TheWorkAreaOrTheScreenLessATaskbar)
{
    const QRect laptop(0, 0, 1366, 768);
    EXPECT_EQ(InaltimeUtilaPeEcran(laptop, laptop), 728) << "a display that reports no panel";
    EXPECT_EQ(InaltimeUtilaPeEcran(laptop, QRect(0, 0, 1366, 728)), 728) << "a taskbar at the bottom";
    EXPECT_EQ(InaltimeUtilaPeEcran(laptop, QRect(0, 30, 1366, 738)), 738) << "a panel at the top";
    EXPECT_EQ(InaltimeUtilaPeEcran(QRect(1366, 0, 1920, 1080), QRect(1366, 0, 1920, 1040)), 1040)
        << "a second monitor";
}

TEST_F(IncapeEcranului, OnA1366x768ScreenEveryHouseholdDialogShowsItsFrameAndItsButtons)
{
    if (!PeEcranul({1366, 768}))
        return;
    const QScreen *s = QGuiApplication::primaryScreen();
    const QRect vizibil = s->availableGeometry();
    // a laptop's taskbar takes 40 pixels of this screen, where this display reports none
    const QRect zonaLaptop(0, 0, 1366, 728);
    for (const Dialog &x : DialoguriFamilie()) {
        const std::unique_ptr<QDialog> d = x.Deschide();
        Afiseaza(*d);
        const QRect cadru = d->frameGeometry();
        EXPECT_TRUE(vizibil.contains(cadru)) << x.Nume << ": " << cadru.x() << "," << cadru.y() << " "
                                              << cadru.width() << "x" << cadru.height();
        // with a window manager's title bar, where this display draws none
        const int titlu = std::max(30, cadru.height() - d->height());
        EXPECT_LE(d->height() + titlu, zonaLaptop.height()) << x.Nume;
        for (const char *nume : {"RzBitBtn1", "RzBitBtn2"}) {
            auto *b = d->findChild<QPushButton *>(QLatin1String(nume));
            ASSERT_NE(b, nullptr) << x.Nume << " " << nume;
            EXPECT_TRUE(b->isVisible()) << x.Nume << " " << nume;
            const QRect peEcran(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(vizibil.contains(peEcran)) << x.Nume << " " << nume << " at " << peEcran.y();
            EXPECT_TRUE(d->rect().contains(QRect(b->mapTo(d.get(), QPoint(0, 0)), b->size()))) << x.Nume << " " << nume;
        }
        // what does not fit scrolls, its fields neither squeezed nor cut at the right
        auto *zona = d->findChild<ZonaPeMasuraEcranului *>();
        if (!zona)
            continue;
        const QSize continut = zona->widget()->sizeHint();
        EXPECT_GE(zona->widget()->height(), continut.height()) << x.Nume;
        EXPECT_EQ(zona->verticalScrollBar()->maximum(), zona->widget()->height() - zona->viewport()->height())
            << x.Nume;
        EXPECT_GE(zona->viewport()->width(), continut.width()) << x.Nume;
    }
}

TEST_F(IncapeEcranului, OnA1920x1080ScreenTheyOpenWholeAndStayStill)
{
    if (!PeEcranul({1920, 1080}))
        return;
    for (const Dialog &x : DialoguriFamilie()) {
        const std::unique_ptr<QDialog> d = x.Deschide();
        Afiseaza(*d);
        auto *zona = d->findChild<ZonaPeMasuraEcranului *>();
        if (!zona)
            continue;
        EXPECT_FALSE(zona->verticalScrollBar()->isVisible()) << x.Nume;
        EXPECT_GE(zona->viewport()->height(), zona->widget()->sizeHint().height()) << x.Nume;
    }
    // the child's optional rows keep their place: nothing moves as they show
    TAdaugaCopil d;
    d.InitializareForm(nullptr);
    Afiseaza(d);
    const QRect g = d.geometry();
    d.EDVarsta->setText(QStringLiteral("15"));
    d.CBAltaAsistenta->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_FALSE(d.GBActIdentitate->isHidden());
    EXPECT_EQ(d.geometry(), g);
}

} // namespace
