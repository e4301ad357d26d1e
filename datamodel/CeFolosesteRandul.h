#pragma once

#include <QString>

namespace UStructuriDate {

// What still uses a row whose delete the database refused, in words a clerk knows: by the foreign key's
// name, else by the table whose rows refer to it, else that table's own name.
QString CeFolosesteRandul(const QString &constrangere, const QString &tabela);

} // namespace UStructuriDate
