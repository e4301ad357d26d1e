#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

// Asks whether the new heating-aid case files also get applications, inquiries and sheets,
// and the texts they carry. Validates nothing.
class TFormColectareDateGenDosareIncalzire : public QDialog
{
    Q_OBJECT
public:
    explicit TFormColectareDateGenDosareIncalzire(QWidget *parent = nullptr);

    void FormCreate();
    void RzCheckBox1Click();
    void RzCheckBox2Click();
    void RzBitBtn1Click();   // "OK"
    void RzBitBtn2Click();   // "Renunt"

    QGroupBox *RzGroupBox1, *RzGroupBox2, *RzGroupBox3;
    QCheckBox *RzCheckBox1, *RzCheckBox2, *RzCheckBox3;
    QDateEdit *RzDateTimeEdit1;
    QLineEdit *RzEdit1;                                  // the declaration
    QLineEdit *RzEdit2, *RzEdit3, *RzEdit4, *RzEdit5;    // sections I, J, K, L
    QPushButton *RzBitBtn1, *RzBitBtn2;
    // What a ticked group unfolds: the application's date and declaration, the inquiries' four texts.
    QWidget *CampuriCereri, *CampuriAnchete;

private:
    // Unfolded downwards, the window moves up so that its buttons stay on the screen.
    void RamanePeEcran();
};
