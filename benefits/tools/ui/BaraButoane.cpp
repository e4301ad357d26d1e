/*
 * Builds a bottom bar of two buttons that belong to the window; the layout itself is returned
 * without a parent, so the caller must add it to its own.
 */
#include "BaraButoane.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *BaraButoane(QWidget *parinte, QPushButton *&RzBitBtn1, const QString &text1, QPushButton *&RzBitBtn2,
                         const QString &text2)
{
    RzBitBtn1 = new QPushButton(text1, parinte);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(text2, parinte);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    auto *bara = new QHBoxLayout;
    bara->addStretch();
    bara->addWidget(RzBitBtn1);
    bara->addWidget(RzBitBtn2);
    return bara;
}
