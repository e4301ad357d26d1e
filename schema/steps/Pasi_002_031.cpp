#include "schema/SchemaStep.h"

namespace schema {

void AdaugaPasii_002_031(RegistruPasi &)
{
}

} // namespace schema
