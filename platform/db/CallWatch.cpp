#include "CallWatch.h"

#include "CallBound.h"
#include "Database.h"
#include "FbApi.h"
#include "NetworkWaits.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace db::detail {

using Clock = std::chrono::steady_clock;

// One thread for the process, started at the first watched call. It sleeps until the earliest
// deadline it knows of; a call that has passed its own is cut under the same mutex that removes its
// watch, so nothing is cut after the watch is gone. A call whose bound passes after the client library
// returned, but before its watch is removed, may still be cut: an end's attachment and connections
// are the library's to free by then, so an end is cut only through descriptors of the program's own,
// and any other call's abort goes through the watch's own reference to the attachment.
class Watchdog
{
public:
    static Watchdog &Instance()
    {
        // never destroyed: a Database living until the process ends may still end a call
        static Watchdog *w = new Watchdog;
        return *w;
    }

    void Add(WatchedCall *c)
    {
        std::lock_guard lk(m_mutex);
        c->m_next = m_first;
        if (m_first)
            m_first->m_prev = c;
        m_first = c;
        ++m_added;
        if (c->m_deadline < m_wakeAt) {
            m_wakeAt = c->m_deadline;
            m_cv.notify_one();
        }
    }

    // true when the call was cut
    bool Remove(WatchedCall *c)
    {
        std::lock_guard lk(m_mutex);
        if (c->m_prev)
            c->m_prev->m_next = c->m_next;
        else
            m_first = c->m_next;
        if (c->m_next)
            c->m_next->m_prev = c->m_prev;
        c->m_prev = c->m_next = nullptr;
        return c->m_cut;
    }

    bool Cut(const WatchedCall *c)
    {
        std::lock_guard lk(m_mutex);
        return c->m_cut;
    }

    void NoteGivenUp()
    {
        std::lock_guard lk(m_mutex);
        ++m_cuts;
    }

    unsigned long Cuts()
    {
        std::lock_guard lk(m_mutex);
        return m_cuts;
    }

    void ExpireAll()
    {
        std::unique_lock lk(m_mutex);
        const auto now = Clock::now();
        for (WatchedCall *c = m_first; c; c = c->m_next)
            c->m_deadline = std::min(c->m_deadline, now);
        m_wakeAt = now;
        const unsigned long pass = m_passes;
        m_cv.notify_one();
        m_passDone.wait_for(lk, std::chrono::seconds(10), [&] { return m_passes != pass; });
    }

private:
    Watchdog()
    {
        std::thread([this] { run(); }).detach();
    }

    void run()
    {
        std::unique_lock lk(m_mutex);
        unsigned long seen = 0;
        for (;;) {
            if (m_wakeAt == Clock::time_point::max())
                m_cv.wait(lk);
            else
                m_cv.wait_until(lk, m_wakeAt);
            const auto now = Clock::now();
            auto next = Clock::time_point::max();
            for (WatchedCall *c = m_first; c; c = c->m_next) {
                if (c->m_cut)
                    continue;
                if (c->m_deadline <= now)
                    cut(c);
                if (!c->m_cut && c->m_deadline < next)
                    next = c->m_deadline;
            }
            // Calls come in runs (a list's rows are fetched one call each): while they do, a tick
            // each second, so that a call added meanwhile needs no wake-up of this thread.
            if (m_added != seen)
                next = std::min(next, now + std::chrono::seconds(1));
            seen = m_added;
            m_wakeAt = next;
            ++m_passes;
            m_passDone.notify_all();
        }
    }

    void cut(WatchedCall *c)
    {
        c->m_cut = true;
        ++m_cuts;
        // whatever the client library throws stays on this thread: the program's calls go on
        try {
            cutNow(c);
        } catch (...) {
        }
    }

