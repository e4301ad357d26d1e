#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// Annexes 13 and 17: the heating-aid case files in payment of holders who heat with solid or
// liquid fuel, each with the paying decision that governs it (a reinstatement included) and the
// household of that decision's sheet.
namespace URaport_Anexa13 {

struct TDosar
{
    int id_dosar = -1;
    int id_persoana = -1;
    int id_dispozitie = -1;
    QString nr_dispozitie;
    QString nume_si_prenume, cnp, adresa;
    int id_fisa_calcul = -1;
    int nr_membri_in_familie = 0;
    Currency venit_lunar_per_membru_de_familie;
    Currency cuantum_ajutor;
    Currency procent_comensare;   // the aid as a percentage of 320 lei
};

class TListaDosare
{
public:
    void Populeaza();
    Currency TotalSume() const { return fTotalAjutor; }

    std::vector<const TDosar *> Lista;

private:
    void Sortare();

    std::map<int, std::unique_ptr<TDosar>> Dict;
    Currency fTotalAjutor;
};

// "Va rugam ..." when the month (1 to 12) or the year typed cannot label the document; empty when they can.
QString VerificaLunaSiAn(int luna, const QString &an);

} // namespace URaport_Anexa13
