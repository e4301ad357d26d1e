#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button with its component name (tests find it by objectName) that never becomes the
// dialog's default button: Enter in an edit does not press it.
QPushButton *ButonNumit(const QString &text, const char *nume, QWidget *parinte);
