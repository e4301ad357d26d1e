#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>

// Annex 21, never shown as a dialog: `GenereazaRaport` fills the four pages and previews them.
class TRaport_Anexa21 : public QDialog
{
public:
    explicit TRaport_Anexa21(QWidget *parent = nullptr);

    // Raises, and previews nothing, when a holder has two heating-aid case files in payment.
    void GenereazaRaport();

    report::DataTable dsSumeRaport;
    report::DataTable dsSubTabel;
    report::Report Raport;
};
