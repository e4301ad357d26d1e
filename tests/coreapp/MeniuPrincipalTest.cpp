/*
 * Drives the launcher window, its month selection dialog and the wizard shell through their own
 * widgets and checks what the user would see. The launcher tests share a fixture with a database
 * holding one user and six sections; they load rights through drepturi before building the window,
 * because the panels take their state when it is created. Dialogs are answered by replacing the
 * global ArataFereastraModala, which TearDown puts back. The wizard tests use neither fixture nor
 * database.
 */
#include "app/MeniuPrincipal.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "app/USelectieLunaDeLucru.h"
#include "platform/ui/UVexoProccesWizard.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "tests/datamodel/BazaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Both sides are brought to RGB32 first, since QImage compares unequal when only the pixel formats
// differ.
bool AcelasiDesen(const QLabel *imagine, const QPixmap &asteptat)
{
    return imagine->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
           == asteptat.toImage().convertToFormat(QImage::Format_RGB32);
}

// sendEvent delivers the event before it returns, so the swapped picture can be checked on the
// next line without a real cursor or an event loop.
void Intra(QWidget *w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &e);
}

void Iese(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

class Meniu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBaza(tmp);
        statie = std::make_unique<testdate::Statie>(tmp);
        // drepturi writes its rows for id 4, so this user has to exist.
        statie->Exec("insert into utilizatori (id_utilizator, nume, nume_utilizator, parola, fc_hash) "
                     "values (4, 'Ion', 'ion', 'x', 0)");
        for (int s : {9, 11, 23, 24, 25, 26})
            statie->Exec(QString("insert into sectiuni_accese (id_sectiune, denumire, fc_hash) values (%1, 'S', 0)")
                             .arg(s));
    }
    void TearDown() override
    {
        // These are globals that outlive the fixture; left as they are, the next test would start
        // with this one's rights and dialog hook.
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
    }

    // Replaces the stored rights, loads them and sets who is logged in. The rows go to user 4
    // whatever utilizator is, so drepturi(-1, {}) means the service account with an empty table.
    // Call it before building TForm1, as a window already open keeps its panels.
    void drepturi(int utilizator, std::initializer_list<int> sectiuni)
    {
        statie->Exec("delete from drepturi_acces");
        for (int s : sectiuni)
            statie->Exec(QString("insert into drepturi_acces (id_utilizator, id_sectiune) values (4, %1)").arg(s));
        GlobalTR->StartTransaction();
        DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
        GlobalTR->Commit();
        IdUtilizatorLogat = utilizator;
    }

    // Declared before statie, so the station is destroyed before the database it was built on.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> statie;
    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(Meniu, PanelsFollowTheRightsReadAtCreation)
{
    struct Caz
    {
        int utilizator;
        std::initializer_list<int> sectiuni;
        bool persoane, plati, configurari, rapoarte, dispozitii, orar;
    };
    // Section 25 alone opens RzPanel1: the second case grants the other five sections and loses
    // just that panel, the third grants only 25 and keeps just that one.
    const Caz cazuri[] = {
        {-1, {}, true, true, true, true, true, true},   // the service account, even without any row
        {4, {9, 11, 23, 24, 26}, false, true, true, true, true, true},
        {4, {25}, true, false, false, false, false, false},
        {4, {}, false, false, false, false, false, false},
    };
    for (const Caz &c : cazuri) {
        drepturi(c.utilizator, c.sectiuni);
        TForm1 f;
        SCOPED_TRACE(testing::Message() << "user " << c.utilizator << ", " << c.sectiuni.size() << " rights");
        EXPECT_EQ(f.RzPanel1->isEnabled(), c.persoane);
        EXPECT_EQ(f.RzPanel2->isEnabled(), c.plati);
        EXPECT_EQ(f.RzPanel3->isEnabled(), c.configurari);
        EXPECT_EQ(f.RzPanel4->isEnabled(), c.rapoarte);
        EXPECT_EQ(f.RzPanel5->isEnabled(), c.dispozitii);
        EXPECT_EQ(f.RzPanel7->isEnabled(), c.orar);
        EXPECT_TRUE(f.RzPanel6->isEnabled()) << "the exit is never gated";
    }

    // Built with the last case's empty rights, so title, version and size are shown to hold
    // without any of them.
    TForm1 f;
    EXPECT_TRUE(f.windowTitle().startsWith("Asistenta sociala"));
    EXPECT_EQ(f.Label1->text(), "ver. " + VersiuneProgram());
    EXPECT_EQ(f.size(), QSize(642, 250));
}

