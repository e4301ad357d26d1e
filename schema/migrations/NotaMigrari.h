#pragma once

#include <QString>
#include <QStringList>

namespace schema {

// Replaces the lines that one fill put in the closing note.
void SeteazaNota(const QString &cheie, const QStringList &linii);

} // namespace schema
