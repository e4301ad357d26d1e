/*
 * Runs the program's loading sequence from inside a frameless dialog's own modal loop.
 * InitializarePopulareListe arms a single-shot timer and enters exec; the timeout runs StartWork,
 * and its outcome closes the dialog through accept or reject. m_reusit carries that outcome back
 * to the caller, while Say refreshes the progress label between steps, since the work holds the
 * GUI thread.
 */
#include "USplashSuplimentar.h"

#include "app/PasiIncarcare.h"
#include "app/UActualizareVersiuniViewer.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/PlasareFereastra.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TSplashSuplimentar::TSplashSuplimentar(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TSplashSuplimentar"));
    setFixedSize(480, 300);
    setStyleSheet(QStringLiteral("TSplashSuplimentar { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #dfe9f5, stop:1 #9db8d9); }"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5);
    Timer1->setSingleShot(true);
    auto *titlu = new QLabel(QStringLiteral("Velor"), this);
    titlu->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold; color: #1f3b63;"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(titlu);
    l->addStretch();
    l->addWidget(Label5);
    l->addWidget(Label1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    FormCreate();
}

void TSplashSuplimentar::FormCreate()
{
    CentreazaForma(this);
    Label1->setText(QStringLiteral("ver. ") + VersiuneProgram());
    Label5->clear();
}

bool TSplashSuplimentar::InitializarePopulareListe()
{
    Say(QStringLiteral("Compun listele cu informatiile necesare"));
    // Armed after Say, whose processEvents could otherwise deliver the timeout before exec has a
    // loop for accept or reject to end.
    Timer1->start();
    exec();
    return m_reusit;
}

void TSplashSuplimentar::Timer1Timer()
{
    // StartWork pumps events through Say, so a timer still active here could begin a second load
    // inside the first.
    Timer1->stop();
    try {
        StartWork();
        // Reached only when StartWork did not throw; after a failure the flag keeps its initial
        // false.
        m_reusit = true;
        accept();
    } catch (const std::exception &e) {
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        reject();
    }
}

void TSplashSuplimentar::Say(const QString &Text)
{
    Label5->setText(Text);
    // Paints the new text at once, but other pending events are delivered too, so their handlers
    // can run in mid-load.
    QApplication::processEvents();
}

void TSplashSuplimentar::StartWork()
{
    IncarcaProgramul([this](const QString &t) { Say(t); }, CopiiOmisi);
    if (!CopiiOmisi.isEmpty())
        ShowMessage(QStringLiteral("Varsta urmatorilor copii nu a putut fi calculata, deoarece CNP-ul lor nu contine "
                                   "o data de nastere valida; corectati CNP-ul din fisa persoanei:\r\n") +
                    CopiiOmisi.join(QStringLiteral("\r\n")));

    Say(QStringLiteral("Gestionez sistemul AIV"));
    // ListaVersiuni is dereferenced here, so it must exist by the time the loading steps return.
    VerificaSiAfiseazaActualizari(QStringLiteral("Velor"), *ListaVersiuni, false);
}
