#include "CallBound.h"

#include "CallWatch.h"

#include <QSettings>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <tuple>
#include <utility>

namespace db {

namespace {
// -1: no scope, the interactive bound applies; else milliseconds
thread_local int t_boundMs = -1;

// the program's end, in steady-clock nanoseconds; 0: not ending
std::atomic<int64_t> g_endNs{0};

// this thread's CallDeadlineScope, in steady-clock nanoseconds; 0: none
thread_local int64_t t_deadlineNs = 0;

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int DefaultBoundSeconds = 60;
// past this the bound would not fit the milliseconds kept: taken as none
constexpr int MaxBoundSeconds = INT_MAX / 1000;

int toMs(int seconds)
{
    return seconds <= 0 || seconds > MaxBoundSeconds ? 0 : seconds * 1000;
}
} // namespace

int detail::CallBoundFromSettings()
{
    // the store and key layout of the login's settings; only read here, never created
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexo"), QStringLiteral("Velor"));
    const QString text = s.value(QStringLiteral("LimitaAsteptareServer/Default")).toString().trimmed();
    bool ok = false;
    const int seconds = text.toInt(&ok);
    return ok && seconds >= 0 ? seconds : DefaultBoundSeconds;
}

int InteractiveCallBoundSeconds()
{
    static const int bound = detail::CallBoundFromSettings();
    return bound;
}

int CurrentCallBoundSeconds()
{
    const int ms = detail::CurrentCallBoundMilliseconds();
    return ms / 1000 + (ms % 1000 ? 1 : 0);
}

int detail::CurrentCallBoundMilliseconds()
{
    int bound = t_boundMs >= 0 ? t_boundMs : toMs(InteractiveCallBoundSeconds());
    const int64_t now = nowNs();
    for (const int64_t until : {g_endNs.load(), t_deadlineNs}) {
        if (until == 0)
            continue;
        // past it a call is still watched, and cut at once
        const int64_t left = std::clamp<int64_t>((until - now) / 1000000, 1, INT_MAX);
        bound = bound == 0 ? static_cast<int>(left) : static_cast<int>(std::min<int64_t>(bound, left));
    }
    return bound;
}

void detail::EndProgramWithinMs(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    const int64_t end = nowNs() + int64_t{milliseconds} * 1000000;
    int64_t none = 0;
    g_endNs.compare_exchange_strong(none, end);
}

void EndProgramWithin(int seconds)
{
    detail::EndProgramWithinMs(toMs(seconds));
}

namespace {
// Sets this thread's deadline aside: its previous value, and when that was, so that it is put back
// later by as much as it was away.
std::pair<int64_t, int64_t> deadlineAside()
{
    const int64_t d = std::exchange(t_deadlineNs, 0);
    return {d, d ? nowNs() : 0};
}

void deadlineBack(int64_t deadline, int64_t begun)
{
    t_deadlineNs = deadline ? deadline + (nowNs() - begun) : 0;
}
} // namespace

CallBoundScope::CallBoundScope(int seconds) : m_previous(t_boundMs)
{
    t_boundMs = toMs(seconds);
    std::tie(m_deadline, m_begun) = deadlineAside();
}

CallBoundScope::~CallBoundScope()
{
    t_boundMs = m_previous;
    deadlineBack(m_deadline, m_begun);
}

CallDeadlineScope::CallDeadlineScope() : m_previous(t_deadlineNs)
{
    const int ms = detail::CurrentCallBoundMilliseconds();
    t_deadlineNs = ms > 0 ? nowNs() + int64_t{ms} * 1000000 : 0;
}

CallDeadlineScope::~CallDeadlineScope()
{
    t_deadlineNs = m_previous;
}

CallDeadlineScope::Pause::Pause()
{
    std::tie(m_deadline, m_begun) = deadlineAside();
}

CallDeadlineScope::Pause::~Pause()
{
    deadlineBack(m_deadline, m_begun);
}

detail::CallBoundMsScope::CallBoundMsScope(int milliseconds) : m_previous(t_boundMs)
{
    t_boundMs = milliseconds < 0 ? 0 : milliseconds;
}

detail::CallBoundMsScope::~CallBoundMsScope()
{
    t_boundMs = m_previous;
}

} // namespace db
