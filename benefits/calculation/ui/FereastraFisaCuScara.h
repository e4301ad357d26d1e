#pragma once

#include "FereastraFisaCalcul.h"
#include "benefits/calculation/TListaLiniiConfigurare.h"

// The heating and wood-heating windows: the heating scale at the sheet's date, and an application
// list whose choice goes at once into the sheet.
class FereastraFisaCuScara : public FereastraFisaCalcul
{
    Q_OBJECT
public:
    using FereastraFisaCalcul::FereastraFisaCalcul;

    void InitializareForm(UAsistentaInput::TFisaCalculN *FisaCalculN,
                          UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco, UAsistentaInput::TDosarN *DosarN);
    virtual void Tipareste(bool CuTiparire) = 0;
    // A stored sheet printed again as it was stored: nothing computed, the case model left alone.
    // Used without InitializareForm.
    virtual void TiparesteDuplicat(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa) = 0;
    void TiparestePaginaGoala();

    void RzComboBox1Change() override;
    void RzBitBtn1Click() override;

    UProceduriCalcul::TListaLiniiConfigurare ListaLiniiConfigurare;
};
