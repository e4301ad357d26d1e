#pragma once

#include "platform/ui/UKebEditors.h"

class QLineEdit;

// A number box that takes at most so many digits before its decimals: a count bounded by its integer column, an
// amount by its NUMERIC column. 0: no bound beyond the box's own.
class TKebNumEditLimitat : public TKebNumEdit
{
public:
    explicit TKebNumEditLimitat(QWidget *parent = nullptr, int cifre = 0) : TKebNumEdit(parent), m_cifre(cifre) {}
    void SetCifre(int cifre) { m_cifre = cifre; }
    int Cifre() const { return m_cifre; }
    // An amount or a count that cannot be below zero: a minus typed or pasted is refused with a word. A value the
    // program sets (one stored before) still shows, so that the save can ask for it to be corrected.
    void SetFaraMinus(bool v) { m_faraMinus = v; }
    bool FaraMinus() const { return m_faraMinus; }
    bool AcceptText(QString &Text) override;

    static QString MesajMinus();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    int m_cifre;
    bool m_faraMinus = false;
    bool m_dinTastatura = false;
    bool m_minusRefuzat = false;
};

// Bounds a box by what its column holds: characters for a text box, digits for the number box. 0 (a column not
// found) leaves it as it is; a tighter bound the window set stays, such as a code shorter than its column.
void LimiteazaLa(QLineEdit *e, int lungime);
void LimiteazaLa(TKebNumEditLimitat *e, int cifre);
