#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The gate before the service console: one attempt per opening.
class TCereUserSiPassDeService : public QDialog
{
    Q_OBJECT
public:
    explicit TCereUserSiPassDeService(QWidget *owner = nullptr);
    void RzBitBtn1Click();
    void RzBitBtn2Click() { reject(); }

    QLineEdit *User, *Parola;
    QPushButton *RzBitBtn1, *RzBitBtn2;
};

// Runs one typed statement and commits it.
class TOperatiuniSQL : public QDialog
{
    Q_OBJECT
public:
    explicit TOperatiuniSQL(QWidget *owner = nullptr);
    void RzBitBtn1Click();
    void RzBitBtn2Click();

    QTabWidget *PageControl1;
    QPlainTextEdit *Memo1;
    QPushButton *RzBitBtn1, *RzBitBtn2;
};

// The persons window's "Operatiuni rezervate service": the gate, then the console past it.
void DeschideOperatiuniService(QWidget *owner);
