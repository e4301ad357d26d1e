#pragma once

#include <QList>
#include <functional>

class QBoxLayout;
class QRadioButton;
class QWidget;

// Radio buttons of one answer: they exclude each other, and checking one runs the handler with
// its index (unchecking runs nothing), from a click or from code alike. A long text wraps.
QList<QRadioButton *> ButoaneRadio(QWidget *parinte, QBoxLayout *asezare, const QList<const char *> &nume,
                                   const QStringList &texte, const std::function<void(int)> &bifat,
                                   bool textLung = false);

// Checks button i (-1 clears them all); the others are cleared.
void AlegeButon(const QList<QRadioButton *> &butoane, int i);
// The checked button's index; -1 when none.
int ButonAles(const QList<QRadioButton *> &butoane);
