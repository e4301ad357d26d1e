#pragma once

namespace db {

// How long one call of the clerk's interactive work (a save, a list read, a refresh) waits for the
// server's answer before it is cut and taken as a lost connection: read from the settings file,
// 60 s when not set there.
int InteractiveCallBoundSeconds();

// The bound in force for the calls made on this thread now: the interactive one, or what the
// innermost CallBoundScope set (0: no bound).
int CurrentCallBoundSeconds();

// While alive, the calls made on this thread wait at most `seconds` for an answer (0: no bound).
// Long jobs (the monthly closing, the heating generation, the general recalculation, imports,
// exports, database creation and upgrade) set their own for their whole run.
class CallBoundScope
{
public:
    explicit CallBoundScope(int seconds);
    ~CallBoundScope();
    CallBoundScope(const CallBoundScope &) = delete;
    CallBoundScope &operator=(const CallBoundScope &) = delete;

private:
    int m_previous;
};

// The bound of the long jobs: long enough for a big town's statements on a busy server.
constexpr int LongJobBoundSeconds = 0;

} // namespace db
