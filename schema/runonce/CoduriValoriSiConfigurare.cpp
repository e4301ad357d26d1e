#include "CoduriRulareUnica.h"

namespace schema {

void AdaugaCoduriValoriSiConfigurare(RegistruCoduri &)
{
}

} // namespace schema
