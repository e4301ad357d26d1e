#pragma once

#include <QString>

namespace UAsistentaInput {

// S with every character other than 0-9 dropped.
QString DoarCifre(const QString &S);

// The case model's own CNP check: digits only are kept, an empty text passes,
// the first digit must be 1-6 or 9, and the check digit must match.
bool EsteCNPValid(const QString &CNP);

} // namespace UAsistentaInput
