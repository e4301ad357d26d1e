#include "personfile/frame/ui/BifaCuTextLung.h"

#include <QPainter>
#include <algorithm>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
constexpr int Spatiu = 4;
const int Alinieri = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

QRect BifaCuTextLung::zonaText(int latime) const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    return QRect(indicator + Spatiu, 0, std::max(latime - indicator - Spatiu, 1), QWIDGETSIZE_MAX);
}

int BifaCuTextLung::heightForWidth(int w) const
{
    const int inaltime = fontMetrics().boundingRect(zonaText(w), Alinieri, text()).height();
    return std::max(inaltime, style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
}

QSize BifaCuTextLung::sizeHint() const { return {400, heightForWidth(400)}; }
QSize BifaCuTextLung::minimumSizeHint() const { return {100, heightForWidth(100)}; }

void BifaCuTextLung::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.text.clear();
    o.rect = QRect(0, 0, style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this),
                   style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(zonaText(width()).intersected(rect()), Alinieri, text());
}
