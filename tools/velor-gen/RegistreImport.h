#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <functional>

namespace velorgen {

// Writes, from a town already in the database, the two workbooks the imports read, into `folder`:
// "persoane.xlsx" (sheet "Sheet1": every person with the address and up to three children) and
// "anexa2.xlsx" (the employment agency's rows: `randuriAnexa2` distinct CNPs of persons,
// partners, dependants and children, padded with unknown ones when the town has fewer).
void ScrieRegistreImport(db::Database &database, const QString &folder, int randuriAnexa2,
                         const std::function<void(const QString &)> &progres = {});

} // namespace velorgen
