/*
 * Prepares the dialog for one line of a day's schedule. The record is copied or initialised before
 * Populeaza, because the base class reads it through the accessors to fill its fields.
 */
#include "UAdaugaPozitieOrarZilnic.h"

using namespace UStructuriDate;

TAdaugaPozitieOrarZilnic::TAdaugaPozitieOrarZilnic(QWidget *parent) : TDialogPozitieOrar(parent)
{
    setObjectName(QStringLiteral("AdaugaPozitieOrarZilnic"));
}

void TAdaugaPozitieOrarZilnic::InitializareForm(const TORAR_ZILNIC_POZITII *Pozitie)
{
    facInsert = Pozitie == nullptr;
    if (Pozitie)
        ORAR_ZILNIC_POZITII = *Pozitie;
    else
        ORAR_ZILNIC_POZITII.InitializarePozitieNoua();
    if (facInsert)
        Populeaza(QStringLiteral("Adauga pozitie la orarul zilnic"), QStringLiteral("Adauga"));
    else
        Populeaza(QStringLiteral("Modifica date inregistrate"), QStringLiteral("Modifica"));
}
