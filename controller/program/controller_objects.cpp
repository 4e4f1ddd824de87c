#include "controller_objects.h"

#include "services/debug_log.h"
#include "config/startup_settings.h"

#include "common/message_names.h"

#include <windows.h>

namespace {

UINT Register(const wchar_t* name) {
    const UINT id = RegisterWindowMessageW(name);
    if (id == 0)
        controller::DebugLog("\n\nCONTROLLER___cannot register %ls\n", name);
    return id;
}

} // namespace

ControllerObjects& Controller() {
    static ControllerObjects objects;
    return objects;
}

void StartController(ControllerObjects& c) {
    namespace names = ipc::message_name;
    using controller::ModuleSlot;

    // The settings reach the board before any module acts.
    controller::LoadAndApplyAtStartup(c.configStore, c.board, c.storage, c.clock.LocalHour());

    // The navigation link's broadcast message.
    c.msgNaviBroadcast = Register(names::KVL_MSG_BROADCAST);
    c.modules.SetNaviMessage(c.msgNaviBroadcast);
    c.navi.SetBroadcastMessage(c.msgNaviBroadcast);

    c.msgDeviceBroadcast = Register(names::DEVICE_BROADCAST);
    c.msgQarvi = Register(names::QARVI);
    c.msgCloseDmb = Register(names::CLOSE_DMB_APPLICATION);
    c.storageWatch.SetBroadcastMessage(c.msgDeviceBroadcast);

    // The channel messages and the window cache: every known window looked
    // up once, then logged; the frame caches itself once titled.
    c.msgGuiToController = Register(names::GUI_TO_CONTROLLER_MSG);
    c.msgControllerToGui = Register(names::CONTROLLER_TO_GUI_MSG);
    controller::g_MessageGlobal.init();

    // The FM transmitter once more, at the settings module's place in the
    // start-up order.
    controller::ApplyFmTransmitter(c.settings, c.board);

    // The modules in their slots.
    c.mainGui.SetGuiToControllerMessage(c.msgGuiToController);
    c.photo.SetGuiToControllerMessage(c.msgGuiToController);
    c.music.SetGuiToControllerMessage(c.msgGuiToController);
    c.movie.SetGuiToControllerMessage(c.msgGuiToController);
    c.telmo.SetGuiToControllerMessage(c.msgGuiToController);
    c.rearCam.SetGuiToControllerMessage(c.msgGuiToController);
    c.dmb.SetGuiToControllerMessage(c.msgGuiToController);
    c.setting.SetGuiToControllerMessage(c.msgGuiToController);
    c.popup.SetGuiToControllerMessage(c.msgGuiToController);
    c.mainGui.SetUpgradeOrigin([&c](int32_t origin) { c.popup.SetUpgradeOrigin(origin); });
    c.setting.SetUpgradeOrigin([&c](int32_t origin) { c.popup.SetUpgradeOrigin(origin); });
    c.setting.SetGpsClose([&c] { c.boardModules.gps.CloseGps(); });
    c.modules.Install(ModuleSlot::kNavi, &c.navi);
    c.modules.Install(ModuleSlot::kMainGui, &c.mainGui);
    c.modules.Install(ModuleSlot::kPhoto, &c.photo);
    c.modules.Install(ModuleSlot::kSetting, &c.setting);
    c.modules.Install(ModuleSlot::kMusic, &c.music);
    c.modules.Install(ModuleSlot::kMovie, &c.movie);
    c.modules.Install(ModuleSlot::kPopup, &c.popup);
    c.modules.Install(ModuleSlot::kTelmo, &c.telmo);
    c.modules.Install(ModuleSlot::kRearCam, &c.rearCam);
    c.modules.Install(ModuleSlot::kDmb, &c.dmb);
    c.remote.SetKeyClick([&c] { c.clickSound.PlayClick(); });
    c.modules.Install(ModuleSlot::kRemote, &c.remote);
    c.modules.Install(ModuleSlot::kTrip, &c.trip);
}
