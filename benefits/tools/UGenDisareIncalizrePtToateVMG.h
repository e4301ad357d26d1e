#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace UGenDisareIncalizrePtToateVMG {

// One candidate family: a VMG holder who may get a heating-aid case file.
class TLinieDosarNou
{
public:
    int id_contribuabil = 0;
    int id_dosar_vmg = 0;
    bool AdaugDosarIncalzire = true;
    Currency VenitTotalPerFamilie;
    int NrCopii = 0;
    int NrPersoaneInAfaraCopiilor = 1;   // the holder
};

// The candidates keyed by holder, kept in the order they were first met.
class TListaDosareNou
{
public:
    void Adauga(int id_contribuabil, int id_dosar_vmg, int nr_dosar);
    void EliminaPozitie(int id_contribuabil);
    void AdaugaValoareLaVenitulTotal(int id_persoana, Currency Valoare);
    void AdaugaCopil(int id_persoana);
    void AdaugaPersoana(int id_persoana);
    int GetNrDosar() { return ++fMaxNrDosar; }

    TLinieDosarNou *Linie(int id_contribuabil) const;
    const std::vector<std::unique_ptr<TLinieDosarNou>> &Linii() const { return m_linii; }

    int fTotalDosareVMG = 0;
    int fTotalDosareIncalzire = 0;
    int fMaxNrDosar = 0;

private:
    std::vector<std::unique_ptr<TLinieDosarNou>> m_linii;
    std::unordered_map<int, TLinieDosarNou *> m_dict;
};

// The request date plus 15 days, moved back to the Friday when it falls on a weekend.
TDateTime CalculeazaDataAnchetei(TDateTime DataCerere);

// The heating codes the heating-aid scale knows; any other leaves the family without a sheet.
bool RegimTermicCunoscut(int F_REG_TERMIC);

// The largest decimal integer among the texts (blanks trimmed); other texts do not count; 0 for none.
int NumarMaximDinTexte(const std::vector<QString> &texte);

// What the collecting dialog gathered.
struct OptiuniGenerare
{
    bool AdaugCereri = false;
    TDateTime DataCerere;
    QString DeclaratiaPersoanei;
    bool AdaugAnchete = false;
    QString info_i, info_j, info_k, info_l;
    bool AdaugFiseCalcul = false;
};

struct RezultatGenerare
{
    int NrDosare = 0;
    int FaraFisa = 0;    // families that got their documents but no sheet (unknown heating code)
    int FaraCopie = 0;   // applications filed without their copy (the holder lacks a section it reads)
};

// The candidates from the cached case files and the families' incomes and sizes.
void CitesteCandidatii(TListaDosareNou &Lista, const std::function<void(int, int)> &Say);

// The whole run in one transaction on the shared one: everything is written or nothing. After a
// failure the lists it wrote are read again, so the cache keeps none of its rows; the error goes on.
RezultatGenerare GenereazaDosareIncalzire(const OptiuniGenerare &Optiuni, const std::function<void(int, int)> &Say);

QString MesajFinal(const RezultatGenerare &Rezultat);

} // namespace UGenDisareIncalizrePtToateVMG
