#pragma once

#include "UDialogPozitieOrar.h"
#include "datamodel/TabeleOrar.h"

// A line of a day's schedule, edited in memory: the opener reads ORAR_ZILNIC_POZITII after OK
// and decides what to keep; nothing is written here.
class TAdaugaPozitieOrarZilnic : public TDialogPozitieOrar
{
    Q_OBJECT
public:
    explicit TAdaugaPozitieOrarZilnic(QWidget *parent = nullptr);

    // With a position the dialog edits a copy of it; without, a new one.
    void InitializareForm(const UStructuriDate::TORAR_ZILNIC_POZITII *Pozitie);

    UStructuriDate::TORAR_ZILNIC_POZITII ORAR_ZILNIC_POZITII;

protected:
    int &IdComponenta() override { return ORAR_ZILNIC_POZITII.ID_COMPONENTA_PERSOANE; }
    int &IdActivitate() override { return ORAR_ZILNIC_POZITII.ID_ACTIVITATE; }
    TDateTime &OraStart() override { return ORAR_ZILNIC_POZITII.ORA_START; }
    TDateTime &OraStop() override { return ORAR_ZILNIC_POZITII.ORA_STOP; }
    QString &Locatie() override { return ORAR_ZILNIC_POZITII.LOCATIE; }
    void TitularAles(int id_persoana) override { ORAR_ZILNIC_POZITII.ID_PERSOANA = id_persoana; }
    bool Salveaza() override { return true; }
};
