#pragma once

#include "core/util/FormaDeCautare.h"
#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabelePersoane.h"

#include <QString>

// What the persons window does with the person list, apart from the window.

// Marks every person as passing the filter.
void MarcheazaToatePersoanele(UStructuriDate::TListaPERSOANE &lista);
// Marks as passing exactly the persons whose search key holds the text (both in FormaDeCautare).
void MarcheazaPersoaneleDupaText(UStructuriDate::TListaPERSOANE &lista, const QString &DupaTextul);

// "NUME PRENUME", or the one that is not empty.
QString NumeSiPrenume(const UStructuriDate::TPERSOANE &p);

QString TextConfirmareStergere(const UStructuriDate::TPERSOANE &p);

// A calculation sheet with computed hours above 0 on a case file the person holds.
bool AreOreDeMuncaPeFiseDeCalcul(UStructuriDate::TListaCuDosare &dosare, int id_persoana);