TEST_F(Meniu, TheDecisionsEntryAsksForAMonthUntilOneIsChosen)
{
    drepturi(-1, {});
    QList<int> bancuri;
    const auto banc = DeschideBancDispozitii;
    DeschideBancDispozitii = [&](QWidget *, int luna) { bancuri << luna; };
    // TearDown does not restore this hook, so a local destructor does, however the test ends.
    struct Reface
    {
        std::function<void(QWidget *, int)> f;
        ~Reface() { DeschideBancDispozitii = f; }
    } reface{banc};
    TForm1 f;
    int aratari = 0;
    // Stands in for the modal loop: it runs inside RzBitBtn4Click, presses the buttons as the
    // clerk would and hands back the dialog's result.
    ArataFereastraModala = [&](QDialog &d) {
        ++aratari;
        auto *luna = dynamic_cast<TSelectieLunaDeLucru *>(&d);
        EXPECT_NE(luna, nullptr);
        // Item 0 is the prompt, so an index equals its month number: 12 months and the prompt make
        // 13 items, and index 5 reaches the workbench as month 5.
        EXPECT_EQ(luna->RzComboBox1->currentIndex(), QDate::currentDate().month()) << "the current month first";
        EXPECT_EQ(luna->RzComboBox1->count(), 13);
        EXPECT_EQ(luna->RzComboBox1->itemText(0), "   ---== Selectati luna de lucru ==---");
        EXPECT_EQ(luna->RzComboBox1->itemText(12), "Decembrie");

        luna->RzComboBox1->setCurrentIndex(0);
        luna->RzBitBtn1->click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Va rugam selectati luna de lucru!"});
        EXPECT_NE(d.result(), QDialog::Accepted) << "the dialog stays open";

        luna->RzComboBox1->setCurrentIndex(5);
        luna->RzBitBtn1->click();
        return d.result();
    };
    f.RzBitBtn4Click();
    EXPECT_EQ(aratari, 1);
    EXPECT_EQ(bancuri, QList<int>{5}) << "the workbench opens for the month chosen";
    EXPECT_EQ(f.LunaDeLucru, 5);

    ArataFereastraModala = [&](QDialog &d) {
        static_cast<TSelectieLunaDeLucru &>(d).RzBitBtn2->click();
        return d.result();
    };
    f.RzBitBtn4Click();
    // Cancelling clears the 5 left by the first choice instead of keeping it, and the list still
    // holds only the first opening.
    EXPECT_EQ(f.LunaDeLucru, 0) << "\"Renunt\" leads nowhere";
    EXPECT_EQ(bancuri, QList<int>{5});
}

