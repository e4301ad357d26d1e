#pragma once

#include "platform/db/Query.h"

#include <QStringList>

namespace schema::valori {

// The seeded emblem "SIGLA ROMANIEI": the pieces of its text, in order.
const QStringList &PieseStema();

// Code 101: stores the emblem under the header "SIGLA ROMANIEI" unless that header already holds a picture.
void CodStema(db::Query &Q);

} // namespace schema::valori
