#pragma once

#include "TabeleFormular.h"

// The tables of an application form.
struct TabeleCerere : TabeleFormular
{
    TabeleCerere();
};

// Every field of the group false, then field Cod - Primul true when there is one.
void BifeazaUnul(report::DataTable &t, std::initializer_list<const char *> Campuri, int Cod, int Primul = 1);
