#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

namespace UStructuriDate {

// A plain error with a Romanian message for the clerk, raised by the lookups.
class EroareDate : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

} // namespace UStructuriDate
