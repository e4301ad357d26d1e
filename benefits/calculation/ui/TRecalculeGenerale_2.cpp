/*
 * Asks for confirmation, then recalculates the case files at today's date and reports the outcome.
 * One window serves two layouts: Initializare sets up the question and ExecutaOperatiunea swaps it
 * for the progress labels. Initializare comes before ShowModal, since it stores whether the run
 * starts by itself. The Start button and the timer both lead to ExecutaOperatiunea, which closes
 * the window with accept or reject.
 */
#include "TRecalculeGenerale_2.h"

#include "EticheteClipitoare.h"
#include "benefits/calculation/RecalculGeneral.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString TextOperatiune = QStringLiteral("Operatiune masiva de actualizare a documentelor in dosare");

QLabel *Eticheta(const QString &text, const char *nume, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QLatin1String(nume));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

} // namespace

TRecalculeGenerale_2::TRecalculeGenerale_2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecalculeGenerale_2"));
    setWindowTitle(QStringLiteral("Recalculare dosare"));
    setFixedWidth(460);

    RzLabel1 = Eticheta(TextOperatiune, "RzLabel1", this);
    RzLabel2 = Eticheta(QStringLiteral("Pentru a porni, va rugam apasati pe butonul \"Start\".\n"
                                       "In caz contrar, apasati \"Renunt\""),
                        "RzLabel2", this);
    RzLabel3 = Eticheta(TextOperatiune, "RzLabel3", this);
    FaClipitoare(RzLabel3);
    Label1 = Eticheta(QStringLiteral("Operatiune masiva de gestionat fisele de calcul pentru toate dosarele"),
                      "Label1", this);
    // empty until the run says its first step: a run refused at once shows no placeholder behind its message
    Label2 = Eticheta(QString(), "Label2", this);
    // All five labels start on top of each other; Aseaza later gives each its height when it is
    // needed. The fixed width of 460 makes them 440 wide.
    for (QLabel *l : {RzLabel1, RzLabel2, RzLabel3, Label1, Label2})
        l->setGeometry(10, 0, width() - 20, 36);

    RzBitBtn1 = new QPushButton(QStringLiteral("Start"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    // With a width of 460 the buttons cover 120 to 220 and 240 to 340, an even pair around the
    // middle.
    RzBitBtn1->setGeometry(width() / 2 - 110, 100, 100, 28);
    RzBitBtn2->setGeometry(width() / 2 + 10, 100, 100, 28);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats, so Timer1Timer has to stop it.
    Timer1->setInterval(1);
    Timer1->setSingleShot(false);

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    setFixedHeight(145);
}

// Moves the label vertically, keeping its left edge, and shows it, as it may have been hidden by
// the other layout.
void TRecalculeGenerale_2::Aseaza(QLabel *Eticheta, int Sus)
{
    Eticheta->move(Eticheta->x(), Sus);
    Eticheta->show();
}

// Undoes what an earlier run left behind, such as disabled buttons and visible progress labels, so
// the same window can be opened again.
void TRecalculeGenerale_2::Initializare(bool Automat)
{
    RuleazaAutomat = Automat;
    Aseaza(RzLabel1, 10);
    Aseaza(RzLabel2, 40);
    RzBitBtn1->move(RzBitBtn1->x(), 100);
    RzBitBtn2->move(RzBitBtn2->x(), 100);
    RzBitBtn1->setEnabled(true);
    RzBitBtn2->setEnabled(true);
    setFixedHeight(145);
    CentreazaForma(this);
    RzLabel3->hide();
    Label1->hide();
    Label2->hide();
    QCoreApplication::processEvents();
}

int TRecalculeGenerale_2::ShowModal()
{
    // Starting the timer before the window is shown works because its signal arrives only once
    // events are handled, which the modal loop does.
    if (RuleazaAutomat)
        Timer1->start();
    return ArataFereastraModala(*this);
}

void TRecalculeGenerale_2::Timer1Timer()
{
    // Must come before the operation: that one handles events while it runs, and a timer still
    // ticking every millisecond would start it again inside itself.
    Timer1->stop();
    ExecutaOperatiunea();
}

void TRecalculeGenerale_2::RzBitBtn1Click()
{
    ExecutaOperatiunea();
}

void TRecalculeGenerale_2::RzBitBtn2Click()
{
    reject();
}

void TRecalculeGenerale_2::ExecutaOperatiunea()
{
    RzLabel1->hide();
    RzLabel2->hide();
    // Both buttons stay disabled throughout, since the progress callback also lets clicks through.
    RzBitBtn1->setEnabled(false);
    RzBitBtn2->setEnabled(false);
    setFixedHeight(145);
    CentreazaForma(this);
    Aseaza(RzLabel3, 10);
    Aseaza(Label1, 40);
    Aseaza(Label2, 80);
    // Paints the progress layout before the long run takes over the thread.
    QCoreApplication::processEvents();

    int n = 0, lasate = 0;
    try {
        // Passing no set and no queries leaves the run to manage its own set of case files and its
        // own transaction.
        n = UProceduriCalcul::RuleazaRecalculGeneral(
            TDateTime::FromDate(QDate::currentDate()), nullptr, nullptr, nullptr,
            [this](const QString &s) {
                Label2->setText(s);
                QCoreApplication::processEvents();
            },
            &lasate);
    } catch (const std::exception &e) {
        // The error is told here and goes no further; the caller learns of it from the rejected
        // result.
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        reject();
        return;
    }
    // case files left to another workstation's sheets are told even to a run that asks nothing
    if (!RuleazaAutomat || lasate > 0)
        ShowMessage(UProceduriCalcul::MesajRecalculGeneral(n, lasate));
    // Reached even when some case files were left out: that counts as a finished run.
    accept();
}
