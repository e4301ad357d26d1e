#pragma once

#include "benefits/changerequest/ui/GrupuriSituatiePersoana.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace UHelper_CerereDeModificareACereriiInitiale {
class TPersoanaInIntretinereCM;
}

// A dependant of a change request. Never writes into the line: the opener copies the controls.
class TAdaugaPersoanaInIntretinere_Suplimentar : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaPersoanaInIntretinere_Suplimentar(QWidget *parent = nullptr);
    ~TAdaugaPersoanaInIntretinere_Suplimentar() override;

    void InitializareForm(const UHelper_CerereDeModificareACereriiInitiale::TPersoanaInIntretinereCM *PersoanaInIntretinere);
    void RzBitBtn1Click();
    // The controls into a line, as the opener takes them after OK.
    void Scrie(UHelper_CerereDeModificareACereriiInitiale::DatePersoanaInIntretinereCM &p) const;

    QLineEdit *D1Nume, *D1Prenume, *D1CNP, *D1SerieBuletin, *D1NrBuletin, *D1EliberatDe, *D1SeriePasaport,
        *D1NumarPasaport, *D2Localitate, *D2Strada, *D2Nr, *D2CodPostal, *D2Bloc, *D2Scara, *D2Etaj, *D2Apartament,
        *D2OficiuPostal, *D2Telefon;
    QComboBox *D1TipBuletin, *D2Judet, *GradDizabilitate;
    QDateEdit *D1BuletinEliberatLaData;
    QPushButton *RzBitBtn1, *RzBitBtn2;
    std::unique_ptr<GrupuriSituatiePersoana> Situatie;
};

// The data a child line lacks when the child becomes a dependant.
class TSincDateMutareCopilLaPersInIntretinere : public QDialog
{
    Q_OBJECT
public:
    explicit TSincDateMutareCopilLaPersInIntretinere(QWidget *parent = nullptr);
    ~TSincDateMutareCopilLaPersInIntretinere() override;

    void InitializareForm(const QString &NumeSiPrenume);
    // The telephone and the shown boxes of the five groups.
    void Scrie(UHelper_CerereDeModificareACereriiInitiale::DatePersoanaInIntretinereCM &p) const;

    QLineEdit *EdNumeSiPrenume, *EdTelefon;
    QPushButton *RzBitBtn1, *RzBitBtn2;
    std::unique_ptr<GrupuriSituatiePersoana> Situatie;
};
