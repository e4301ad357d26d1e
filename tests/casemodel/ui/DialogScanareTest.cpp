// The scan dialog: caption, file choice, the empty-path message.
#include "casemodel/ui/TAdaugaDocumentScanat.h"
#include "core/util/ServiciuMesaje.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(CasemodelDialogScanare, AsksForAPathBeforeClosingWithOk)
{
    // The handlers are called directly and the dialog is never executed, so nothing waits for a
    // user.
    MesajeInregistrate mesaje;
    TAdaugaDocumentScanat d;
    // The widgets are looked up by object name, so renaming one of them breaks this check.
    for (const char *nume : {"Edit1", "BtnDeschide", "BtnOK", "BtnRenunt"})
        EXPECT_NE(d.findChild<QWidget *>(QString::fromLatin1(nume)), nullptr) << nume;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Scaneaza document"));
    // The flag false selects "Rescaneaza"; the type and the description follow it, separated by
    // blanks.
    d.InitializareForm(false, QStringLiteral("cerere"), QStringLiteral("7, din 01 martie 2024"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Rescaneaza cerere 7, din 01 martie 2024"));

    d.BtnOKClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Nu ati specificat locatia din care se preia documentul!")});
    // A dialog's result starts at 0, so this shows that OK with an empty path did not accept it.
    EXPECT_EQ(d.result(), 0);

    // Takes the place of the file dialog; an empty string means that no file was chosen.
    d.AlegeFisier = [](QWidget *) { return QString(); };
    d.BtnDeschideClick();
    EXPECT_TRUE(d.Edit1->text().isEmpty()) << "nothing chosen, nothing changes";
    d.AlegeFisier = [](QWidget *) { return QStringLiteral("/tmp/scan.jpg"); };
    d.BtnDeschideClick();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("/tmp/scan.jpg"));
    d.BtnOKClick();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

TEST(CasemodelDialogScanare, RenuntClosesWithCancel)
{
    TAdaugaDocumentScanat d;
    d.InitializareForm(true, QStringLiteral("ancheta"), QStringLiteral("3 01 aprilie 2024"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Scaneaza ancheta 3 01 aprilie 2024"));
    // With a path filled in, OK would have accepted, so the button decides the result here.
    d.Edit1->setText(QStringLiteral("x"));
    d.BtnRenuntClick();
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
}

} // namespace
