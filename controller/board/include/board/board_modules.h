// The controller's GPS port and speed-dependent volume, made once on the
// UI thread for the life of the process: the frame opens the port and
// starts the volume when the settings ask for it; Start and Stop of
// `speedVolume` switch it as the user turns it on and off.
#pragma once

#include "board/controller_speed_volume_env.h"
#include "board/gps_port.h"
#include "board/speed_volume.h"
#include "board/ui_thread_call.h"

namespace controller {

struct BoardModules {
    BoardModules(ipc::SettingsRecord& record, launcher::Global& global,
                 const SpeedVolumeServices& services)
        : env(gps, uiThread, record, global, services), speedVolume(env) {}

    GpsPort gps;
    UiThreadCall uiThread;
    ControllerSpeedVolumeEnv env;
    SpeedVolume speedVolume;
};

} // namespace controller
