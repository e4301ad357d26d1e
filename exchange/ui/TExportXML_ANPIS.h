#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The national agency's XML file of the heating aid and energy supplements in payment.
class TExportXML_ANPIS : public QDialog
{
    Q_OBJECT
public:
    explicit TExportXML_ANPIS(QWidget *parent = nullptr);

    void FormCreate();
    void RzBitBtn3Click();   // the folder
    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"

    // The folder dialog; tests answer in its place. An empty text: nothing chosen.
    std::function<QString(QWidget *)> AlegeDosar;

    QLabel *Label1, *Label2, *Label3, *Label4;
    QComboBox *RzComboBox1;
    QLineEdit *RzEdit1, *RzEdit2;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3;
};
