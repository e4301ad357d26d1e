#pragma once

#include "benefits/tools/UGenDisareIncalizrePtToateVMG.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Heating-aid case files for every VMG holder who has none yet, in one run and one transaction.
class TGenDisareIncalizrePtToateVMG : public QDialog
{
    Q_OBJECT
public:
    explicit TGenDisareIncalizrePtToateVMG(QWidget *parent = nullptr);

    // Asks the companion dialog first; "Genereaza" is enabled only after its OK.
    void FormCreate();
    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"
    void Say(int PozitiaCurenta, int TotalPozitii);

    const UGenDisareIncalizrePtToateVMG::OptiuniGenerare &Optiuni() const { return m_optiuni; }

    QLabel *RzLabel1;
    QProgressBar *RzProgressBar1;
    QPushButton *RzBitBtn1, *RzBitBtn2;

private:
    UGenDisareIncalizrePtToateVMG::OptiuniGenerare m_optiuni;
};
