#pragma once

#include "core/util/Currency.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The rows of the agency's registers of the month's decisions: new VMG rights (Annex 5), new
// family-allowance rights (Annex 3) and its modified amounts and ended rights (Annex 4). One row
// per case file, with its holder, address, household, and the decision of the month that put it
// on the paper: its number, its amount and the application it rests on, so that a paper printed
// again after later decisions still states that month's; the annexes differ only in the
// decisions they take and the household facts they print.
namespace UStructuriDate {
class TListaDISPOZITIA_PRIMARULUI;
}

namespace RanduriBorderou {

enum class Anexa { Anexa3, Anexa4, Anexa5 };

class TListaSume
{
public:
    void QuickAdd(int id_dispozitie, Currency Cuantum) { Lista.emplace_back(id_dispozitie, Cuantum); }
    void Sortare();
    Currency GetPozitiaCurenta() const;    // the newest decision's amount, 0 without one
    Currency GetPenultimaPozitie() const;  // the one before it, 0 without one

private:
    std::vector<std::pair<int, Currency>> Lista;   // by decision id, descending after Sortare
};

// A case file's newest application and decision, and the amount before that decision: what the case
// file holds now. The rows take only the case file's presence from here.
struct TDosarCuElemente
{
    int fid = -1;
    int id_dosar = -1;
    int id_cerere = -1;
    QString max_cerere;
    QString max_dispozitie;
    Currency CuantumNou, CuantumVechi;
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
    int id_dosar = -1, id_dispozitie = -1, id_persoana = -1;
    QString Titular_Nume, Titular_Prenume, Titular_CNP;
    QString Adresa_Strada, Adresa_Nr, Adresa_Bloc, Adresa_Scara, Adresa_Etaj, Adresa_ap, Adresa_Localitate,
        Adresa_CodPostal, Adresa_Completa;
    int NrCopii = 0;         // Annex 5: the sheet's members; Annexes 3 and 4: its children
    int TipFamilie = 0;      // Annexes 3 and 4: 1 alone, 2 with a partner
    QString TipLocuinta;     // Annex 5: "A" or "B"
    Currency VenitNetDePersoana;          // Annex 3: the sheet's income per member
    QString NrCerere, NrDispozitie;
    Currency CuantumLunarAlocatie;        // the decision's amount
    Currency CuantumVechi, CuantumNou;    // Annex 4: the amount in force before the decision, and its own
    bool Incetat = false;                 // Annex 4: the decision ends the right
};

class TRaport
{
public:
    explicit TRaport(Anexa anexa) : m_anexa(anexa) {}
    // False after its message when the data do not allow the annex.
    bool Populeaza(int Luna, int an, int CriteriuOrdonare, const TListaDosareCuElemente &ListaDosareCuElemente);
    // 1: name, first name, CNP; 2: the address first; 3: the CNP first; then the case file.
    void Sortare(int CriteriuOrdonare);
    // One row per case file: the numbers and amounts of its latest decision of the month.
    void AdaugaSauActualizeaza(std::unique_ptr<TLinieRaport> linie);

    std::vector<TLinieRaport *> Lista;

private:
    void CuantumuriVechi(const UStructuriDate::TListaDISPOZITIA_PRIMARULUI &dispozitii);

    Anexa m_anexa;
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

} // namespace RanduriBorderou
