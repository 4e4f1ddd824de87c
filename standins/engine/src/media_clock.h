// MediaClock: where a source stands in its own time. It runs at the
// simulator's speed from where it was started, and stops at the end.
#pragma once

#include <chrono>
#include <cstdint>

namespace ciplsim {

class MediaClock {
  public:
    using Clock = std::chrono::steady_clock;

    explicit MediaClock(int64_t durationMs) : m_durationMs(durationMs) {}

    int64_t DurationMs() const { return m_durationMs; }
    bool Running() const { return m_running; }
    // The position at now, never past the end.
    int64_t PositionMs(Clock::time_point now) const;

    void Start(double speed, Clock::time_point now);
    void Stop(Clock::time_point now);
    // Within 0 and the end; the clock keeps running when it runs.
    void Seek(int64_t positionMs, Clock::time_point now);
    // The real time until the clock reaches positionMs, for a running
    // clock; 0 when it stands there or beyond.
    Clock::duration TimeUntil(int64_t positionMs, Clock::time_point now) const;

  private:
    int64_t m_durationMs;
    bool m_running = false;
    double m_speed = 1.0;
    // The position when the clock last started, stopped or moved.
    int64_t m_baseMs = 0;
    Clock::time_point m_baseTime;
};

} // namespace ciplsim
