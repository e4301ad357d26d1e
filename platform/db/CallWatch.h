#pragma once

// Private to the database layer: the watchdog that cuts a call whose server never answers.
#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

namespace Firebird { class IAttachment; }

namespace db {
class Database;
class HeldConnections;
struct AttachSocket;
}

namespace db::detail {

class Status;

// While alive, a call on the attachment of `db` that has had no answer for the bound in force on
// this thread (CurrentCallBoundSeconds) is cut from the watchdog's thread: the attachment's
// connections are shut down (where they cannot be, it is aborted through the client library, on a
// reference to the attachment that the watch holds for its life), so the call returns with the
// network's error. Nothing is watched for an embedded attachment (no server to be stuck), for one not
// attached, or where the bound is 0.
class WatchedCall
{
public:
    explicit WatchedCall(Database *db);
    // Watches an end (a detach, a drop) of the attachment of `db`. The client library lets the
    // attachment go inside the end, and closes its connections there: the end is cut only through
    // `held`, the program's own descriptors of them, and never through the library.
    WatchedCall(Database *db, const HeldConnections &held);
    // Watches an attach to the server of `databaseName`: there is no attachment yet, so a cut shuts
    // down the connections to that server that are not in `before` (attaches take turns, so they
    // are this attach's own).
    WatchedCall(const QString &databaseName, const std::vector<uint64_t> &before);
    // Stops watching; a call that was cut marks its attachment lost, without a word to the client
    // library: its connections are already down.
    ~WatchedCall();
    WatchedCall(const WatchedCall &) = delete;
    WatchedCall &operator=(const WatchedCall &) = delete;

    // The watchdog cut this call.
    bool Cut() const;
    // Stops watching now: whether the call was cut (it is not marked lost, as at the end of an attach).
    bool Stop();

private:
    friend class Watchdog;
    void watch();

    bool unwatch();

    bool m_watched = false;
    Database *m_db = nullptr;
    Firebird::IAttachment *m_att = nullptr;   // the watch's own reference, for the abort
    const HeldConnections *m_held = nullptr;   // an end's: what it is cut through
    const std::vector<AttachSocket> *m_sockets = nullptr;   // the attachment's connections, where known
    const QString *m_attachName = nullptr;   // an attach's: the server whose new connections are its own
    const std::vector<uint64_t> *m_before = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_cut = false;
    WatchedCall *m_prev = nullptr;
    WatchedCall *m_next = nullptr;
};

// How many calls the watchdog has cut, and ends given up, in this process (for the tests).
unsigned long CutCalls();

// An end (a detach, a drop) of an attachment: it lets the attachment go.
using EndCall = void (*)(Firebird::IAttachment *, Status &);

// Ends `att` with `end` where the program cannot see the attachment's connections, so that nothing
// of its own can cut the end: it runs on a thread of its own and is waited for within the bound in
// force on this thread. True when it came back in time (its failure raised here, the handle still
// the caller's to let go); false when it was given up: it goes on by itself, the handle is its own,
// and the client library is never asked to abort it.
// While a given-up end is still inside the client library, the process does not go through its
// teardown: its exit ends it at once (see ExitingWith).
bool EndWithinBound(Firebird::IAttachment *att, EndCall end);
// The ends given up and still inside the client library (for the tests).
int EndsGivenUpInside();

// For the tests that force the order of an end and its cut: `hook` runs on the ending thread once an
// end (a detach, a drop) returned from the client library, before its watch is removed.
void SetEndReturnedHook(void (*hook)());
void EndReturned();
// For the same tests: every call watched now passes its bound at once; returns once the watchdog
// has gone over them.
void ExpireWatchedCalls();

// The bound in force on this thread, in milliseconds (0: none).
int CurrentCallBoundMilliseconds();

// EndProgramWithin to the millisecond, for the tests.
void EndProgramWithinMs(int milliseconds);

// CallBoundScope to the millisecond, for the tests that race a call's end against its cut.
class CallBoundMsScope
{
public:
    explicit CallBoundMsScope(int milliseconds);
    ~CallBoundMsScope();
    CallBoundMsScope(const CallBoundMsScope &) = delete;
    CallBoundMsScope &operator=(const CallBoundMsScope &) = delete;

private:
    int m_previous;
};

// The settings file's bound as it reads now ("LimitaAsteptareServer" of the program's settings, in
// seconds): 60 when missing or not a whole number from 0 up.
int CallBoundFromSettings();

} // namespace db::detail
