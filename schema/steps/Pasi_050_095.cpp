/*
 * Passes the registry through six groups of steps; the order of the calls is the order of
 * registration.
 */
#include "schema/SchemaStep.h"
#include "schema/steps/p050_095/Pasi.h"

namespace schema {

void AdaugaPasii_050_095(RegistruPasi &r)
{
    p050_095::AdaugaPasii_050_061(r);
    p050_095::AdaugaPasii_059_060(r);
    p050_095::AdaugaPasii_062_068(r);
    p050_095::AdaugaPasii_069_080(r);
    p050_095::AdaugaPasii_081_090(r);
    p050_095::AdaugaPasii_091_095(r);
}

} // namespace schema
