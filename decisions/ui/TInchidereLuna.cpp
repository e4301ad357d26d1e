/*
 * Builds the month-closing window and keeps its month, year and folder in step with what is
 * stored. The constructor creates the controls and then calls FormCreate, which fills them through
 * ArataAnulStocat; showing the window calls ArataAnulStocat again. The year shown last is kept in
 * m_anAratat, which the closing run, RzBitBtn13Click, compares with the stored year before it
 * starts. During that run Jurnal adds the progress lines to the memo.
 */
#include "decisions/ui/TInchidereLuna.h"

#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "decisions/InchidereLuna.h"
#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/DateRaportSQL.h"
#include "platform/ui/Controale.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace UStructuriDate;
using UInchidereLuna::LocatieDocumenteInchidere;

namespace {

// The year list runs from here to next year; if today were in 2024, it would offer 2018 to 2025.
constexpr int PrimulAn = 2018;

QLabel *Eticheta(QWidget *p, const QString &text)
{
    return new QLabel(text, p);
}

} // namespace

TInchidereLuna::TInchidereLuna(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InchidereLuna"));
    setWindowTitle(QStringLiteral("Operatiune de inchidere a lunii"));
    // getExistingDirectory returns an empty string when the clerk cancels, and RzBitBtn16Click
    // takes that as no choice.
    AlegeFolder = [](QWidget *p) {
        return QFileDialog::getExistingDirectory(p, QStringLiteral("Locatia documentelor generate"));
    };

    GenereazaAnexa = &GenereazaAnexaStandard;

    auto *l = new QHBoxLayout(this);
    auto *stanga = new QVBoxLayout;
    l->addLayout(stanga);

    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // The prompt takes index 0, so the index of a month is its number, 1 for January to 12 for
    // December. The closing run passes the index on as the month.
    RzComboBox1->addItem(QStringLiteral("---== Selectati luna care se inchide ==---"));
    for (int m = 1; m <= 12; ++m)
        RzComboBox1->addItem(NumeLunaMajuscula(m));
    RzComboBox2 = new QComboBox(this);
    RzComboBox2->setObjectName(QStringLiteral("RzComboBox2"));
    RzComboBox2->addItem(QStringLiteral("---== Selectati anul ==---"));
    for (int an = PrimulAn; an <= QDate::currentDate().year() + 1; ++an)
        RzComboBox2->addItem(QString::number(an));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    // The path cannot be typed; it changes through the folder button or when FormCreate restores
    // the stored one.
    RzEdit1->setEnabled(false);
    RzBitBtn16 = ButonNumit(QStringLiteral("..."), "RzBitBtn16", this);
    auto *alegeri = new QGridLayout;
    alegeri->addWidget(Eticheta(this, QStringLiteral("Luna:")), 0, 0);
    alegeri->addWidget(RzComboBox1, 0, 1, 1, 2);
    alegeri->addWidget(Eticheta(this, QStringLiteral("Din anul:")), 1, 0);
    alegeri->addWidget(RzComboBox2, 1, 1, 1, 2);
    alegeri->addWidget(Eticheta(this, QStringLiteral("Dosarul pentru documente:")), 2, 0);
    alegeri->addWidget(RzEdit1, 2, 1);
    alegeri->addWidget(RzBitBtn16, 2, 2);
    stanga->addLayout(alegeri);

    RzBitBtn13 = ButonNumit(QStringLiteral("Inchide luna"), "RzBitBtn13", this);
    RzBitBtn14 = ButonNumit(QStringLiteral("Configurare lista documente"), "RzBitBtn14", this);
    RzBitBtn15 = ButonNumit(QStringLiteral("Iesire"), "RzBitBtn15", this);
    auto *butoane = new QHBoxLayout;
    for (QPushButton *b : {RzBitBtn13, RzBitBtn14, RzBitBtn15})
        butoane->addWidget(b);
    stanga->addLayout(butoane);
    RzMemo1 = new QPlainTextEdit(this);
    RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
    RzMemo1->setReadOnly(true);
    stanga->addWidget(RzMemo1, 1);

    auto *dreapta = new QVBoxLayout;
    dreapta->addWidget(Eticheta(this, QStringLiteral("Luni inchise din anul curent:")));
    for (int m = 0; m < 12; ++m) {
        auto *e = new QLabel(this);
        e->setObjectName(QStringLiteral("Label%1").arg(m + 4));
        LuniAnCurent[size_t(m)] = e;
        dreapta->addWidget(e);
    }
    dreapta->addStretch();
    l->addLayout(dreapta);

    connect(RzBitBtn13, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn13Click(); }); });
    connect(RzBitBtn14, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn14Click(); }); });
    connect(RzBitBtn15, &QPushButton::clicked, this, [this] { RzBitBtn15Click(); });
    connect(RzBitBtn16, &QPushButton::clicked, this, [this] { RzBitBtn16Click(); });
    // Must stay last, since it writes into the lists, the folder box and the month labels created
    // above.
    FormCreate();
}

