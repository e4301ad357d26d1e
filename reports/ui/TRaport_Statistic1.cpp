#include "TRaport_Statistic1.h"

#include "DialogLunaSiAn.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/URaport_Statistic1.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TRaport_Statistic1::TRaport_Statistic1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Raport_Statistic1"));
    setWindowTitle(QStringLiteral("Raport statistic 1"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->addItem(QStringLiteral("---== Selectati anul care se inchide ==---"));
    RzComboBox1->addItems(URaport_Statistic1::AniOferiti(QDate::currentDate().year()));
    RzComboBox2 = new QComboBox(this);
    RzComboBox2->setObjectName(QStringLiteral("RzComboBox2"));
    RzComboBox2->addItem(QStringLiteral("---== Selectati luna care se inchide ==---"));
    for (const char *l : {"Ianuarie", "Februarie", "Martie", "Aprilie", "Mai", "Iunie", "Iulie", "August", "Septembrie",
                          "Octombrie", "Noiembrie", "Decembrie"})
        RzComboBox2->addItem(QLatin1String(l));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Selectati anul de calcul:"), this));
    l->addWidget(RzComboBox1);
    l->addWidget(new QLabel(QStringLiteral("Selectati luna de calcul:"), this));
    l->addWidget(RzComboBox2);
    const ButoaneDialog b = AdaugaButoaneGenereazaRenunt(this, l, [this] { RzBitBtn1Click(); }, [this] { RzBitBtn2Click(); });
    RzBitBtn1 = b.Genereaza;
    RzBitBtn2 = b.Renunt;
    CentreazaForma(this);
}

void TRaport_Statistic1::RzBitBtn1Click()
{
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat anul de calcul!"));
        return;
    }
    if (RzComboBox2->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Nu ati specificat luna de calcul!"));
        return;
    }
    Genereaza(RzComboBox2->currentIndex(), RzComboBox1->currentText().toInt(), QString());
    accept();
}

void TRaport_Statistic1::RzBitBtn2Click()
{
    reject();
}

bool TRaport_Statistic1::Genereaza(int luna, int an, const QString &)
{
    URaport_Statistic1::TRezultate r;
    r.Populeaza(luna, an);
    return false;
}
