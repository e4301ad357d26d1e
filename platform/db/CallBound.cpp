#include "CallBound.h"

namespace db {

namespace {
// -1: no scope, the interactive bound applies
thread_local int t_bound = -1;
} // namespace

int InteractiveCallBoundSeconds()
{
    return 60;
}

int CurrentCallBoundSeconds()
{
    return t_bound >= 0 ? t_bound : InteractiveCallBoundSeconds();
}

CallBoundScope::CallBoundScope(int seconds) : m_previous(t_bound)
{
    t_bound = seconds < 0 ? 0 : seconds;
}

CallBoundScope::~CallBoundScope()
{
    t_bound = m_previous;
}

} // namespace db
