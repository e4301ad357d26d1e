#pragma once

// Private to the database layer: the client library's entry points.
#include <firebird/Interface.h>
#include <QString>
#include <utility>

#include "CallWatch.h"
#include "Error.h"
#include "core/util/MesajRefuz.h"

namespace db {
class Database;
}

namespace db::detail {

Firebird::IMaster *Master();
Firebird::IUtil *Util();

// Turns a client status into our exception with the server's text.
[[noreturn]] void Raise(const Firebird::IStatus *status, const QString &context = QString());

// A status wrapper whose errors come out as db::Error.
class Status
{
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;
    Firebird::ThrowStatusWrapper *operator&() { return &m_wrapper; }

private:
    Firebird::IStatus *m_status;
    Firebird::ThrowStatusWrapper m_wrapper;
};

// Runs a client call, turning its failure into db::Error.
template <typename F>
auto Call(F &&f, const QString &context = QString())
{
    try {
        return f();
    } catch (const Firebird::FbException &e) {
        Raise(e.getStatus(), context);
    }
}

// The attachment of `db` is gone: it is cut on the client side and never asked anything again.
void MarkLost(Database *db);
// The same after the watchdog cut a call of it: its connections are down already, and the client
// library is not called on it again.
void MarkCut(Database *db);

// Call, on an attachment: a lost connection marks it lost before the error goes on. On a server,
// a call without an answer for the bound in force is cut and taken as a lost connection, whatever
// the client library says of it.
template <typename F>
auto CallWatched(WatchedCall &watch, Database *db, F &&f, const QString &context = QString())
{
    try {
        return Call(std::forward<F>(f), context);
    } catch (const ConnectionLostError &) {
        watch.Cut() ? MarkCut(db) : MarkLost(db);
        throw;
    } catch (const Error &e) {
        if (!watch.Cut())
            throw;
        MarkCut(db);
        throw NimicSalvat<ConnectionLostError>(
            MesajConexiunePierduta(), e.SqlCode(), e.GdsCode(), e.Message() + u'\n' + e.Detail());
    }
}

template <typename F>
auto CallOn(Database *db, F &&f, const QString &context = QString())
{
    WatchedCall watch(db);
    return CallWatched(watch, db, std::forward<F>(f), context);
}

} // namespace db::detail
