#pragma once

#ifndef Q_MOC_RUN
#include "core/util/Currency.h"
#include "core/util/TDateTime.h"
#endif

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class TKebNumEdit;

// One yearly income certificate: its date, series, number and monthly amount. It checks nothing
// and writes nothing; the opener takes the values on OK.
class TAdaugaAdeverintaLunara : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaAdeverintaLunara(QWidget *parent = nullptr);

    // A date after day 0 opens it to modify those values; otherwise to add, dated today.
    void InitializareForm(TDateTime DataEliberarii, const QString &SerieDocument, const QString &NrDocument,
                          Currency Valoare);
    // The widest series and number the income item's columns hold.
    void LimiteazaLatimile(int serie, int numar);

    void RzBitBtn1Click();   // "Adauga" / "Modifica"
    void RzBitBtn2Click();   // "Renunt"

    // What the clerk entered.
    TDateTime Data() const;
    QString Serie() const;
    QString Numar() const;
    Currency Suma() const;

    TDateTime DataEliberarii;
    QString SerieDocument;
    QString NrDocument;
    Currency Valoare;

    QDateEdit *RzDateTimeEdit1;
    QLineEdit *RzEdit1;
    QLineEdit *RzEdit2;
    TKebNumEdit *RzNumericEdit1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
};
