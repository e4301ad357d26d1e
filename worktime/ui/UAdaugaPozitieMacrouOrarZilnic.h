#pragma once

#include "UDialogPozitieOrar.h"
#include "datamodel/TabeleOrar.h"

// A position of a schedule template: checked against the template's other positions of the
// same member and written here, in its own transaction.
class TAdaugaPozitieMacrouOrarZilnic : public TDialogPozitieOrar
{
    Q_OBJECT
public:
    explicit TAdaugaPozitieMacrouOrarZilnic(QWidget *parent = nullptr);

    // With a stored position the dialog changes a copy of it; without, a new one of that template.
    void InitializareForm(const UStructuriDate::TMACROU_ORAR_POZITII *Pozitie, int ID_MACROU_ORAR);
    void BtnCautareClick() override;

    UStructuriDate::TMACROU_ORAR_POZITII MACROU_ORAR_POZITII;

protected:
    int &IdComponenta() override { return MACROU_ORAR_POZITII.ID_COMPONENTA_PERSOANE; }
    int &IdActivitate() override { return MACROU_ORAR_POZITII.ID_ACTIVITATE; }
    TDateTime &OraStart() override { return MACROU_ORAR_POZITII.ORA_START; }
    TDateTime &OraStop() override { return MACROU_ORAR_POZITII.ORA_STOP; }
    QString &Locatie() override { return MACROU_ORAR_POZITII.LOCATIE; }
    bool Salveaza() override;
};
