#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The window behind "Recalculare dosare": asks, then recalculates every case file at today's date
// in a transaction of its own and tells how many sheets it added.
class TRecalculeGenerale_2 : public QDialog
{
    Q_OBJECT
public:
    explicit TRecalculeGenerale_2(QWidget *parent = nullptr);

    // The question layout; Automat runs the operation by itself as soon as the window shows.
    void Initializare(bool Automat);
    // Shows the window modally (through ArataFereastraModala), starting the timer first when automatic.
    int ShowModal();

    void Timer1Timer();
    void RzBitBtn1Click();   // "Start"
    void RzBitBtn2Click();   // "Renunt"

    QLabel *RzLabel1, *RzLabel2, *RzLabel3, *Label1, *Label2;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    QTimer *Timer1;

private:
    // Runs the recalculation; closes with OK when it succeeds, with Cancel after its error's message.
    void ExecutaOperatiunea();
    void Aseaza(QLabel *Eticheta, int Sus);

    bool RuleazaAutomat = false;
};
