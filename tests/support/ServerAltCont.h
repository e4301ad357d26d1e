#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The command that runs a program as the account "nobody" (setpriv), for a test that needs an account
// other than the files' owner; empty when this process is not root or there is no such account.
QStringList CaNimeni();

// A private server running under another account than the test's ("nobody"), as a packaged server runs
// under its own: the files a test puts in `Baze` belong to the test's account. `Motiv` says why none
// started ("" when it did); a test skips then.
struct ServerAltCont
{
    ServerAltCont();
    ~ServerAltCont();
    ServerAltCont(const ServerAltCont &) = delete;
    ServerAltCont &operator=(const ServerAltCont &) = delete;

    QString Motiv;
    QString Gazda;   // "127.0.0.1/PORT"
    QString Pid;
    QString Baze;    // a folder the server's account may enter and list, owned by the test's account

private:
    QTemporaryDir m_radacina;
    QString m_server;
};

} // namespace testsupport
