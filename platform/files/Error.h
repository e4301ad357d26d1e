#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

namespace files {

// The one exception of the file layer; the text is meant for the clerk.
class Error : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

} // namespace files
