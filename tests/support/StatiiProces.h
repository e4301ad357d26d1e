#pragma once

// Workstations of a test as processes of the test program itself (the embedded engine lets one process hold
// a database file, so several workstations go through a Firebird server): each runs one disabled test of the
// program and answers on its output with "gata" once ready, then "salvat ..." or "refuzat ..." per save.

#include "tests/support/ServerPropriu.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace testsupport {

// The account the workstations open the server's database with.
inline const QStringList kContStatii{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

// The server the workstations reach: the suite's own, or one started for this test; Gazda is empty when none
// could be started.
struct ServerStatii
{
    ServerStatii();
    QString Gazda;
    std::unique_ptr<ServerPropriu> Propriu;
};

// Starts this test program again as a workstation running the disabled test `test` ("Suite.DISABLED_Name"),
// with `valori` added to its environment; its errors go to the test's own.
void PornesteStatie(QProcess &p, const QString &test, const QList<QPair<QString, QString>> &valori);

// The workstation's next answer line, gtest's own lines passed over; "(no answer: ...)" once `ms` passed.
QString Raspuns(QProcess &p, int ms = 60000);

} // namespace testsupport
