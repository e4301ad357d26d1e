/*
 * Asks for the name of a daily schedule macro and stores it as a new row or as a change to an
 * existing one. InitializareForm chooses between the two: null means insert, otherwise a copy of
 * the given macro is edited. The text field feeds MACROU_ORAR as it changes, and the first button
 * saves that record in its own transaction, closing the dialog only on success.
 */
#include "UAdaugaMacrouOrarZilnic.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UStructuriDate;

TAdaugaMacrouOrarZilnic::TAdaugaMacrouOrarZilnic(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaMacrouOrarZilnic"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    EditDenumire = new QLineEdit(this);
    EditDenumire->setObjectName(QStringLiteral("EditDenumire"));
    EditDenumire->setMaxLength(128);
    RzBitBtn1 = new QPushButton(QStringLiteral("Adauga"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Denumire macrou:"), this));
    l->addWidget(EditDenumire);
    l->addLayout(butoane);
    setMinimumWidth(420);
    // Runs for typing and for setText alike, so the save can read MACROU_ORAR and need not look at
    // the field.
    connect(EditDenumire, &QLineEdit::textChanged, this, [this](const QString &t) { MACROU_ORAR.DENUMIRE = t; });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    adjustSize();
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

void TAdaugaMacrouOrarZilnic::InitializareForm(const TMACROU_ORAR *Macrou)
{
    facInsert = Macrou == nullptr;
    if (Macrou) {
        // A copy, so the caller's macro is unchanged by typing.
        MACROU_ORAR = *Macrou;
        setWindowTitle(QStringLiteral("Modifica denumirea macroului pentru orarul zilnic"));
        RzBitBtn1->setText(QStringLiteral("Modifica"));
    } else {
        MACROU_ORAR.InitializarePozitieNoua();
        setWindowTitle(QStringLiteral("Adauga macrou pentru orarul zilnic"));
        RzBitBtn1->setText(QStringLiteral("Adauga"));
    }
    // Setting the text makes the handler above assign to MACROU_ORAR.DENUMIRE, so setText is given
    // a separate string and not the one being written.
    const QString denumire = MACROU_ORAR.DENUMIRE;
    EditDenumire->setText(denumire);
}

void TAdaugaMacrouOrarZilnic::RzBitBtn1Click()
{
    if (MACROU_ORAR.DENUMIRE.isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat denumirea macroului!"));
        return;
    }
    TListaMACROU_ORAR &lista = Cache->Orar->ListaMACROU_ORAR;
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        if (facInsert) {
            // The list receives an object of its own, apart from the record that the text field
            // keeps changing.
            const int cheie = lista.FaInsert(std::make_shared<TMACROU_ORAR>(MACROU_ORAR), *GlobalQ);
            GlobalTR->Commit();
            // Key and mode change only after the commit: if the insert fails, the dialog stays
            // open in insert mode and the next press tries the insert again.
            MACROU_ORAR.ID_MACROU_ORAR = cheie;
            facInsert = false;
        } else {
            lista.FaUpdate(MACROU_ORAR, *GlobalQ);
            GlobalTR->Commit();
        }
    } catch (const std::exception &e) {
        // The guard has left scope by now, so its cleanup comes before the message. Returning
        // without accept keeps the dialog open with the name typed.
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    }
    accept();
}
