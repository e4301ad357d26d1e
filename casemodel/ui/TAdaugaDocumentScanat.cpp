/*
 * Asks the user for the path of a scanned document and plugs that question into the case model.
 * InstaleazaDialogScanare registers a callback which, on each request, builds a fresh dialog, sets
 * its title, runs it modally and returns the text of the path field, or nullopt when the dialog is
 * not accepted. The path can be typed or filled in by the file-open dialog; the file itself is not
 * opened here.
 */
#include "casemodel/ui/TAdaugaDocumentScanat.h"

#include "casemodel/UAsistentaInput_DocumentScanat.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAdaugaDocumentScanat::TAdaugaDocumentScanat(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaDocumentScanat"));
    setWindowTitle(QStringLiteral("Scaneaza document"));
    Label1 = new QLabel(QStringLiteral("Selectati locatia in care se afla documentul scanat pentru a-l introduce in "
                                       "baza de date in format electronic:"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BtnDeschide = new QPushButton(QStringLiteral("Deschide"), this);
    BtnDeschide->setObjectName(QStringLiteral("BtnDeschide"));
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"), this);
    BtnRenunt->setObjectName(QStringLiteral("BtnRenunt"));

    auto *cale = new QHBoxLayout;
    cale->addWidget(Edit1, 1);
    cale->addWidget(BtnDeschide);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch(1);
    butoane->addWidget(BtnOK);
    butoane->addWidget(BtnRenunt);
    auto *tot = new QVBoxLayout(this);
    tot->addWidget(Label1);
    tot->addLayout(cale);
    tot->addLayout(butoane);
    resize(480, 140);

    // Only a default: BtnDeschideClick looks the function up at each click, so one assigned after
    // construction takes its place.
    AlegeFisier = [](QWidget *p) { return QFileDialog::getOpenFileName(p); };
    connect(BtnDeschide, &QPushButton::clicked, this, &TAdaugaDocumentScanat::BtnDeschideClick);
    connect(BtnOK, &QPushButton::clicked, this, &TAdaugaDocumentScanat::BtnOKClick);
    connect(BtnRenunt, &QPushButton::clicked, this, &TAdaugaDocumentScanat::BtnRenuntClick);
    CentreazaForma(this);
}

void TAdaugaDocumentScanat::InitializareForm(bool Scanez, const QString &TipDocument, const QString &InfoDocument)
{
    // With TipDocument "Contract" and InfoDocument "nr. 5" the title is "Scaneaza Contract nr. 5"
    // when Scanez is true and "Rescaneaza Contract nr. 5" when it is false.
    setWindowTitle((Scanez ? QStringLiteral("Scaneaza ") : QStringLiteral("Rescaneaza ")) + TipDocument +
                   QLatin1Char(' ') + InfoDocument);
}

void TAdaugaDocumentScanat::BtnDeschideClick()
{
    // An unset AlegeFisier counts as nothing chosen, and then a path already in the field is kept.
    const QString ales = AlegeFisier ? AlegeFisier(this) : QString();
    if (!ales.isEmpty())
        Edit1->setText(ales);
}

void TAdaugaDocumentScanat::BtnOKClick()
{
    if (Edit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat locatia din care se preia documentul!"));
        // Leaving without accept() keeps the dialog open, so an accepted dialog has a non-empty
        // path.
        return;
    }
    accept();
}

void TAdaugaDocumentScanat::BtnRenuntClick()
{
    reject();
}

void InstaleazaDialogScanare()
{
    UAsistentaInput::TDocumentScanat::InstaleazaAlegereFisier(
        [](bool Scanez, const QString &TipDocument, const QString &InfoDocument) -> std::optional<QString> {
            TAdaugaDocumentScanat d;
            d.InitializareForm(Scanez, TipDocument, InfoDocument);
            if (ArataFereastraModala(d) != QDialog::Accepted)
                return std::nullopt;
            return d.Edit1->text();
        });
}