TEST_F(Meniu, HoverSwapsThePanelsPicturesAndTheTimetableLightsTheExit)
{
    drepturi(-1, {});
    TForm1 f;
    EXPECT_TRUE(AcelasiDesen(f.Image1, DeseneazaButonMeniu(DesenMeniu::ListaContracte, false)));
    Intra(f.RzPanel1);
    EXPECT_TRUE(AcelasiDesen(f.Image1, DeseneazaButonMeniu(DesenMeniu::ListaContracte, true)));
    Iese(f.RzPanel1);
    EXPECT_TRUE(AcelasiDesen(f.Image1, DeseneazaButonMeniu(DesenMeniu::ListaContracte, false)));

    // Kept from before the hover, so the check compares the picture with itself rather than with
    // an expected drawing.
    const QPixmap orar = f.Image8->pixmap();
    Intra(f.RzPanel7);
    EXPECT_TRUE(AcelasiDesen(f.Image6, DeseneazaButonMeniu(DesenMeniu::Exit, true)));
    EXPECT_TRUE(AcelasiDesen(f.Image8, orar)) << "the timetable has no hover picture of its own";
    Iese(f.RzPanel7);
    EXPECT_TRUE(AcelasiDesen(f.Image6, DeseneazaButonMeniu(DesenMeniu::Exit, false)));

    // a picture in the folder beside the program's folder replaces the drawn one
    QDir().mkpath(DosarImaginiMeniu());
    // Written after the window was built, so the red picture can appear only if the folder is
    // looked at when the mouse enters.
    const QString fisier = QDir(DosarImaginiMeniu()).filePath("ButonRapoarteCuMousePeEl.jpg");
    QImage rosu(100, 100, QImage::Format_RGB32);
    rosu.fill(Qt::red);
    ASSERT_TRUE(rosu.save(fisier, "JPG"));
    Intra(f.RzPanel4);
    QFile::remove(fisier);
    const QColor c = f.Image4->pixmap().toImage().pixelColor(50, 50);
    // JPEG is lossy, so the test asks for clearly red rather than exactly 255 and 0.
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
}

TEST_F(Meniu, OnlyTheExitPanelClosesTheLauncher)
{
    drepturi(-1, {});
    TForm1 f;
    f.show();
    // QDialog closes on Escape by default; staying visible shows that the launcher does not follow
    // that.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &esc);
    EXPECT_TRUE(f.isVisible());
    f.RzBitBtn6Click();   // payments: nothing yet
    EXPECT_TRUE(f.isVisible());
    f.RzBitBtn5Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(Asistent, AnEmptyShellThatOnlyRenuntCloses)
{
    TVexoProccesWizard w;
    ASSERT_TRUE(w.ListaVariabile);
    // Even with no sections given, the wizard ends up with one section and one empty parameter for
    // it.
    w.InitializeazaWizard({}, QString());
    EXPECT_EQ(w.SectiuniPrimare.size(), 1);
    EXPECT_EQ(w.ParametriSectiuniPrimare, QStringList{QString()});
    EXPECT_TRUE(w.RzPanel2->findChildren<TVexoPageWizard_frm *>().isEmpty());
    w.show();
    w.RzBitBtn1->click();
    w.RzBitBtn2->click();
    EXPECT_TRUE(w.isVisible());
    w.RzBitBtn3->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(Asistent, NamedValuesAreFoundInLowerCaseThroughTheBackLinks)
{
    // The lookups below go by name alone, so the type number plays no part in them.
    struct Valoare : TValoarePersistentaWizard
    {
        int ValType() const override { return 1; }
    };
    auto valoare = [](const QString &nume) {
        auto v = std::make_unique<Valoare>();
        v->SetValueName(nume);
        return v;
    };
    TListaVariabile exterioara, interioara;
    exterioara.Add(valoare("LunaDeLucru"));
    interioara.Add(valoare("Pagina"));
    // The link is a plain pointer to a list on the stack; the inner list reaches the outer one
    // through it, not the reverse.
    interioara.BackLink = &exterioara;
    EXPECT_TRUE(interioara.ExistaVariabila("PAGINA"));
    EXPECT_TRUE(interioara.ExistaVariabila("lunadelucru"));
    EXPECT_FALSE(exterioara.ExistaVariabila("pagina")) << "the search goes outwards only";
    EXPECT_FALSE(interioara.ExistaVariabila("an"));
    exterioara.BackLink = &interioara;   // a loop ends the search instead of hanging
    EXPECT_FALSE(interioara.ExistaVariabila("an"));
}

TEST_F(Meniu, ScreenshotOfTheLauncher)
{
    // Includes 25, which enables RzPanel1, the panel hovered for the picture.
    drepturi(4, {25, 11, 9, 24});
    TForm1 f;
    f.show();
    Intra(f.RzPanel1);
    const QString dir = QStringLiteral(VELOR_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    const QImage poza = f.grab().toImage();
    // grab returns device pixels, so this size holds at a pixel ratio of 1.
    EXPECT_EQ(poza.size(), QSize(642, 250));
    EXPECT_TRUE(poza.save(dir + "/launcher.png"));
}
