#pragma once

#include "CadruRaport.h"
#include "MachetaAnexa.h"
#include "reports/UFrm_Borderou_StabilirePlatiNoi.h"

class QComboBox;
class QLineEdit;

// "Documente stabilire plati drepturi noi (Anexa 7)": the register of the rights granted in the
// month before the chosen one.
class TFrm_Borderou_StabilirePlatiNoi : public CadruRaport
{
public:
    explicit TFrm_Borderou_StabilirePlatiNoi(QWidget *owner);

    void PopuleazaCombo();
    void PopuleazaComboDelegati();
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1, *RzComboBox2;
    QLineEdit *RzEdit1;
    std::vector<TLinieCombo> ListaLiniiCombo;
    TListaDelegati ListaDelegati;
    report::DataTable LiniiRaport, AlteDate;

protected:
    void DupaFiltru() override { PopuleazaCombo(); }
};

// The register's design: its columns and titles.
macheta::Anexa MachetaFrm_Borderou_StabilirePlatiNoi();
