#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

namespace db {

// The one exception of the database layer: the server's text, or ours.
class Error : public EroareAplicatie
{
public:
    explicit Error(const QString &message, int sqlCode = 0, int gdsCode = 0, const QString &detail = QString())
        : EroareAplicatie(message), m_sqlCode(sqlCode), m_gdsCode(gdsCode), m_detail(detail)
    {}
    int SqlCode() const { return m_sqlCode; }
    int GdsCode() const { return m_gdsCode; }
    // The statement that failed, for the log; never shown to the clerk.
    const QString &Detail() const { return m_detail; }

private:
    int m_sqlCode;
    int m_gdsCode;
    QString m_detail;
};

// Another workstation holds or has changed the row this statement writes.
class ConflictError : public Error
{
public:
    using Error::Error;
};

inline const QString &MesajConflict()
{
    static const QString m = QStringLiteral(
        "Datele au fost modificate între timp de pe alt calculator. Reîncărcați și reluați modificarea.");
    return m;
}

} // namespace db
