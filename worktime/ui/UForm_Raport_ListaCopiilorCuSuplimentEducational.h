#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

class QWidget;

// The children going to kindergarten with their case holders, on A4 portrait.
class TForm_Raport_ListaCopiilorCuSuplimentEducational
{
public:
    explicit TForm_Raport_ListaCopiilorCuSuplimentEducational(QWidget *parent = nullptr);

    // Previews the list, or writes it to CalePdf when one is set.
    void GenereazaRaport();

    QString CalePdf;
    report::DataTable fCopii;   // nume_copil, cnp_copil, titular
    report::Report Raport;

private:
    QWidget *m_parent;
};
