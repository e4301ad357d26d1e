/*
 * Asks for the working month in a small modal dialog. The constructor builds the controls and
 * FormCreate then centres the window and preselects a month; OK accepts only a real month, which
 * the caller reads through LunaAleasa. The position in the combo box is the month number
 * throughout, with no separate table.
 */
#include "USelectieLunaDeLucru.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleSituatiiLunare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSelectieLunaDeLucru::TSelectieLunaDeLucru(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectieLunaDeLucru"));
    setWindowTitle(QStringLiteral("Luna de lucru"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Va rugam selectati luna de lucru:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setEditable(false);
    // The order is part of the logic: the prompt holds index 0, so Ianuarie is 1 and Decembrie 12.
    // Sorting or inserting items would shift the months.
    RzComboBox1->addItems({QStringLiteral("   ---== Selectati luna de lucru ==---"), QStringLiteral("Ianuarie"),
                           QStringLiteral("Februarie"), QStringLiteral("Martie"), QStringLiteral("Aprilie"),
                           QStringLiteral("Mai"), QStringLiteral("Iunie"), QStringLiteral("Iulie"),
                           QStringLiteral("August"), QStringLiteral("Septembrie"), QStringLiteral("Octombrie"),
                           QStringLiteral("Noiembrie"), QStringLiteral("Decembrie")});
    // Room for the prompt and the twelve months without scrolling.
    RzComboBox1->setMaxVisibleItems(13);
    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RzComboBox1);
    l->addSpacing(8);
    l->addLayout(butoane);
    setMinimumWidth(320);

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    // Comes last because it measures the finished layout and selects an item in the filled combo
    // box.
    FormCreate();
}

void TSelectieLunaDeLucru::FormCreate()
{
    adjustSize();
    CentreazaForma(this);
    // the month after the last closed one is the one to decide; today's month only before any closing
    int luna = QDate::currentDate().month();
    // If March was the last month closed, April is preselected, index 4. Without a cache, without
    // the table, or with a result of 0, today's month stays.
    if (Cache && Cache->ListaLUNI_INCHISE) {
        if (const int ultima = Cache->ListaLUNI_INCHISE->UltimaLunaInchisa(); ultima > 0)
            luna = UStructuriDate::codluna::Luna(UStructuriDate::codluna::Urmatoarea(ultima));
    }
    RzComboBox1->setCurrentIndex(luna);
}

void TSelectieLunaDeLucru::RzBitBtn1Click()
{
    // Covers the prompt at 0 and the -1 of a combo box without a selection; the dialog stays open.
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Va rugam selectati luna de lucru!"));
        return;
    }
    accept();
}

void TSelectieLunaDeLucru::RzBitBtn2Click()
{
    reject();
}

int TSelectieLunaDeLucru::LunaAleasa() const
{
    const int i = RzComboBox1->currentIndex();
    // Folds "no selection" into the prompt's 0, so callers have one value to test.
    return i < 0 ? 0 : i;
}
