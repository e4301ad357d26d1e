#pragma once

#include "FereastraFisaCalcul.h"

// The VMG sheet ("Anexa nr. 3 la Normele Metodologice"), also for emergency and funeral aid.
class TFisaCalcul_L416_VMG : public FereastraFisaCalcul
{
    Q_OBJECT
public:
    explicit TFisaCalcul_L416_VMG(QWidget *parent = nullptr);

    void InitializareForm(UAsistentaInput::TFisaCalculN *FisaCalculN, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco,
                          UAsistentaInput::TDosarN *DosarN);
    // Computes the sheet into the case model's row and fills the report; CuTiparire shows it.
    void Tipareste(bool CuTiparire);
    // The stored sheet as it was saved, with no calculation.
    void TiparesteDuplicat(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &LISTA_FISE_CALCUL_DOSAR);
    // The form to fill by hand; writes no sheet.
    void TiparestePaginaGoala();

    void RzBitBtn1Click() override;

protected:
    report::Page Macheta() const override;

private:
    // Lines 1 to 6, the date, the signatures, the hours and the law of a computed or stored sheet.
    void CompleteazaSumele(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &f);
    void CompleteazaSemnaturi(const QString &Separator);
};
