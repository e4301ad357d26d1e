#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A tick box or radio button whose caption wraps over as many lines as the width asks (the income
// items' captions and the construction types run to several lines); a click anywhere on it toggles it.
template <class Buton>
class CuTextLung : public Buton
{
public:
    using Buton::Buton;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }
    // the height follows the width the layout gives (heightForWidth), never a narrow guess
    QSize minimumSizeHint() const override { return {100, this->fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent *e) override;
    bool hitButton(const QPoint &p) const override { return this->rect().contains(p); }

private:
    QRect zonaText(int latime) const;
};

using BifaCuTextLung = CuTextLung<QCheckBox>;
using RadioCuTextLung = CuTextLung<QRadioButton>;

extern template class CuTextLung<QCheckBox>;
extern template class CuTextLung<QRadioButton>;
