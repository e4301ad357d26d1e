#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>

class QDateEdit;
class TKebNumEdit;
class QPushButton;

// The number and date of one application and of its case file.
class TModificareCerereMasiva : public QDialog
{
    Q_OBJECT
public:
    explicit TModificareCerereMasiva(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // "OK": validates, then closes
    void RzBitBtn2Click();   // "Renunt"

    // The first refusal of the four fields, '' when they are good.
    QString Validare() const;

    // The stored number as it stands, also when it is not a number.
    void SeteazaNumarCerere(const QString &NrCerere);
    TDateTime DataCerere() const;
    TDateTime DataDosar() const;
    void SeteazaDataCerere(TDateTime d);
    void SeteazaDataDosar(TDateTime d);

    TKebNumEdit *KebNumEdit1, *KebNumEdit2;
    QDateEdit *RzDateTimeEdit1, *RzDateTimeEdit2;
    QPushButton *RzBitBtn1, *RzBitBtn2;
};
