/*
 * Puts a login dialog in front of a console that runs typed statements. DeschideOperatiuniService
 * shows the login modally and opens the console only when that dialog ends as Accepted, which
 * happens when VerificaAccesService approves the user name and password. The console then passes
 * its text on to RuleazaComandaService. The two windows share no state; the modal result is all
 * that links them.
 */
#include "UOperatiuniService.h"

#include "configuration/ConsolaService.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/Controale.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TCereUserSiPassDeService::TCereUserSiPassDeService(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("CereUserSiPassDeService"));
    setWindowTitle(QStringLiteral("Acces la sectiuni sensibile ale programului"));
    auto *avertisment = new QLabel(
        QStringLiteral("ATENTIE!!!!\n\nVa pregatiti sa accesati o zona sensibila a programului.\n\n"
                       "Aceasta zona este rezervata exclusiv personalului de service autorizat. Pentru siguranta "
                       "datelor, va recomandam sa nu incercati sa o accesati."),
        this);
    avertisment->setObjectName(QStringLiteral("Avertisment"));
    avertisment->setWordWrap(true);
    avertisment->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto *clipire = new QTimer(this);
    connect(clipire, &QTimer::timeout, avertisment, [avertisment] {
        avertisment->setStyleSheet(avertisment->styleSheet().contains(QLatin1String("red"))
                                       ? QStringLiteral("color: darkred; font-weight: bold;")
                                       : QStringLiteral("color: red; font-weight: bold;"));
    });
    clipire->start(500);

    User = new QLineEdit(this);
    User->setObjectName(QStringLiteral("User"));
    Parola = new QLineEdit(this);
    Parola->setObjectName(QStringLiteral("Parola"));
    Parola->setEchoMode(QLineEdit::Password);
    RzBitBtn1 = ButonNumit(QStringLiteral("Accesati"), "RzBitBtn1", this);
    // Makes Enter in either field act as this button.
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = ButonNumit(QStringLiteral("Renunt"), "RzBitBtn2", this);
    // The check runs inside AfiseazaErorile because Qt does not support exceptions escaping from a
    // slot; the cancel button only rejects the dialog and goes without the wrapper.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("User de acces:"), User);
    f->addRow(QStringLiteral("Parola:"), Parola);
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(RzBitBtn1);
    jos->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(avertisment);
    l->addLayout(f);
    l->addLayout(jos);
    resize(460, 260);
    CentreazaForma(this);
}

// A wrong name or password closes the dialog with Rejected after the message, so a new attempt
// means opening the window again. The return after accept matters: without it the refusal would
// still be shown and reject would overwrite the result.
void TCereUserSiPassDeService::RzBitBtn1Click()
{
    if (VerificaAccesService(User->text(), Parola->text())) {
        accept();
        return;
    }
    ShowMessage(QStringLiteral("Nu aveti acces in aceasta sectiune, fereastra se va inchide!"));
    reject();
}

TOperatiuniSQL::TOperatiuniSQL(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("OperatiuniSQL"));
    setWindowTitle(QStringLiteral("Operatiuni rezervate service"));
    setWindowFlags(Qt::Window);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Created without a parent; addTab below hands it to the tab widget, which then owns it
    // together with its memo and buttons.
    auto *modificari = new QWidget;
    Memo1 = new QPlainTextEdit(modificari);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    RzBitBtn1 = ButonNumit(QStringLiteral("Exec si commit"), "RzBitBtn1", modificari);
    RzBitBtn2 = ButonNumit(QStringLiteral("Clear"), "RzBitBtn2", modificari);
    auto *butoane = new QHBoxLayout;
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    butoane->addStretch();
    auto *lm = new QVBoxLayout(modificari);
    // Stretch 1 gives the memo the spare height.
    lm->addWidget(Memo1, 1);
    lm->addLayout(butoane);
    PageControl1->addTab(modificari, QStringLiteral("Modificari"));
    PageControl1->addTab(new QWidget, QStringLiteral("Selectii"));
    (new QVBoxLayout(this))->addWidget(PageControl1);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    MaximizeazaForma(this);
}

// Sends the whole memo text, whatever part of it is selected, and leaves it in place afterwards,
// so it can be corrected and run again.
void TOperatiuniSQL::RzBitBtn1Click()
{
    RuleazaComandaService(Memo1->toPlainText());
}

void TOperatiuniSQL::RzBitBtn2Click()
{
    Memo1->clear();
}

void DeschideOperatiuniService(QWidget *owner)
{
    {
        // The inner block ends the gate's life before the console is built, so the two windows do
        // not exist at the same time.
        TCereUserSiPassDeService poarta(owner);
        if (ArataFereastraModala(poarta) != QDialog::Accepted)
            return;
    }
    TOperatiuniSQL consola(owner);
    ArataFereastraModala(consola);
}
