/*
 * Measures and paints a button whose caption wraps over several lines. heightForWidth and
 * paintEvent take the caption's area from the same zonaText and use the same alignment flags, so
 * the lines break in painting as they did in measuring.
 */
#include "personfile/frame/ui/BifaCuTextLung.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <type_traits>

namespace {
constexpr int Spatiu = 4;
const int Alinieri = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

template <class Buton>
QRect CuTextLung<Buton>::zonaText(int latime) const
{
    const int indicator = this->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    // With an indicator of 13 and a width of 100, the caption starts at 17 and gets 83. The width
    // is kept at 1 or more when the button is narrower than its indicator.
    return QRect(indicator + Spatiu, 0, std::max(latime - indicator - Spatiu, 1), QWIDGETSIZE_MAX);
}

template <class Buton>
int CuTextLung<Buton>::heightForWidth(int w) const
{
    const int inaltime = this->fontMetrics().boundingRect(zonaText(w), Alinieri, this->text()).height();
    return std::max(inaltime, this->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
}

template <class Buton>
void CuTextLung<Buton>::paintEvent(QPaintEvent *)
{
    constexpr bool radio = std::is_same_v<Buton, QRadioButton>;
    QPainter p(this);
    QStyleOptionButton o;
    this->initStyleOption(&o);
    o.text.clear();
    QStyle *s = this->style();
    o.rect = QRect(0, 0, s->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth),
                   s->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight));
    s->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &o, &p, this);
    p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(zonaText(this->width()).intersected(this->rect()), Alinieri, this->text());
}

// The bodies are in this file, so each button type in use needs its instantiation here.
template class CuTextLung<QCheckBox>;
template class CuTextLung<QRadioButton>;
