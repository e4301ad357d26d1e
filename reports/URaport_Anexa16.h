#pragma once

#include "core/util/Currency.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// Annex 16: the beneficiaries of the energy supplement: case files whose decision in force grants and whose
// latest application asks for the electricity supplement, each person once, with the filed application's
// supplier and POD, the decision's sheet's household and income, and the decision's number and amount.
namespace URaport_Anexa16 {

struct TDosarCuCerere
{
    int id_dosar = -1;
    int id_cerere = -1;
    bool are_supliment_energie_electrica = false;
};

class TDosareCuCererei
{
public:
    void Populeaza();
    // The latest application's id when it asks for the electricity supplement, else -1.
    int Get_id_cerere(int id_dosar) const;

private:
    QHash<int, TDosarCuCerere> m_dict;
};

struct TBKCerere
{
    int id_cerere = -1;
    QString energie_electrica_furnizor, energie_electrica_pod;
    int nr_copii = 0;              // the dependants
    int nr_persoane_adulte = 0;    // holder, partner and the children
};

class TListaBKCerere
{
public:
    // Three statements in all, however many snapshots there are.
    void Populeaza();
    bool GetPozitie(int id_cerere, TBKCerere &ouBKCerere) const;

private:
    QHash<int, TBKCerere> m_dict;
};

struct TDispozitiaPrimarului
{
    int id_dosar = -1;
    int id_dispozitie = -1;
    QString nr_inregistrare;
    Currency cuantum_ajutor;
    int id_fisa_calcul = -1;   // the sheet the decision rests on
};

// Each case file whose decision in force grants, with that decision.
class TListaCuDispozitiilePrimarului
{
public:
    void Populeaza();
    bool GetPozitie(int id_dosar, TDispozitiaPrimarului &ouDispozitiaPrimarului) const;

private:
    QHash<int, TDispozitiaPrimarului> m_dict;
};

struct TLinieRaport
{
    int id_dosar = -1, id_cerere = -1, id_persoana = -1;
    QString nume_si_prenume, cnp, adresa, cod_furnizor, pod;
    int nr_membri_in_familie = 0;
    Currency VenitLunarPerMembru;
    QString NrDispozitiePrimar;
    Currency CuantumAjutor;
};

class TListaLiniiRaport
{
public:
    void Populeaza();
    Currency TotalSume() const { return fTotal; }

    std::vector<const TLinieRaport *> Lista;

private:
    void Sortare();

    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
    Currency fTotal;
};

} // namespace URaport_Anexa16
