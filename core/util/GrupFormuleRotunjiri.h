#pragma once

#include "Currency.h"
#include "TGrupaFunctiiUtile.h"

class GrupFormuleRotunjiri : public TGrupaFunctiiUtile
{
public:
    // The next whole leu up (the ceiling, for negative amounts too); a whole amount stays.
    static Currency RoundUp(Currency Nr);
};
