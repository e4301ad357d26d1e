#pragma once

#include <QString>

// The service gate: the fixed service user and password, compared with a salted hash of both
// (exact, case-sensitive), so that neither stands in the program in clear.
bool VerificaAccesService(const QString &utilizator, const QString &parola);

// Runs one typed statement in a transaction of its own and commits it ("Operatiune rulata cu succes!");
// on any error rolls back, shows "Am intampinat erori!!!" and raises the database's error.
void RuleazaComandaService(const QString &sql);
