#pragma once

#include "platform/ui/UKebEditors.h"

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
