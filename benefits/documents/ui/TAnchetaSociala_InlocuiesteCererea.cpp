#include "TAnchetaSociala_InlocuiesteCererea.h"

#include "benefits/documents/RelegareCereri.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace UAsistentaInput;

TAnchetaSociala_InlocuiesteCererea::TAnchetaSociala_InlocuiesteCererea(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAnchetaSociala_InlocuiesteCererea"));
    setWindowTitle(QStringLiteral("Operatiuni speciale - stergere cereri legate"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(500, 185);
    RzLabel1 = new QLabel(QStringLiteral("ATENTIE!!!\n"
                                         "Cererea pe care doriti sa o stergeti este legata de una sau mai multe anchete "
                                         "sociale. \n"
                                         "Pentru a sterge aceasta cerere, va trebui sa o inlocuiti in anchetele cu pricina.\n"
                                         "Pentru a inregistra aceasta operatiune, va rugam selectati noua cerere\n"
                                         "in baza careia se considera ca anchetele sociale respective sunt inregistrate."),
                          this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setGeometry(8, 6, 484, 96);
    RzLabel1->setWordWrap(true);
    RzLabel1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_clipire = new QTimer(this);
    connect(m_clipire, &QTimer::timeout, this, [this] {
        const bool rosu = RzLabel1->styleSheet().contains(QStringLiteral("red"));
        RzLabel1->setStyleSheet(rosu ? QStringLiteral("color: darkred; font-weight: bold;")
                                     : QStringLiteral("color: red; font-weight: bold;"));
    });
    m_clipire->start(500);
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->setGeometry(8, 110, 484, 24);
    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setGeometry(306, 148, 90, 28);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setGeometry(402, 148, 90, 28);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    CentreazaForma(this);
}

void TAnchetaSociala_InlocuiesteCererea::InitializareForm(const TCerereN *CerereN, const TListaCereri &ListaCereri)
{
    RzComboBox1->clear();
    m_cereri.clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati noua cerere ==---"));
    for (int i = 0; i < ListaCereri.Count(); ++i) {
        TCerereN *c = ListaCereri.GetItem(i);
        // an application not saved yet has no id to bind to
        if (c == CerereN || c->StareLinie == slSters || c->CERERI_DOSAR->ID_CERERE == -1)
            continue;
        m_cereri.push_back(c);
        RzComboBox1->addItem(c->CERERI_DOSAR->NR_CERERE + QStringLiteral(", din data ")
                             + GrupConversiiData::DateToTextRo(c->CERERI_DOSAR->DATA_CERERE));
    }
    RzComboBox1->setCurrentIndex(0);
}

TCerereN *TAnchetaSociala_InlocuiesteCererea::CerereAleasa() const
{
    const int i = RzComboBox1->currentIndex();
    return i >= 1 && size_t(i) <= m_cereri.size() ? m_cereri[size_t(i - 1)] : nullptr;
}

void TAnchetaSociala_InlocuiesteCererea::RzBitBtn1Click()
{
    if (!CerereAleasa()) {
        ShowMessage(QStringLiteral("Nu ati specificat cererea cu care se va inlocui vechea cerere."));
        return;
    }
    accept();
}

void TAnchetaSociala_InlocuiesteCererea::RzBitBtn2Click()
{
    reject();
}

bool StergeCererea(TDosarN &Dosar, TCerereN &Cerere, QWidget *parinte)
{
    if (!relegarecereri::CerereLegata(Dosar, Cerere)) {
        Cerere.StareLinie = slSters;
        return true;
    }
    TAnchetaSociala_InlocuiesteCererea f(parinte);
    f.InitializareForm(&Cerere, *Dosar.ListaCereri);
    if (ArataFereastraModala(f) != QDialog::Accepted || !f.CerereAleasa())
        return false;
    relegarecereri::InlocuiesteCererea(Dosar, Cerere, *f.CerereAleasa());
    return true;
}
