/*
 * Picks an "Anexa 2" workbook and imports it, showing two levels of progress. RzBitBtn1Click only
 * stores the path; RzBitBtn4Click checks the right and the path, reveals the progress area and
 * calls StartWork, which reports through Say while it runs. The work happens on the window's
 * thread, so Say also processes events to keep the window painted. The dialog is accepted only if
 * StartWork returns normally; after an exception it stays open with the button enabled again.
 */
#include "UImportDateAJEPIS.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "exchange/Anexa2.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/Controale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TImportDateAJEPIS::TImportDateAJEPIS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportDateAJEPIS"));
    setWindowTitle(QStringLiteral("Import date venite de la AJEPIS"));
    AlegeFisier = [](QWidget *p) {
        return QFileDialog::getOpenFileName(p, QStringLiteral("Anexa 2"), QString(),
                                            QStringLiteral("Registre de calcul (*.xls *.xlsx);;Toate fisierele (*)"));
    };

    auto *label1 = new QLabel(QStringLiteral("Anexa 2"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    edAnexa2 = new QLineEdit(this);
    edAnexa2->setObjectName(QStringLiteral("edAnexa2"));
    edAnexa2->setEnabled(false);
    RzBitBtn1 = ButonNumit(QStringLiteral("..."), "RzBitBtn1", this);
    RzBitBtn4 = ButonNumit(QStringLiteral("Preluare"), "RzBitBtn4", this);
    RzBitBtn5 = ButonNumit(QStringLiteral("Renunt"), "RzBitBtn5", this);
    // the import writes the holders' certificates, employments and refusals
    RzBitBtn4->setEnabled(AreDrept(Sectiune::AdaugaModificaTitulari));

    m_progres = new QWidget(this);
    Label4 = new QLabel(m_progres);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(m_progres);
    Label5->setObjectName(QStringLiteral("Label5"));
    RzProgressBar1 = new QProgressBar(m_progres);
    RzProgressBar1->setObjectName(QStringLiteral("RzProgressBar1"));
    RzProgressBar2 = new QProgressBar(m_progres);
    RzProgressBar2->setObjectName(QStringLiteral("RzProgressBar2"));
    for (QProgressBar *b : {RzProgressBar1, RzProgressBar2})
        b->setRange(0, 100), b->setValue(0);
    auto *lp = new QVBoxLayout(m_progres);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(Label4);
    lp->addWidget(RzProgressBar1);
    lp->addWidget(Label5);
    lp->addWidget(RzProgressBar2);
    m_progres->hide();   // shown when the import starts

    auto *fisier = new QHBoxLayout;
    fisier->addWidget(label1);
    fisier->addWidget(edAnexa2, 1);
    fisier->addWidget(RzBitBtn1);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn4);
    butoane->addWidget(RzBitBtn5);
    auto *l = new QVBoxLayout(this);
    l->addLayout(fisier);
    l->addLayout(butoane);
    l->addWidget(m_progres);
    resize(560, 100);

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    // Runs through AfiseazaErorile because both StartWork and Say can throw, and Qt does not
    // support exceptions leaving a slot.
    connect(RzBitBtn4, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn4Click(); }); });
    connect(RzBitBtn5, &QPushButton::clicked, this, [this] { RzBitBtn5Click(); });
    CentreazaForma(this);
}

void TImportDateAJEPIS::RzBitBtn1Click()
{
    const QString ales = AlegeFisier ? AlegeFisier(this) : QString();
    if (!ales.isEmpty())
        edAnexa2->setText(ales);
}

void TImportDateAJEPIS::RzBitBtn4Click()
{
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    if (edAnexa2->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati selectat fisierul xls pentru importul de date!"));
        return;
    }
    m_progres->show();
    // The dialog opens 100 high, too low for the two bars and their labels; the width the user has
    // set is kept.
    resize(width(), 205);
    // Reset for each run: after a failed import the dialog stays open, and a second try would
    // otherwise go on counting from the old step.
    PasulCurentDinElementu1 = 0;
    RzBitBtn4->setEnabled(false);   // a click while it runs would start a second import
    // Enables the button again on return and on exception alike, so the import can be repeated
    // after an error.
    struct Reactivare
    {
        QPushButton *b;
        ~Reactivare() { b->setEnabled(true); }
    } reactivare{RzBitBtn4};
    // Paints the newly shown progress area before the long call begins. The button has to be
    // disabled before this, since waiting clicks are delivered here.
    QCoreApplication::processEvents();
    // The returned list is not a failure: the import has ended by then, and the list only adds a
    // second message when it has entries.
    const QStringList faraComponenta = UImportDateAJEPIS::StartWork(
        edAnexa2->text(), [this](const QString &t, int n, int p, int tot) { Say(t, n, p, tot); });
    ShowMessage(QStringLiteral("Importul de date s-a finalziat cu succes"));
    if (!faraComponenta.isEmpty())
        ShowMessage(UImportDateAJEPIS::NotaFaraComponenta(faraComponenta));
    accept();
}

void TImportDateAJEPIS::RzBitBtn5Click()
{
    reject();
}

// InElementul selects the bar. With 1, a new stage has begun: the position is ignored and the
// calls are counted in eighths, so the first gives 100 / 8 = 12, the third 37 and the eighth 100,
// with min holding later ones at 100. With 2, the bar follows the rows: 250 of 1000 gives 25, and
// a total of 0 gives 0.
void TImportDateAJEPIS::Say(const QString &text, int InElementul, int pozitie, int total)
{
    // Static, so the time of the last repaint carries over between calls. Until it is first
    // started it is not valid, and that makes the first call repaint at once.
    static QElapsedTimer ultimaRedesenare;
    if (InElementul == 1) {
        Label4->setText(text);
        ++PasulCurentDinElementu1;
        RzProgressBar1->setValue(std::min(100, PasulCurentDinElementu1 * 100 / 8));
    } else if (InElementul == 2) {
        Label5->setText(text);
        RzProgressBar2->setValue(total > 0 ? int(int64_t(pozitie) * 100 / total) : 0);
    } else {
        throw EroareAplicatie(QStringLiteral("In procedura Say ajung cu valoare %1 pentru parametrul \"InElementul\", "
                                             "iar eu stiu gestiona doar valorile 1 si 2")
                                  .arg(InElementul));
    }
    // repaint often enough to show progress, not after every one of thousands of rows
    if (InElementul == 1 || !ultimaRedesenare.isValid() || ultimaRedesenare.elapsed() > 50) {
        // Texts and bar values are set on each accepted call; only this costly step is limited for
        // rows. The timer restarts after it, so the time spent painting does not count towards the
        // 50 ms.
        QCoreApplication::processEvents();
        ultimaRedesenare.start();
    }
}
