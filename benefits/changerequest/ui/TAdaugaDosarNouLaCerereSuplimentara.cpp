/*
 * Drives the dialog that enters one new case file: the constructor builds the controls,
 * Preinitializare stores a number for each kind, and InitializareForm passes these on to
 * ListaTipuriDosare and fills the combo from it. Preinitializare therefore has to run before
 * InitializareForm, or the list is filled from zeros. Row 0 of the combo is a prompt, so row i
 * stands for list entry i - 1 throughout. Choosing a kind proposes its number and shows or hides
 * the energy boxes. OK closes the dialog only when RzBitBtn1Click finds nothing missing.
 */
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"

#include "benefits/changerequest/ui/LungimiColoane.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UHelper_CerereDeModificareACereriiInitiale;

TAdaugaDosarNouLaCerereSuplimentara::TAdaugaDosarNouLaCerereSuplimentara(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdaugaDosarNouLaCerereSuplimentara"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    l->addLayout(f);
    RzComboBox1 = ControaleDialog::Lista(this, "RzComboBox1", {});
    // its kinds come after the dialog is built: it widens to the longest, the prompt included
    RzComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f->addRow(QStringLiteral("Tip dosar:"), RzComboBox1);
    NumarDosar = new TKebNumEditLimitat(this, LungimiColoane::Lungime(QStringLiteral("DOSARE"), QStringLiteral("NR_DOSAR")));
    NumarDosar->setObjectName(QStringLiteral("NumarDosar"));
    NumarDosar->SetNrCifreDupaVirgula(0);
    NumarDosar->setMinimumHeight(22);
    f->addRow(QStringLiteral("Numar dosar:"), NumarDosar);
    RzDateTimeEdit1 = ControaleDialog::Data(this, "RzDateTimeEdit1");
    f->addRow(QStringLiteral("Din data:"), RzDateTimeEdit1);
    // Addresses of the member pointers, so the loop below sets the members themselves; the order
    // must match that of the texts. The boxes start hidden and appear only for the tdcmEnergie
    // kind.
    QCheckBox **bife[] = {&RzCheckBox1, &RzCheckBox2, &RzCheckBox3, &RzCheckBox4};
    const char *texte[] = {"Pentru factura la energie electrica (30 lei)", "Pentru combustibili solizi (20 lei)",
                           "Pnetru energie termica - centralizat (20 lei)", "Pnetru energie termica (10 lei)"};
    for (int i = 0; i < 4; ++i) {
        *bife[i] = new QCheckBox(QLatin1String(texte[i]), this);
        (*bife[i])->setObjectName(QStringLiteral("RzCheckBox%1").arg(i + 1));
        (*bife[i])->setVisible(false);
        l->addWidget(*bife[i]);
    }
    ControaleDialog::ButoaneJos(this, RzBitBtn1, RzBitBtn2, "RzBitBtn1", "RzBitBtn2");
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(RzBitBtn1);
    b->addWidget(RzBitBtn2);
    l->addLayout(b);
    // OK leads to the checks and not straight to accept(), so a refused entry leaves the dialog
    // open.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzComboBox1, &QComboBox::currentIndexChanged, this, &TAdaugaDosarNouLaCerereSuplimentara::RzComboBox1Change);
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

void TAdaugaDosarNouLaCerereSuplimentara::Preinitializare(int nr_vmg_, int nr_asf_monoparental_,
                                                          int nr_asf_complementar_, int nr_urgenta_,
                                                          int nr_inmormantare_, int nr_incalizre_,
                                                          int nr_educational_, int nr_energie_)
{
    nr_vmg = nr_vmg_;
    nr_asf_monoparental = nr_asf_monoparental_;
    nr_asf_complementar = nr_asf_complementar_;
    nr_urgenta = nr_urgenta_;
    nr_inmormantare = nr_inmormantare_;
    nr_incalizre = nr_incalizre_;
    nr_educational = nr_educational_;
    nr_energie = nr_energie_;
}

void TAdaugaDosarNouLaCerereSuplimentara::InitializareForm(TTipDosarCM TipDosar, int NrDosar, TDateTime DataDosar,
                                                           bool AreVMG, bool AreASF, bool AreIncalzire,
                                                           bool AreSuplimentEducational, bool AreSuplimentEnergie)
{
    // A number of 0 means a new case file: the number starts blank and the date is today's. Any
    // other value opens an existing entry with its own number and date.
    if (NrDosar == 0) {
        NumarDosar->SetText(QString());
        ControaleDialog::ScrieData(RzDateTimeEdit1, TDateTime::FromDate(QDate::currentDate()));
        RzBitBtn1->setText(QStringLiteral("Adauga"));
        setWindowTitle(QStringLiteral("Adauga dosar nou"));
    } else {
        NumarDosar->SetFaraZecimale(NrDosar);
        ControaleDialog::ScrieData(RzDateTimeEdit1, DataDosar);
        RzBitBtn1->setText(QStringLiteral("Modifica"));
        setWindowTitle(QStringLiteral("Modifica informatii dosar nou"));
    }
    ListaTipuriDosare.Populeaza(AreVMG, AreASF, AreIncalzire, AreSuplimentEducational, AreSuplimentEnergie, nr_vmg,
                                nr_asf_monoparental, nr_asf_complementar, nr_urgenta, nr_inmormantare,
                                nr_incalizre, nr_educational, nr_energie);
    // Filling and selecting would otherwise fire RzComboBox1Change, which replaces the number set
    // above with the list's, or blanks it on the prompt. The blocker holds until the method
    // returns.
    const QSignalBlocker b(RzComboBox1);
    RzComboBox1->clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Va rugam selectati tipul de dosar ==---"));
    for (int i = 0; i < ListaTipuriDosare.Count(); ++i)
        RzComboBox1->addItem(ListaTipuriDosare[i].denumire);
    RzComboBox1->setCurrentIndex(0);
    // a case file being modified opens on its kind, keeping its number
    if (NrDosar != 0)
        for (int i = 0; i < ListaTipuriDosare.Count(); ++i)
            if (ListaTipuriDosare[i].TipDosarCM == TipDosar) {
                // One row further because of the prompt: entry 2 is row 3. The change handler is
                // blocked here, so the boxes' visibility is set by hand. A kind absent from the
                // list leaves the prompt selected, and OK then asks for a kind.
                RzComboBox1->setCurrentIndex(i + 1);
                for (QCheckBox *c : {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4})
                    c->setVisible(TipDosar == tdcmEnergie);
            }
    // the form's layout still holds the size of the empty list it was built with
    for (QLayout *x : findChildren<QLayout *>())
        x->invalidate();
    adjustSize();
    CentreazaForma(this);
}

void TAdaugaDosarNouLaCerereSuplimentara::RzComboBox1Change()
{
    // Row 0 is the prompt and -1 means no selection; both fail the i > 0 tests, which keep the i -
    // 1 index within the list. Row 3 reads entry 2. Each change of kind overwrites a number typed
    // by hand.
    const int i = RzComboBox1->currentIndex();
    const bool energie = i > 0 && ListaTipuriDosare[i - 1].TipDosarCM == tdcmEnergie;
    if (i > 0)
        NumarDosar->SetFaraZecimale(ListaTipuriDosare[i - 1].nr_dosar);
    else
        NumarDosar->SetText(QString());
    // Hiding does not untick: a box ticked under the energy kind keeps its state after another
    // kind is chosen, so its tick counts only together with the kind.
    for (QCheckBox *c : {RzCheckBox1, RzCheckBox2, RzCheckBox3, RzCheckBox4})
        c->setVisible(energie);
}

TDateTime TAdaugaDosarNouLaCerereSuplimentara::Data() const { return ControaleDialog::CitesteData(RzDateTimeEdit1); }

void TAdaugaDosarNouLaCerereSuplimentara::RzBitBtn1Click()
{
    const int i = RzComboBox1->currentIndex();
    QString mesaj;
    // The first failing check supplies the only message. The kind must be tested first, because
    // the energy check further down indexes the list with i - 1. The search for a duplicate number
    // comes last and runs only when VALIDEZ_NR_DOSAR is "D"; the text it returns is used as the
    // message, and an empty one lets the entry through.
    if (i <= 0)
        mesaj = QStringLiteral("Nu ati specificat tipul dosarului");
    else if (NumarDosar->Text().isEmpty())
        mesaj = QStringLiteral("Nu ati specificat numarul noului dosar");
    else if (Data() == TDateTime())
        mesaj = QStringLiteral("Nu ati specificat data de inregistrare a dosarului");
    else if (ListaTipuriDosare[i - 1].TipDosarCM == tdcmEnergie && !RzCheckBox1->isChecked() &&
             !RzCheckBox2->isChecked() && !RzCheckBox3->isChecked() && !RzCheckBox4->isChecked())
        mesaj = QStringLiteral("Ati specificat ca se doreste adaugarea unui dosar pentru suplimentul de energie, dar "
                               "nu ati specificat niciun tip de ajutor cerut.");
    else if (Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR == QLatin1String("D"))
        mesaj = Cache->ListaCuDosare->NumarulDeDosarEsteDuplicat(int(NumarDosar->FaraZecimale()));
    if (!mesaj.isEmpty()) {
        ShowMessage(mesaj);
        return;
    }
    accept();
}
