#include "media_clock.h"

#include <algorithm>
#include <cmath>

namespace ciplsim {

int64_t MediaClock::PositionMs(Clock::time_point now) const {
    int64_t position = m_baseMs;
    if (m_running) {
        const double elapsedMs =
            std::chrono::duration<double, std::milli>(now - m_baseTime).count() * m_speed;
        position += static_cast<int64_t>(std::max(0.0, elapsedMs));
    }
    return std::min(position, m_durationMs);
}

void MediaClock::Start(double speed, Clock::time_point now) {
    if (m_running)
        return;
    m_speed = speed > 0 ? speed : 1.0;
    m_baseTime = now;
    m_running = true;
}

void MediaClock::Stop(Clock::time_point now) {
    m_baseMs = PositionMs(now);
    m_running = false;
}

void MediaClock::Seek(int64_t positionMs, Clock::time_point now) {
    m_baseMs = std::max<int64_t>(0, std::min(positionMs, m_durationMs));
    m_baseTime = now;
}

MediaClock::Clock::duration MediaClock::TimeUntil(int64_t positionMs, Clock::time_point now) const {
    const int64_t ahead = positionMs - PositionMs(now);
    if (!m_running || ahead <= 0)
        return Clock::duration::zero();
    const double realMs = std::ceil(static_cast<double>(ahead) / m_speed);
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(realMs));
}

} // namespace ciplsim
