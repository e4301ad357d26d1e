#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <memory>
#include <vector>

// The children of the case-file holders who reach a chosen age within a coming period.
namespace UFRM_AvertizareVarstaCopii {

// The end of the coming period chosen in the warnings' combo (1 a week, 2 two weeks, 3 a month,
// 4 three months, 5 six months), counted from `azi`; a zero date for another item.
TDateTime SfarsitPerioada(TDateTime azi, int item);

struct TLinieRaport
{
    int id_persoana = -1;
    QString titular_nume_si_prenume, titular_cnp;
    QString copil_nume_si_prenume, copil_cnp;
    TDateTime copil_data_nasterii;
    TDateTime copil_data_implinirii_varstei;
};

class TListaLiniiRaport
{
public:
    void Add(std::unique_ptr<TLinieRaport> l) { Lista.push_back(std::move(l)); }
    // Children whose birthday of `varsta` years falls between D1 and D2 (dates, both included); with
    // `ValidezSi16AniFaraSaMeargaLaScoala` only those who do not attend school. Persons in list order,
    // their children in list order.
    void PopuleazaLista(TDateTime D1, TDateTime D2, int varsta, bool ValidezSi16AniFaraSaMeargaLaScoala);

    std::vector<std::unique_ptr<TLinieRaport>> Lista;
};

} // namespace UFRM_AvertizareVarstaCopii
