#pragma once

#include "core/util/Currency.h"

#include <QHash>
#include <QString>
#include <array>
#include <map>
#include <memory>

// Annex 21: the heating-aid families in payment of one heating kind, counted by income bracket
// and by the number of members.
namespace URaport_Anexa21 {

struct TFamilie
{
    int id_dosar = -1;
    int id_persoana = -1;
    int id_fisa_calcul = 0;
    int nr_persoane_in_familie = 0;
    Currency venit_mediu_lunar;
};

// One printed bracket row: its label, its percentage and which members it counts.
struct TIntervalVenit
{
    const char *IntervalSume;
    const char *Procent;
    int cod;               // 1 to 10
    bool FamiliiCuMembri;  // counts families of two or more members
    bool PersoaneSingure;  // counts single persons
};
extern const std::array<TIntervalVenit, 11> IntervaleVenit;

// The bracket code 1 to 10 of an average income per member, each upper bound included.
int CodVenit(Currency venit);

// The four pages: heating code and label.
struct TPaginaAnexa21
{
    int cod;
    const char *Pentru;
};
extern const std::array<TPaginaAnexa21, 4> PaginiAnexa21;

// The seven counts of a row: C1 the total, C2 to C5 two to five members, C6 more than five, C7 single persons.
using TCelule = std::array<int, 7>;

class TLiniiRaport
{
public:
    // Raises when one holder has two heating-aid case files of the kind in payment.
    void Populeza(int PentruTipul);
    int GetNrFamiliiDin(int cod_venit, int nr_membri_familie) const;
    TCelule Celule(const TIntervalVenit &r) const;
    int NrFamilii() const { return int(DictFamilii.size()); }

private:
    std::map<int, std::unique_ptr<TFamilie>> DictFamilii;
    QHash<QString, int> DictRezultate;   // "code-members"
};

} // namespace URaport_Anexa21
