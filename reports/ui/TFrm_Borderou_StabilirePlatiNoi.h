#pragma once

#include "CadruRaport.h"

class QComboBox;
class QLineEdit;

// A month entry of the combo.
struct TLinieCombo
{
    int Luna = 0;
    int An = 0;
};

// "Documente stabilire plati drepturi noi (Anexa 7)": the register of the granting sheets of the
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
