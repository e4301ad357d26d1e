/*
 * Runs a two-stage export from one window: the embedded frame writes the DBF table, then each
 * ticked entry of Registre is written as a PDF. Two callbacks set in the constructor link the
 * stages. The first checks the month, moves the frame's date to the end of that month and
 * remembers the folder; the second builds a report dialog per entry, without showing it, and hands
 * it the path and the month. The remembered folder makes the second stage depend on the first
 * having run.
 */
#include "TRaport_Form_ExportCentralizat.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "decisions/UFRM_ExportTotal.h"
#include "decisions/ui/ModRaport.h"
#include "decisions/ui/TFRM_ExportTotal.h"
#include "decisions/ui/TRaport_Anexa4.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/DateRaportSQL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

using Fereastra = TRaport_Form_ExportCentralizat;

// The registers of the batch in the order they are written; no case-file kind: the able-to-work situation.
struct Registru
{
    // A pointer to member, so the constant table needs no window: the box is picked from whichever
    // window is running the batch.
    QCheckBox *Fereastra::*caseta;
    const char *stare;
    const char *fisier;
    const char *tipDosar;
};

// The loop follows this order, so when one entry throws, the files of the entries above it are
// already written and those below it are not attempted.
const Registru Registre[] = {
    {&Fereastra::RzCheckBox1, "Generez: (VMG) - Borderou documente stabilire plati noi",
     "VMG - Borderou documente stabilire plati noi.PDF", "VMG"},
    {&Fereastra::RzCheckBox2, "Generez: (VMG) - Persoanele apte de munca si activitatile prestate pentru luna curenta",
     "VMG - Persoanele apte de munca si activitatile prestate pentru luna curenta.PDF", nullptr},
    {&Fereastra::RzCheckBox4, "Generez: (ASF) - Borderou documente stabilire plati noi",
     "ASF - Borderou documente stabilire plati noi.PDF", "ASF"},
};

QCheckBox *Caseta(const char *nume, const QString &text, QWidget *parinte)
{
    auto *c = new QCheckBox(text, parinte);
    c->setObjectName(QLatin1String(nume));
    c->setChecked(true);
    return c;
}

} // namespace

TRaport_Form_ExportCentralizat::TRaport_Form_ExportCentralizat(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Raport_Form_ExportCentralizat"));
    setWindowTitle(QStringLiteral("Export centralizat"));

    auto *documente =
        new QGroupBox(QStringLiteral("   Lista documentelor generate in format PDF alaturi de fisierul DBF   "), this);
    documente->setObjectName(QStringLiteral("RzGroupBox1"));
    const QString dispozitii = QStringLiteral(
        " - Borderou disozitii/schimbare titular/repunere in plata/modificare cuantum/suspendare drept/incetare drept");
    RzCheckBox1 = Caseta("RzCheckBox1", QStringLiteral("VMG - Borderou documente stabilire plati noi"), documente);
    RzCheckBox2 = Caseta("RzCheckBox2",
                         QStringLiteral("VMG - Persoanele apte de munca si activitatile prestate pentru luna curenta"),
                         documente);
    RzCheckBox3 = Caseta("RzCheckBox3", QStringLiteral("VMG") + dispozitii, documente);
    RzCheckBox4 = Caseta("RzCheckBox4", QStringLiteral("ASF - Borderou documente stabilire plati noi"), documente);
    RzCheckBox5 = Caseta("RzCheckBox5", QStringLiteral("ASF") + dispozitii, documente);
    auto *ld = new QVBoxLayout(documente);
    for (QCheckBox *c : {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4, RzCheckBox5})
        ld->addWidget(c);

    // The prompt sits at index 0, so a chosen index is the month number itself: index 3 is March.
    // The checks and calls below rely on it.
    ComboLunaCalcul = ComboDouasprezeceLuni(this, QStringLiteral("   ---== Selectati luna emiterii ==---"));
    ComboLunaCalcul->setObjectName(QStringLiteral("ComboLunaCalcul"));
    ComboDelegati = new QComboBox(this);
    ComboDelegati->setObjectName(QStringLiteral("ComboDelegati"));
    PopuleazaDelegati(ComboDelegati, QStringLiteral("   ---== Selectati delegatul ==---"));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    auto *date = new QGridLayout;
    date->addWidget(new QLabel(QStringLiteral("Situatie generata pentru luna:"), this), 0, 0);
    date->addWidget(ComboLunaCalcul, 1, 0);
    date->addWidget(new QLabel(QStringLiteral("Delegatul primariei:"), this), 0, 1);
    date->addWidget(ComboDelegati, 1, 1);
    date->addWidget(new QLabel(QStringLiteral("Numar document (VMG - Borderou documente stabilire plati noi)"), this),
                    2, 0, 1, 2);
    date->addWidget(RzEdit1, 3, 0, 1, 2);

    auto *export_ = new QGroupBox(QStringLiteral("   Colectare date pentru exportul in PresAsAj   "), this);
    export_->setObjectName(QStringLiteral("RzGroupBox2"));
    FRM_ExportTotal = new TFRM_ExportTotal(export_);
    Label1 = new QLabel(export_);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto *le = new QVBoxLayout(export_);
    le->addWidget(FRM_ExportTotal, 1);
    le->addWidget(Label1);

    auto *l = new QVBoxLayout(this);
    l->addWidget(documente);
    l->addLayout(date);
    l->addWidget(export_, 1);

    // the month is checked before the frame writes anything; a failure after the table reaches the
    // frame's button, which shows it and leaves the window open
    FRM_ExportTotal->AmInceputOperatiunile = [this](QObject *s) { AmInceputOperatiunile(s); };
    FRM_ExportTotal->AmFinalizatOperatiunile = [this](QObject *s) { GenereazaCentralizat(s); };

    resize(600, sizeHint().height());
    CentreazaForma(this);
}

