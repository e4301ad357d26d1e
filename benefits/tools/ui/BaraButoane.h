#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The two buttons of a window's bottom bar, right-aligned: RzBitBtn1 and RzBitBtn2.
QHBoxLayout *BaraButoane(QWidget *parinte, QPushButton *&RzBitBtn1, const QString &text1, QPushButton *&RzBitBtn2,
                         const QString &text2);
