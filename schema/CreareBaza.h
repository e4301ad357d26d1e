#pragma once

#include <QString>

namespace schema {

// "host:path", "host/port:path", the protocol forms ("inet://…") and "\\host\share\…"
// name a database on a server; a plain path, a drive letter included, is a local file.
bool EstePeServer(const QString &numeBaza);

// Why a database named on a server is not created from here, and how it is made instead.
QString MesajCreareNumaiLocala(const QString &numeBaza);

// The base file built under a temporary name beside `path` and moved into place only
// when complete, so that a creation cut off leaves nothing that a later one trips on.
// A local path only: a server name is refused before anything is touched.
void CreeazaBazaInitialaIntreaga(const QString &path);

} // namespace schema
