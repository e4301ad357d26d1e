#pragma once

#include "CadruRaport.h"

class QComboBox;

// "Situatia lunara privind persoanele apte de munca (Anexa 10)".
class TFrm_SituatieLunara_Anexa10 : public CadruRaport
{
public:
    explicit TFrm_SituatieLunara_Anexa10(QWidget *owner);
    void PopuleazaCombo();
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1;
    report::DataTable AlteDate, LiniiTabel;

protected:
    void DupaFiltru() override { PopuleazaCombo(); }
};

// "Dispozitii schimbari (Anexa 14)": the register of holder, amount, suspension and cessation changes.
class TFRM_Situatie_Amexa14 : public CadruRaport
{
public:
    explicit TFRM_Situatie_Amexa14(QWidget *owner);
    void RzBitBtn1Click() override;

    report::DataTable AlteDate, LiniiRaport;
};

macheta::Anexa MachetaAnexa10();
macheta::Anexa MachetaRegistru14();
