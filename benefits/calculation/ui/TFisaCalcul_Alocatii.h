#pragma once

#include "FereastraFisaCalcul.h"

// The informative sheet of the family-support allowance; it rests on no application of its own.
class TFisaCalcul_Alocatii : public FereastraFisaCalcul
{
    Q_OBJECT
public:
    explicit TFisaCalcul_Alocatii(QWidget *parent = nullptr);

    void InitializareForm(UAsistentaInput::TFisaCalculN *FisaCalculN,
                          UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    void Tipareste(bool CuTiparire);
    void TiparestePaginaGoala();
    void RzBitBtn1Click() override;

    // The coefficient of the last calculation.
    Currency Coeficient;

protected:
    report::Page Macheta() const override;
};
