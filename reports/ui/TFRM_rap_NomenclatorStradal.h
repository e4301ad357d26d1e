#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QWidget>

class QPushButton;

// The street register frame: "Tipareste" previews the localities with their streets, then the totals.
class TFRM_rap_NomenclatorStradal : public QWidget
{
public:
    explicit TFRM_rap_NomenclatorStradal(QWidget *parent = nullptr);

    void GenereazaRaport();
    void RzBitBtn1Click() { GenereazaRaport(); }

    QPushButton *RzBitBtn1;
    report::DataTable AlteDate;
    report::DataTable dsLocalitati;
    report::DataTable dsStrazi;
    report::DataTable dsStatistica;
    report::DataTable Linii;   // what prints: each locality followed by its streets
    report::Report Raport;
};
