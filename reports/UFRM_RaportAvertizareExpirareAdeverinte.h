#pragma once

#include "core/util/TDateTime.h"

#include <QString>
#include <memory>
#include <vector>

namespace db { class Query; }

// The certificates of the tax office and of the employment office that reach the end of their
// validity within a coming period.
namespace UFRM_RaportAvertizareExpirareAdeverinte {

// How long a certificate is valid, as the windows' note states it.
constexpr int LuniValabilitate = 3;

struct TLinieRaport
{
    QString NumeSiPrenume, CNP, serie, numar;
    TDateTime DataEmiterii;
    QString emisa_de;
    TDateTime DataExpirarii() const;
};

// The issue dates that reach the validity within the period of the combo's item: from `azi` less
// the validity to that plus the period; D2 is a zero date for an unknown item.
struct TInterval
{
    TDateTime D1, D2;
};
TInterval IntervalEmitere(TDateTime azi, int item);

class TListaLiniiRaport
{
public:
    void Add(std::unique_ptr<TLinieRaport> l) { Lista.push_back(std::move(l)); }
    std::vector<std::unique_ptr<TLinieRaport>> Lista;
};

// Employment office: one statement joining persons and certificates, by person name, then issue
// date, series and number.
void PopuleazaForteleDeMunca(TListaLiniiRaport &l, db::Query &Q1, TDateTime D1CreereAdeverinta,
                             TDateTime D2CreereAdeverinta);
// Tax office: the cached certificates in the list's order, the holder from the cached persons
// (empty when missing).
void PopuleazaFinante(TListaLiniiRaport &l, TDateTime D1CreereAdeverinta, TDateTime D2CreereAdeverinta);

} // namespace UFRM_RaportAvertizareExpirareAdeverinte