void TInchidereLuna::FormCreate()
{
    MaximizeazaForma(this);
    const QDate azi = QDate::currentDate();
    RzComboBox1->setCurrentIndex(azi.month());
    ArataAnulStocat();
    // the folder of the last closing, while it is still there
    const QString folder = LocatieDocumenteInchidere().Citeste();
    // A stored folder that has since been deleted or is out of reach is ignored, and the box stays
    // empty.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        RzEdit1->setText(folder);
}

void TInchidereLuna::ArataAnulStocat()
{
    // the months closed are those of the program's working year, whatever the computer's calendar says
    const int anLucru = AnDeLucruStocat();
    // Kept so that RzBitBtn13Click can tell a year the clerk picked from one the window merely
    // showed.
    m_anAratat = anLucru;
    int indexAn = RzComboBox2->findText(QString::number(anLucru));
    // findText returns -1 for a year not in the list, and 0 is the prompt. A working year outside
    // the range, such as 2015, is added at the end and selected there, so the list is not strictly
    // in order.
    if (indexAn <= 0) {
        RzComboBox2->addItem(QString::number(anLucru));
        indexAn = RzComboBox2->count() - 1;
    }
    RzComboBox2->setCurrentIndex(indexAn);
    const int ultima = Cache->ListaLUNI_INCHISE->UltimaLunaInchisa();
    // 0 means that no open month has been found yet, which works because months start at 1.
    int primaDeschisa = 0;
    for (int m = 1; m <= 12; ++m) {
        const bool inchisa = TListaLUNI_INCHISE::EsteInchisa(ultima, anLucru, m);
        LuniAnCurent[size_t(m - 1)]->setText(NumeLunaMajuscula(m) + (inchisa ? QStringLiteral(" - Luna inchisa")
                                                                            : QStringLiteral(" - Luna deschisa")));
        // Only the first open month is kept: with January to March closed, April sets it to 4 and
        // the later months leave it alone.
        if (!inchisa && primaDeschisa == 0)
            primaDeschisa = m;
    }
    // When all twelve months are closed this is still 0, which selects the prompt instead of a
    // month.
    RzComboBox1->setCurrentIndex(primaDeschisa);
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. They are skipped because reloading would replace the month and year the clerk has
// already chosen.
void TInchidereLuna::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // the year may have been changed on another computer since the window was made
    if (!e->spontaneous())
        AfiseazaErorile([this] { ArataAnulStocat(); });
}

void TInchidereLuna::RzBitBtn14Click()
{
    TCfgListaDocumenteInchidereLuna f(this);
    ArataFereastraModala(f);
}

void TInchidereLuna::RzBitBtn15Click()
{
    accept();
}

// Cancelling the dialog, or having no AlegeFolder set, leaves both the box and the stored folder
// unchanged.
void TInchidereLuna::RzBitBtn16Click()
{
    const QString ales = AlegeFolder ? AlegeFolder(this) : QString();
    if (ales.isEmpty())
        return;
    RzEdit1->setText(ales);
    // Stored at once and not after a successful closing, so the next window starts from this
    // folder even if no month gets closed.
    LocatieDocumenteInchidere().Scrie(ales);
}

// The run keeps the interface thread busy, so without processing events here the new line would
// not be painted until the run gave control back.
void TInchidereLuna::Jurnal(const QString &linie)
{
    RzMemo1->appendPlainText(linie);
    QCoreApplication::processEvents();
}
