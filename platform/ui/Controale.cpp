/*
 * Builds a push button, owned by its parent, with auto-default switched off.
 */
#include "Controale.h"

#include <QPushButton>

QPushButton *ButonNumit(const QString &text, const char *nume, QWidget *parinte)
{
    auto *b = new QPushButton(text, parinte);
    b->setObjectName(QLatin1String(nume));
    b->setAutoDefault(false);
    return b;
}
