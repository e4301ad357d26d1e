#pragma once

#include "platform/report/DataTable.h"

namespace report {
class Report;
}

// The eight in-memory tables of the social-inquiry form, under the dataset names its designs use.
struct TabeleAncheta
{
    TabeleAncheta();

    report::DataTable ClientDataSet1;            // fDateleRaportului
    report::DataTable Copii;                     // fCopii
    report::DataTable ListaAltePersoaneMajore;   // fListaAltePersoaneMajore
    report::DataTable F_Client;                  // fF_Client
    report::DataTable F_G_Folosinta;             // fG_Folosinta
    report::DataTable H_Venituri;                // fH_Venituri
    report::DataTable I_Ultima;                  // fI_Ultima
    report::DataTable Ultimele;                  // frxDBDataset1: findings and proposal

    void LeagaDe(report::Report &Raport) const;
    void Goleste();
};
