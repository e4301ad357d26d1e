#include "CallBound.h"

#include "CallWatch.h"

#include <QSettings>
#include <climits>

namespace db {

namespace {
// -1: no scope, the interactive bound applies; else milliseconds
thread_local int t_boundMs = -1;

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
    return t_boundMs >= 0 ? t_boundMs : toMs(InteractiveCallBoundSeconds());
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
