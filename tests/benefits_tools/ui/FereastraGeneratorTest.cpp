/*
 * Drives the window that generates case files in bulk and the companion dialog that collects its
 * options, first the dialog alone, then the window with a scripted answer. The window opens the
 * dialog during FormCreate through the global ArataFereastraModala, so a test has to install its
 * RaspunsDialog before that call. An accepted answer becomes the window's options and enables the
 * run button; a refused one leaves only the way out. The results are read from the window, the
 * recorded messages and the database.
 */
#include "BazaInstrumente.h"

#include "benefits/tools/ui/TFormColectareDateGenDosareIncalzire.h"
#include "benefits/tools/ui/TGenDisareIncalizrePtToateVMG.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace testinstrumente {
namespace {

// The companion dialog answered as the clerk would, and the modal display put back afterwards.
class RaspunsDialog
{
public:
    // The initialiser list saves the current display function before the body replaces it, so the
    // destructor has the earlier one to put back, even when an ASSERT leaves the test early.
    explicit RaspunsDialog(std::function<int(QDialog &)> f) : m_vechi(ArataFereastraModala)
    {
        ArataFereastraModala = std::move(f);
    }
    ~RaspunsDialog() { ArataFereastraModala = m_vechi; }

private:
    std::function<int(QDialog &)> m_vechi;
};

TEST(ColectareDate, GroupsUnfoldAndEnableInChain)
{
    TFormColectareDateGenDosareIncalzire d;
    // isVisibleTo asks whether a child would show if the dialog did, so the state can be read
    // without opening a window. The six slots keep a fixed order: two unfolded groups, two enabled
    // groups, two ticked boxes.
    auto stare = [&] {
        // a ticked group unfolds its fields
        return QStringList{d.CampuriCereri->isVisibleTo(&d) ? "c" : "-", d.CampuriAnchete->isVisibleTo(&d) ? "a" : "-",
                           d.RzGroupBox2->isEnabled() ? "g2" : "-", d.RzGroupBox3->isEnabled() ? "g3" : "-",
                           d.RzCheckBox2->isChecked() ? "b2" : "-", d.RzCheckBox3->isChecked() ? "b3" : "-"};
    };
    EXPECT_FALSE(d.RzCheckBox1->isChecked());
    EXPECT_EQ(stare(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(d.RzDateTimeEdit1->date(), QDate::currentDate());
    EXPECT_EQ(d.RzEdit1->text(), QStringLiteral("Declaratie pe propria raspundere"));
    EXPECT_EQ(d.RzEdit2->text(), QStringLiteral("Stare buna de sanatate"));
    EXPECT_EQ(d.RzEdit3->text(), QStringLiteral("Are nevoie"));
    EXPECT_EQ(d.RzEdit4->text(),
              QStringLiteral("Familia detiner bunuri de stricta necesitate pentru nevoile familiei"));
    EXPECT_EQ(d.RzEdit5->text(), QStringLiteral("Se incadreaza in prevederile legii"));

    d.RzCheckBox1->setChecked(true);
    EXPECT_EQ(stare(), (QStringList{"c", "-", "g2", "-", "-", "-"}));
    d.RzCheckBox2->setChecked(true);
    d.RzCheckBox3->setChecked(true);
    EXPECT_EQ(stare(), (QStringList{"c", "a", "g2", "g3", "b2", "b3"}));
    // Unticking the second box also clears the third and disables its group, which is why both are
    // ticked again before the first box is tried.
    d.RzCheckBox2->setChecked(false);
    EXPECT_EQ(stare(), (QStringList{"c", "-", "g2", "-", "-", "-"}));
    d.RzCheckBox2->setChecked(true);
    d.RzCheckBox3->setChecked(true);
    d.RzCheckBox1->setChecked(false);   // a sheet needs an inquiry, an inquiry an application
    EXPECT_EQ(stare(), (QStringList{"-", "-", "-", "-", "-", "-"}));
}

// Captions shorter than their text needs, or cut at the bottom by what holds them.
QStringList TaiateJos(QWidget &w)
{
    QStringList r;
    for (QLabel *l : w.findChildren<QLabel *>()) {
        if (!l->isVisibleTo(&w) || l->text().isEmpty())
            continue;
        // A wrapped label's size hint does not depend on its present width, so the height it needs
        // is asked for the width it really got.
        const int trebuie = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        int jos = l->height();
        for (QWidget *p = l->parentWidget(); p; p = p->parentWidget()) {
            // The visible height is the least room left below the label's top in each ancestor up
            // to `w`. A label 40 px high placed at y = 80 in a parent 100 px high has 20 px left,
            // so it is reported.
            jos = std::min(jos, p->height() - l->mapTo(p, QPoint(0, 0)).y());
            if (p == &w)
                break;
        }
        if (l->height() < trebuie || jos < l->height())
            r << QStringLiteral("\"%1\": %2 px of the %3 it needs").arg(l->text().left(40)).arg(jos).arg(trebuie);
    }
    return r;
}

// On a 1366x768 screen every explanation, caption and field is whole, folded and unfolded, and the window fits.
TEST(ColectareDate, EveryExplanationShowsWholeFoldedAndUnfolded)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TFormColectareDateGenDosareIncalzire d;
    for (bool desfasurat : {false, true}) {
        SCOPED_TRACE(desfasurat ? "unfolded" : "folded");
        d.RzCheckBox1->setChecked(desfasurat);
        d.RzCheckBox2->setChecked(desfasurat);
        d.RzCheckBox3->setChecked(desfasurat);
        latimi::Afiseaza(d);
        EXPECT_EQ(latimi::Probleme(&d).join(u'\n').toStdString(), "");
        EXPECT_EQ(TaiateJos(d).join(u'\n').toStdString(), "");
        // The frame geometry includes the title bar and the available geometry leaves out the
        // taskbar, so the whole window has to fit in the usable part of the screen.
        EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry())) << d.frameGeometry().height();
    }
}

