/*
 * Sets the default locale before loading the translation, so month names are Romanian even when
 * loading fails; the application object must already exist.
 */
#include "LimbaProgramului.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QTranslator *InstaleazaLimbaRomana()
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    auto *t = new QTranslator(QCoreApplication::instance());
    // built into the program from translations/velor_ro.ts
    if (!t->load(QStringLiteral(":/traduceri/velor_ro.qm"))) {
        // Otherwise its parent would keep the empty translator until the program ends.
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}
