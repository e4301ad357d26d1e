#include "CallBound.h"

#include "CallWatch.h"

#include <QSettings>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>

namespace db {

namespace {
// -1: no scope, the interactive bound applies; else milliseconds
thread_local int t_boundMs = -1;

// the program's end, in steady-clock nanoseconds; 0: not ending
std::atomic<int64_t> g_endNs{0};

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
    return t_boundMs >= 0 ? (t_boundMs + 999) / 1000 : InteractiveCallBoundSeconds();
}

int detail::CurrentCallBoundMilliseconds()
{
    const int bound = t_boundMs >= 0 ? t_boundMs : toMs(InteractiveCallBoundSeconds());
    const int64_t end = g_endNs.load();
    if (end == 0)
        return bound;
    // past the end a call is still watched, and cut at once
    const int64_t left = std::clamp<int64_t>((end - nowNs()) / 1000000, 1, INT_MAX);
    return bound == 0 ? static_cast<int>(left) : static_cast<int>(std::min<int64_t>(bound, left));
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

CallBoundScope::CallBoundScope(int seconds) : m_previous(t_boundMs)
{
    t_boundMs = toMs(seconds);
}

CallBoundScope::~CallBoundScope()
{
    t_boundMs = m_previous;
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
