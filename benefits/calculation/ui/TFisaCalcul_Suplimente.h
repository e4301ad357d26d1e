#pragma once

#include "FereastraFisaCuScara.h"

// The informative sheet of the energy supplement for wood heating: the four helps the case
// file's last application asks for.
class TFisaCalcul_Suplimente : public FereastraFisaCuScara
{
    Q_OBJECT
public:
    explicit TFisaCalcul_Suplimente(QWidget *parent = nullptr);
    void Tipareste(bool CuTiparire) override;
    void TiparesteDuplicat(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa) override;

protected:
    report::Page Macheta() const override;

private:
    void CompleteazaCererea(const UStructuriDate::TCERERI_DOSAR &Cerere);
};
