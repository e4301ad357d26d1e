/*
 * Blinks a label by switching its style sheet between red and transparent every half second, using
 * a timer that the label owns and destroys.
 */
#include "EticheteClipitoare.h"

#include <QLabel>
#include <QTimer>

void FaClipitoare(QLabel *Eticheta)
{
    Eticheta->setStyleSheet(QStringLiteral("color: red;"));
    auto *t = new QTimer(Eticheta);
    t->setInterval(500);
    QObject::connect(t, &QTimer::timeout, Eticheta, [Eticheta, aprins = true]() mutable {
        aprins = !aprins;
        Eticheta->setStyleSheet(aprins ? QStringLiteral("color: red;") : QStringLiteral("color: transparent;"));
    });
    t->start();
}
