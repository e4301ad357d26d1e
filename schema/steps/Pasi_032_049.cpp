/*
 * Registers nothing: the registry passed in is left as it is.
 */
#include "schema/SchemaStep.h"

namespace schema {

void AdaugaPasii_032_049(RegistruPasi &)
{
}

} // namespace schema
