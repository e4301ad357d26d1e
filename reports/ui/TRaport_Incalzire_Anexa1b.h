#pragma once

#include "TFormaRaportLunar.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

// The heating-aid annexes 1a to 1d, one form for the four kinds.
class TRaport_Incalzire_Anexa1b : public TFormaRaportLunar
{
public:
    explicit TRaport_Incalzire_Anexa1b(QWidget *parent = nullptr);

    // 1 = 1a district heat, 2 = 1b natural gas, 3 = 1c solid and liquid fuel, 4 = 1d electricity.
    void InitialziareForm(int TipGenerareRaport);
    bool Genereaza(const QString &LocatieSalvare) override;

    int TipRaport = 0;
    report::DataTable dsDateGeneraleRaport;
    report::DataTable dsLiniiRaport;
    report::Report Raport;
};
