#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// The rows of the heating-aid annexes 1a to 1d: the heating-aid case files in payment whose
// holders heat with the annex's kind.
namespace URaport_Incalzire_Anexa1b {

// The heating code of section F (F_REG_TERMIC) of an annex kind 1 to 4, as Annex 21 groups them; 0 otherwise.
int RegimTermicPentruTip(int TipRaport);

class TNrMembri
{
public:
    void Populeaza();
    int GetNrPersoane(int id_persoana) const { return m_nr.value(id_persoana, 0); }

private:
    QHash<int, int> m_nr;
};

struct TLinieAlteInfo
{
    int id_dosar = -1;
    int id_fisa_calcul = -1;
    Currency cuantum;
    Currency venit_net_per_membru;   // the family's net income per member, as the sheet computed it
    int nr_membri = 0;               // the household that income was shared over; 0 when the sheet holds none
};

class TAlteInfo
{
public:
    void Populeaza();
    bool GetLinie(int id_dosar, TLinieAlteInfo &ouLinieAlteInfo) const;

private:
    QHash<int, TLinieAlteInfo> m_dict;
};

struct TLinieNrDispozitie
{
    int id_fisa_calcul = -1;
    int id_dispozitie = -1;
    QString nr_dispozitie;
    TDateTime data_intocmirii;
};

class TListaNumereDispozitie
{
public:
    // The newest decision of each sheet gives its number.
    void Populeaza();
    bool GetPozitie(int id_fisa_calcul, TLinieNrDispozitie &ouLinieNrDispozitie) const;

private:
    QHash<int, TLinieNrDispozitie> m_dict;
};

struct TLinieRaport
{
    int id_fisa_calcul = -1;
    int id_dosar = -1;
    QString Titular, CNP, Adresa, CodFurnizor;
    int NrMembri = 0;
    Currency VenitLunarPerMembru;
    QString NrDispozitiePrimar;
    Currency Cuantum;
};

class TListaLiniiRaport
{
public:
    // Always true; raises on the two data faults.
    bool Populeaza(int TipRaport, int CriteriuOrdonare);
    // 1 name, 2 address, 3 CNP; then the case file.
    void Sortare(int CriteriuOrdonare);

    std::vector<TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

} // namespace URaport_Incalzire_Anexa1b
