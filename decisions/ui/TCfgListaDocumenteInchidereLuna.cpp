/*
 * Lets the clerk choose which annexes the monthly closing writes, with one check box per annex.
 * One index links three things: the caption in Texte, the box in Bife and the switch that
 * UInchidereLuna::Anexe() names at that position. FormCreate carries the stored switches into the
 * boxes; saving carries the boxes back into the cached record, updates it in a transaction and
 * reloads before closing.
 */
#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"

#include "datamodel/TCache.h"
#include "decisions/InchidereLuna.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FerestreModale.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order must follow UInchidereLuna::Anexe(), since only the position joins a caption to its
// switch: index 4, Annex 7, becomes RzCheckBox5. A new annex needs its caption here and a place in
// Bife, which holds ten.
const char *const Texte[UInchidereLuna::NrAnexe] = {
    "ASF - Anexa 3\r->Borderou stabilire drepturi noi",
    "ASF - Anexa 4 \r-> Borderou dispozitii modificare cuantum / incetare drept",
    "VMG - Anexa 5 \r-> Borderou stabilire plati drepturi noi",
    "VMG - Anexa 6 \r-> Situatie centralizatoare plati VMG",
    "VMG - Anexa 7 \r-> Lista persoanelor apte de munca din familiile beneficiare de ajutor social",
    "VMG - Anexa 14 \r-> Lista dispozitiilor de schimbare",
    "Incalizre - Anexa 1a\r-> Pentru energie termica in sistem centralizat",
    "Incalzire - Anexa 1b\r-> Pentru gaze naturale",
    "Incalzire - Anexa 1c \r-> Pentru combustibili solizi si lichizi",
    "Incalzire - Anexa 1d \r-> Pentru energie electrica",
};

} // namespace

TCfgListaDocumenteInchidereLuna::TCfgListaDocumenteInchidereLuna(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CfgListaDocumenteInchidereLuna"));
    setWindowTitle(QStringLiteral("Configurare lista documente generabile"));
    auto *l = new QVBoxLayout(this);
    for (int i = 0; i < UInchidereLuna::NrAnexe; ++i) {
        // a check box shows no line break: the caption's "\r" breaks the line on screen
        auto *b = new QCheckBox(QString::fromLatin1(Texte[i]).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
        b->setObjectName(QStringLiteral("RzCheckBox%1").arg(i + 1));
        // Keeps the caption as written, with its "\r", beside the displayed text where that
        // character was replaced.
        b->setProperty("Caption", QString::fromLatin1(Texte[i]));
        Bife[size_t(i)] = b;
        l->addWidget(b);
    }
    auto *butoane = new QHBoxLayout;
    RzBitBtn1 = new QPushButton(QStringLiteral("Salveaza"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    l->addLayout(butoane);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    // Must come after the loop above, because it ticks boxes through the pointers in Bife.
    FormCreate();
}

void TCfgListaDocumenteInchidereLuna::FormCreate()
{
    auto &c = Cache->Configurari->CFG_DOCUMENTE_INCHIDERE;
    // the switches as stored now, another workstation's changes included: the closing writes those
    UStructuriDate::PauzaValidare<UStructuriDate::TCFG_DOCUMENTE_INCHIDERE> citit(c);
    for (int i = 0; i < UInchidereLuna::NrAnexe; ++i)
        Bife[size_t(i)]->setChecked(UInchidereLuna::Activa(c, UInchidereLuna::Anexe()[size_t(i)]));
}

void TCfgListaDocumenteInchidereLuna::RzBitBtn1Click()
{
    auto &c = Cache->Configurari->CFG_DOCUMENTE_INCHIDERE;
    // Comutator is a pointer to member, so one loop sets a different field of the record each
    // time: "D" for a ticked box, "N" for an empty one.
    for (int i = 0; i < UInchidereLuna::NrAnexe; ++i)
        c.*UInchidereLuna::Anexe()[size_t(i)].Comutator =
            Bife[size_t(i)]->isChecked() ? QStringLiteral("D") : QStringLiteral("N");
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    c.FaUpdate(*GlobalQ);
    GlobalTR->Commit();
    // the boxes the clerk left alone were not written: what is stored may hold another workstation's
    FormCreate();
    // Reached only after the commit; an exception from the update skips it and the dialog stays
    // open.
    accept();
}

void TCfgListaDocumenteInchidereLuna::RzBitBtn2Click()
{
    // Nothing needs undoing: the boxes reach the cached record only in RzBitBtn1Click.
    reject();
}
