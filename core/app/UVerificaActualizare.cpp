#include "UVerificaActualizare.h"

void VerificaActualizareAutomata(const QString &)
{
    // no update address is configured in this build: the check is skipped
}
