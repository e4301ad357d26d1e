#pragma once

#include "decisions/RulareInchidereLuna.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDispozitiaPrimarului;

// "Operatiune de inchidere a lunii": in one transaction the month's decisions, the closed
// months, the configured annexes and the payments table; any failure takes all of it back.
class TInchidereLuna : public QDialog
{
public:
    explicit TInchidereLuna(QWidget *parent = nullptr);

    void FormCreate();
    // The stored working year in the year list, its months closed and open, the first open month chosen.
    void ArataAnulStocat();
    void RzBitBtn13Click();   // the closing run
    void RzBitBtn14Click();   // the closing documents configuration
    void RzBitBtn15Click();
    void RzBitBtn16Click();   // the folder dialog

    // The folder dialog; tests replace it.
    std::function<QString(QWidget *)> AlegeFolder;
    // Called on the run's workbench before it starts (tests and benchmarks set its recalculation).
    std::function<void(TDispozitiaPrimarului &)> PregatesteBancul;
    // Writes annex `anexa` (the closing's order) as a PDF at `cale`; false when the form
    // could not. Tests replace it to make one fail.
    std::function<bool(int anexa, QWidget *owner, const QString &cale)> GenereazaAnexa;
    static bool GenereazaAnexaStandard(int anexa, QWidget *owner, const QString &cale);

    // Milliseconds of the last run's steps.
    UInchidereLuna::TRulareInchidere::TDurate Durate;

    QComboBox *RzComboBox1;
    QComboBox *RzComboBox2;
    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn13;
    QPushButton *RzBitBtn14;
    QPushButton *RzBitBtn15;
    QPushButton *RzBitBtn16;
    QPlainTextEdit *RzMemo1;
    std::array<QLabel *, 12> LuniAnCurent{};   // Label4 .. Label15

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Jurnal(const QString &linie);
    // The stored year when the window last showed it: the year list still on it has not been chosen by the clerk.
    int m_anAratat = 0;
};
