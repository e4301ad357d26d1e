#include "NetworkWaits.h"

#include "Error.h"
#include "core/util/MesajRefuz.h"

#include <QDir>
#include <QTcpSocket>
#include <algorithm>
#include <atomic>

#if defined(Q_OS_LINUX)
#include <arpa/inet.h>
#include <netdb.h>
#endif

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/tcp.h>   // its tcp_info counts what came in, the C library's does not
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace db {

std::pair<QString, QString> ServerAddress(const QString &name)
{
    QString server;
    QString port;
    if (name.startsWith(QLatin1String("inet://"))) {
        server = name.mid(7).section(u'/', 0, 0);
        port = server.section(u':', 1, 1);
        server = server.section(u':', 0, 0);
    } else {
        server = name.section(u':', 0, 0);
        port = server.section(u'/', 1, 1);
        server = server.section(u'/', 0, 0);
    }
    return {server, port.isEmpty() ? QStringLiteral("3050") : port};
}

int PortNumber(const QString &port)
{
    bool numar = false;
    const uint n = port.toUInt(&numar);
    if (numar)
        return n <= 65535 ? int(n) : 0;
#if defined(Q_OS_LINUX)
    // a service name, as the client library takes it ("gds_db"): the system's services list gives its port;
    // the reentrant look-up, as attaches run on more than one thread
    servent s {}, *gasit = nullptr;
    char buf[1024];
    if (getservbyname_r(port.toLatin1().constData(), "tcp", &s, buf, sizeof buf, &gasit) == 0 && gasit)
        return ntohs(static_cast<uint16_t>(gasit->s_port));
#endif
    return 0;
}

namespace {

QString MesajPortNecunoscut(const QString &databaseName)
{
    const auto [adresa, port] = ServerAddress(databaseName);
    bool cifre = false;
    port.toUInt(&cifre);
    const QString cauza = cifre ? QStringLiteral("portul %1 nu este valid (un port este de la 1 la 65535)").arg(port)
                                : QStringLiteral("numele de serviciu %1 nu este cunoscut de acest calculator").arg(port);
    return QStringLiteral("In adresa serverului bazei de date (%1), %2; scrieti portul, de exemplu 3050: %3/3050:...")
        .arg(databaseName, cauza, adresa);
}

} // namespace

bool IsRemote(const QString &name)
{
    if (name.startsWith(QLatin1String("inet://")))
        return true;
    const qsizetype colon = name.indexOf(u':');
    return colon > 1;
}

void CheckServerAnswers(const QString &databaseName)
{
    const auto [adresa, port] = ServerAddress(databaseName);
    const int numar = PortNumber(port);
    // the name is at fault, not the server: a check on port 0 would blame a server never reached
    if (numar == 0)
        throw Error(MesajPortNecunoscut(databaseName));
    QTcpSocket proba;
    proba.connectToHost(adresa, static_cast<quint16>(numar));
    if (!proba.waitForConnected(ConnectTimeoutSeconds * 1000))
        throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta(), 0, 0, proba.errorString());
    proba.abort();
}

bool PeerSpeaksFirst(const QString &databaseName)
{
    // a greeting goes out as the connection is taken: two seconds are plenty even far away
    constexpr int waitMs = 2000;
    const auto [adresa, port] = ServerAddress(databaseName);
    QTcpSocket proba;
    proba.connectToHost(adresa, static_cast<quint16>(PortNumber(port)));
    if (!proba.waitForConnected(waitMs))
        return false;
    const bool speaks = proba.bytesAvailable() > 0 || proba.waitForReadyRead(waitMs);
    proba.abort();
    return speaks;
}

namespace {
std::atomic<bool> g_hidden{false};
}

void HideConnectionsForTests(bool hide)
{
    g_hidden = hide;
}

#if defined(Q_OS_LINUX)

namespace {

// every socket of this process whose peer's port is `port`, with its descriptor
template <typename F>
void forEachSocketTo(int port, F &&f)
{
    if (g_hidden)
        return;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &n : fds) {
        bool ok = false;
        const int fd = n.toInt(&ok);
        struct stat st {};
        if (!ok || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        sockaddr_storage peer {};
        socklen_t len = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &len) != 0)
            continue;
        int peerPort = -1;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in &>(peer).sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6 &>(peer).sin6_port);
        if (peerPort == port)
            f(fd, static_cast<uint64_t>(st.st_ino));
    }
}

// the descriptor still holds this connection, not a later socket given its number
bool holds(const AttachSocket &socket)
{
    struct stat st {};
    return socket.Fd >= 0 && fstat(socket.Fd, &st) == 0 && S_ISSOCK(st.st_mode)
        && static_cast<uint64_t>(st.st_ino) == socket.Id;
}

