#include "board/board_modules.h"

namespace controller {

BoardModules::BoardModules(SpeedVolumeWiring wiring)
    : env(gps, uiThread, g_MessageGlobal, std::move(wiring)), speedVolume(env) {}

BoardModules& InstallBoardModules(ControllerHooks& hooks, SpeedVolumeWiring wiring) {
    auto* modules = new BoardModules(std::move(wiring));
    hooks.openGps = [modules] { modules->gps.StartGpsApi(); };
    hooks.startSpeedVolume = [modules] { modules->speedVolume.Start(); };
    return *modules;
}

} // namespace controller
