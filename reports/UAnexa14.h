#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace UAnexa14 {

enum TTipDispozitie { tdSchimbareTitular, tdModificareCuantum, tdSuspendareDrept, tdIncetareDrept, tdAltele };

struct TLinieRaport
{
    int id_dosar = -1;
    int id_dispozitie = -1;
    int id_fisa_calcul = 0;   // the sheet of that decision
    TTipDispozitie TipDispozitie = tdSchimbareTitular;
    int id_persoana = -1;
    QString Titular_Nume, Titular_Prenume, Titular_CNP;
    QString Adresa_Strada, Adresa_Nr, Adresa_Bloc, Adresa_Scara, Adresa_Etaj, Adresa_Ap, Adresa_Sector;
    QString Adresa_Localitate, Adresa_OficiuPostal, Adresa_CodPostal;
    int NrMembri = 0;
    QString TipLocuinta;
    QString NrCerere;
    TDateTime sub_DataCerere;
    int sub_id_cerere = -1;
    QString NrDispozitie;
    Currency CuantumAjutorNOU;
};

// The VMG case files whose newest decision, drawn up in the month, modifies, suspends, ends or
// reinstates the right.
class TListaLiniiRaport
{
public:
    // LaData: the month's last day. Always true unless it raises.
    bool Populeaza(TDateTime LaData);
    // By name, first name, CNP, case file.
    void Sortare();

    std::vector<TLinieRaport *> Lista;

private:
    std::map<int, std::unique_ptr<TLinieRaport>> Dict;
};

} // namespace UAnexa14
