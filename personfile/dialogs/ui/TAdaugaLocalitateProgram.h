#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace UStructuriDate {
struct TLOCALITATI;
}

// A locality's name, written to the nomenclature in a transaction of its own.
class TAdaugaLocalitateProgram : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaLocalitateProgram(QWidget *parent = nullptr);

    void InitializareForm(const UStructuriDate::TLOCALITATI *Localitate);
    void RzBitBtn1Click();

    const UStructuriDate::TLOCALITATI *Localitate = nullptr;
    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn1, *RzBitBtn2;
};
