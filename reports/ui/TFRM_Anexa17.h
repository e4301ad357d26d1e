#pragma once

#include "CadruRaport.h"

class QComboBox;
class QLayout;
class QLineEdit;
class QRadioButton;

// "Anexa 17": the statistical report of the month, from RAP_ANEXA_17 when the database has it.
class TFRM_Anexa17 : public CadruRaport
{
public:
    explicit TFRM_Anexa17(QWidget *owner);
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1;
    QLineEdit *RzEdit1;
    QRadioButton *RzRadioButton1;
    report::DataTable DateRaport;
};

// The four "Rapoarte statistice" items: the heading of the funeral-aid statistic (Anexa 17.3).
class TFRM_RAP_Statistice_AjutorulPtInmormantare : public CadruRaport
{
public:
    explicit TFRM_RAP_Statistice_AjutorulPtInmormantare(QWidget *owner);
    void PopuleazaCombo();
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1;
    report::DataTable DatePrimarie, Randuri;

protected:
    void DupaFiltru() override { PopuleazaCombo(); }
};

// Radio buttons of the benefits, the first checked, added to the frame's choices.
void ButoaneBeneficii(QWidget *parinte, QLayout *l, QRadioButton *butoane[5]);
