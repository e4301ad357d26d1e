#pragma once

// Private to the database layer: the watchdog that cuts a call whose server never answers.
#include <chrono>
#include <vector>

namespace Firebird { class IAttachment; }

namespace db {
class Database;
struct AttachSocket;
}

namespace db::detail {

// While alive, a call on the attachment of `db` that has had no answer for the bound in force on
// this thread (CurrentCallBoundSeconds) is cut from the watchdog's thread: the attachment is
// aborted, so the call returns with the network's error. Nothing is watched for an embedded
// attachment (no server to be stuck), for one not attached, or where the bound is 0.
class WatchedCall
{
public:
    explicit WatchedCall(Database *db);
    // Stops watching; a call that was cut marks its attachment lost.
    ~WatchedCall();
    WatchedCall(const WatchedCall &) = delete;
    WatchedCall &operator=(const WatchedCall &) = delete;

    // The watchdog cut this call.
    bool Cut() const;

private:
    friend class Watchdog;
    Database *m_db = nullptr;
    Firebird::IAttachment *m_att = nullptr;
    const std::vector<AttachSocket> *m_sockets = nullptr;   // the attachment's connections, where known
    std::chrono::steady_clock::time_point m_deadline;
    bool m_cut = false;
    WatchedCall *m_prev = nullptr;
    WatchedCall *m_next = nullptr;
};

// How many calls the watchdog has cut in this process (for the tests).
unsigned long CutCalls();

// The bound in force on this thread, in milliseconds (0: none).
int CurrentCallBoundMilliseconds();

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
