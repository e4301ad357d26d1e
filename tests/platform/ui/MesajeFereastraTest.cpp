#include "platform/ui/MesajeFereastra.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses the button with `caption` on the message box that opens next.
void pressWhenShown(const QString &caption)
{
    QTimer::singleShot(0, [caption] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == caption) {
                    b->click();
                    return;
                }
        }
    });
}

} // namespace

TEST(MesajeFereastra, AnswersWithTheButtonPressed)
{
    MesajeFereastra service;
    InstaleazaServiciuMesaje(&service);
    pressWhenShown("Nu");
    EXPECT_FALSE(Intreaba("Stergeti persoana?"));
    pressWhenShown("Da");
    EXPECT_TRUE(Intreaba("Stergeti persoana?"));
    pressWhenShown("OK");
    ShowMessage("Gata");
    InstaleazaServiciuMesaje(nullptr);
}

TEST(MesajeFereastra, RecorderAnswersForTheClerk)
{
    MesajeInregistrate rec;
    rec.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_FALSE(Intreaba("Continuati?"));
    EXPECT_TRUE(Intreaba("Inca o data?"));   // no queued answer: the first button
    ShowMessage("Salvat");
    EXPECT_EQ(rec.Inregistrator.Texte(), (QStringList{"Continuati?", "Inca o data?", "Salvat"}));
}
