/*
 * Edits one locality name and saves it itself, so the opener has nothing to write back.
 * InitializareForm has to run before the dialog is shown: a null row means a new name, any other
 * row is the one to rename. The first button checks the name, saves it and closes the dialog if
 * the save went through.
 */
#include "personfile/dialogs/ui/TAdaugaLocalitateProgram.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "personfile/dialogs/VerificariDialoguri.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TAdaugaLocalitateProgram::TAdaugaLocalitateProgram(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaLocalitateProgram"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    RzEdit1 = ControaleDialog::Text(this, "RzEdit1");
    // The limit comes from the DENUMIRE column, so the field follows the column if its length
    // changes.
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&UStructuriDate::TLOCALITATI::DENUMIRE));
    ControaleDialog::ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Denumire localitate:"), this), 0, 0, 1, 3);
    g->addWidget(RzEdit1, 1, 0, 1, 3);
    g->addWidget(RzBitBtn1, 2, 1);
    g->addWidget(RzBitBtn2, 2, 2);
    g->setColumnStretch(0, 1);
    resize(360, sizeHint().height());
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

void TAdaugaLocalitateProgram::InitializareForm(const UStructuriDate::TLOCALITATI *l)
{
    // The pointer is kept, not a copy, and is used again at the save, so the row must stay alive
    // until the dialog closes.
    Localitate = l;
    setWindowTitle(l ? QStringLiteral("Modifica localitate") : QStringLiteral("Adauga localiate"));
    RzBitBtn1->setText(l ? QStringLiteral("Modifica") : QStringLiteral("Adauga"));
    RzEdit1->setText(l ? l->DENUMIRE : QString());
}

void TAdaugaLocalitateProgram::RzBitBtn1Click()
{
    if (RzEdit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat denumirea localitatii!"));
        return;
    }
    // Set after SalveazaLocalitate returns, so an exception thrown there leaves it false and
    // accept() is skipped.
    bool scris = false;
    // a failed write is rolled back and shown; the dialog stays open
    AfiseazaErorile([&] {
        SalveazaLocalitate(Localitate, RzEdit1->text());
        scris = true;
    });
    if (scris)
        accept();
}
