/*
 * Deletes an application from a case file, asking for a replacement when something still points at
 * it. StergeCererea is the entry point: it marks an unbound application at once, otherwise it
 * fills the dialog through InitializareForm, shows it modally and passes the chosen application on
 * to relegarecereri. The combo box and m_cereri are filled together, and CerereAleasa turns the
 * combo position back into an application. InitializareForm therefore has to run before the dialog
 * is shown.
 */
#include "TAnchetaSociala_InlocuiesteCererea.h"

#include "benefits/documents/RelegareCereri.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTimer>

using namespace UAsistentaInput;

TAnchetaSociala_InlocuiesteCererea::TAnchetaSociala_InlocuiesteCererea(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAnchetaSociala_InlocuiesteCererea"));
    setWindowTitle(QStringLiteral("Operatiuni speciale - stergere cereri legate"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    RzLabel1 = new QLabel(QStringLiteral("ATENTIE!!!\n"
                                         "Cererea pe care doriti sa o stergeti este legata de una sau mai multe anchete "
                                         "sociale. \n"
                                         "Pentru a sterge aceasta cerere, va trebui sa o inlocuiti in anchetele cu pricina.\n"
                                         "Pentru a inregistra aceasta operatiune, va rugam selectati noua cerere\n"
                                         "in baza careia se considera ca anchetele sociale respective sunt inregistrate."),
                          this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setWordWrap(true);
    RzLabel1->setFixedWidth(484);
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

    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setMinimumWidth(90);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setMinimumWidth(90);
    // laid out, so the warning gets the lines it wraps to (bold text takes more than the plain one it was sized
    // for); the window keeps the size its content needs
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 6, 8, 8);
    l->addWidget(RzLabel1);
    l->addWidget(RzComboBox1);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    l->addLayout(butoane);
    l->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    CentreazaForma(this);
}

// Rebuilds the list from nothing on each call. The prompt takes item 0, so m_cereri[k] is combo
// item k + 1, and both must grow in the same pass. The pointers are borrowed from ListaCereri,
// which has to outlive the dialog.
void TAnchetaSociala_InlocuiesteCererea::InitializareForm(const TCerereN *CerereN, const TListaCereri &ListaCereri)
{
    RzComboBox1->clear();
    m_cereri.clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati noua cerere ==---"));
    for (int i = 0; i < ListaCereri.Count(); ++i) {
        // The application being replaced is recognised by its address, so CerereN must be the very
        // object held in ListaCereri, not a copy of it.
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
    // Item 3 gives m_cereri[2]. The prompt (0) and an empty combo box (-1) both fail the first
    // test and give null.
    const int i = RzComboBox1->currentIndex();
    return i >= 1 && size_t(i) <= m_cereri.size() ? m_cereri[size_t(i - 1)] : nullptr;
}

void TAnchetaSociala_InlocuiesteCererea::RzBitBtn1Click()
{
    // Without a choice the dialog stays open. When no other application qualified, the list holds
    // just the prompt and the clerk can only cancel.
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

// False means the clerk gave up, and this function has then changed nothing in Cerere or Dosar.
bool StergeCererea(TDosarN &Dosar, TCerereN &Cerere, QWidget *parinte)
{
    if (!relegarecereri::CerereLegata(Dosar, Cerere)) {
        Cerere.StareLinie = slSters;
        return true;
    }
    TAnchetaSociala_InlocuiesteCererea f(parinte);
    f.InitializareForm(&Cerere, *Dosar.ListaCereri);
    // The choice is tested as well as the result, because the reference passed below is made from
    // that pointer.
    if (ArataFereastraModala(f) != QDialog::Accepted || !f.CerereAleasa())
        return false;
    // Unlike the unbound case above, StareLinie is not set here; the whole change is left to
    // InlocuiesteCererea.
    relegarecereri::InlocuiesteCererea(Dosar, Cerere, *f.CerereAleasa());
    return true;
}
