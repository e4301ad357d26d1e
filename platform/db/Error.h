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

// The attachment is gone: the server stopped or restarted, the network failed, or the connection
// was shut down. Recognised by the engine's codes, in one place (FbApi.cpp).
class ConnectionLostError : public Error
{
public:
    using Error::Error;
};

// The file opened is no database of the engine, or is damaged (a text file, a copy cut short, a
// zeroed header); recognised with ConnectionLostError.
class NotADatabaseError : public Error
{
public:
    using Error::Error;
};

inline const QString &MesajConexiunePierduta()
{
    static const QString m = QStringLiteral(
        "Legatura cu serverul bazei de date s-a pierdut. Ultima operatie nu a fost salvata.");
    return m;
}

// The attachment could not be made again: nothing the clerk retries can help.
inline const QString &MesajRepornire()
{
    static const QString m = QStringLiteral(
        "Legatura cu serverul bazei de date s-a pierdut si nu a putut fi refacuta. "
        "Inchideti programul si porniti-l din nou.");
    return m;
}

inline const QString &MesajConflict()
{
    static const QString m = QStringLiteral(
        "Datele au fost modificate între timp de pe alt calculator. Reîncărcați și reluați modificarea.");
    return m;
}

} // namespace db