class FereastraGenerator : public Instrumente
{
protected:
    MesajeInregistrate mesaje;
};

TEST_F(FereastraGenerator, RenuntInTheDialogLeavesOnlyRenunt)
{
    RaspunsDialog r([](QDialog &) { return int(QDialog::Rejected); });
    TGenDisareIncalizrePtToateVMG w;
    w.FormCreate();
    EXPECT_FALSE(w.RzBitBtn1->isEnabled());
    EXPECT_TRUE(w.RzBitBtn2->isEnabled());
    EXPECT_FALSE(w.Optiuni().AdaugCereri);
    w.RzBitBtn2->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(FereastraGenerator, TheDialogsValuesDriveTheRunWhichClosesWithItsMessage)
{
    dosar(1, tdVMG, 1);
    RaspunsDialog r([](QDialog &d) {
        // The cast to a reference throws if the window opens some other dialog, so the test cannot
        // pass on the wrong one.
        auto &c = dynamic_cast<TFormColectareDateGenDosareIncalzire &>(d);
        c.RzCheckBox1->setChecked(true);
        c.RzCheckBox2->setChecked(true);
        // The inquiry is later expected on 19.03.2024, fifteen days after this date.
        c.RzDateTimeEdit1->setDate(QDate(2024, 3, 4));
        c.RzEdit2->setText(QStringLiteral("Bolnav"));
        return int(QDialog::Accepted);
    });
    TGenDisareIncalizrePtToateVMG w;
    w.FormCreate();
    EXPECT_TRUE(w.RzBitBtn1->isEnabled());
    EXPECT_TRUE(w.Optiuni().AdaugAnchete);
    EXPECT_FALSE(w.Optiuni().AdaugFiseCalcul);
    EXPECT_EQ(w.Optiuni().info_i, QStringLiteral("Bolnav"));
    w.RzBitBtn1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.RzProgressBar1->value(), 100);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("un numar de 1 dosare.")));
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT DATA_ANCHETA, INFO_I FROM ANCHETE_SOCIALE_DOSAR")),
              QStringList{QStringLiteral("19.03.2024 Bolnav")});
}

TEST_F(FereastraGenerator, AFailedRunShowsItsErrorAndLetsTheClerkLeave)
{
    for (int p = 1; p <= 3; ++p)
        dosar(p, tdVMG, p);
    // The trigger refuses only number 6. With files 1 to 3 stored and numbering going on from
    // there, the run gets through 4 and 5 before it fails, so the count of 3 below shows that the
    // earlier inserts were undone too.
    A->Exec(QStringLiteral("CREATE EXCEPTION E_REFUZ 'refuzat'"));
    A->Exec(QStringLiteral("CREATE TRIGGER REFUZ_DOSAR FOR DOSARE BEFORE INSERT AS BEGIN "
                           "IF (NEW.NR_DOSAR = 6) THEN EXCEPTION E_REFUZ; END"));
    A->Activeaza();
    RaspunsDialog r([](QDialog &) { return int(QDialog::Accepted); });
    TGenDisareIncalizrePtToateVMG w;
    w.FormCreate();
    w.RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);   // the error, no result message
    // After a failure the run cannot be started again from this window; only the leave button
    // stays enabled.
    EXPECT_FALSE(w.RzBitBtn1->isEnabled());
    EXPECT_TRUE(w.RzBitBtn2->isEnabled());
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")), 3);
    cacheEgalCuTabelele();
    w.RzBitBtn2->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

} // namespace
} // namespace testinstrumente
