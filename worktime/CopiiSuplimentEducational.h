#pragma once

#include <QString>
#include <vector>

// The children listed for the educational supplement.
namespace UForm_Raport_ListaCopiilorCuSuplimentEducational {

struct TCopil
{
    int id_copil = -1;
    QString nume_si_prenume;
    QString cnp;
    int id_persoana = -1;
    QString nume_si_prenume_parinte;   // empty when the parent is not cached
};

using TListaCopii = std::vector<TCopil>;

// Every cached child going to kindergarten, in the cache's order.
TListaCopii CopiiLaGradinita();

} // namespace UForm_Raport_ListaCopiilorCuSuplimentEducational
