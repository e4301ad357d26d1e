#pragma once

#include "core/util/TDateTime.h"

#include <QDateEdit>
#include <QWidget>

class QCheckBox;

// A date edit that can be empty: date 0 (30.12.1899) shows as a blank field.
class TCampData : public QDateEdit
{
    Q_OBJECT
public:
    explicit TCampData(QWidget *parinte = nullptr);
    TDateTime Data() const;
    void SeteazaData(TDateTime d);
    bool EsteGoala() const { return Data().IsZero(); }
};

// A period end with its "no date" box: ticking it sets the date to `valoareBifata` and hides it,
// clearing it shows the date set to today.
class TCapatPerioada : public QWidget
{
    Q_OBJECT
public:
    TCapatPerioada(const QString &textBifa, TDateTime valoareBifata, const char *numeBifa, const char *numeData,
                   QWidget *parinte);
    // Ticked when `d` is the ticked value (for an end, any day of 2100, which is then kept), else shown with `d`.
    void Arata(TDateTime d);
    void Bifeaza(bool bifat);
    bool Bifat() const;
    TDateTime Data() const;

    QCheckBox *Bifa;
    TCampData *Camp;

private:
    TDateTime m_valoareBifata;
    TDateTime m_pastrata;   // what the ticked box stands for
};

// Today's date.
TDateTime Azi();

class QGroupBox;
class QLayout;
class QLineEdit;
class TKebNumEdit;

// A group with the given caption holding `continut`, one under the other.
QGroupBox *Grup(const QString &titlu, std::initializer_list<QWidget *> continut, QWidget *parinte);
// A numeric edit with that many decimals (0: whole numbers only).
// `cifre`: the most digits before the decimals (what its column or an int holds); 0: the box's own bound.
TKebNumEdit *EditNumeric(const char *nume, int zecimale, QWidget *parinte, int cifre = 0);
QLineEdit *EditText(const char *nume, QWidget *parinte);
