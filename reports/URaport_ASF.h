#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The rows of the family-allowance annexes 3 (new rights) and 4 (modified amounts, ended rights):
// twin reports that differ in the decisions they take and the amounts they print.
namespace URaport_ASF {

enum class Anexa { Anexa3, Anexa4 };

class TListaSume
{
public:
    void QuickAdd(int id_dispozitie, Currency Cuantum);
    void Sortare();
    Currency GetPozitiaCurenta() const;    // the newest decision's amount, 0 without one
    Currency GetPenultimaPozitie() const;  // the one before it, 0 without one

private:
    std::vector<std::pair<int, Currency>> Lista;   // by decision id, descending after Sortare
};

// What a report needs of one case file: its newest application and decision.
struct TDosarCuElemente
{
    int fid = -1;
    int id_dosar = -1;
    QString max_cerere;
    QString max_ancheta;      // Annex 3: the newest decision's number
    Currency Cuantum;         // Annex 3: its amount
    QString max_dispozitie;   // Annex 4: the newest decision's number
    Currency CuantumNou, CuantumVechi;
    TListaSume ListaSume;
};

class TListaDosareCuElemente
{
public:
    explicit TListaDosareCuElemente(Anexa anexa) : m_anexa(anexa) {}
    void Populeaza();
    bool GetPozitie(int id_dosar, TDosarCuElemente *&ouDosarCuElemente) const;

private:
    Anexa m_anexa;
    std::map<int, std::unique_ptr<TDosarCuElemente>> Dict;
};

struct TLinieRaport
{
    int id_dosar = -1, id_dispozitie = -1;
    QString Titular_Nume, Titular_Prenume, Titular_CNP;
    QString Adresa_Strada, Adresa_Nr, Adresa_Bloc, Adresa_Scara, Adresa_Etaj, Adresa_ap, Adresa_Localitate,
        Adresa_CodPostal, Adresa_Completa;
    QString Adresa_Sector, Adresa_OficiuPostal, DocumenteTransmise_Dispozitie, DocumenteTransmise_Cerere;
    int NrCopii = 0, TipFamilie = 0;
    Currency VenitNetDePersoana;
    QString NrCerere, NrDispozitie;
    Currency CuantumLunarAlocatie;        // Annex 3
    Currency CuantumVechi, CuantumNou;    // Annex 4
};

class TRaport
{
public:
    explicit TRaport(Anexa anexa) : m_anexa(anexa) {}
    // False after its message when the data do not allow the annex.
    bool Populeaza(int Luna, int an, int CriteriuOrdonare, const TListaDosareCuElemente &ListaDosareCuElemente);
    void Sortare(int CriteriuOrdonare);
    void AdaugaSauActualizeaza(std::unique_ptr<TLinieRaport> linie);

    std::vector<TLinieRaport *> Lista;

private:
    Anexa m_anexa;
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

} // namespace URaport_ASF