// segments that carried data: the byte count would take the peer's close for one byte of answer
bool dataSegmentsIn(int fd, uint64_t &received)
{
    tcp_info info {};
    socklen_t len = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0
        || len < offsetof(tcp_info, tcpi_data_segs_in) + sizeof info.tcpi_data_segs_in)
        return false;
    received = info.tcpi_data_segs_in;
    return true;
}

} // namespace

SocketIds SocketsToServer(const QString &databaseName)
{
    SocketIds ids;
    forEachSocketTo(PortNumber(ServerAddress(databaseName).second), [&](int, uint64_t id) { ids.push_back(id); });
    return ids;
}

AttachSockets NewSocketsToServer(const QString &databaseName, const SocketIds &before)
{
    AttachSockets own;
    forEachSocketTo(PortNumber(ServerAddress(databaseName).second), [&](int fd, uint64_t id) {
        if (std::find(before.begin(), before.end(), id) == before.end())
            own.push_back({fd, id});
    });
    return own;
}

AttachSockets LimitNetworkWaits(const QString &databaseName, const SocketIds &before)
{
    const AttachSockets own = NewSocketsToServer(databaseName, before);
    for (const AttachSocket &s : own) {
        const int on = 1, idle = IdleSeconds, interval = 5, count = 4;
        const unsigned giveUpMs = GiveUpSeconds * 1000u;
        setsockopt(s.Fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        setsockopt(s.Fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
        setsockopt(s.Fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
        setsockopt(s.Fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
        setsockopt(s.Fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &giveUpMs, sizeof giveUpMs);
    }
    return own;
}

bool ShutDown(const AttachSocket &socket)
{
    if (!holds(socket))
        return false;
    // a connection the peer has already ended is as good as shut down
    return shutdown(socket.Fd, SHUT_RDWR) == 0 || errno == ENOTCONN;
}

ConnectionState LookAt(const AttachSocket &socket)
{
    if (socket.Fd < 0)
        return ConnectionState::Unknown;
    if (!holds(socket))
        return ConnectionState::Ended;
    // a peek that does not wait: what the peer sent stays for the client library
    char c;
    const ssize_t n = recv(socket.Fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0)
        return ConnectionState::Open;
    if (n == 0)
        return ConnectionState::Ended;
    switch (errno) {
    case EAGAIN:
        return ConnectionState::Open;
    case ECONNRESET:
    case ECONNABORTED:
    case EPIPE:
    case ETIMEDOUT:
    case ENOTCONN:
        return ConnectionState::Ended;
    default:
        return ConnectionState::Unknown;
    }
}

HeldConnections::HeldConnections(const AttachSockets &sockets)
{
    for (const AttachSocket &s : sockets) {
        if (!holds(s))
            continue;
        // a descriptor of our own: the connection outlives the client library's close
        const int fd = fcntl(s.Fd, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            continue;
        uint64_t received = 0;
        if (!dataSegmentsIn(fd, received)) {
            close(fd);
            continue;
        }
        m_held.push_back({fd, received});
    }
}

HeldConnections::~HeldConnections()
{
    for (const Held &h : m_held)
        close(h.Fd);
}

void HeldConnections::ShutDown() const
{
    for (const Held &h : m_held)
        shutdown(h.Fd, SHUT_RDWR);
}

ConnectionState HeldConnections::AfterEnd() const
{
    if (m_held.empty())
        return ConnectionState::Unknown;
    for (const Held &h : m_held) {
        uint64_t received = 0;
        if (!dataSegmentsIn(h.Fd, received))
            return ConnectionState::Unknown;
        if (received != h.DataIn)
            return ConnectionState::Open;
    }
    return ConnectionState::Ended;
}

#else

// Elsewhere the system's own TCP time-outs bound the wait, a cut goes through the client library, and
// an end taken for done is believed.
SocketIds SocketsToServer(const QString &) { return {}; }
AttachSockets NewSocketsToServer(const QString &, const SocketIds &) { return {}; }
AttachSockets LimitNetworkWaits(const QString &, const SocketIds &) { return {}; }
bool ShutDown(const AttachSocket &) { return false; }
ConnectionState LookAt(const AttachSocket &) { return ConnectionState::Unknown; }
HeldConnections::HeldConnections(const AttachSockets &) {}
HeldConnections::~HeldConnections() = default;
ConnectionState HeldConnections::AfterEnd() const { return ConnectionState::Unknown; }
void HeldConnections::ShutDown() const {}

#endif

} // namespace db
