#pragma once

#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabelePersoane.h"

#include <QString>

// What the persons window does with the person list, apart from the window.

// Upper case of the letters a to z only; every other character stays as it is.
QString MajusculeSimple(const QString &s);

// Marks every person as passing the filter.
void MarcheazaToatePersoanele(UStructuriDate::TListaPERSOANE &lista);
// Marks as passing exactly the persons whose search key holds the text (both in MajusculeSimple).
void MarcheazaPersoaneleDupaText(UStructuriDate::TListaPERSOANE &lista, const QString &DupaTextul);

// "NUME PRENUME", or the one that is not empty.
QString NumeSiPrenume(const UStructuriDate::TPERSOANE &p);

QString TextConfirmareStergere(const UStructuriDate::TPERSOANE &p);

// A calculation sheet with computed hours above 0 on a case file the person holds.
bool AreOreDeMuncaPeFiseDeCalcul(UStructuriDate::TListaCuDosare &dosare, int id_persoana);
