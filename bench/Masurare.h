#pragma once

// The timing helpers every benchmark uses.

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace masurare {

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Milliseconds one call of `f` takes.
template <class F>
double cronometru(F &&f)
{
    QElapsedTimer e;
    e.start();
    f();
    return e.nsecsElapsed() / 1e6;
}

// The fastest of `runs` calls, in milliseconds.
template <class F>
double celMaiBun(int runs, F &&f)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, cronometru(f));
    return best;
}

} // namespace masurare
