#pragma once

#include "TGrupaFunctiiUtile.h"

#include <QString>

class GrupFunctiiAplicatie : public TGrupaFunctiiUtile
{
public:
    // The running program's folder, in the system's separators, without a final separator.
    static QString GetCurentApplicationFolderExeLocation();
    // This computer's name, as written into every row's CALCULATOR; empty when it cannot be read.
    static QString GetNumeCalculator();
};
