/*
 * Declares the month-and-year dialog that prints Annex 16, together with the report and the two
 * tables that feed it.
 */
#pragma once

#include "DialogLunaSiAn.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

class TKebTextEdit;

// "Colectare date pentru a genera ANEXA 16"
class TRaport_Anexa16 : public DialogLunaSiAn
{
public:
    explicit TRaport_Anexa16(QWidget *parent = nullptr);

    TKebTextEdit *RzEdit1;
    report::DataTable dsDateGenerale;
    report::DataTable dsTabel;
    report::Report Raport;

protected:
    bool Genereaza() override;
};
