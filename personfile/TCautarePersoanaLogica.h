#pragma once

#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabelePersoane.h"

#include <QString>
#include <memory>
#include <vector>

// The person search over the cached persons; no SQL.

// Persons (in the cached order) whose name holds `nume` (any case, ș ț as ş ţ), or whose CNP holds `cnp` exactly,
// or who live in `id_localitate` or on `id_strada` (-1: not chosen). Nobody when nothing is given.
std::vector<std::shared_ptr<UStructuriDate::TPERSOANE>> CautaPersoane(UStructuriDate::TListaPERSOANE &persoane,
                                                                      const QString &nume, const QString &cnp,
                                                                      int id_localitate, int id_strada);

// Every cached locality, in the cached order.
std::vector<std::shared_ptr<UStructuriDate::TLOCALITATI>> LocalitatiCautare(UStructuriDate::TNomenclaturaAdrese &n);

// The streets of a locality, in the cached order; none for -1.
std::vector<std::shared_ptr<UStructuriDate::TSTRAZI>> StraziCautare(UStructuriDate::TNomenclaturaAdrese &n,
                                                                    int id_localitate);
