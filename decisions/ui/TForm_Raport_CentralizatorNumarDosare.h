/*
 * Declares the dialog that owns the report and the two tables it prints.
 */
#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The case-file centralizer: an ordering choice, then the two-page preview.
class TForm_Raport_CentralizatorNumarDosare : public QDialog
{
public:
    explicit TForm_Raport_CentralizatorNumarDosare(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"

    QLabel *Label1;
    QComboBox *RzComboBox1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    report::DataTable dsListaTitulari;
    report::DataTable dsDateGenerale;
    // Declared after the two tables, so it is destroyed before them.
    report::Report Raport;

private:
    // criteriu is the combo index: 1 orders by name, 2 by total.
    void Genereaza(int criteriu);
};
