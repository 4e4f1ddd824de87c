// The controller's GPS port and speed-dependent volume, made once on the
// UI thread for the life of the process and joined to the frame's start-up
// (hooks openGps and startSpeedVolume). The settings module switches the
// volume with Start and Stop of `speedVolume`.
#pragma once

#include "board/controller_speed_volume_env.h"
#include "board/gps_port.h"
#include "board/speed_volume.h"
#include "board/ui_thread_call.h"

#include "controller_hooks.h"

namespace controller {

struct BoardModules {
    explicit BoardModules(SpeedVolumeWiring wiring);

    GpsPort gps;
    UiThreadCall uiThread;
    ControllerSpeedVolumeEnv env;
    SpeedVolume speedVolume;
};

// On the UI thread, before the frame exists. Never destroyed: the volume
// thread may run until the process ends.
BoardModules& InstallBoardModules(ControllerHooks& hooks, SpeedVolumeWiring wiring);

} // namespace controller
