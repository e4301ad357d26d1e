#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// Statistic report 1: the VMG amounts in payment in a month, grouped by family size.
namespace URaport_Statistic1 {

// One beneficiary: the decision in force in the month and the household it was computed for.
struct TLinieRezultat
{
    int id_dispozitie = -1;
    Currency cuantum;
    int id_persoana = -1;
    QString nume_si_prenume;
    QString CNP;
    int nr_persoane_in_familie = 0;
};

// One family size with its beneficiaries' count and sum.
struct TLinieNrPersoane
{
    int NrPersoane = 0;
    int NrPozitii = 0;
    Currency TotalCuantum;
};

class TRezultate
{
public:
    // Every VMG case file whose latest decision applying by the month's last day grants, modifies
    // or reinstates a right, with that decision's amount; reads the cache.
    void Populeaza(int luna, int an);

    // The lines by family size, then name, CNP and decision.
    const std::vector<std::unique_ptr<TLinieRezultat>> &Lista() const { return m_lista; }
    // The family sizes, ascending.
    const std::vector<TLinieNrPersoane *> &ListaMaster() const { return FListaMaster; }

    int TotalNrDosare = 0;
    Currency TotalCuantum;

private:
    std::vector<std::unique_ptr<TLinieRezultat>> m_lista;
    std::map<int, TLinieRezultat *> Dict;   // by case file
    std::map<int, std::unique_ptr<TLinieNrPersoane>> DictNrPersoane;
    std::vector<TLinieNrPersoane *> FListaMaster;
};

// "2018" to the year after `anCurent`.
QStringList AniOferiti(int anCurent);

} // namespace URaport_Statistic1
