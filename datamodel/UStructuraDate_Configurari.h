#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"
#include "platform/db/Query.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// One line of FORMULE_SALAR_MINIM.
struct TLinieFormuleCalculSalarMinim
{
    int ID_FORMULA_SALAR_MINIM = -1;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    Currency VALOARE;
    QString LEGEA;
    Currency NR_ORE_LUNAR;
};

// The minimum-wage lines, read once at start-up.
class TFormuleCalculSalarMinim
{
public:
    void PopuleazaDict(db::Query &Q);
    // The same lines from memory (the cached FORMULE_SALAR_MINIM list), in place of the ones held.
    void PopuleazaDict(std::vector<TLinieFormuleCalculSalarMinim> Linii);
    // The line in force on the day (whole days, both ends included); among several,
    // the last in key order. False and `linie` untouched when none is.
    bool GetLiniePentruData(TDateTime PentruData, const TLinieFormuleCalculSalarMinim *&ouLinie) const;
    void Sortare();

    bool Sortata = false;
    int Count() const { return static_cast<int>(m_sortate.size()); }
    const TLinieFormuleCalculSalarMinim &operator[](int i) const { return *m_sortate.at(static_cast<size_t>(i)); }

private:
    std::map<int, std::unique_ptr<TLinieFormuleCalculSalarMinim>> m_dict;   // owns the lines
    std::vector<const TLinieFormuleCalculSalarMinim *> m_sortate;            // by start, stop, key
};

// The institution's settings as read at start-up; not refreshed by the change counters.
class TConfigurariAlternativ
{
public:
    void Populeaza(db::Query &Q);

    int NR_LUNI_VAL_ADV_FINANTE = 0;
    int NR_LUNI_VAL_ADV_F_MUNCA = 0;
    int VARSTA_MINIMA_MUNCA = 0;
    TFormuleCalculSalarMinim FormuleCalculSalarMinim;
    QString DENUMIRE_UNITATE;
    QString LOCALITATE;
    QString STRADA;
    QString NUMAR;
    QString COD_POSTAL;
    int ID_JUDET = 0;
    QString DENUMIRE_JUDET;
    QString ADRESA_PRIMARIE_COMPUSA;
    QString COD_FISCAL;
    QString NUME_IN_CLAR_CERERE;
    QString NUME_IN_CLAR_ANCHETA;
    QString FISA_CALCUL_VMG_AUTOMAT;
    QString VALIDEZ_NR_DOSAR;
    bool SUPL_CU_ANCHETE_ASOC_AUTOMAT = false;

    // The copy with the eight settings of "Alte configurari" as stored now: taken in from the cached
    // settings row whenever its change counter moved since the last look, on any workstation.
    TConfigurariAlternativ &Actuale();

private:
    static constexpr int64_t ContorNecunoscut = -2;
    int64_t m_contorRand = ContorNecunoscut;   // the settings row's counter this copy matches
};

// Created and filled by the start-up loader.
extern std::unique_ptr<TConfigurariAlternativ> ConfigurariAlternativ;

// CONFIGURARE.AN_CURENT as stored now, whatever this workstation read before (0 when not set); read in
// the shared transaction when it runs, else in one of its own. The cached row is brought up to it.
int AnDeLucruStocat();

// Why a run that began with the working year `anRulare` stops, the stored year being `anStocat` now.
QString MesajAnDeLucruSchimbat(int anRulare, int anStocat);

