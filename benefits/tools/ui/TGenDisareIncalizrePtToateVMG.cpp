/*
 * Runs the generation of heating-aid case files from a small window with a progress bar. The
 * caller calls FormCreate after construction: it asks the companion dialog for the options and
 * keeps them in m_optiuni. "Genereaza" then passes them to GenereazaDosareIncalzire, which reports
 * its progress back through Say. The run happens on the window's own thread, so Say also has to
 * let pending events through.
 */
#include "TGenDisareIncalizrePtToateVMG.h"

#include "BaraButoane.h"
#include "TFormColectareDateGenDosareIncalzire.h"
#include "benefits/calculation/ui/EticheteClipitoare.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UGenDisareIncalizrePtToateVMG;

TGenDisareIncalizrePtToateVMG::TGenDisareIncalizrePtToateVMG(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GenDisareIncalizrePtToateVMG"));
    setWindowTitle(QStringLiteral("Generator automat dosare incalzire pentru toti titularii de dosare VMG"));
    // no close box: the window is left through its buttons
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    RzLabel1 = new QLabel(QStringLiteral("ATENTIE!\nAceasta functie a programului va genera cate un dosar de incalzire "
                                         "aferent fiecarui dosar VMG inregistrat!\nIn situatia in care dosarele de "
                                         "incalzire exista deja inregistrate, atunci programul va ignora pozitia "
                                         "respectiva."),
                          this);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setAlignment(Qt::AlignCenter);
    QFont f = RzLabel1->font();
    f.setBold(true);
    RzLabel1->setFont(f);
    FaClipitoare(RzLabel1);
    RzProgressBar1 = new QProgressBar(this);
    RzProgressBar1->setObjectName(QStringLiteral("RzProgressBar1"));
    // Say sets whole percents, so the range has to stay 0 to 100 whatever the number of rows.
    RzProgressBar1->setRange(0, 100);
    QHBoxLayout *butoane =
        BaraButoane(this, RzBitBtn1, QStringLiteral("Genereaza"), RzBitBtn2, QStringLiteral("Renunt"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(RzLabel1);
    l->addWidget(RzProgressBar1);
    l->addLayout(butoane);
    resize(700, 160);

    // The handler throws a failed run's error on after restoring the button, so it is called
    // through AfiseazaErorile.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    // Stays off until FormCreate has options to run with.
    RzBitBtn1->setEnabled(false);
}

void TGenDisareIncalizrePtToateVMG::FormCreate()
{
    // The dialog lives only in this method, so its values are copied into m_optiuni before it
    // ends.
    TFormColectareDateGenDosareIncalzire d(this);
    const bool ok = ArataFereastraModala(d) == QDialog::Accepted;
    if (ok) {
        // The date and texts are copied even when their group is unticked; the three Adaug flags
        // carry the choice.
        m_optiuni.AdaugCereri = d.RzCheckBox1->isChecked();
        m_optiuni.DataCerere = TDateTime::FromDate(d.RzDateTimeEdit1->date());
        m_optiuni.DeclaratiaPersoanei = d.RzEdit1->text();
        m_optiuni.AdaugAnchete = d.RzCheckBox2->isChecked();
        m_optiuni.info_i = d.RzEdit2->text();
        m_optiuni.info_j = d.RzEdit3->text();
        m_optiuni.info_k = d.RzEdit4->text();
        m_optiuni.info_l = d.RzEdit5->text();
        m_optiuni.AdaugFiseCalcul = d.RzCheckBox3->isChecked();
    } else {
        // Drops options left from an earlier call, and with "Genereaza" disabled below only
        // "Renunt" remains.
        m_optiuni = OptiuniGenerare();
    }
    RzBitBtn1->setEnabled(ok);
    CentreazaForma(this);
    RzProgressBar1->setValue(0);
}

void TGenDisareIncalizrePtToateVMG::RzBitBtn1Click()
{
    // Both buttons go off before the run, because Say processes events: a click during it could
    // otherwise start a second run or close the window in the middle of the first.
    RzBitBtn1->setEnabled(false);
    RzBitBtn2->setEnabled(false);
    RezultatGenerare r;
    try {
        r = GenereazaDosareIncalzire(m_optiuni, [this](int i, int n) { Say(i, n); });
    } catch (...) {
        // nothing of the run was kept: the clerk can at least leave the window
        RzBitBtn2->setEnabled(true);
        throw;
    }
    // Shown while the window is still open; it closes with Accepted only after the clerk has read
    // the result.
    ShowMessage(MesajFinal(r));
    accept();
}

void TGenDisareIncalizrePtToateVMG::RzBitBtn2Click()
{
    reject();
}

void TGenDisareIncalizrePtToateVMG::Say(int PozitiaCurenta, int TotalPozitii)
{
    // Rounds down: 199 of 200 gives 99, and a total of 0 gives 0 instead of a division by zero.
    // The product is taken in 64 bits, since from position 21474837 on it would no longer fit an
    // int.
    const int procent = TotalPozitii > 0 ? static_cast<int>(int64_t(PozitiaCurenta) * 100 / TotalPozitii) : 0;
    // repaint only when the bar moves: a run over every case file calls this per row
    if (procent == RzProgressBar1->value())
        return;
    RzProgressBar1->setValue(procent);
    // Without this the bar would not be drawn before the run ends, as the run holds the event
    // loop.
    QCoreApplication::processEvents();
}
