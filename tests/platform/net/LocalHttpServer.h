#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QThread>

class QProcess;
class QTcpServer;

// A tiny HTTP server on 127.0.0.1 with its own thread and event loop, for the tests only.
class LocalHttpServer
{
public:
    struct Route
    {
        int Status = 200;
        QByteArray Body;
        bool Stall = false;        // send the headers and half the body, then nothing more
        bool NoLength = false;     // no Content-Length: the size is unknown until the end
    };

    LocalHttpServer();
    ~LocalHttpServer();

    quint16 Port() const { return m_port; }
    QString Url(const QString &pathAndQuery) const;
    void SetRoute(const QString &path, const Route &route);
    // request targets as they arrived ("/path?query")
    QStringList Requests() const;
    QStringList UserAgents() const;

private:
    Route routeFor(const QString &path) const;
    void record(const QString &target, const QString &agent);

    QThread m_thread;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, Route> m_routes;
    QStringList m_requests;
    QStringList m_agents;
};

// A port on 127.0.0.1 that nothing listens on.
quint16 ClosedLocalPort();

// Waits up to ten seconds for `process`, a test's server just started, to take connections at `port` on
// 127.0.0.1; false when it ended or never did.
bool WaitUntilListening(const QProcess &process, quint16 port);
