/*
 * Common base of the monthly annex windows: it offers the closed months and the ordering choice,
 * and leaves the report itself to Genereaza in the derived class. That method gets its input from
 * LunaSelectata and CriteriuOrdonare. The months come from LuniSiAni, and each combo entry carries
 * the month's cod, through which the selection is traced back to its object in the list.
 */
#include "TFormaRaportLunar.h"

#include "IesireRaport.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormaRaportLunar::TFormaRaportLunar(QWidget *parent, const QString &titlu) : QDialog(parent)
{
    setWindowTitle(titlu);
    auto nume = [](QWidget *w, const char *n) {
        w->setObjectName(QLatin1String(n));
        return w;
    };
    Label1 = new QLabel(QStringLiteral("Pentru luna:"), this);
    RzComboBox1 = new QComboBox(this);
    Label2 = new QLabel(QStringLiteral("Criteriul de ordonare a persoanelor in document:"), this);
    RzRadioButton1 = new QRadioButton(QStringLiteral("Nume si prenume"), this);
    RzRadioButton2 = new QRadioButton(QStringLiteral("Adresa"), this);
    RzRadioButton3 = new QRadioButton(QStringLiteral("CNP"), this);
    RzBitBtn1 = new QPushButton(QStringLiteral("Genereaza"), this);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunta"), this);
    nume(Label1, "Label1");
    nume(RzComboBox1, "RzComboBox1");
    nume(Label2, "Label2");
    nume(RzRadioButton1, "RzRadioButton1");
    nume(RzRadioButton2, "RzRadioButton2");
    nume(RzRadioButton3, "RzRadioButton3");
    nume(RzBitBtn1, "RzBitBtn1");
    nume(RzBitBtn2, "RzBitBtn2");
    RzComboBox1->setEditable(false);
    // Exactly one criterion is checked from the start, which CriteriuOrdonare needs, as it throws
    // when it finds none.
    RzRadioButton1->setChecked(true);

    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RzComboBox1);
    l->addWidget(Label2);
    l->addWidget(RzRadioButton1);
    l->addWidget(RzRadioButton2);
    l->addWidget(RzRadioButton3);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    l->addLayout(b);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });

    InstaleazaClipboardSistem();
    // Must follow the creation of the widgets, because it fills RzComboBox1.
    FormCreate();
    CentreazaForma(this);
}

// Entry 0 is a text without data in both cases, and that is how LunaSelectata tells it from a
// month. With closed months present, entry 1, the first in the list, is preselected.
void TFormaRaportLunar::FormCreate()
{
    LuniSiAni.Populeaza();
    RzComboBox1->clear();
    if (LuniSiAni.Lista.empty()) {
        RzComboBox1->addItem(QStringLiteral("Inca nu a fost inregistrata nicio inchidere de luna!"));
        RzComboBox1->setCurrentIndex(0);
        return;
    }
    RzComboBox1->addItem(QStringLiteral("Selectati luna si anul pentru care doriti generarea"));
    for (const TLunaSiAn *l : LuniSiAni.Lista)
        RzComboBox1->addItem(l->LunaSiAn(), QVariant::fromValue(l->cod));
    RzComboBox1->setCurrentIndex(1);
}

int TFormaRaportLunar::CriteriuOrdonare() const
{
    if (RzRadioButton1->isChecked())
        return 1;
    if (RzRadioButton2->isChecked())
        return 2;
    if (RzRadioButton3->isChecked())
        return 3;
    throw EroareAplicatie(
        QStringLiteral("Oare aici a aparut un criteriu nou de ordonare si ai uitat sa-i implementezi codul?"));
}

// The returned pointer belongs to LuniSiAni and holds only as long as that list isn't refilled. A
// null result has already been announced to the clerk, so the caller just has to stop.
const TLunaSiAn *TFormaRaportLunar::LunaSelectata() const
{
    const QVariant cod = RzComboBox1->currentData();
    // The search goes by cod and not by position, so the extra entry at the top needs no index
    // correction.
    if (cod.isValid())
        for (const TLunaSiAn *l : LuniSiAni.Lista)
            if (l->cod == cod.toInt())
                return l;
    ShowMessage(QStringLiteral("Va rugam selectati luna si anul pentru care se doreste generarea documentului."));
    return nullptr;
}

void TFormaRaportLunar::RzBitBtn1Click()
{
    Genereaza(QString());   // an exception leaves the window open
    accept();
}

void TFormaRaportLunar::RzBitBtn2Click()
{
    reject();
}
