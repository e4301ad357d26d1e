// Typed work and the keys that would throw it away: Escape and the X ask, "Nu" keeps the window open;
// a window whose boxes hold what they opened with closes without a question.
#include "platform/ui/PazaRenuntare.h"

#include "core/util/ServiciuMesaje.h"
#include "platform/ui/UKebEditors.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with one box of each watched kind, already filled and shown. `d` must stay the first
// member: the initialisers below use it as parent, and its destructor deletes the widgets.
struct Fereastra
{
    QDialog d;
    QLineEdit *nume = new QLineEdit(&d);
    QCheckBox *bifa = new QCheckBox(&d);
    TKebNumEdit *suma = new TKebNumEdit(&d);
    QListWidget *copii = new QListWidget(&d);
    // Stands for work that no widget shows; the guard learns of it through the callback given to
    // Instaleaza.
    bool randAdaugat = false;
    PazaRenuntare *paza;

    Fereastra()
    {
        auto *l = new QVBoxLayout(&d);
        l->addWidget(nume);
        l->addWidget(bifa);
        l->addWidget(suma);
        l->addWidget(copii);
        nume->setText(QStringLiteral("Popescu"));
        copii->addItem(QStringLiteral("Ana"));
        // Installed after the name and the list are filled, so that "Popescu" and "Ana" count as
        // the opening values and not as typing.
        paza = PazaRenuntare::Instaleaza(&d, [this] { return randAdaugat; });
        paza->Urmareste(copii);
        d.show();
        QApplication::processEvents();
    }
    void Escape()
    {
        // Sent to the edit, as when the clerk is typing there; QLineEdit leaves Escape unhandled
        // and it travels up to the dialog.
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(nume, &k);
    }
};

} // namespace

TEST(PazaRenuntare, EscapeAndCloseAskOnlyWhenSomethingWasTyped)
{
    struct Caz
    {
        const char *nume;
        std::function<void(Fereastra &)> lucru;
        bool intreaba;
    };
    // The guard compares values and does not record edits: typing "Popescu" back counts as nothing
    // typed, and selecting a list row changes no content.
    const Caz cazuri[] = {
        {"nothing typed", [](Fereastra &) {}, false},
        {"a name typed over", [](Fereastra &f) { f.nume->setText(QStringLiteral("Ionescu")); }, true},
        {"typed and typed back", [](Fereastra &f) { f.nume->setText(QStringLiteral("Popescu")); }, false},
        {"a tick", [](Fereastra &f) { f.bifa->setChecked(true); }, true},
        {"an amount", [](Fereastra &f) { f.suma->SetText(QStringLiteral("500")); }, true},
        {"a row the boxes do not show", [](Fereastra &f) { f.randAdaugat = true; }, true},
        {"a row added to an edited list", [](Fereastra &f) { f.copii->addItem(QStringLiteral("Ion")); }, true},
        {"a row of an edited list changed", [](Fereastra &f) { f.copii->item(0)->setText(QStringLiteral("Ioana")); }, true},
        {"a row selected", [](Fereastra &f) { f.copii->setCurrentRow(0); }, false},
    };
    for (const Caz &c : cazuri) {
        for (const bool prinEscape : {true, false}) {
            SCOPED_TRACE(std::string(c.nume) + (prinEscape ? " / Escape" : " / X"));
            // Fresh for each run, so Afisate() starts empty, and declared before the window so
            // that it outlives it.
            MesajeInregistrate m;
            Fereastra f;
            c.lucru(f);
            // Queued in the silent cases too, where it stays unused.
            m.Inregistrator.RaspundeCu(ButonMesaj::Nu);
            // close() sends the same close event as the X. The cast gives both branches of the
            // conditional the type void.
            prinEscape ? f.Escape() : (void)f.d.close();
            EXPECT_EQ(m.Inregistrator.Afisate().size(), c.intreaba ? 1 : 0);
            EXPECT_EQ(f.d.isVisible(), c.intreaba) << "Nu keeps the window and its typing";
            if (c.intreaba) {
                // "Nu" is the first button: the default that Enter presses
                EXPECT_EQ(m.Inregistrator.Afisate().front().Butoane.front(), ButonMesaj::Nu);
                // The first question used up the queued "Nu", so the second attempt needs an
                // answer of its own.
                m.Inregistrator.RaspundeCu(ButonMesaj::Da);
                prinEscape ? f.Escape() : (void)f.d.close();
                EXPECT_FALSE(f.d.isVisible()) << "Da throws the typing away";
            }
        }
    }
}

TEST(PazaRenuntare, RetainedValuesCountAsUntouchedAndAnExplicitRejectCloses)
{
    MesajeInregistrate m;
    Fereastra f;
    f.nume->setText(QStringLiteral("Ionescu"));
    // Takes the present values as the new starting point, so "Ionescu" no longer differs from it.
    f.paza->Retine();   // saved, the window stays open
    f.Escape();
    EXPECT_FALSE(f.d.isVisible());
    EXPECT_TRUE(m.Inregistrator.Afisate().isEmpty());

    Fereastra g;
    g.nume->setText(QStringLiteral("Ionescu"));
    // The name differs from the opening one here, yet a direct reject() closes without a question:
    // the window has already decided. Escape on the same state would ask.
    g.d.reject();   // the window's own "Renunt"
    EXPECT_FALSE(g.d.isVisible());
    EXPECT_TRUE(m.Inregistrator.Afisate().isEmpty());
}
