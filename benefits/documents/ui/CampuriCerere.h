#pragma once

#include "core/util/TDateTime.h"

#include <QString>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What the two application windows share: the date field that may show no date, and the
// number, date and declaration of the application being printed.
namespace campuricerere {

QDateEdit *CreeazaData(QWidget *parinte);
// The empty date when the field shows none.
TDateTime Data(const QDateEdit *e);
void SeteazaData(QDateEdit *e, TDateTime d);

// A cached application gives its number, date and declaration; any other id `NumarDat` when one is given
// (the paper of an application already numbered), else NumarPropus().
void NumarDataDeclaratie(int id_cerere, QLineEdit *Numar, QDateEdit *Data, QPlainTextEdit *Declaratie,
                         const QString &NumarDat = QString());

// The number a new application or inquiry window proposes: the series' next value no stored document
// bears, spent even when the clerk then cancels.
QString NumarPropus();

} // namespace campuricerere
