/*
 * Asks for a month, a year and a folder, then writes the XML export for them. The constructor
 * builds the widgets and ends with FormCreate, which proposes the current month and year.
 * RzBitBtn1Click checks the three inputs, gathers the requests into a TListaCereri and has that
 * list write the file; the dialog closes as accepted only after both steps have succeeded. The
 * month box carries meaning twice: its index is the month number, and its text is passed on to the
 * file writer.
 */
#include "TExportXML_ANPIS.h"

#include "core/util/ServiciuMesaje.h"
#include "exchange/UExportXML_ANPIS.h"
#include "platform/db/CallBound.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/Controale.h"

#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *eticheta(const QString &text, const char *nume, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QLatin1String(nume));
    return l;
}

} // namespace

TExportXML_ANPIS::TExportXML_ANPIS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportXML_ANPIS"));
    setWindowTitle(QStringLiteral("Export XML ANPIS"));
    AlegeDosar = [](QWidget *p) { return QFileDialog::getExistingDirectory(p); };

    Label1 = eticheta(QStringLiteral("Export date in fisierul XML cerut de ANPIS pentru ajutoarele \n"
                                     "de incalzire si pentru suplimentele de energie"),
                      "Label1", this);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = eticheta(QStringLiteral("Luna pentru care se genereaza exportul:"), "Label2", this);
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // The prompt occupies index 0, so each month's index equals its number, Ianuarie 1 to
    // Decembrie 12. FormCreate and the check in RzBitBtn1Click both rely on this order.
    RzComboBox1->addItems({QStringLiteral("   ---== Selectati luna de generare ==---"), QStringLiteral("Ianuarie"),
                           QStringLiteral("Februarie"), QStringLiteral("Martie"), QStringLiteral("Aprilie"),
                           QStringLiteral("Mai"), QStringLiteral("Iunie"), QStringLiteral("Iulie"),
                           QStringLiteral("August"), QStringLiteral("Septembrie"), QStringLiteral("Octombrie"),
                           QStringLiteral("Noiembrie"), QStringLiteral("Decembrie")});
    Label3 = eticheta(QStringLiteral("Anul pentru care se genereaza exportul:"), "Label3", this);
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    Label4 = eticheta(QStringLiteral("Locatia in care se salveaza fisierul:"), "Label4", this);
    RzEdit2 = new QLineEdit(QStringLiteral("D:\\"), this);
    RzEdit2->setObjectName(QStringLiteral("RzEdit2"));
    RzEdit2->setEnabled(false);   // only the browse button fills it
    RzBitBtn3 = ButonNumit(QStringLiteral("..."), "RzBitBtn3", this);
    RzBitBtn1 = ButonNumit(QStringLiteral("Genereaza"), "RzBitBtn1", this);
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = ButonNumit(QStringLiteral("Renunt"), "RzBitBtn2", this);

    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(RzComboBox1, 0, 1, 1, 2);
    g->addWidget(Label3, 1, 0);
    g->addWidget(RzEdit1, 1, 1, 1, 2);
    g->addWidget(Label4, 2, 0);
    g->addWidget(RzEdit2, 2, 1);
    g->addWidget(RzBitBtn3, 2, 2);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(g);
    l->addLayout(butoane);

    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    // Comes last because it fills RzComboBox1 and RzEdit1, which must exist by then.
    FormCreate();
}

void TExportXML_ANPIS::FormCreate()
{
    CentreazaForma(this);
    const QDate azi = QDate::currentDate();
    // No offset is needed: in March, month() is 3 and entry 3 is "Martie".
    RzComboBox1->setCurrentIndex(azi.month());
    RzEdit1->setText(QString::number(azi.year()));
}

void TExportXML_ANPIS::RzBitBtn3Click()
{
    // A cancelled dialog, or an AlegeDosar holding no function, gives an empty text, and the
    // folder already in RzEdit2 is kept.
    const QString ales = AlegeDosar ? AlegeDosar(this) : QString();
    if (!ales.isEmpty())
        RzEdit2->setText(ales);
}

// Each failed check shows its message and returns with the dialog still open, so the clerk can
// correct the input. An exception while gathering or writing skips both the success message and
// accept().
void TExportXML_ANPIS::RzBitBtn1Click()
{
    // A named object, so it lasts until the method returns and covers both the gathering and the
    // writing.
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    if (RzComboBox1->currentIndex() <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati luna pentru care se genereaza exportul"));
        return;
    }
    if (RzEdit1->text().isEmpty()) {
        ShowMessage(QStringLiteral("Va rugam specificati anul pentru care se genereaza exportul"));
        return;
    }
    // checked before the gathering, which reads the whole cache for nothing otherwise
    bool ok = false;
    // Spaces around the number are accepted: " 2024 " gives 2024. Text such as "20x4", or spaces
    // alone, which get past the empty check above, clears ok; "0" and "-5" convert but are stopped
    // by the test on an.
    const int an = RzEdit1->text().trimmed().toInt(&ok);
    if (!ok || an <= 0) {
        ShowMessage(QStringLiteral("Va rugam specificati un an valid pentru care se genereaza exportul"));
        return;
    }
    if (RzEdit2->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati specificat locatia in care se va genera fisierul XML"));
        return;
    }
    // The list is filled before it writes the file. The month goes over as the text of the box
    // ("Martie", not 3), so rewording an entry there also changes what GenereazaFisier receives.
    UExportXML_ANPIS::TListaCereri lista;
    lista.Populeaza();
    lista.GenereazaFisier(RzComboBox1->currentText(), RzEdit2->text(), an);
    ShowMessage(QStringLiteral("XML-ul s-a generat cu succes"));
    accept();
}

void TExportXML_ANPIS::RzBitBtn2Click()
{
    reject();
}
