#pragma once

#include <QString>

namespace schema {

// Creates the shipped base database at `path` (WIN1250, dialect 3): CONFIGURARE
// with its one row at DB_VER 2, and JUDETE with the counties.
void CreeazaBazaInitiala(const QString &path);

} // namespace schema
