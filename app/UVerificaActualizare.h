#pragma once

#include <QString>

// The automatic update check of the start-up sequence. Without an update
// address configured it does nothing; a server that cannot be reached never
// stops the login.
void VerificaActualizareAutomata(const QString &aplicatie);
