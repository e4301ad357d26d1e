#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>

class QDateEdit;
class QPushButton;
class TKebNumEdit;

// The number and date of a new case file, offered before its application is filled in.
class TCereInfoDosar : public QDialog
{
    Q_OBJECT
public:
    explicit TCereInfoDosar(QWidget *parent = nullptr);
    ~TCereInfoDosar() override;

    // Raises for a kind it does not know where to look for case files.
    void InitializareForm(const QString &TipDosar);
    void BtnOKClick();
    void BtnRenuntClick();

    int NrDosar = 0;       // after OK
    TDateTime DataDosar;   // after OK

    TKebNumEdit *KebNumEdit1;
    QDateEdit *RzDateTimeEdit1;
    QPushButton *BtnOK, *BtnRenunt;
};
