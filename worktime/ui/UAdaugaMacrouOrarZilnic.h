#pragma once

#include "datamodel/TabeleOrar.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Names a schedule template, new or stored; OK writes it in its own transaction.
class TAdaugaMacrouOrarZilnic : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaMacrouOrarZilnic(QWidget *parent = nullptr);

    void InitializareForm(const UStructuriDate::TMACROU_ORAR *Macrou);
    void RzBitBtn1Click();
    void RzBitBtn2Click() { reject(); }

    UStructuriDate::TMACROU_ORAR MACROU_ORAR;
    bool facInsert = false;

    QLineEdit *EditDenumire;
    QPushButton *RzBitBtn1, *RzBitBtn2;
};
