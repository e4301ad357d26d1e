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
    void TiparestePaginaGoala();

    void RzComboBox1Change() override;
    void RzBitBtn1Click() override;

    UProceduriCalcul::TListaLiniiConfigurare ListaLiniiConfigurare;
    // Set by an opener that saves the sheet before its paper exists: "Tipareste" then only computes and
    // closes with OK, and the opener prints it once the save has committed.
    bool TiparireDupaSalvare = false;
};
