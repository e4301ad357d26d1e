#include "CallWatch.h"

#include "CallBound.h"
#include "Database.h"
#include "FbApi.h"
#include "NetworkWaits.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace db::detail {

using Clock = std::chrono::steady_clock;

// One thread for the process, started at the first watched call. It sleeps until the earliest
// deadline it knows of; a call that has passed its own is cut under the same mutex that its end
// takes, so an attachment is never aborted after its call ended and its handle may be let go.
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

    unsigned long Cuts()
    {
        std::lock_guard lk(m_mutex);
        return m_cuts;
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
        }
    }

    void cut(WatchedCall *c)
    {
        c->m_cut = true;
        ++m_cuts;
        // The connection is shut down, not closed: the client library's own abort closes its socket
        // from this thread, and a call about to wait on that descriptor would then wait on whatever
        // socket the system hands the number to next, for ever.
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
        try {
            Status st;
            c->m_att->cancelOperation(&st, fb_cancel_abort);
        } catch (const Firebird::FbException &) {
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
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
    Watchdog::Instance().Add(this);
}

WatchedCall::~WatchedCall()
{
    if (!m_watched)
        return;
    if (Watchdog::Instance().Remove(this) && m_db)
        MarkCut(m_db);
}

bool WatchedCall::Stop()
{
    if (!m_watched)
        return false;
    m_watched = false;
    return Watchdog::Instance().Remove(this);
}

bool WatchedCall::Cut() const
{
    return m_watched && Watchdog::Instance().Cut(this);
}

unsigned long CutCalls()
{
    return Watchdog::Instance().Cuts();
}

} // namespace db::detail
