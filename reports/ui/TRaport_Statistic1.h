#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// "Raport statistic 1": the VMG amounts in payment in a chosen month, by family size.
class TRaport_Statistic1 : public QDialog
{
public:
    explicit TRaport_Statistic1(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"
    // An empty path previews and answers false; a path gets the PDF and answers true.
    bool Genereaza(int luna, int an, const QString &LocatieSalvare);

    QComboBox *RzComboBox1;   // years
    QComboBox *RzComboBox2;   // months
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;

    report::DataTable dsDateGenerale;
    report::DataTable dsMasterData;
    report::DataTable dsDetalii;
    report::Report Raport;
};
