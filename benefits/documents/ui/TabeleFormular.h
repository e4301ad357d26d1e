#pragma once

#include "platform/report/DataTable.h"

namespace report {
class Report;
}
namespace UAsistentaInput {
struct DatePersoanaBK;
struct TCopilCerere_BK;
}

// The seven in-memory tables an application form and an inquiry form share, under the dataset
// names their designs use; each form defines their fields.
struct TabeleFormular
{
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

// A new row of fCopii with what both forms print of a child; `actCuCN` names the birth certificate
// "CN" (the application's spelling). Each form sets its own remaining fields on the same row.
void AdaugaCopil(report::DataTable &t, const UAsistentaInput::TCopilCerere_BK &c, bool actCuCN);

// The six dwelling kinds of fF_Client, each ticked, with its room count and area.
void AdaugaCampuriLocuinte(report::DataTable &t);

// The passport, address and residence abroad of an adult of fListaAltePersoaneMajore, on the current row.
void AdresaAltaPersoana(report::DataTable &t, const UAsistentaInput::DatePersoanaBK &p);

// The fields named in `nume` (separated by blanks), all of one kind; texts `latime` characters wide.
void AdaugaCampuri(report::DataTable &t, report::FieldKind k, const char *nume, int latime = 64);