// The month is required only while a box listed in Registre is ticked; with none ticked the table
// can be exported alone. Index 0 is the prompt and -1 means no selection, so both count as no
// month.
void TRaport_Form_ExportCentralizat::VerificaLuna() const
{
    const bool cuRegistre = std::any_of(std::begin(Registre), std::end(Registre),
                                        [this](const Registru &r) { return (this->*r.caseta)->isChecked(); });
    if (cuRegistre && ComboLunaCalcul->currentIndex() <= 0)
        throw EroareAplicatie(QStringLiteral("Va rugam specificati luna pentru care se genereaza situatia!"));
}

void TRaport_Form_ExportCentralizat::Stare(const QString &text)
{
    Label1->setText(text);
    // The batch keeps the interface thread busy; without this the new text would not be painted
    // until the batch returned.
    QCoreApplication::processEvents();
}

// Throwing here stops the export before the table is written. The frame's own day is saved on the
// first start only: on a later one DataPreluarii may already hold a month end set below, and
// saving that would lose the original.
void TRaport_Form_ExportCentralizat::AmInceputOperatiunile(QObject *)
{
    VerificaLuna();
    // the table pays the month of the registers beside it, taken on its last day as the closing takes
    // it; the frame's own day only while no month is chosen
    if (!DataPreluariiFrame.isValid())
        DataPreluariiFrame = FRM_ExportTotal->DataPreluarii;
    const int luna = ComboLunaCalcul->currentIndex();
    if (luna >= 1 && luna <= 12) {
        // the year the registers take
        const int an = CitesteConfigurarePrimarie().AnCurent.value_or(AziRapoarte().year());
        // For February 2024, 1 February becomes 29 February 2024. Starting from day 1 keeps the
        // encoded date valid in each month.
        FRM_ExportTotal->DataPreluarii = UltimaZiDinLuna(TDateTime::EncodeDate(an, luna, 1)).ToDate();
    } else {
        // Puts back the saved day when an earlier start replaced it and the month was then
        // returned to the prompt.
        FRM_ExportTotal->DataPreluarii = DataPreluariiFrame;
    }
    // A copy, because the path can be edited after the start; the second stage reads this and not
    // the edit box.
    LocatieSalvarePrimita = FRM_ExportTotal->RzEdit1->text();
    Stare(QStringLiteral("Generez fisierul DBF"));
}

// The month is checked again because the boxes and the combo may have changed since the start. An
// exception from a register skips the message and accept(), and nothing here removes the files
// already written.
void TRaport_Form_ExportCentralizat::GenereazaCentralizat(QObject *)
{
    VerificaLuna();
    const int luna = ComboLunaCalcul->currentIndex();
    const QDir folder(UFRM_ExportTotal::IntoarceSlashuri(LocatieSalvarePrimita));
    for (const Registru &r : Registre) {
        if (!(this->*r.caseta)->isChecked())
            continue;
        Stare(QLatin1String(r.stare));
        const QString cale = folder.filePath(QLatin1String(r.fisier));
        // the table may have gone elsewhere when the folder was edited after the start
        UFRM_ExportTotal::PregatesteCaleaDeScris(cale);
        // A fresh dialog for each entry, so no rows, mode or number pass from the VMG register to
        // the ASF one. The mode and path go in first, since GenereazaRaport takes neither as an
        // argument.
        if (r.tipDosar) {
            TRaport_Anexa4 f(this);
            f.Initializare(QStringLiteral("LaGramada"), cale, QLatin1String(r.tipDosar));
            // the number typed here is the one of the VMG register
            if (r.caseta == &Fereastra::RzCheckBox1)
                f.RzEdit1->setText(RzEdit1->text());
            f.GenereazaRaport(luna, DelegatAles(ComboDelegati));
        } else {
            TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate f(this);
            f.InitializareRaport(QStringLiteral("LaGramada"), cale);
            f.GenereazaRaport(luna);
        }
    }
    // Also reached when no register is ticked; the message then stands for the table alone.
    ShowMessage(QStringLiteral("Situatia a fost finalizata cu succes"));
    accept();
}
