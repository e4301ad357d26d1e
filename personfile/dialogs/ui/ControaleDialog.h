#pragma once

#include "core/util/TDateTime.h"

#include <QStringList>

class QComboBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls the person dialogs share, built alike.
namespace ControaleDialog {

// A date edit whose empty value (day 0) shows blank.
QDateEdit *Data(QWidget *parinte, const char *nume);
TDateTime CitesteData(const QDateEdit *e);   // 0 when empty
void ScrieData(QDateEdit *e, TDateTime d);    // empty when not positive
QLineEdit *Text(QWidget *parinte, const char *nume, int latime = 0);
QComboBox *Lista(QWidget *parinte, const char *nume, const QStringList &elemente);
QPushButton *Buton(QWidget *parinte, const char *nume, const QString &titlu);
// "OK"-like first button and "Renunt" at the bottom right, the second closing with cancel.
void ButoaneJos(QDialog *d, QPushButton *&primul, QPushButton *&renunt, const char *numePrimul, const char *numeRenunt);

} // namespace ControaleDialog
