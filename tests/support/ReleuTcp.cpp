/*
 * Relays bytes between workstations and a server, spoiling the exchange as the test ordered. Each
 * accepted connection becomes a `Pereche` of two sockets: workstation bytes go through
 * `dinStatie`, and the server's come back through the handler set in `conexiuneNoua`. One read
 * counts as one request or one answer. Sockets are touched only on the thread `m_fir`; the test's
 * calls either set atomics that the handlers read, or run there through `ruleaza` and wait.
 * One-shot orders are taken with `exchange`, so a single connection gets each.
 */
#include "ReleuTcp.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#if defined(Q_OS_WIN)
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace testsupport {

namespace {

// Closed with a reset, not the orderly end: a linger of zero makes the system send one.
void reseteaza(QTcpSocket *s)
{
#if defined(Q_OS_WIN)
    const SOCKET fd = static_cast<SOCKET>(s->socketDescriptor());
    const bool are = fd != INVALID_SOCKET;
#else
    const int fd = static_cast<int>(s->socketDescriptor());
    const bool are = fd >= 0;
#endif
    // A closed socket has no descriptor, and then only the abort is left. The option must be set
    // before the abort, which closes the descriptor.
    if (are) {
        linger l {};
        l.l_onoff = 1;
        l.l_linger = 0;
        setsockopt(fd, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&l), sizeof l);
    }
    s->abort();
}

} // namespace

// The thread must run before `ruleaza`, whose blocking call needs its event loop. The port is
// known once the constructor returns.
ReleuTcp::ReleuTcp(const QString &gazda, quint16 portTinta) : m_gazda(gazda), m_tinta(portTinta)
{
    m_ceas.start();
    m_fir.start();
    moveToThread(&m_fir);
    ruleaza([this] { asculta(); });
}

ReleuTcp::~ReleuTcp()
{
    // Sockets and listeners are deleted on the thread they live on, before it is told to quit; a
    // QThread must not be destroyed while it runs.
    ruleaza([this] {
        inchideToate();
        delete m_umplutura;
        m_umplutura = nullptr;
        delete m_plin;
        m_plin = nullptr;
        delete m_server;
        m_server = nullptr;
    });
    m_fir.quit();
    m_fir.wait();
}

