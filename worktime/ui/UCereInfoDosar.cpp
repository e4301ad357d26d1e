/*
 * Asks for the number and date of a case file. InitializareForm proposes a number taken from the
 * case file list together with today's date, and the OK handler copies both fields into NrDosar
 * and DataDosar just before accepting. The caller therefore reads the two results only after the
 * dialog was accepted.
 */
#include "UCereInfoDosar.h"

#include "benefits/documents/ui/CampuriCerere.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TCereInfoDosar::TCereInfoDosar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CereInfoDosar"));
    setWindowTitle(QStringLiteral("Numarul si data dosarului"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The length limit comes from the NR_DOSAR column of DOSARE, so the box follows the database
    // definition instead of a number repeated here.
    KebNumEdit1 =
        new TKebNumEditLimitat(this, LungimiColoane::Lungime(QStringLiteral("DOSARE"), QStringLiteral("NR_DOSAR")));
    KebNumEdit1->setObjectName(QStringLiteral("KebNumEdit1"));
    KebNumEdit1->SetNrCifreDupaVirgula(0);
    KebNumEdit1->SetNoDots(true);
    KebNumEdit1->setMinimumHeight(22);
    RzDateTimeEdit1 = campuricerere::CreeazaData(this);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"), this);
    BtnRenunt->setObjectName(QStringLiteral("BtnRenunt"));
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Numar dosar:"), KebNumEdit1);
    f->addRow(QStringLiteral("Data dosar:"), RzDateTimeEdit1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BtnOK);
    b->addWidget(BtnRenunt);
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(b);
    connect(BtnOK, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnOKClick(); }); });
    connect(BtnRenunt, &QPushButton::clicked, this, [this] { BtnRenuntClick(); });
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

TCereInfoDosar::~TCereInfoDosar() = default;

void TCereInfoDosar::InitializareForm(const QString &TipDosar)
{
    // Any other kind raises before the fields are touched, so no suggestion from the wrong list
    // can appear.
    if (TipDosar != QLatin1String("SUPLIMENTPRESCOLAR"))
        throw EroareAplicatie(QStringLiteral("Inca nu stiu in ce dosare sa ma uit pentru tipul: \"%1\"").arg(TipDosar));
    KebNumEdit1->SetFaraZecimale(Cache->ListaCuDosare->SugestieNumarDosar());
    campuricerere::SeteazaData(RzDateTimeEdit1, TDateTime::FromDate(QDate::currentDate()));
}

void TCereInfoDosar::BtnOKClick()
{
    // The trimmed text is tested, so a box holding only spaces counts as empty. Returning without
    // accept keeps the dialog open for correction.
    if (KebNumEdit1->Text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat numarul dosarului"));
        return;
    }
    const TDateTime data = campuricerere::Data(RzDateTimeEdit1);
    if (data.IsZero()) {
        ShowMessage(QStringLiteral("Nu ati specificat data intocmirii dosarului"));
        return;
    }
    // Both results are written only after both checks have passed; after a refusal or Renunt on a
    // fresh dialog they still hold 0 and an empty date.
    NrDosar = int(KebNumEdit1->FaraZecimale());
    DataDosar = data;
    accept();
}

void TCereInfoDosar::BtnRenuntClick()
{
    reject();
}
