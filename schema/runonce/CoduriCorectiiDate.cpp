#include "CoduriRulareUnica.h"

namespace schema {

void AdaugaCoduriCorectiiDate(RegistruCoduri &)
{
}

} // namespace schema
