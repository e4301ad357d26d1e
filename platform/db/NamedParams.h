#pragma once

#include <QString>
#include <QStringList>

namespace db {

struct ParsedSql
{
    QString Sql;        // with every :NAME replaced by ?
    QStringList Names;  // upper-case name of each ?, in order; a name may repeat
};

// Finds :NAME parameters outside strings, quoted names and comments.
ParsedSql ParseNamedParams(const QString &sql);

// DDL and PSQL bodies use ':' for their own variables: such text goes unchanged.
bool IsRawStatement(const QString &sql);

} // namespace db
