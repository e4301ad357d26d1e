#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The working month of the decisions: the item index is the month (0 is the prompt).
class TSelectieLunaDeLucru : public QDialog
{
    Q_OBJECT
public:
    explicit TSelectieLunaDeLucru(QWidget *parent = nullptr);

    void FormCreate();
    void RzBitBtn1Click();   // "OK"
    void RzBitBtn2Click();   // "Renunt"

    // 1 to 12 after OK; 0 while the prompt is selected.
    int LunaAleasa() const;

    QLabel *Label1;
    QComboBox *RzComboBox1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
};
