#pragma once

#include "core/util/TDateTime.h"
#include "reports/DateRaportSQL.h"

#include <QDate>
#include <QList>
#include <vector>

// The register of new payment rights: one line per granting sheet drawn up in the period, with
// the holder (through its case file), household size (of the sheet granted, as its decision states it)
// and housing type, read in one statement.
// Columns: NrCrt, Nume, Prenume, CNP, Strada, Nr, Bl, Sc, Et, Ap, Sector, Localitate, OficiuPostal,
// CodPostal, NrMembriFamilie, TipLocuinta, NrInregistrareCerere, NrDispozitie, CuantumAjutor,
// Dispozitie, FisaCalcul, Cerere. Raises for a housing type other than 1 or 2.
// `tipuriDosar`: the case-file types listed (VMG alone by default).
TabelText LiniiBorderouPlatiNoi(TDateTime dataStart, TDateTime dataStop, const QList<int> &tipuriDosar = {1});

// The period: the month before (luna, an), first and last day.
void PerioadaLunaAnterioara(int luna, int an, TDateTime &start, TDateTime &stop);

// A month of the register's choice; its rows are the grants of the month before.
struct TLinieCombo
{
    int Luna = 0;
    int An = 0;
};

// The months the register offers: from January of the working year (of today's, when earlier) to
// the later of today's month and the month after the newest closed month (`lunaInchisa`, year ×
// 100 + month, 0 for none), whose register lists the rights that closing granted. A town that
// works a year behind the computer's clock still reaches its own months.
std::vector<TLinieCombo> LuniBorderouPlatiNoi(const QDate &azi, int anCurent, int lunaInchisa);
// The same for the database: its working year and its newest closed month, today as the frames see it.
std::vector<TLinieCombo> LuniBorderouPlatiNoi();
