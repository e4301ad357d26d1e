#pragma once

#include "CadruRaport.h"

class QComboBox;
class QLineEdit;

// "Plati VMG aferente lunii (Anexa 8)": the VMG payments of the chosen persons for a month.
class TFrm_rap_Centralizator_VMG_plati_aferente_lunii : public CadruRaport
{
public:
    explicit TFrm_rap_Centralizator_VMG_plati_aferente_lunii(QWidget *owner);
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1, *RzComboBox2;
    QLineEdit *RzEdit1, *RzDateTimeEdit1;
    TListaDelegati ListaDelegati;
    report::DataTable AlteDate, LiniiRaport;
};

// "Anexa 18": the heading of the register of the month's VMG payments and arrears.
class TFRM_RAP_Anexa18 : public CadruRaport
{
public:
    explicit TFRM_RAP_Anexa18(QWidget *owner);
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1, *RzComboBox2;
    QLineEdit *RzEdit1, *RzDateTimeEdit1;
    TListaDelegati ListaDelegati;
    report::DataTable DateGenerale, Randuri;

protected:
    void DupaFiltru() override;
};

macheta::Anexa MachetaAnexa8();
macheta::Anexa MachetaAnexa18();
