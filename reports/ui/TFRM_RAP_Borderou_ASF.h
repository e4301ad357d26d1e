#pragma once

#include "CadruRaport.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// "Borderou lunar plati aferente lunii ...": the monthly payment register of one benefit.
class TFRM_RAP_Borderou_ASF : public CadruRaport
{
public:
    explicit TFRM_RAP_Borderou_ASF(QWidget *owner);
    void PopuleazaCombo();
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1;
    QLineEdit *RzEdit1;
    QRadioButton *RzRadioButton[5];
    report::DataTable DateGeneraleRaport, LiniiRaport;

protected:
    void DupaFiltru() override { PopuleazaCombo(); }
};

macheta::Anexa MachetaFRM_RAP_Borderou_ASF();
