#pragma once

#include "MachetaAnexa.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class TKebCustomTextEdit;

// "Genereaza" (RzBitBtn1, its errors shown) and "Renunt" (RzBitBtn2) at the bottom right of `l`.
struct ButoaneDialog
{
    QPushButton *Genereaza, *Renunt;
};
ButoaneDialog AdaugaButoaneGenereazaRenunt(QWidget *dialog, QBoxLayout *l, const std::function<void()> &genereaza,
                                           const std::function<void()> &renunta);

// The small dialog of the annexes whose month and year only label the document: a month list
// (a prompt, then "Ianuarie" to "Decembrie", item index = month), a year edit, "Renunt" and "Genereaza".
class DialogLunaSiAn : public QDialog
{
public:
    struct Texte
    {
        QString titlu, etichetaLuna, prompt, etichetaAn;
    };
    // `editAn` is the year edit the subclass made; the dialog places it.
    DialogLunaSiAn(QWidget *parent, const Texte &t, TKebCustomTextEdit *editAn);

    void RzBitBtn1Click();   // "Genereaza": closes with OK once the report was shown
    void RzBitBtn2Click();   // "Renunt"

    int Luna() const;            // 0 for the prompt
    QString NumeLuna() const;    // the chosen item's text
    QString TextAn() const;

    QLabel *Label1;
    QComboBox *RzComboBox1;
    QLabel *Label2;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;

protected:
    // False when a message stopped it (the dialog stays open).
    virtual bool Genereaza() = 0;

private:
    TKebCustomTextEdit *m_an;
};

// The totals line of these annexes: "TOTAL:" and `camp` in a framed cell under the last column.
std::vector<report::Cell> TotalSubUltimaColoana(const macheta::Anexa &a, const QString &camp);
