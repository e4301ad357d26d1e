#pragma once

#include "core/util/ServiciuMesaje.h"

// The message service of the running program: modal message boxes with the
// Romanian button captions.
class MesajeFereastra : public ServiciuMesaje
{
public:
    ButonMesaj Arata(const MesajAfisat &mesaj) override;
};
