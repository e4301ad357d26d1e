#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace db {

// "host:path", "host/port:path" or "inet://host:port/path": the server's address and its port (3050
// when not given).
std::pair<QString, QString> ServerAddress(const QString &databaseName);
// The number of a port as ServerAddress gives it: digits, or a service name the system knows; 0 when
// neither.
int PortNumber(const QString &port);
// False for a plain path (or a drive letter's), which the embedded engine opens.
bool IsRemote(const QString &databaseName);

// How long an attach waits for a server that does not answer.
constexpr int ConnectTimeoutSeconds = 15;

// How long a call waits on a connection whose network went silent: the server's machine is asked
// after IdleSeconds of silence, and the connection is given up when it has not answered, or has not
// taken what was sent, for GiveUpSeconds. A server busy with a long statement still answers these.
constexpr int IdleSeconds = 10;
constexpr int GiveUpSeconds = 30;

// Raises ConnectionLostError when nothing takes a connection at the server's address and port within
// ConnectTimeoutSeconds. The client library's own connect waits on the system for minutes where the
// network drops what is sent; its time-out counts only from the server's first answer.
void CheckServerAnswers(const QString &databaseName);

// Whether what takes a connection at the server's address greets it before being asked anything, as
// mail, file-transfer and remote-shell servers do; the database server never speaks first. Asked
// only once an attach had no answer: a program that greets with what the client library takes for
// the start of a long packet leaves it waiting as a stuck server would.
bool PeerSpeaksFirst(const QString &databaseName);

// For the tests: this process finds none of its connections to a server, as on a system where they
// are not looked at.
void HideConnectionsForTests(bool hide);

// This process's connections to the server's port of `databaseName`, by the system's identity of
// each socket (not its number, which a closed socket hands on). Empty where not known.
using SocketIds = std::vector<uint64_t>;
SocketIds SocketsToServer(const QString &databaseName);

// A connection an attach opened: its descriptor and the identity that tells it from a later socket
// given the same descriptor.
struct AttachSocket
{
    int Fd = -1;
    uint64_t Id = 0;
};
using AttachSockets = std::vector<AttachSocket>;

// This process's connections to the server of `databaseName` that are not in `before`: taken just
// before an attach, those the attach opened so far.
AttachSockets NewSocketsToServer(const QString &databaseName, const SocketIds &before);

// Sets those bounds on this process's connections to the server of `databaseName` ("host/port:path")
// that are not in `before`: taken just before an attach, they are the attach's own, and returned.
// The client library opens its sockets itself and names none of them, so they are found by their peer.
AttachSockets LimitNetworkWaits(const QString &databaseName, const SocketIds &before);

// Shuts the connection down both ways, when its descriptor still holds it: a call waiting on it
// returns at once with a network error, and the descriptor stays the client library's to close.
// True as well for a connection the peer has already ended; false where this cannot be done.
bool ShutDown(const AttachSocket &socket);

// What the system shows of a connection: open, ended (reset or closed by the peer, or no longer
// this process's), or not known (a system where it is not looked at).
enum class ConnectionState { Open, Ended, Unknown };

// A look at the connection's own state, after a call on it returned: nothing is sent. The client
// library takes a rollback or a detach whose connection was reset under it for done, and closes a
// connection only once it failed or ended.
ConnectionState LookAt(const AttachSocket &socket);

// An attachment's connections kept past an end (a detach, a drop) that closes their descriptors, to
// tell afterwards whether the server's answer to it came or the connection ended in its place.
class HeldConnections
{
public:
    explicit HeldConnections(const AttachSockets &sockets);
    ~HeldConnections();
    HeldConnections(const HeldConnections &) = delete;
    HeldConnections &operator=(const HeldConnections &) = delete;

    // Ended when nothing has come on any of them since they were held: an end that the client
    // library reports as done without the server's answer.
    ConnectionState AfterEnd() const;
    // Whether any connection is held: where none is, nothing of the program's own can cut the end.
    bool Holds() const { return !m_held.empty(); }
    // Shuts the held connections down both ways, through the program's own descriptors: an end waiting
    // on them returns with a network error. Safe from another thread while they are held, whatever
    // the client library has closed or freed meanwhile.
    void ShutDown() const;

private:
    struct Held
    {
        int Fd;
        uint64_t DataIn;   // segments with data received when held
    };
    std::vector<Held> m_held;
};

} // namespace db
