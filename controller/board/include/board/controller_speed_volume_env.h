// The speed-dependent volume in the controller: the speed from the GPS
// port, record changes run on the UI thread, and a level change applied
// as the settings module applies one: wave-out volume, the navigation's
// voice volume, the settings file, the record to the settings program
// when it is in front and to the media programs.
#pragma once

#include "board/gps_port.h"
#include "board/speed_volume.h"
#include "board/ui_thread_call.h"

#include "config_store.h"
#include "messaging/controller_message_global.h"

#include "common/settings_record.h"

#include <cstdint>
#include <functional>

namespace controller {

struct SpeedVolumeWiring {
    ipc::SettingsRecord& record;
    ConfigStore& configStore;
    // The board's wave-out volume of a level.
    std::function<void(int level)> setVolumeLevel;
    // Where the user volume lives (the launcher's); nullptr: kept here.
    std::function<int32_t*()> userVolume;
};

class ControllerSpeedVolumeEnv : public SpeedVolumeEnv {
  public:
    ControllerSpeedVolumeEnv(GpsPort& gps, UiThreadCall& uiThread,
                             ControllerMessageGlobal& messaging, SpeedVolumeWiring wiring)
        : m_gps(gps), m_uiThread(uiThread), m_messaging(messaging), m_wiring(std::move(wiring)) {}

    double GroundSpeedKmh() override { return m_gps.GroundSpeedKmh(); }
    void Wait(uint32_t ms) override { Sleep(ms); }
    void Serialised(const Change& change) override;
    void ApplySystemVolume(const ipc::SettingsRecord& record) override;
    void ReportState(bool on) override;

  private:
    GpsPort& m_gps;
    UiThreadCall& m_uiThread;
    ControllerMessageGlobal& m_messaging;
    SpeedVolumeWiring m_wiring;
    int32_t m_ownUserVolume = 0;
};

} // namespace controller
