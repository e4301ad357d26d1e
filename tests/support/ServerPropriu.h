#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The shared server of this test run ("127.0.0.1/PORT", from VELOR_TEST_SERVER); "" when none was started.
QString ServerComun();
// The two halves of "HOST/PORT".
QString AdresaServer(const QString &gazda);
quint16 PortServer(const QString &gazda);

// Starts a private Firebird server of the test's own in `dosar` with the project's script, which the
// test may stop, freeze or kill (never the shared one, which other tests use meanwhile): "HOST PID",
// or "" when none could start, and then the script's own words are in the test's output. A port the
// script chose itself may be taken between its check and the server's bind: then the start is tried
// again, on a port chosen anew.
// `ca`, when given, is the command that runs the script as another account (the server then runs as it).
QString PornesteServer(const QString &dosar, const QString &port = QString(), const QStringList &ca = {});
void OpresteServer(const QString &dosar);

// A private server in a temporary folder, stopped with the object.
struct ServerPropriu
{
    ServerPropriu();
    ~ServerPropriu();
    ServerPropriu(const ServerPropriu &) = delete;
    ServerPropriu &operator=(const ServerPropriu &) = delete;

    // Freezes the server's process (its port still takes connections), and lets it go on.
    void Opreste();
    void Continua();

    QTemporaryDir Dosar;
    QString Gazda;   // "127.0.0.1/PORT"; "" when it did not start
    QString Pid;
};

} // namespace testsupport
