/*
 * Asks for a single date, in three variants that differ in their texts and in how they tell adding
 * from modifying. The base constructor builds the controls from a set of literals; an initialising
 * call has to follow, because it sets the window title, the first button's caption and the date
 * shown. The first button closes the dialog with OK once a date is present, and the opener then
 * reads it through Data().
 */
#include "personfile/dialogs/ui/TAdaugaData.h"

#include "casemodel/UAsistentaInput_Linii.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace ControaleDialog;

// m_t copies the pointers, not the characters, so the texts must outlive the dialog; the string
// literals passed by the variants do.
TAdaugaData::TAdaugaData(const Texte &t, QWidget *parent) : QDialog(parent), m_t(t)
{
    setObjectName(QLatin1String(t.Nume));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = new QLabel(QString::fromUtf8(t.Eticheta), this);
    EDDataEliberarii = ControaleDialog::Data(this, "EDDataEliberarii");
    ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    auto *g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(EDDataEliberarii, 1, 0, 1, 3);
    g->addWidget(RzBitBtn1, 2, 1);
    g->addWidget(RzBitBtn2, 2, 2);
    g->setColumnStretch(0, 1);
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

void TAdaugaData::Initializeaza(TDateTime data, bool adaug)
{
    setWindowTitle(QString::fromUtf8(adaug ? m_t.TitluAdauga : m_t.TitluModifica));
    RzBitBtn1->setText(adaug ? QStringLiteral("Adauga") : QStringLiteral("Modifica"));
    // data is ignored when adding, so a caller may then pass an empty date.
    ScrieData(EDDataEliberarii, adaug ? TDateTime::FromDate(QDate::currentDate()) : data);
}

TDateTime TAdaugaData::Data() const { return CitesteData(EDDataEliberarii); }

void TAdaugaData::RzBitBtn1Click()
{
    // A day count of zero or less means no date, the same test by which two of the variants choose
    // adding in their initialisers.
    if (Data().Days() <= 0) {
        ShowMessage(QString::fromUtf8(m_t.DataLipsa));
        return;
    }
    accept();
}

TAdaugaRefuzLocDeMunca::TAdaugaRefuzLocDeMunca(QWidget *parent)
    : TAdaugaData({"AdaugaRefuzLocDeMunca", "Data inregistrarii refuzului:", "Adauga un refuz de munca",
                   "Modifica data refuzului de loc de munca",
                   "Nu ati specificat data la care a fost inregistrat refuzul in cauza"},
                  parent)
{
}

void TAdaugaRefuzLocDeMunca::InitializareForm(const UAsistentaInput::TLinieRefuzLocDeMunca *l)
{
    // The mode depends on the line, not on its date: a line with an empty date still opens for
    // modifying.
    Initializeaza(l ? l->REFUZ_LOC_DE_MUNCA->DATA : TDateTime(), !l);
}

TAdaugaAngajare::TAdaugaAngajare(QWidget *parent)
    : TAdaugaData({"AdaugaAngajare", "Data inregistrarii angajarii:", "Adauga data angajarii",
                   "Modifica data angajarii", "Nu ati specificat data angajarii!"},
                  parent)
{
}

TAdaugaRefuzCurs::TAdaugaRefuzCurs(QWidget *parent)
    : TAdaugaData({"AdaugaRefuzCurs",
                   "Data inregistrarii refuzului de participare la curs de formare profesionala:",
                   "Adauga refuz curs", "Modifica refuz curs",
                   "Nu ati specificat data la care se inregistreaza refuzul de participare la cursuri de calificare "
                   "profesionala"},
                  parent)
{
}
