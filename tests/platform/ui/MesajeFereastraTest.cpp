#include "platform/ui/MesajeFereastra.h"

#include <QApplication>
#include <QKeyEvent>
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

// The first button is the default: a question that throws work away offers "Nu" first, so that Enter keeps
// it; Escape answers the cancelling button wherever it stands.
TEST(MesajeFereastra, EnterAnswersTheFirstButtonAndEscapeTheCancellingOne)
{
    MesajeFereastra service;
    InstaleazaServiciuMesaje(&service);
    for (const auto &[tasta, asteptat] : {std::pair{Qt::Key_Return, ButonMesaj::Nu}, std::pair{Qt::Key_Escape, ButonMesaj::Nu}}) {
        const Qt::Key k = tasta;
        QTimer::singleShot(0, [k] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    QKeyEvent apasat(QEvent::KeyPress, k, Qt::NoModifier);
                    QApplication::sendEvent(box, &apasat);
                    return;
                }
        });
        EXPECT_EQ(MessageDlg("Inchideti fisa fara sa le salvati?", TipMesaj::Confirmare, {ButonMesaj::Nu, ButonMesaj::Da}),
                  asteptat)
            << k;
    }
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
