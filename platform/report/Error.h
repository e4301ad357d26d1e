#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

namespace report {

// The one exception of the report layer: a layout, a table or an output that cannot be used.
class Error : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

} // namespace report
