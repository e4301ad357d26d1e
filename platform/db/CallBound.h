#pragma once

#include <cstdint>

namespace db {

// How long one call of the clerk's interactive work (a save, a list read, a refresh) waits for the
// server's answer before it is cut and taken as a lost connection: read once from the settings
// file (LimitaAsteptareServer of the program's settings, in seconds, 0 for none), 60 s when not
// set there. Only calls to a server are bounded: an embedded database has no server to be stuck.
int InteractiveCallBoundSeconds();

// The bound in force for the calls made on this thread now: the interactive one, or what the
// innermost CallBoundScope set (0: no bound), cut down to what is left of a CallDeadlineScope.
int CurrentCallBoundSeconds();

// While alive, the calls made on this thread wait at most `seconds` for an answer (0: no bound).
// Long jobs (the monthly closing, the heating generation, the general recalculation, imports,
// exports, database creation and upgrade) set their own for their whole run. Opened inside a
// CallDeadlineScope, it sets that deadline aside while it lives: its time is not counted.
class CallBoundScope
{
public:
    explicit CallBoundScope(int seconds);
    ~CallBoundScope();
    CallBoundScope(const CallBoundScope &) = delete;
    CallBoundScope &operator=(const CallBoundScope &) = delete;

private:
    int m_previous;
    int64_t m_deadline;
    int64_t m_begun;
};

// While alive, the calls made on this thread wait, all together, at most the bound in force when it
// was opened: one action of many calls (the login) waits one bound, not one per call. Past its
// deadline a call is still watched, and cut at once. No deadline where no bound is in force.
class CallDeadlineScope
{
public:
    CallDeadlineScope();
    ~CallDeadlineScope();
    CallDeadlineScope(const CallDeadlineScope &) = delete;
    CallDeadlineScope &operator=(const CallDeadlineScope &) = delete;

    // Sets the deadline aside while alive, for work that is not a wait on the server (a download
    // before the login's database work): its time is not counted.
    class Pause
    {
    public:
        Pause();
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        int64_t m_deadline;
        int64_t m_begun;
    };

private:
    int64_t m_previous;
};

// The program is ending: from now on every call of this process, on any thread, waits at most until
// `seconds` from now (or its own bound, when shorter), so that the connections its end closes wait
// one bound together, not one each. 0: no such end. The first end set holds.
void EndProgramWithin(int seconds);

// Main returns `code`: returns it. Where an end given up at its bound (a connection closed where the
// program cannot see it) is still inside the client library, the process ends here at once with
// `code`, its output flushed, and never runs the teardown of the library and of its own statics,
// under which that end would wake. An exit from elsewhere under such an end ends at once too, with
// the code told here last (EXIT_FAILURE when none was).
int ExitingWith(int code);

// The bound of the long jobs, per call as every bound: one statement, fetch or commit of theirs
// takes seconds on a big town, so half an hour never cuts sound work, and a server stuck in the
// middle of a closing still frees the window within a working half hour.
constexpr int LongJobBoundSeconds = 30 * 60;

} // namespace db
