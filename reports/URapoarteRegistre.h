#pragma once

#include "core/util/TDateTime.h"
#include "reports/DateRaportSQL.h"

struct SelectieStandard;

// Each reads its rows in a few statements over all chosen persons, never one per row; the holder is
// the case file's person.

// The Annex 14 register: an income change between the last two months, or a suspended VMG case
// file. Columns: NUME_TITULAR, PRENUME_TITULAR, CNP_TITULAR, ADRESA_TITULAR, NR_DISPOZITIE_CU_DATA,
// CUANTUM_AJUTOR, SCHIMBARE_TITULAR, MODIFICARE_CUANTUM, SUSPENDARE_DREPT, INCETARE_DREPT.
TabelText LiniiRegistruAnexa14(const SelectieStandard &s, TDateTime ultimaZiLunaTrecuta, TDateTime ultimaZiAcum2Luni,
                               TDateTime ultimaZiAcum3Luni);
// The last days of the three months before `azi`'s.
void UltimeleTreiLuni(TDateTime azi, TDateTime &luna1, TDateTime &luna2, TDateTime &luna3);

// The monthly payment register of one benefit (case-file types, the first day of the month): one line
// per case file paid for the month (DosarePlatitePeLuna), at its paying decision's amount, read from the
// cache.
// Columns: NR_CRT, NUME, PRENUME, CNP, LOCALITATE, STRADA, NR, OFICIU_POSTAL, COD_POSTAL, NR_CERERE,
// NR_DISPOZITIE, CUANTUM_AJUTOR, TIP_FAMILIE.
TabelText LiniiBorderouLunar(const QList<int> &tipuriDosar, TDateTime primaZi);
