#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Raport statistic 1": the year and the month; generating stops with "De revenit" for now.
class TRaport_Statistic1 : public QDialog
{
public:
    explicit TRaport_Statistic1(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"
    bool Genereaza(int luna, int an, const QString &LocatieSalvare);

    QComboBox *RzComboBox1;   // years
    QComboBox *RzComboBox2;   // months
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
};
