/*
 * Registers step 2 directly, then passes the registry to the groups of later steps in turn.
 */
#include "schema/SchemaStep.h"
#include "schema/steps/p002_031/Pasi.h"

namespace schema {

void AdaugaPasii_002_031(RegistruPasi &r)
{
    r.Pas(2, Grupare::PeComanda, p002_031::Pas2);
    p002_031::Pas3_12(r);
    p002_031::Pas13_17(r);
    p002_031::Pas18_24(r);
    p002_031::Pas25_31(r);
}

} // namespace schema
