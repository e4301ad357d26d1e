#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The work area of the monitor under the mouse cursor (the primary monitor when there is none).
QRect ZonaDeLucruSubMouse();

// Top-left of a form of that size centred in the zone, never before the zone's left or top edge.
QPoint PozitieCentrata(const QRect &zona, const QSize &forma);

// The zone less 15 pixels on every side.
QRect GeometrieAproapeMaximizata(const QRect &zona);

void CentreazaForma(QWidget *Form);

// Sizes the form to the work area less 15 pixels on every side, then maximises it as soon as it is
// shown (waiting at most 30 minutes and 10 seconds for that).
void MaximizeazaForma(QWidget *Form);
