#pragma once

#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabelePersoane.h"

// The parts of a holder's address that the annexes print from the nomenclature.
struct AdresaTitular
{
    bool AreStrada = false, AreLocalitate = false, AreCodPostal = false;
    QString Strada, Localitate, CodPostal;   // empty when not found
};

// Lookups by key in the cached nomenclature (no refresh: the caller pauses the lists).
AdresaTitular CautaAdresaTitular(const UStructuriDate::TPERSOANE &p, const UStructuriDate::TNomenclaturaAdrese &n);
