#include "schema/SchemaStep.h"

namespace schema {

void AdaugaPasii_096_148(RegistruPasi &)
{
}

} // namespace schema
