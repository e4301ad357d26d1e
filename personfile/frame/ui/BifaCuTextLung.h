#pragma once

#include <QCheckBox>

// A tick box whose caption wraps over as many lines as the width asks (the income items'
// captions run to several lines); a click anywhere on it toggles it.
class BifaCuTextLung : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    bool hitButton(const QPoint &p) const override { return rect().contains(p); }

private:
    QRect zonaText(int latime) const;
};
