// Timing for the benchmarks: a monotonic clock in milliseconds and the
// median of several timed rounds.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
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

// The median time of `rounds` runs (at least one).
inline double MedianMs(int rounds, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < std::max(1, rounds); ++i) {
        const double start = NowMs();
        run();
        times.push_back(NowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace test_support
