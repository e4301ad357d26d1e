#pragma once

#include "platform/report/DataTable.h"

namespace report {
class Report;
}

// The seven in-memory tables of an application form, under the dataset names the designs use.
struct TabeleCerere
{
    TabeleCerere();

    report::DataTable ClientDataSet1;            // fDateleRaportului, the header
    report::DataTable Copii;                     // fCopii
    report::DataTable ListaAltePersoaneMajore;   // fListaAltePersoaneMajore
    report::DataTable F_Client;                  // fF_Client, dwelling and goods
    report::DataTable F_G_Folosinta;             // fG_Folosinta, land use
    report::DataTable H_Venituri;                // fH_Venituri, incomes
    report::DataTable I_Ultima;                  // fI_Ultima, payment

    void LeagaDe(report::Report &Raport) const;
    void Goleste();
};

// Every field of the group false, then field Cod - Primul true when there is one.
void BifeazaUnul(report::DataTable &t, std::initializer_list<const char *> Campuri, int Cod, int Primul = 1);
