#pragma once

#include "core/util/TDateTime.h"
#include "reports/DateRaportSQL.h"

#include <QList>

// The register of new payment rights: one line per granting sheet drawn up in the period, with
// the holder (through its case file), household size and housing type, read in one statement.
// Columns: NrCrt, Nume, Prenume, CNP, Strada, Nr, Bl, Sc, Et, Ap, Sector, Localitate, OficiuPostal,
// CodPostal, NrMembriFamilie, TipLocuinta, NrInregistrareCerere, NrDispozitie, CuantumAjutor,
// Dispozitie, FisaCalcul, Cerere. Raises for a housing type other than 1 or 2.
// `tipuriDosar`: the case-file types listed (VMG alone by default).
TabelText LiniiBorderouPlatiNoi(TDateTime dataStart, TDateTime dataStop, const QList<int> &tipuriDosar = {1});

// The period: the month before (luna, an), first and last day.
void PerioadaLunaAnterioara(int luna, int an, TDateTime &start, TDateTime &stop);
