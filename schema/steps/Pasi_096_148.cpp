/*
 * Hands the registry to four groups of steps in turn, in this order.
 */
#include "schema/SchemaStep.h"
#include "schema/steps/p096_148/Pasi.h"

namespace schema {

void AdaugaPasii_096_148(RegistruPasi &r)
{
    p096::AdaugaPasii_096_109(r);
    p096::AdaugaPasii_110_120(r);
    p096::AdaugaPasii_121_138(r);
    p096::AdaugaPasii_139_148(r);
}

} // namespace schema
