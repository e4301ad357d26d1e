#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"
#include "datamodel/DosarePlatite.h"

#include <QString>
#include <map>
#include <optional>
#include <memory>
#include <vector>

namespace UAnexa6 {

struct TLinieRaport
{
    int id_dosar = -1;
    QString nume, prenume, cnp;
    QString Adresa_strada, Adresa_nr, Adresa_bloc, Adresa_scara, Adresa_etaj, Adresa_ap, Adresa_sector;
    QString Adresa_localitate, Adresa_oficiu_postal, Adresa_cod_postal, Adresa_completa;
    QString suma_curenta, suma_restanta, suma_total;
    int luna_drept = -1, an_drept = -1;
    QString mod_plata, iban, banca;
};

// The VMG case files paid for the month (DosarePlatitePeLuna), at the amount of their paying decision.
class TListaLiniiRaport
{
public:
    // False after its message when a holder's data do not allow the annex.
    bool Populeaza(TDateTime PentruData, int ModSortare);
    void Sortare(int ModSortare, TDateTime PentruData);

    Currency GetTotalCurent() const { return fTotalSumeCurente; }
    Currency GetTOtalRestante() const { return fTotalSumeRestante; }

    std::vector<TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
    Currency fTotalSumeCurente;
    Currency fTotalSumeRestante;
    // the month's paid VMG case files, read once for both steps
    std::vector<UStructuriDate::TDosarPlatit> m_platite;
    std::optional<TDateTime> m_platitePentru;
};

} // namespace UAnexa6
