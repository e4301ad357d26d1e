/*
 * Lays out a small form for a certificate and hands back what was typed. InitializareForm chooses
 * between adding and modifying and fills the fields, and the two buttons only end the dialog as
 * accepted or rejected. Data, Serie, Numar and Suma read the widgets, so they give the current
 * entries, while the public fields such as Valoare keep the values passed in at the start.
 */
#include "personfile/ui/TAdaugaAdeverintaLunara.h"

#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QDateEdit>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAdaugaAdeverintaLunara::TAdaugaAdeverintaLunara(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaAdeverintaLunara"));
    // Customised hints with only the title asked for leave out the system menu and the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    RzDateTimeEdit1 = new QDateEdit(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RzDateTimeEdit1->setCalendarPopup(true);
    RzDateTimeEdit1->setMinimumDate(TDateTime::Epoch());
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzEdit2 = new QLineEdit(this);
    RzEdit2->setObjectName(QStringLiteral("RzEdit2"));
    RzNumericEdit1 = new TKebNumEdit(this);
    RzNumericEdit1->setObjectName(QStringLiteral("RzNumericEdit1"));
    RzNumericEdit1->setMinimumHeight(22);
    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Data eliberarii adeverintei:"), RzDateTimeEdit1);
    f->addRow(QStringLiteral("Serie adeverinta:"), RzEdit1);
    f->addRow(QStringLiteral("Numar adeverinta:"), RzEdit2);
    f->addRow(QStringLiteral("Valoare:"), RzNumericEdit1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(b);
    setMinimumWidth(360);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    adjustSize();
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

void TAdaugaAdeverintaLunara::InitializareForm(TDateTime data, const QString &serie, const QString &nr, Currency valoare)
{
    DataEliberarii = data;
    SerieDocument = serie;
    NrDocument = nr;
    Valoare = valoare;
    // The day number alone picks the mode. With day 0 the form opens to add, showing today and
    // blank fields even if a series or number was passed; with day 45000 it shows the values it
    // was given.
    const bool modific = data.Days() > 0;
    setWindowTitle(modific ? QStringLiteral("Modifica date adeverinte") : QStringLiteral("Adauga date adeverinte"));
    RzBitBtn1->setText(modific ? QStringLiteral("Modifica") : QStringLiteral("Adauga"));
    RzDateTimeEdit1->setDate(modific ? data.ToDate() : QDate::currentDate());
    RzEdit1->setText(modific ? serie : QString());
    RzEdit2->setText(modific ? nr : QString());
    // When adding, the amount is set as empty text, not as 0, so the field opens blank whatever
    // valoare holds.
    if (modific)
        RzNumericEdit1->SetAsCurrency(valoare);
    else
        RzNumericEdit1->SetText(QString());
}

void TAdaugaAdeverintaLunara::LimiteazaLatimile(int serie, int numar)
{
    // QLineEdit cuts text already present as well as text set later, so this may run before or
    // after InitializareForm. With serie 4, "ABCDE" becomes "ABCD".
    RzEdit1->setMaxLength(serie);
    RzEdit2->setMaxLength(numar);
}

// accept() hides the dialog without destroying its widgets, so the getters can still be read after
// it closes.
void TAdaugaAdeverintaLunara::RzBitBtn1Click() { accept(); }
void TAdaugaAdeverintaLunara::RzBitBtn2Click() { reject(); }

TDateTime TAdaugaAdeverintaLunara::Data() const { return TDateTime::FromDate(RzDateTimeEdit1->date()); }
// Series and number come back as they stand in the fields, with any leading or trailing spaces.
QString TAdaugaAdeverintaLunara::Serie() const { return RzEdit1->text(); }
QString TAdaugaAdeverintaLunara::Numar() const { return RzEdit2->text(); }
Currency TAdaugaAdeverintaLunara::Suma() const { return RzNumericEdit1->AsCurrency(); }
