/*
 * Carries a Unix signal into Qt's event loop through a socket pair. The handler sets a flag and
 * writes the signal number at one end; the notifier on the other end calls citeste, which emits
 * Oprire. The pair and the flag are global, because a signal handler has no object, so one
 * instance at a time may exist.
 */
#include "OprireLaSemnal.h"

#include <QSocketNotifier>
#include <atomic>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

std::atomic<bool> g_ceruta{false};

#ifdef Q_OS_UNIX
int g_perechi[2] = {-1, -1};
constexpr int kSemnale[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void laSemnal(int semnal)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int salvat = errno;
    g_ceruta.store(true);
    const unsigned char octet = static_cast<unsigned char>(semnal);
    [[maybe_unused]] const ssize_t scris = ::write(g_perechi[0], &octet, 1);
    errno = salvat;
}

void instaleaza()
{
    struct sigaction sa = {};
    sa.sa_handler = laSemnal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : kSemnale)
        ::sigaction(s, &sa, nullptr);
}
#endif

} // namespace

OprireLaSemnal::OprireLaSemnal(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    // On failure no handler is installed, and the signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_perechi) != 0)
        return;
    // a full pipe must never block the handler: one byte waiting is enough
    ::fcntl(g_perechi[0], F_SETFL, ::fcntl(g_perechi[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_perechi[1], F_SETFL, ::fcntl(g_perechi[1], F_GETFL) | O_NONBLOCK);
    m_notificator = new QSocketNotifier(g_perechi[1], QSocketNotifier::Read, this);
    connect(m_notificator, &QSocketNotifier::activated, this, [this] { citeste(); });
    instaleaza();
#endif
}

OprireLaSemnal::~OprireLaSemnal()
{
#ifdef Q_OS_UNIX
    if (g_perechi[0] < 0)
        return;
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    // The handlers go before the sockets are closed, so a late signal cannot write to a closed
    // descriptor.
    for (int s : kSemnale)
        ::sigaction(s, &sa, nullptr);
    delete m_notificator;
    m_notificator = nullptr;
    ::close(g_perechi[0]);
    ::close(g_perechi[1]);
    g_perechi[0] = g_perechi[1] = -1;
#endif
}

void OprireLaSemnal::Reinstaleaza()
{
#ifdef Q_OS_UNIX
    if (g_perechi[0] >= 0)
        instaleaza();
#endif
}

bool OprireLaSemnal::Ceruta()
{
    return g_ceruta.load();
}

void OprireLaSemnal::citeste()
{
#ifdef Q_OS_UNIX
    unsigned char octet = 0;
    int semnal = 0;
    // Empties the socket, so signals that came together give one Oprire, with the last number.
    while (::read(g_perechi[1], &octet, 1) == 1)
        semnal = octet;
    if (semnal != 0)
        emit Oprire(semnal);
#endif
}
