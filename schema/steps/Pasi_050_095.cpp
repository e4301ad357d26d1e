#include "schema/SchemaStep.h"

namespace schema {

void AdaugaPasii_050_095(RegistruPasi &)
{
}

} // namespace schema
