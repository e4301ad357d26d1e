#pragma once

#include "core/util/Currency.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "reports/ui/TFormaRaportLunar.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace UAnexa5 {

class TListaSume
{
public:
    void QuickAdd(int id_dispozitie, Currency Cuantum) { Lista.emplace_back(id_dispozitie, Cuantum); }
    void Sortare();
    Currency GetPozitiaCurenta() const { return Lista.empty() ? Currency() : Lista.front().second; }

private:
    std::vector<std::pair<int, Currency>> Lista;   // by decision id, descending after Sortare
};

// A case file's newest application and decision.
struct TDosarCuElemente
{
    int fid = -1;
    int id_dosar = -1;
    int id_cerere = -1;
    QString max_cerere;
    QString max_dispozitie;
    Currency CuantumNou;
    TListaSume ListaSume;
};

class TListaDosareCuElemente
{
public:
    void Populeaza();
    bool GetPozitie(int id_dosar, TDosarCuElemente *&ouDosarCuElemente) const;

private:
    std::map<int, std::unique_ptr<TDosarCuElemente>> Dict;
};

struct TLinieRaport
{
    int id_dosar = -1, id_dispozitie = -1, NrCrt = -1, id_persoana = -1;
    QString nume, prenume, cnp, adresa_completa;
    int id_strada = -1;
    QString strada, nr, bloc, scara, etaj, ap, Sector;
    int id_localitate = -1;
    QString localitate, oficiu_postal;
    int id_cod_postal = -1;
    QString cod_postal;
    int nr_membri = 0;
    QString tip_locuinta, risc_seismic, nr_inregistrare_cerere, nr_dispozitie;
    Currency cuantum_ajutor;
    QString PunDispozitie, PunFisaCalcul, PunCerere;
};

// The VMG case files granted by a decision drawn up in the month, one row per case file.
class TListaLiniiRaport
{
public:
    // False after its message when the data do not allow the annex.
    bool Populeaza(int Luna, int an, int CriteriuOrdonare, const TListaDosareCuElemente &ListaDosareCuElemente);
    void Sortare(int CriteriuOrdonare);

    std::vector<TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

} // namespace UAnexa5

// "Anexa 5 - Borderou documente stabilire plati noi VMG"
class TAnexa5 : public TFormaRaportLunar
{
public:
    explicit TAnexa5(QWidget *parent = nullptr);
    bool Genereaza(const QString &LocatieSalvare) override;

    report::DataTable dsDateGenerale;
    report::DataTable ClientDataSet2;
    report::Report Raport;
};
