/*
 * Keeps one implementation for both annexes: the enum value that a derived class passes to the
 * protected constructor selects the layout, the extra fields and the values written.
 */
#pragma once

#include "TFormaRaportLunar.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "reports/URaport_ASF.h"

// The window of the family-allowance annexes 3 and 4, twins that differ in their rows and columns.
class TRaport_ASF : public TFormaRaportLunar
{
public:
    bool Genereaza(const QString &LocatieSalvare) override;

    report::DataTable dsDateGenerale;
    report::DataTable ClientDataSet2;
    // Declared after the two tables it refers to, so it is destroyed before them.
    report::Report Raport;

protected:
    TRaport_ASF(QWidget *parent, URaport_ASF::Anexa anexa);

private:
    URaport_ASF::Anexa m_anexa;
};

class TRaport_ASF_Anexa3 : public TRaport_ASF
{
public:
    explicit TRaport_ASF_Anexa3(QWidget *parent = nullptr) : TRaport_ASF(parent, URaport_ASF::Anexa::Anexa3) {}
};

class TRaport_ASF_Anexa4 : public TRaport_ASF
{
public:
    explicit TRaport_ASF_Anexa4(QWidget *parent = nullptr) : TRaport_ASF(parent, URaport_ASF::Anexa::Anexa4) {}
};
