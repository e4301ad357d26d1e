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
    bool AcceptText(QString &Text) override;

private:
    int m_cifre;
};

// Bounds a box by what its column holds: characters for a text box, digits for the number box. 0 (a column not
// found) leaves it as it is; a tighter bound the window set stays, such as a code shorter than its column.
void LimiteazaLa(QLineEdit *e, int lungime);
void LimiteazaLa(TKebNumEditLimitat *e, int cifre);
