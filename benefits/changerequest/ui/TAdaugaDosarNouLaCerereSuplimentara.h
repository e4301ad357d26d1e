#pragma once

#include "benefits/changerequest/TListaTipuriDosare.h"
#include "core/util/TDateTime.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class TKebNumEdit;

// One new case file of a change request: its kind (among those the holder lacks), number, date
// and, for the energy supplement, the helps asked for. Writes nothing; the opener reads it on OK.
class TAdaugaDosarNouLaCerereSuplimentara : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaDosarNouLaCerereSuplimentara(QWidget *parent = nullptr);

    void Preinitializare(int nr_vmg, int nr_asf_monoparental, int nr_asf_complementar, int nr_urgenta,
                         int nr_inmormantare, int nr_incalizre, int nr_educational, int nr_energie);
    void InitializareForm(UHelper_CerereDeModificareACereriiInitiale::TTipDosarCM TipDosar, int NrDosar,
                          TDateTime DataDosar, bool AreVMG, bool AreASF, bool AreIncalzire,
                          bool AreSuplimentEducational, bool AreSuplimentEnergie);
    void RzComboBox1Change();
    void RzBitBtn1Click();
    TDateTime Data() const;

    QComboBox *RzComboBox1;
    TKebNumEdit *NumarDosar;
    QDateEdit *RzDateTimeEdit1;
    QCheckBox *RzCheckBox1, *RzCheckBox2, *RzCheckBox3, *RzCheckBox4;
    QPushButton *RzBitBtn1, *RzBitBtn2;

private:
    int nr_vmg = 0, nr_asf_monoparental = 0, nr_asf_complementar = 0, nr_urgenta = 0, nr_inmormantare = 0,
        nr_incalizre = 0, nr_educational = 0, nr_energie = 0;
    UAdaugaDosarNouLaCerereSuplimentara::TListaTipuriDosare ListaTipuriDosare;
};