// Waits until `f` has run, so calling it from the relay's own thread would deadlock; code already
// there calls the private methods directly.
void ReleuTcp::ruleaza(const std::function<void()> &f)
{
    QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

void ReleuTcp::asculta()
{
    if (!m_server) {
        m_server = new QTcpServer();
        connect(m_server, &QTcpServer::newConnection, this, &ReleuTcp::conexiuneNoua);
    }
    // Port 0 the first time lets the system choose; later calls ask for that same port again, so
    // workstations find the relay where it was.
    m_server->listen(QHostAddress::LocalHost, m_port);
    m_port = m_server->serverPort();
}

void ReleuTcp::retine(bool laReconectare, int dupaMs)
{
    ruleaza([this, laReconectare, dupaMs] {
        // What the workstation sent before the hold was asked for is not the request to hold: a
        // statement's free goes out ahead of the commit that follows it, and read together with the
        // commit or alone it would be held in the commit's place. It is passed on first.
        for (bool citit = true; citit;) {
            citit = false;
            // waitForReadyRead runs the readyRead handler at once, so waiting bytes are passed on
            // before the hold is armed. The passes repeat until one reads nothing.
            for (const auto &p : std::vector(m_perechi))
                if (p->Client->state() == QAbstractSocket::ConnectedState && p->Client->waitForReadyRead(0))
                    citit = true;
        }
        m_laReconectare = laReconectare;
        m_retineMs = dupaMs;
        m_retine = true;
    });
}

void ReleuTcp::Opreste()
{
    ruleaza([this] {
        m_server->close();
        inchideToate();
    });
}

void ReleuTcp::Porneste()
{
    ruleaza([this] { asculta(); });
}

void ReleuTcp::Tace()
{
    ruleaza([this] {
        m_gaura = true;
        // Marked here because `Reia` clears only `m_gaura`: these connections must stay silent
        // afterwards.
        for (auto &p : m_perechi)
            p->Gaura = true;
        // The port has to be free before `m_plin` can listen on it.
        m_server->close();
        // a listener whose queue of one is full: the system drops every new connection's first packet
        m_plin = new QTcpServer();
        m_plin->setListenBacklogSize(0);
        m_plin->listen(QHostAddress::LocalHost, m_port);
        // Without the pause Qt would accept the filler and empty the queue again.
        m_plin->pauseAccepting();
        m_umplutura = new QTcpSocket();
        m_umplutura->connectToHost(QHostAddress::LocalHost, m_port);
        m_umplutura->waitForConnected(5000);
    });
}

void ReleuTcp::Reia()
{
    ruleaza([this] {
        m_gaura = false;
        delete m_umplutura;
        m_umplutura = nullptr;
        delete m_plin;
        m_plin = nullptr;
        // After `CaGauraNeagra` the listener never closed; only after `Tace` or `Opreste` must it
        // be reopened.
        if (!m_server->isListening())
            asculta();
    });
}

void ReleuTcp::inchideToate()
{
    for (auto &p : m_perechi) {
        p->Client->abort();
        p->Server->abort();
        p->Client->deleteLater();
        p->Server->deleteLater();
    }
    // Only this list owns the pairs, so clearing it makes the weak pointers in handlers and timers
    // expire. A request still held for one of them is then never sent.
    m_perechi.clear();
}

bool ReleuTcp::trimiteRetinuta(const std::shared_ptr<Pereche> &p, const QByteArray &cerere)
{
    if (p->Server->state() != QAbstractSocket::ConnectedState)
        return false;
    p->Server->write(cerere);
    // Pushes the bytes out now, instead of at the next turn of the event loop, so that they go
    // ahead of traffic later passed on by other connections.
    while (p->Server->bytesToWrite() > 0 && p->Server->waitForBytesWritten(5000)) {
    }
    m_trimisa = true;
    return true;
}

void ReleuTcp::dinStatie(const std::shared_ptr<Pereche> &p, const QByteArray &b)
{
    if (m_gaura)
        p->Gaura = true;
    if (p->Gaura)
        return;
    // The order moves from the relay to the first connection that speaks; the cut itself waits for
    // the server's answer.
    if (m_taie.exchange(false)) {
        p->Taie = true;
        p->TaieCuReset = m_reseteaza.exchange(false);
    }
    // With 300 ms ordered: an 8-byte commit sets 1, its answer 2, the detach 3, and the detach's
    // answer is held 300 ms and sets 0. The size is tested before the `exchange`, so other
    // requests leave the order armed.
    if (p->Tine == 2)
        p->Tine = 3;
    else if (p->Tine == 0 && b.size() == 8 && m_tineArmat.exchange(false))
        p->Tine = 1;
    // The connection to the server is opened without waiting, so the workstation may speak before
    // it is ready.
    if (p->Server->state() != QAbstractSocket::ConnectedState)
        p->Server->waitForConnected(5000);
    if (m_retine.exchange(false)) {
        // Must be set before the abort, which runs the `inchide` handler at once: without the mark
        // that handler would close the server's side too.
        p->Retinuta = true;
        p->Client->abort();
        const int dupa = m_retineMs;
        if (m_laReconectare) {
            m_deTrimis = p;
            m_cerereDeTrimis = b;
        } else if (dupa >= 0) {
            // A negative `dupa` sets no timer and the request is dropped; 0 sends it on the next
            // turn of the event loop.
            std::weak_ptr<Pereche> w = p;
            QTimer::singleShot(std::chrono::milliseconds(dupa), Qt::PreciseTimer, this, [this, w, b] {
                if (const auto p = w.lock())
                    trimiteRetinuta(p, b);
            });
        }
        return;
    }
    p->Server->write(b);
}

// Ends the wait for the held request, whether by an answer, a lost server or the time limit. The
// new `m_asteptare` disarms the running timer, and the postponed bytes go on in the order their
// connections first spoke; those of a workstation gone meanwhile are dropped.
void ReleuTcp::elibereaza()
{
    m_inLucru.reset();
    ++m_asteptare;
    for (const auto &w : std::exchange(m_amanate, {}))
        if (const auto p = w.lock(); p && p->Client->state() == QAbstractSocket::ConnectedState)
            dinStatie(p, std::exchange(p->Amanat, {}));
}

void ReleuTcp::conexiuneNoua()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        if (m_altProgram) {
            client->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            client->flush();
            client->disconnectFromHost();
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            continue;
        }
        ++m_primite;
        auto p = std::make_shared<Pereche>();
        p->Client = client;
        p->Server = new QTcpSocket();
        // The settings are copied at accept time, so a later `RaspundeDoar` or `ReseteazaDupa`
        // does not change a connection already taken.
        p->Gaura = m_gaura;
        p->Raspunsuri = m_raspunsuri;
        p->Reseteaza = m_reseteazaConexiuni;
        if (!p->Gaura)
            p->Server->connectToHost(m_gazda, m_tinta);
        std::weak_ptr<Pereche> w = p;
        connect(client, &QTcpSocket::readyRead, this, [this, w] {
            const auto p = w.lock();
            if (!p)
                return;
            const QByteArray b = p->Client->readAll();
            if (!p->AVorbit) {
                p->AVorbit = true;
                // the workstation is back: what it sent before the cut reaches the server first, and
                // takes effect there before anything the workstation sends now
                if (const auto r = std::exchange(m_deTrimis, {}).lock()) {
                    if (trimiteRetinuta(r, std::exchange(m_cerereDeTrimis, {}))) {
                        m_inLucru = r;
                        // The timer remembers its wait's number: the first wait gets 1, an answer
                        // raises `m_asteptare` to 2, and the late timer finds 1 no longer current
                        // and does nothing.
                        QTimer::singleShot(MaximRetinereMs, this, [this, a = ++m_asteptare] {
                            if (a == m_asteptare)
                                elibereaza();
                        });
                    }
                }
                if (m_aRetinut)
                    ++m_dupaRetinere;
                // With 3 connections having spoken, k = 2 gives 5: the fourth keeps its limit, the
                // fifth and later ones get `m_raspunsuriDela`.
                const int dela = m_delaVorbitoare;
                if (++m_vorbitoare >= dela && dela > 0)
                    p->Raspunsuri = m_raspunsuriDela;
            }
            if (!m_inLucru.expired()) {
                // Listed once, at its first postponed bytes; further reads are joined and later
                // count as a single request.
                if (p->Amanat.isEmpty())
                    m_amanate.push_back(w);
                p->Amanat += b;
                return;
            }
            dinStatie(p, b);
        });
        connect(p->Server, &QTcpSocket::readyRead, this, [this, w] {
            const auto p = w.lock();
            if (!p)
                return;
            const QByteArray b = p->Server->readAll();
            if (m_gaura)
                p->Gaura = true;
            if (p->Gaura)
                return;
            if (p->Retinuta) {
                // the answer to the held request: the work is over there, what waited for it goes on,
                // and the connection goes (the server drops a request that it finds followed by the
                // connection's end, so it is never ended before this answer)
                if (m_inLucru.lock() == p) {
                    m_raspunsLaCerere = true;
                    elibereaza();
                }
                p->Server->disconnectFromHost();
                return;
            }
            // With a limit of 2, two answers lower it to 0 and the third finds 0. A negative limit
            // is never lowered.
            if (p->Raspunsuri == 0) {
                m_aRetinut = true;
                if (p->Reseteaza) {
                    reseteaza(p->Client);
                    p->Server->abort();
                }
                return;
            }
            if (p->Raspunsuri > 0)
                --p->Raspunsuri;
            ++m_raspunsuriTotal;
            if (p->Taie) {
                // the server has answered: the work is done there, the workstation never hears of it
                m_taiat = true;
                p->TaieCuReset ? reseteaza(p->Client) : p->Client->abort();
                p->Server->abort();
                return;
            }
            qint64 tinut = 0;
            if (p->Tine == 1) {
                p->Tine = 2;
            } else if (p->Tine == 3) {
                p->Tine = 0;
                tinut = m_tineMs;
                m_tinut = true;
            }
            const qint64 acum = m_ceas.elapsed();
            // An earlier answer still waiting also sends this one through the delay, even with no
            // delay of its own. With one held until 1300, an answer at 1100 waits 200 ms.
            if (const int maxim = m_intarziere; maxim || tinut || p->Eliberare > acum) {
                const qint64 intarziere = maxim ? QRandomGenerator::global()->bounded(maxim + 1) : 0;
                // in order: what the server sent after a held answer waits for it
                p->Eliberare = std::max({p->Eliberare, acum + intarziere, acum + tinut});
                QTimer::singleShot(std::chrono::milliseconds(p->Eliberare - acum), Qt::PreciseTimer, this, [w, b] {
                    if (const auto p = w.lock(); p && p->Client->state() == QAbstractSocket::ConnectedState)
                        p->Client->write(b);
                });
                return;
            }
            p->Client->write(b);
        });
        // Either side's end closes the other. A pair with a held request is the exception: its
        // workstation was cut on purpose, and its server side must live to receive the request and
        // answer it.
        const auto inchide = [this, w] {
            const auto p = w.lock();
            if (!p)
                return;
            if (p->Retinuta) {
                // the server went without answering: nothing more to wait for
                if (m_inLucru.lock() == p)
                    elibereaza();
                return;
            }
            p->Client->disconnectFromHost();
            if (m_intarziere)
                QTimer::singleShot(200, p->Server, [w] {
                    if (const auto p = w.lock())
                        p->Server->disconnectFromHost();
                });
            else
                p->Server->disconnectFromHost();
        };
        connect(client, &QTcpSocket::disconnected, this, inchide);
        connect(p->Server, &QTcpSocket::disconnected, this, inchide);
        // The handlers hold only weak pointers, so without this the pair would vanish at the end
        // of the turn. A closed pair stays listed until `inchideToate`.
        m_perechi.push_back(std::move(p));
    }
}

} // namespace testsupport
