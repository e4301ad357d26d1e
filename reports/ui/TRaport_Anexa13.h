#pragma once

#include "DialogLunaSiAn.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

class TKebNumEdit;

// Annexes 13 and 17: one window, two captions, two report names; Annex 13 prints the compensation level.
class TRaport_Anexa13 : public DialogLunaSiAn
{
public:
    explicit TRaport_Anexa13(QWidget *parent = nullptr) : TRaport_Anexa13(parent, 13) {}

    TKebNumEdit *RzNumericEdit1;
    report::DataTable dsDateGenerale;
    report::DataTable dsPersoane;
    report::Report Raport;

protected:
    TRaport_Anexa13(QWidget *parent, int anexa);
    bool Genereaza() override;

private:
    int m_anexa;
};

class TRaport_Anexa17 : public TRaport_Anexa13
{
public:
    explicit TRaport_Anexa17(QWidget *parent = nullptr) : TRaport_Anexa13(parent, 17) {}
};
