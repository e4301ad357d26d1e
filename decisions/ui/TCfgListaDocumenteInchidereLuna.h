#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

// "Configurare lista documente generabile": which annexes the monthly closing writes.
class TCfgListaDocumenteInchidereLuna : public QDialog
{
public:
    explicit TCfgListaDocumenteInchidereLuna(QWidget *parent = nullptr);

    void FormCreate();
    void RzBitBtn1Click();   // "Salveaza"
    void RzBitBtn2Click();   // "Renunt"

    std::array<QCheckBox *, 10> Bife{};   // RzCheckBox1 .. RzCheckBox10, in the closing's annex order
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
};
