#pragma once

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

// The case-file centralizer: per registered person the case files held per benefit, the town
// hall's totals, and how many persons hold none, one, ... ten case files.
namespace UForm_Raport_CentralizatorNumarDosare {

struct TNumarDosare
{
    int NrDosareVMG = 0;
    int NrDosareAjutorUrgenta = 0;
    int NrDosareAjutorInmormantare = 0;
    int NrDosareAlocatieComplementara = 0;
    int NrDosareAlocatieMonoparentala = 0;
    int NrDosareASF_Total = 0;   // nothing fills it: it prints 0
    int NrDosareIncalziare = 0;
    int NrDosareSuplimentEducational = 0;
    int NrDosare_TOTAL = 0;

    // One more case file of that type; the energy supplements and the reserved type 8 count in the total only.
    void Adauga(int TIP_DOSAR);
};

struct TLinieRaport : TNumarDosare
{
    int id_persoana = -1;
    QString nume_si_prenume;
    QString CNP;
};

class TListaLiniiRaport : public TNumarDosare
{
public:
    bool GetLinie(int id_persoana, TLinieRaport *&ouLinie) const;
    // 1 name, 2 number of case files then name.
    void PopuleazaLista(int CriteriuSortare);
    void Sortare(int Criteriu);

    std::array<int, 11> cu{};   // cu[n]: persons with n case files
    std::vector<const TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

// The town hall's name, fiscal code and address (locality, street, number, postal code, county).
struct TDateUnitate
{
    QString NumeUnidate, CIF_Unitate, AdresaUnitate;
};
TDateUnitate CitesteDateUnitate();

} // namespace UForm_Raport_CentralizatorNumarDosare
