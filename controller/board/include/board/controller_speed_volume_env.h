// The speed-dependent volume in the controller: the speed from the GPS
// port, record changes run on the UI thread, and a level change applied
// as any change of the system volume is: wave-out volume, the navigation's
// voice volume, the settings file, the record to the settings program
// when it is in front and to the media programs.
#pragma once

#include "board/board_control.h"
#include "board/gps_port.h"
#include "board/speed_volume.h"
#include "board/ui_thread_call.h"

#include "launcher/global.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

// What a level change reaches.
struct SpeedVolumeServices {
    Windows& windows;
    Messages& messages;
    BoardControl& board;
    RecordStore& store;
};

class ControllerSpeedVolumeEnv : public SpeedVolumeEnv {
  public:
    // The user volume, the floor, is the launcher's.
    ControllerSpeedVolumeEnv(GpsPort& gps, UiThreadCall& uiThread, ipc::SettingsRecord& record,
                             launcher::Global& global, const SpeedVolumeServices& services)
        : m_gps(gps), m_uiThread(uiThread), m_record(record), m_global(global),
          m_services(services) {}

    double GroundSpeedKmh() override { return m_gps.GroundSpeedKmh(); }
    void Wait(uint32_t ms) override { Sleep(ms); }
    void Serialised(const Change& change) override;
    void ApplySystemVolume(const ipc::SettingsRecord& record) override;
    void ReportState(bool on) override;

  private:
    GpsPort& m_gps;
    UiThreadCall& m_uiThread;
    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    SpeedVolumeServices m_services;
};

} // namespace controller
