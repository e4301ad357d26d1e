#pragma once

#include "CadruAvertizare.h"

class QRadioButton;

// The children who reach 7, 18, or 16 without attending school, within the chosen period.
class TFRM_AvertizareVarstaCopii : public CadruAvertizare
{
public:
    explicit TFRM_AvertizareVarstaCopii(QWidget *parent = nullptr);

    // The report, then the notification in every case but an error.
    void RzBitBtn1Click();

    QRadioButton *RzRadioButton1;
    QRadioButton *RzRadioButton2;
    QRadioButton *RzRadioButton3;
    report::DataTable DSDateRaport;
};

class TRaport_Form_AvertizareVarstaCopii : public FereastraAvertizare
{
public:
    explicit TRaport_Form_AvertizareVarstaCopii(QWidget *parent = nullptr);
    TFRM_AvertizareVarstaCopii *FRM;
};
