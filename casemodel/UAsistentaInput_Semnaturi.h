#pragma once

#include <QString>

namespace UAsistentaInput {

// Function and name of the up to three clerks who sign the named document;
// raises when no signature row carries that exact name.
void CitesteSemnaturiRaport(const QString &DenumireDocument, QString &Functie1, QString &Functionar1,
                            QString &Functie2, QString &Functionar2, QString &Functie3, QString &Functionar3);

} // namespace UAsistentaInput
