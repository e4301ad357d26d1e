/*
 * Starts a Python FTP server as a child process and hands tests the settings to reach it. The
 * constructor picks a port, launches the script and waits for connections; Running() gives the
 * outcome, and Server() and Root() then give the two ends of a transfer.
 */
#pragma once

#include "LocalHttpServer.h"
#include "platform/net/Ftp.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// pyftpdlib (Debian python3-pyftpdlib) on 127.0.0.1, one user, writing into root. `perm` is
// pyftpdlib's permission letters; without "l" the server refuses to list while it takes uploads.
class LocalFtpServer
{
public:
    explicit LocalFtpServer(const QString &perm = "elradfmwMT")
    {
        const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        m_port = ClosedLocalPort();
        // Python's error output goes to the test's own, so a failed import shows there.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const char *server = "import sys\n"
                             "from pyftpdlib.authorizers import DummyAuthorizer\n"
                             "from pyftpdlib.handlers import FTPHandler\n"
                             "from pyftpdlib.servers import FTPServer\n"
                             "a = DummyAuthorizer()\n"
                             "a.add_user('primaria', 'p@rola', sys.argv[2], perm=sys.argv[3])\n"
                             "FTPHandler.authorizer = a\n"
                             "FTPServer(('127.0.0.1', int(sys.argv[1])), FTPHandler).serve_forever()\n";
        // With -c, sys.argv[0] is "-c" itself, so the port, root and permissions arrive as argv[1]
        // to argv[3].
        m_process.start(python, {"-c", QString::fromLatin1(server), QString::number(m_port), m_root.path(), perm});
        m_running = m_process.waitForStarted(5000) && WaitUntilListening(m_process, m_port);
    }
    ~LocalFtpServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool Running() const { return m_running; }
    QString Root() const { return m_root.path(); }
    net::FtpServer Server(const QString &password = "p@rola") const
    {
        net::FtpServer s;
        s.Host = "127.0.0.1";
        s.Port = m_port;
        s.User = "primaria";
        s.Password = password;
        s.TimeoutMs = 5000;
        return s;
    }

private:
    // Declared before m_process and so destroyed after it: the directory is removed once the
    // server is gone.
    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_running = false;
};
