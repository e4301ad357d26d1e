#pragma once

#include "TGrupaFunctiiUtile.h"

#include <QString>

class GrupFunctiiValidari : public TGrupaFunctiiUtile
{
public:
    // The control digit of a personal numeric code; never raises. Birth date and county are not checked.
    static bool ValidareCNP(const QString &CNP);
};
