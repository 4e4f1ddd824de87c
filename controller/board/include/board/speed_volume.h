// The speed-dependent volume: while it is on, a thread of its own reads the
// vehicle's ground speed every 500 ms and raises the system volume with
// the speed, one level every 300 ms, never below the volume the user last
// chose.
//
// The steps change the settings record (nSystemVolume, bMute), which the
// UI thread changes too: every read and change of the record goes through
// SpeedVolumeEnv::Serialised, and so does what a level change sets off
// (wave-out volume, navigation volume, the file, the records). The waits
// stay on the thread. The environment is an interface, so the stepping is
// tested with a fake clock and a recording sink.
#pragma once

#include "common/settings_record.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <condition_variable>

namespace controller {

// The level the speed asks for, at least userVolume; nothing for a speed
// above 206 km/h or one that is not a finite number, which leave the
// volume as it is.
std::optional<int32_t> SpeedVolumeTarget(double kmh, int32_t userVolume);

class SpeedVolumeEnv {
  public:
    virtual ~SpeedVolumeEnv() = default;

    // On the volume thread: the ground speed in km/h, and a plain wait.
    virtual double GroundSpeedKmh() = 0;
    virtual void Wait(uint32_t ms) = 0;

    // Runs `change` serialised with the UI thread's changes of the record,
    // with the record and the user volume (the floor).
    using Change = std::function<void(ipc::SettingsRecord& record, int32_t& userVolume)>;
    virtual void Serialised(const Change& change) = 0;
    // Inside Serialised, after nSystemVolume moved one level: the wave-out
    // volume, the navigation's volume, the settings file and the records.
    virtual void ApplySystemVolume(const ipc::SettingsRecord& record) = 0;
    // On the UI thread: "CONTROLLER_2_SETTING_SPEED_VOLUME" with the state
    // to the settings program.
    virtual void ReportState(bool on) = 0;
};

// Switching the speed-dependent volume on and off, as the settings and the
// remote keys do.
class SpeedVolumeSwitch {
  public:
    virtual ~SpeedVolumeSwitch() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class SpeedVolume : public SpeedVolumeSwitch {
  public:
    static constexpr uint32_t kPeriodMs = 500;
    static constexpr uint32_t kStepMs = 300;

    explicit SpeedVolume(SpeedVolumeEnv& env) : m_env(env) {}
    // The thread must have ended (Stop, then WaitUntilStopped): it uses
    // this object.
    ~SpeedVolume() = default;
    SpeedVolume(const SpeedVolume&) = delete;
    SpeedVolume& operator=(const SpeedVolume&) = delete;

    // On the UI thread. Start: bSpeedVolume = 1, the state to the settings
    // program, and the volume thread unless one runs already. Stop:
    // bSpeedVolume = 0 and the state; the thread ends at its next check.
    void Start() override;
    void Stop() override;

    // Whether a volume thread runs, and a bounded wait for it to end.
    bool IsRunning() const { return m_running.load(); }
    bool WaitUntilStopped(uint32_t timeoutMs);

    // The thread's loop: the user volume from the system volume, then one
    // step and a 500 ms wait as long as the volume is on.
    void Run();
    // One step at `kmh`: nothing while off or muted, or when the speed asks
    // for nothing; else one level at a time towards the target, each
    // followed by a 300 ms wait, stopping early once it is switched off.
    void Step(double kmh);

  private:
    bool IsOn();
    void ThreadBody();

    SpeedVolumeEnv& m_env;
    std::atomic<bool> m_running{false};
    std::mutex m_threadLock;
    std::condition_variable m_threadEnded;
    int m_threads = 0;
};

} // namespace controller
