#include "board/speed_volume.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace controller {

std::optional<int32_t> SpeedVolumeTarget(double kmh, int32_t userVolume) {
    if (!std::isfinite(kmh))
        return std::nullopt;
    // Kept as a double: a huge speed must not overflow an integer.
    const double d = std::trunc((kmh + 4.0) * 0.1);
    if (d > 20)
        return std::nullopt;
    int32_t target = 10;
    if (d >= 0 && d <= 10) {
        static const int32_t kByStep[11] = {3, 3, 3, 4, 4, 5, 6, 6, 7, 8, 9};
        target = kByStep[static_cast<int>(d)];
    }
    return target > userVolume ? target : userVolume;
}

bool SpeedVolume::IsOn() {
    bool on = false;
    m_env.Serialised([&](ipc::SettingsRecord& record, int32_t&) { on = record.bSpeedVolume == 1; });
    return on;
}

void SpeedVolume::Start() {
    m_env.Serialised([](ipc::SettingsRecord& record, int32_t&) { record.bSpeedVolume = 1; });
    m_env.ReportState(true);
    bool idle = false;
    if (!m_running.compare_exchange_strong(idle, true))
        return; // the running thread sees the volume on at its next check
    {
        std::lock_guard<std::mutex> guard(m_threadLock);
        ++m_threads;
    }
    std::thread(&SpeedVolume::ThreadBody, this).detach();
}

void SpeedVolume::Stop() {
    m_env.Serialised([](ipc::SettingsRecord& record, int32_t&) { record.bSpeedVolume = 0; });
    m_env.ReportState(false);
}

bool SpeedVolume::WaitUntilStopped(uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(m_threadLock);
    return m_threadEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this] { return m_threads == 0; });
}

void SpeedVolume::ThreadBody() {
    for (;;) {
        Run();
        m_running = false;
        // A Start between the last check and here found the thread still
        // running and made none: this one goes on instead.
        if (!IsOn())
            break;
        bool idle = false;
        if (!m_running.compare_exchange_strong(idle, true))
            break; // a new thread took over
    }
    std::lock_guard<std::mutex> guard(m_threadLock);
    --m_threads;
    m_threadEnded.notify_all();
}

void SpeedVolume::Run() {
    m_env.Serialised([](ipc::SettingsRecord& record, int32_t& userVolume) {
        userVolume = record.nSystemVolume;
    });
    while (IsOn()) {
        Step(m_env.GroundSpeedKmh());
        m_env.Wait(kPeriodMs);
    }
}

void SpeedVolume::Step(double kmh) {
    std::optional<int32_t> target;
    int32_t levels = 0;
    m_env.Serialised([&](ipc::SettingsRecord& record, int32_t& userVolume) {
        if (record.bSpeedVolume != 1 || record.bMute == 1)
            return;
        target = SpeedVolumeTarget(kmh, userVolume);
        if (target)
            levels = std::abs(record.nSystemVolume - *target);
    });
    for (int32_t i = 0; i < levels; ++i) {
        bool moved = false;
        m_env.Serialised([&](ipc::SettingsRecord& record, int32_t&) {
            // The UI thread may have moved the volume in the meantime.
            if (record.nSystemVolume == *target)
                return;
            record.nSystemVolume += record.nSystemVolume <= *target ? 1 : -1;
            record.bMute = 0;
            m_env.ApplySystemVolume(record);
            moved = true;
        });
        if (!moved)
            return;
        m_env.Wait(kStepMs);
        if (!IsOn())
            return;
    }
}

} // namespace controller
