#pragma once

#include "reports/TLuniSiAni.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The window of a monthly annex: the closed months, the ordering choice, "Genereaza" and "Renunta".
// The clerk previews; the monthly closing creates it unseen and asks for a PDF at a path.
class TFormaRaportLunar : public QDialog
{
public:
    TFormaRaportLunar(QWidget *parent, const QString &titlu);

    // Empty path: the preview, and false. A path: the PDF there, and true. False also when the data
    // stopped the report (after its message) or no month is chosen.
    virtual bool Genereaza(const QString &LocatieSalvare) = 0;

    void RzBitBtn1Click();   // "Genereaza": the preview, then the window closes with OK
    void RzBitBtn2Click();   // "Renunta"

    QLabel *Label1;
    QComboBox *RzComboBox1;
    QLabel *Label2;
    QRadioButton *RzRadioButton1;
    QRadioButton *RzRadioButton2;
    QRadioButton *RzRadioButton3;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;

protected:
    void FormCreate();
    // 1 name, 2 address, 3 CNP; raises when none is checked.
    int CriteriuOrdonare() const;
    // The chosen closed month; none (the first entry) shows the request to choose one.
    const TLunaSiAn *LunaSelectata() const;

    TLuniSiAni LuniSiAni;
};
