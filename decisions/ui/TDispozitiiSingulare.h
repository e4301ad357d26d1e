#pragma once

#include "core/util/TDateTime.h"

#include <QDialog>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace UStructuriDate {
struct TDISPOZITIA_PRIMARULUI;
}

// What the three single-decision dialogs share: a number, a date (not for the modification set),
// "OK" and "Renunt".
class TDialogDispozitieSingulara : public QDialog
{
    Q_OBJECT
public:
    TDialogDispozitieSingulara(QWidget *parent, const QString &eticheta, bool cuData);

    virtual void RzBitBtn1Click() = 0;   // "OK"
    void RzBitBtn2Click() { reject(); }  // "Renunt"

    TDateTime DataAleasa() const;         // null when the edit is empty
    void SeteazaData(TDateTime d);        // null empties the edit

    QLabel *Label1;
    QLineEdit *RzEdit1;
    QLabel *Label2 = nullptr;
    QDateEdit *RzDateTimeEdit1 = nullptr;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
};

// Gives one decision row its number and date and prints the grant or the refusal of a benefit.
class TAdaugaDispozitieDeAcordareAPrimarului : public TDialogDispozitieSingulara
{
    Q_OBJECT
public:
    explicit TAdaugaDispozitieDeAcordareAPrimarului(QWidget *parent = nullptr);
    // Raises "Nu stiu tipul de actiune dorit aici!" for an action other than "ACORDARE" and "NEACORDARE".
    void InitializareForm(UStructuriDate::TDISPOZITIA_PRIMARULUI *DISPOZITIA_PRIMARULUI, bool AfisezRaport,
                          const QString &TipActiune, const QString &tip_dosar_str);
    void RzBitBtn1Click() override;

private:
    UStructuriDate::TDISPOZITIA_PRIMARULUI *m_dispozitie = nullptr;
    bool m_afisezRaport = false;
    QString m_tipActiune;
    QString m_tipDosar;
};

// The family-support allowance decisions: the grant of one row, and the modification and
// suspension print-outs of a saved decision.
class TDispozitiaPrimaruluiAlocatii : public TDialogDispozitieSingulara
{
    Q_OBJECT
public:
    explicit TDispozitiaPrimaruluiAlocatii(QWidget *parent = nullptr);
    void Proc_Raport_Alocatii_Acordare(UStructuriDate::TDISPOZITIA_PRIMARULUI *DISPOZITIA_PRIMARULUI,
                                       const QString &tip_dosar_str);
    void Proc_Raport_Alocatii_Modificare(int id_dispozitie);
    void Proc_Raport_Alocatii_Suspendare(int id_dispozitie);
    void RzBitBtn1Click() override;

private:
    UStructuriDate::TDISPOZITIA_PRIMARULUI *m_dispozitie = nullptr;
};

// The modification decisions of a set of case files, numbered from a first number.
class TDispozitiaPrimaruluiDeModificare : public TDialogDispozitieSingulara
{
    Q_OBJECT
public:
    explicit TDispozitiaPrimaruluiDeModificare(QWidget *parent = nullptr);
    void InitializareForm(const std::vector<int> &id_dosare);
    void RzBitBtn1Click() override;

private:
    std::vector<int> m_dosare;
};
