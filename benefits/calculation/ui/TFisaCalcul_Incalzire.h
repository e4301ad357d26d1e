#pragma once

#include "FereastraFisaCuScara.h"

// The informative sheet of the heating aid (also for the energy supplement for electricity).
class TFisaCalcul_Incalzire : public FereastraFisaCuScara
{
    Q_OBJECT
public:
    explicit TFisaCalcul_Incalzire(QWidget *parent = nullptr);
    void Tipareste(bool CuTiparire) override;
    void TiparesteDuplicat(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa) override;

protected:
    report::Page Macheta() const override;
};
