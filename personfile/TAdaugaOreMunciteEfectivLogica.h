#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace UStructuriDate {
class TListaISTORIC_ORE_MUNCITE;
struct TISTORIC_ORE_MUNCITE;
}

// Reading and writing hours records, for the hours dialog and the history.

struct TActivitate
{
    int id_activitate = -1;
    QString Denumire;
};

// A record as the database holds it; NULL columns give an empty date and -1.
struct TOreMunciteCitite
{
    bool Gasit = false;
    int ID_PERSOANA = -1;
    TDateTime DATA;
    int NR_ORE = -1;
    int ID_ACTIVITATE = -1;
    int64_t Versiune = -1;   // its FC_HASH: the dialog's save is judged against the record it showed
};

// By its key, in a read-only transaction.
TOreMunciteCitite CitesteOreMuncite(int id_istoric_ore_muncite);

// Every activity, by name, in a read-only transaction.
std::vector<TActivitate> CitesteActivitati();

// The first failed check's message, empty when the values may be saved; no `ore` when the field is empty.
QString VerificaOreMuncite(TDateTime data, std::optional<int64_t> ore, int id_activitate);

// Adds (id -1) or changes a record in a transaction of its own, rolled back on failure; returns its
// key. The right to the hours is asked first in that transaction (VerificaDrept): refused, nothing
// is written. A new record takes its key from the table's generator. A change is written only while the
// record is still the `versiune` read for the dialog (CitesteOreMuncite): otherwise the conflict
// error, at every press, until the dialog reads the record again.
int SalveazaOreMuncite(UStructuriDate::TListaISTORIC_ORE_MUNCITE &lista, int id_istoric_ore_muncite,
                       int id_persoana, TDateTime data, int nr_ore, int id_activitate, int64_t versiune);

// Deletes a record in a transaction of its own, rolled back on failure, after the right to the hours.
void StergeOreMuncite(UStructuriDate::TListaISTORIC_ORE_MUNCITE &lista,
                      const UStructuriDate::TISTORIC_ORE_MUNCITE &rand);
