#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>
#include <functional>

class QDateEdit;
class TKebNumEdit;
class QPushButton;

// The number and date of one application and of its case file, saved before the dialog closes.
class TModificareCerereMasiva : public QDialog
{
    Q_OBJECT
public:
    explicit TModificareCerereMasiva(QWidget *parent = nullptr);

    // "OK": validates, saves through `Salvare`, and closes only once saved; a refusal keeps the
    // clerk's typing, but for an application gone meanwhile, which is told and closes.
    void RzBitBtn1Click();
    void RzBitBtn2Click();   // "Renunt"

    // The save of the values shown: the refusal to tell, '' when written. Unset: OK only validates.
    std::function<QString()> Salvare;

    // The first refusal of the four fields, '' when they are good; the application's number is judged
    // only when it is no longer the stored one.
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

private:
    QString m_numarStocat;
};
