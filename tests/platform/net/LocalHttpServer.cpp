/*
 * Answers HTTP requests from routes the test sets, on a thread of its own, so that a test may
 * block on its client meanwhile. The constructor returns once the port is known. Each request is
 * recorded, then answered from its route, and m_mutex guards the routes and lists that both
 * threads touch. Two free functions help tests that start a server process: one finds a free port,
 * the other waits for it to open.
 */
#include "LocalHttpServer.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QProcess>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer()
{
    QSemaphore ready;
    // started is emitted in the new thread and the lambda runs there, so the server and its
    // sockets belong to that thread's event loop.
    QObject::connect(&m_thread, &QThread::started, [this, &ready] {
        auto *server = new QTcpServer;
        server->listen(QHostAddress::LocalHost, 0);
        m_port = server->serverPort();
        QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
        QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
            while (QTcpSocket *socket = server->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // a GET has no body: wait in the socket's own buffer for the blank line
                    const QByteArray buffer = socket->peek(socket->bytesAvailable());
                    const qsizetype end = buffer.indexOf("\r\n\r\n");
                    // The headers may come in pieces. Peeking leaves them in the socket, so the
                    // next readyRead sees them from the start.
                    if (end < 0)
                        return;
                    socket->readAll();
                    const QList<QByteArray> lines = buffer.left(end).split('\n');
                    // For "GET /a?x=1 HTTP/1.1" the target is "/a?x=1", recorded whole, while the
                    // route is looked up as "/a". trimmed() drops the '\r' left by the split.
                    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                    const QString target = QString::fromLatin1(first.value(1));
                    QString agent;
                    for (const QByteArray &line : lines)
                        if (line.toLower().startsWith("user-agent:"))
                            agent = QString::fromUtf8(line.mid(11).trimmed());
                    // Recorded before the answer is written, so a client that has its answer finds
                    // its request in the list.
                    record(target, agent);
                    const Route route = routeFor(target.section(QLatin1Char('?'), 0, 0));
                    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.Status) + " X\r\nConnection: close\r\n";
                    if (!route.NoLength)
                        head += "Content-Length: " + QByteArray::number(route.Body.size()) + "\r\n";
                    socket->write(head + "\r\n");
                    // The socket stays open here: a body of 10 bytes sends 5 and the client is
                    // left waiting for the rest.
                    if (route.Stall) {
                        socket->write(route.Body.left(route.Body.size() / 2));
                        return;
                    }
                    socket->write(route.Body);
                    socket->disconnectFromHost();
                });
            }
        });
        ready.release();
    });
    m_thread.start();
    // Keeps `ready` alive while the lambda uses it, and m_port is set before the caller can read
    // it.
    ready.acquire();
}

LocalHttpServer::~LocalHttpServer()
{
    m_thread.quit();
    m_thread.wait();
}

QString LocalHttpServer::Url(const QString &pathAndQuery) const
{
    // The path goes in last, so a "%20" in it is not taken for a place marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery);
}

void LocalHttpServer::SetRoute(const QString &path, const Route &route)
{
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, route);
}

QStringList LocalHttpServer::Requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QStringList LocalHttpServer::UserAgents() const
{
    QMutexLocker lock(&m_mutex);
    return m_agents;
}

LocalHttpServer::Route LocalHttpServer::routeFor(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    return m_routes.value(path, Route{404, "not found"});
}

void LocalHttpServer::record(const QString &target, const QString &agent)
{
    // Both lists grow under one lock, a missing agent as an empty string, so equal indexes mean
    // the same request.
    QMutexLocker lock(&m_mutex);
    m_requests << target;
    m_agents << agent;
}

quint16 ClosedLocalPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool WaitUntilListening(const QProcess &process, quint16 port)
{
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50)) {
        if (process.state() != QProcess::Running)
            return false;
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (probe.waitForConnected(200))
            return true;
    }
    return false;
}
