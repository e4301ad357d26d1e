#pragma once

#include "benefits/changerequest/ProprietatiObiect.h"
#include "benefits/changerequest/TListaDosareNoi.h"
#include "benefits/changerequest/ULiniiCerere.h"
#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

struct NumereVazute;

namespace UHelper_CerereDeModificareACereriiInitiale {

class TObiect;

// A yes/no answer stored as "D"/"N"; stored empty it was never given, and stays so until the clerk chooses.
enum class RaspunsDaNu : signed char { Nedat, Nu, Da };

// A value of the working copy and, hidden, its value as loaded.
template <class T>
class Pereche
{
public:
    Pereche &operator=(const T &v)
    {
        fValoare = v;
        return *this;
    }
    operator const T &() const { return fValoare; }
    const T &Valoare() const { return fValoare; }

private:
    friend class TObiect;
    bool Modificat() const { return !(fValoare == fInitial); }
    void IaInitiala() { fInitial = fValoare; }
    T fValoare{};
    T fInitial{};
};

// One income item: its flag, supporting document and monthly amount.
struct VenitCM
{
    Pereche<int> Bifa;
    Pereche<QString> Seria;
    Pereche<QString> Nr;
    Pereche<TDateTime> Data;
    Pereche<Currency> Valoare;
};

// The sections of the working copy, in the order of their save.
enum SectiuneObiect : int { sPERSOANE = 0, sB, sC, sD, sF, sG, sH1 };
constexpr int NumarSectiuni = 23;   // sH1 + 16 is PERSOANE_H17
constexpr int NumarVenituri = 82;

class TObiect
{
public:
    TObiect();
    ~TObiect();
    TObiect(const TObiect &) = delete;
    TObiect &operator=(const TObiect &) = delete;

    int id_persoana = 0;
    Currency VenitLunarTotalAlFamiliei;
    Currency VenitLunarTotalAlFaimilieiPentruVMG_2016;
    int nr_total_persoane_in_familie = 0;
    Currency VenitLunarPerMembruDeFamilie;
    Currency VenitLunarPerMembruDeFamilieVMG_2016;
    std::unique_ptr<TListeDate> ListeDate;
    std::unique_ptr<TListaDosareNoi> ListaDosareNoi;
    // the case files the clerk could see when the request was loaded: a number held by another since gives way
    std::shared_ptr<const NumereVazute> Vazute;

#define VELOR_DECLARA_PROPRIETATE(tip, nume, sectiune, coloana, conversie) Pereche<tip> nume;
    VELOR_PROPRIETATI_OBIECT(VELOR_DECLARA_PROPRIETATE)
#undef VELOR_DECLARA_PROPRIETATE

    // Item k of income category n (h5_11 is h(5, 11)); raises outside the 82 items.
    VenitCM &h(int n, int k);
    const VenitCM &h(int n, int k) const;

    // Reads every bound property from the holder's 23 cached section rows.
    void IncarcaDinCache(int id_persoana);
    void AmTerminatDeImplementatInitialele();
    bool SectiuneModificata(int sectiune) const;
    void CalculeazaNrTotalPersoaneInFamilie();
    void CalculeazaVenituri();
    Currency TotalVenituri() const;
    // Refuses values the tables cannot hold, before anything is written.
    void VerificaInainteDeSalvare() const;
    bool Salveaza(db::Query &Q);

private:
    template <class R>
    void IncarcaSectiune(const R &r, int sectiune);
    template <class R>
    void ScrieSectiune(R &r, int sectiune) const;
    template <class Lista>
    bool SalveazaSectiune(Lista &lista, int sectiune, db::Query &Q);

    std::array<VenitCM, NumarVenituri> fVenituri;
    // Each section row's version as loaded: a save never writes over a row saved elsewhere since.
    std::array<int64_t, NumarSectiuni> fVersiuni{};
};

// Amount divided by a count, to four decimals, a tie to the even digit.
Currency ImparteRotunjitLaPar(Currency suma, int n);

}  // namespace UHelper_CerereDeModificareACereriiInitiale
