/*
 * Passes bytes between local clients and the database server and counts the round trips on the
 * way. Each accepted connection becomes a pair of sockets; what arrives on one side goes through
 * trece to the other, at once or through a queue and a timer, and inchide takes the pair down.
 * Sockets, queues and pairs are touched only on the relay's own thread, which the constructor and
 * destructor enter through blocking calls. The counters and the delay are atomic, so other threads
 * can use them.
 */
#include "ReleuNumarator.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>

// The object moves to its thread first, so that the server is created and its signals are handled
// there. The blocking call returns once listen has been tried, so m_port can be read right after
// it.
ReleuNumarator::ReleuNumarator(const QString &gazda, quint16 portTinta) : m_gazda(gazda), m_tinta(portTinta)
{
    m_fir.start();
    moveToThread(&m_fir);
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_server = new QTcpServer();
            connect(m_server, &QTcpServer::newConnection, this, &ReleuNumarator::conexiuneNoua);
            // Port 0 lets the system choose a free port.
            if (m_server->listen(QHostAddress::LocalHost, 0))
                m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (m_port == 0)
        throw std::runtime_error("the relay could not listen on 127.0.0.1");
}

// The sockets and the server are deleted on their own thread, and before quit, since the blocking
// call needs a running event loop.
ReleuNumarator::~ReleuNumarator()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // abort can emit disconnected, but that handler only starts a timer, so the list does
            // not change during the loop.
            for (const auto &p : m_perechi) {
                p->Client->abort();
                p->Server->abort();
                delete p->Client;
                delete p->Server;
            }
            m_perechi.clear();
            delete m_server;
            m_server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_fir.quit();
    m_fir.wait();
}

void ReleuNumarator::conexiuneNoua()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        ++m_conexiuni;
        auto p = std::make_shared<Pereche>();
        p->Client = client;
        p->Server = new QTcpSocket();
        // what the program sends before the server's side is connected is buffered by the socket
        p->Server->connectToHost(m_gazda, m_tinta);
        m_perechi.push_back(p);
        std::weak_ptr<Pereche> w = p;
        connect(client, &QTcpSocket::readyRead, this, [this, w] {
            if (const auto p = w.lock()) {
                // Three pieces sent in a row count once; one more after an answer makes two.
                if (p->UltimulServerul) {
                    ++m_dusIntors;
                    p->UltimulServerul = false;
                }
                trece(p, true, p->Client->readAll());
            }
        });
        connect(p->Server, &QTcpSocket::readyRead, this, [this, w] {
            if (const auto p = w.lock()) {
                p->UltimulServerul = true;
                trece(p, false, p->Server->readAll());
            }
        });
        // one side gone: the other goes once what is on its way has arrived
        const auto capat = [this, w] {
            const int ms = m_intarziere;
            QTimer::singleShot(std::chrono::milliseconds(ms + 1), Qt::PreciseTimer, this, [this, w] {
                if (const auto p = w.lock())
                    inchide(p);
            });
        };
        connect(client, &QTcpSocket::disconnected, this, capat);
        connect(p->Server, &QTcpSocket::disconnected, this, capat);
    }
}

void ReleuNumarator::trece(const std::shared_ptr<Pereche> &p, bool spreServer, QByteArray b)
{
    auto &coada = spreServer ? p->SpreServer : p->SpreClient;
    const int ms = std::max(0, int(m_intarziere));
    // what was held when the delay ended still goes first
    if (ms == 0 && coada.empty()) {
        (spreServer ? p->Server : p->Client)->write(b);
        return;
    }
    // one timer per piece, each taking the oldest: the order holds whatever order the timers fire in
    coada.push_back(std::move(b));
    std::weak_ptr<Pereche> w = p;
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, this, [w, spreServer] {
        const auto p = w.lock();
        if (!p)
            return;
        auto &coada = spreServer ? p->SpreServer : p->SpreClient;
        // inchide may have emptied the queue before this timer fired.
        if (coada.empty())
            return;
        (spreServer ? p->Server : p->Client)->write(coada.front());
        coada.pop_front();
    });
}

void ReleuNumarator::inchide(const std::shared_ptr<Pereche> &p)
{
    // Sends what still waits for its timer, in order; disconnectFromHost then lets written data
    // leave before closing.
    for (const QByteArray &b : p->SpreServer)
        p->Server->write(b);
    for (const QByteArray &b : p->SpreClient)
        p->Client->write(b);
    p->SpreServer.clear();
    p->SpreClient.clear();
    p->Client->disconnectFromHost();
    p->Server->disconnectFromHost();
    const auto it = std::find(m_perechi.begin(), m_perechi.end(), p);
    if (it != m_perechi.end()) {
        // Once the pair is out of the list, late timers find their weak pointer expired.
        m_perechi.erase(it);
        p->Client->deleteLater();
        p->Server->deleteLater();
    }
}
