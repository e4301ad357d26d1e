#pragma once

#include <QString>

// The town hall's fiscal code goes into the names of the export files. A code that would make
// the name a path (a separator, a drive, "..", a character no file name may hold) is refused
// with an EroareAplicatie that tells the clerk where to correct it.
void VerificaCodFiscalPentruNumeFisier(const QString &codFiscal);
