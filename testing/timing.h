// Timing for the benchmarks: a monotonic clock in milliseconds, the median
// of figures, and the median or the fastest of several timed rounds.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace test_support {

inline double NowMs() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The median of figures taken one by one; 0 when there are none.
inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time of `rounds` runs (at least one).
inline double MedianMs(int rounds, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < std::max(1, rounds); ++i) {
        const double start = NowMs();
        run();
        times.push_back(NowMs() - start);
    }
    return Median(std::move(times));
}

// The shortest time of `rounds` runs (at least one): the run least
// disturbed by the rest of a busy machine.
inline double FastestMs(int rounds, const std::function<void()>& run) {
    double fastest = 0;
    for (int i = 0; i < std::max(1, rounds); ++i) {
        const double start = NowMs();
        run();
        const double took = NowMs() - start;
        if (i == 0 || took < fastest)
            fastest = took;
    }
    return fastest;
}

} // namespace test_support
