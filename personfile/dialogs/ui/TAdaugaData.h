#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

namespace UAsistentaInput {
struct TLinieRefuzLocDeMunca;
}

// A dialog of one registration date (job refusal, employment, course refusal): adding proposes
// today, the first button refuses an empty date with the dialog's own message.
class TAdaugaData : public QDialog
{
    Q_OBJECT
public:
    QLabel *Label1;
    QDateEdit *EDDataEliberarii;
    QPushButton *RzBitBtn1, *RzBitBtn2;

    TDateTime Data() const;
    void RzBitBtn1Click();

protected:
    struct Texte
    {
        const char *Nume, *Eticheta, *TitluAdauga, *TitluModifica, *DataLipsa;
    };
    TAdaugaData(const Texte &t, QWidget *parent);
    // Adding shows today's date.
    void Initializeaza(TDateTime data, bool adaug);

private:
    Texte m_t;
};

class TAdaugaRefuzLocDeMunca : public TAdaugaData
{
    Q_OBJECT
public:
    explicit TAdaugaRefuzLocDeMunca(QWidget *parent = nullptr);
    void InitializareForm(const UAsistentaInput::TLinieRefuzLocDeMunca *LinieRefuzLocDeMunca);
};

class TAdaugaAngajare : public TAdaugaData
{
    Q_OBJECT
public:
    explicit TAdaugaAngajare(QWidget *parent = nullptr);
    void IntializareForm(TDateTime DataAngajarii) { Initializeaza(DataAngajarii, DataAngajarii.Days() <= 0); }
};

class TAdaugaRefuzCurs : public TAdaugaData
{
    Q_OBJECT
public:
    explicit TAdaugaRefuzCurs(QWidget *parent = nullptr);
    void InitializareForm(TDateTime LaData) { Initializeaza(LaData, LaData.Days() <= 0); }
};