    void cutNow(WatchedCall *c)
    {
        // The connection is shut down, not closed: the client library's own abort closes its socket
        // from this thread, and a call about to wait on that descriptor would then wait on whatever
        // socket the system hands the number to next, for ever.
        if (c->m_held) {
            c->m_held->ShutDown();
            return;
        }
        bool shut = false;
        if (c->m_attachName) {
            // Nothing to abort yet. Where no connection of the attach is found (one still connecting,
            // or a system where they are not known), the attach is not cut, so that an answer that
            // comes late is kept: it is looked for again each second.
            for (const AttachSocket &s : NewSocketsToServer(*c->m_attachName, *c->m_before))
                shut = ShutDown(s) || shut;
            if (!shut) {
                c->m_cut = false;
                --m_cuts;
                c->m_deadline = Clock::now() + std::chrono::seconds(1);
            }
            return;
        }
        for (const AttachSocket &s : *c->m_sockets)
            shut = ShutDown(s) || shut;
        if (shut)
            return;
        Status st;
        c->m_att->cancelOperation(&st, fb_cancel_abort);
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::condition_variable m_passDone;
    unsigned long m_passes = 0;
    WatchedCall *m_first = nullptr;
    Clock::time_point m_wakeAt = Clock::time_point::max();
    unsigned long m_cuts = 0;
    unsigned long m_added = 0;
};

WatchedCall::WatchedCall(Database *db)
{
    if (!db || !db->m_remote || !db->m_att || db->m_lost)
        return;
    m_db = db;
    m_att = db->m_att;
    m_sockets = &db->m_sockets;
    watch();
}

WatchedCall::WatchedCall(Database *db, const HeldConnections &held)
{
    if (!db || !db->m_remote || !db->m_att || db->m_lost)
        return;
    m_db = db;
    m_held = &held;
    watch();
}

WatchedCall::WatchedCall(const QString &databaseName, const std::vector<uint64_t> &before)
{
    m_attachName = &databaseName;
    m_before = &before;
    watch();
}

void WatchedCall::watch()
{
    const int ms = CurrentCallBoundMilliseconds();
    if (ms <= 0)
        return;
    m_deadline = Clock::now() + std::chrono::milliseconds(ms);
    m_watched = true;
    if (m_att)
        m_att->addRef();
    Watchdog::Instance().Add(this);
}

bool WatchedCall::unwatch()
{
    m_watched = false;
    const bool cut = Watchdog::Instance().Remove(this);
    if (m_att)
        m_att->release();
    return cut;
}

WatchedCall::~WatchedCall()
{
    if (m_watched && unwatch() && m_db)
        MarkCut(m_db);
}

bool WatchedCall::Stop()
{
    return m_watched && unwatch();
}

bool WatchedCall::Cut() const
{
    return m_watched && Watchdog::Instance().Cut(this);
}

unsigned long CutCalls()
{
    return Watchdog::Instance().Cuts();
}

namespace {
std::atomic<void (*)()> g_endReturnedHook{nullptr};
}

void SetEndReturnedHook(void (*hook)())
{
    g_endReturnedHook = hook;
}

void EndReturned()
{
    if (auto hook = g_endReturnedHook.load())
        hook();
}

void ExpireWatchedCalls()
{
    Watchdog::Instance().ExpireAll();
}

namespace {

// Ends given up at their bound and still inside the client library, and what main said it returns.
// Atomics only: nothing here is torn down at the exit they guard.
std::atomic<int> g_endsInside{0};
std::atomic<int> g_exitCode{EXIT_FAILURE};
std::atomic<bool> g_exitHandlerPending{false};

// An end given up wakes inside the client library whenever its server answers: past the process's
// teardown (the library's statics and the program's own) it would wake into freed state. So while
// one is inside, the process ends here, before that teardown. The server takes back a lost
// attachment's work by itself.
void endAtOnceWhileInside()
{
    if (g_endsInside.load() == 0)
        return;
    std::fflush(nullptr);
    std::_Exit(g_exitCode.load());
}

void atExit()
{
    g_exitHandlerPending = false;
    endAtOnceWhileInside();
}

// Registered after the client library loaded, so that it runs before the library's teardown; an end
// given up while the process is already exiting registers it anew, and it runs next.
void guardExit()
{
    if (!g_exitHandlerPending.exchange(true))
        std::atexit(atExit);
}

} // namespace

int EndsGivenUpInside()
{
    return g_endsInside.load();
}

bool EndWithinBound(Firebird::IAttachment *att, EndCall end)
{
    const int ms = CurrentCallBoundMilliseconds();
    if (ms <= 0) {
        Status st;
        Call([&] { end(att, st); });
        return true;
    }
    struct Shared
    {
        std::mutex Mutex;
        std::condition_variable Done;
        bool Ended = false;
        bool GivenUp = false;
        std::exception_ptr Failure;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, att, end] {
        std::exception_ptr failure;
        try {
            Status st;
            Call([&] { end(att, st); });
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard lk(shared->Mutex);
        if (shared->GivenUp) {
            // failed: nobody else holds the handle now
            if (failure)
                att->release();
            // nobody reads it: let go while the process is sure not to be torn down under it
            failure = nullptr;
            --g_endsInside;
        }
        shared->Failure = failure;
        shared->Ended = true;
        shared->Done.notify_all();
    }).detach();
    std::unique_lock lk(shared->Mutex);
    if (!shared->Done.wait_for(lk, std::chrono::milliseconds(ms), [&] { return shared->Ended; })) {
        // counted under the mutex its thread takes on leaving, so that it is never left counted
        shared->GivenUp = true;
        ++g_endsInside;
        guardExit();
        lk.unlock();
        Watchdog::Instance().NoteGivenUp();
        return false;
    }
    if (shared->Failure)
        std::rethrow_exception(shared->Failure);
    return true;
}

} // namespace db::detail

int db::ExitingWith(int code)
{
    detail::g_exitCode = code;
    detail::endAtOnceWhileInside();
    return code;
}
