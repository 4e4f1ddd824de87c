#include "controller_objects.h"

#include "debug_log.h"
#include "board/board_modules.h"
#include "media/media_modules.h"
#include "messaging/messaging_module.h"
#include "install_screen_control.h"
#include "main_frame.h"
#include "startup_settings.h"
#include "install_navlink.h"
#include "install_storage_watch.h"
#include "install_picture.h"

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

int LocalHour() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wHour;
}

void StartController(ControllerObjects& c) {
    namespace names = ipc::message_name;

    // The settings reach the board before any window or module exists.
    controller::LoadAndApplyAtStartup(c.configStore, c.board, c.storage, LocalHour());

    // The launcher and window control starts with its flags cleared; it
    // joins through c.global, and the screen-switch table over it through
    // c.hooks.screenSwitch.
    c.global = &screen_switch::InstallScreenControl(c.hooks, c.settings);

    // The navigation link's broadcast message.
    c.msgNaviBroadcast = Register(names::KVL_MSG_BROADCAST);
    c.modules.SetNaviMessage(c.msgNaviBroadcast);

    c.msgDeviceBroadcast = Register(names::DEVICE_BROADCAST);
    c.msgQarvi = Register(names::QARVI);
    c.msgCloseDmb = Register(names::CLOSE_DMB_APPLICATION);

    // The channel messages. The window cache (every known window looked up
    // once, then logged) joins here, with c.hooks.cacheController and
    // c.hooks.sendRecordToAll.
    c.msgGuiToController = Register(names::GUI_TO_CONTROLLER_MSG);
    c.msgControllerToGui = Register(names::CONTROLLER_TO_GUI_MSG);
    controller::InstallMessaging(c.hooks, c.settings);
    controller::InstallBoardModules(
        c.hooks, {c.settings, c.configStore, [&c](int level) { c.board.SetVolumeLevel(level); },
                  [&c] { return c.global != nullptr ? &c.global->m_nUserVolume : nullptr; }});

    // The music and movie modules, with the media object the frame creates;
    // the photo module comes up here too, and the settings module applies
    // the FM transmitter once more as it comes up.
    controller::InstallMediaModules(c.hooks, c.modules,
                                    {c.settings, [&c] { return c.global; }, c.msgGuiToController});
    picture::InstallPicture(
        c.modules, {c.settings, c.configStore, [&c] { return c.global; }, c.msgGuiToController});
    controller::ApplyFmTransmitter(c.settings, c.board);

    // The trip link's registered names, then the click-sound player and the
    // remaining modules, join here.

    // Modules in their slots; the other slots fill as their modules join.
    c.mainGui.SetGuiToControllerMessage(c.msgGuiToController);
    c.mainGui.SetGlobal(c.global);
    c.mainGui.SetPostToSelf([&c](uint32_t code) {
        if (c.frame == nullptr ||
            !PostMessageW(c.frame->GetSafeHwnd(), c.msgGuiToController, code, 0))
            controller::DebugLog("\n\nCONTROLLER___cannot post %u to itself\n", code);
    });
    c.modules.Install(controller::ModuleSlot::kMainGui, &c.mainGui);

    // The navigation link, the DMB and AV-input modules and the storage
    // watch act through the launcher.
    if (c.global != nullptr) {
        navlink::InstallNavLink(c.hooks, c.modules,
                                {c.settings, c.configStore, *c.global,
                                 [&c](int32_t level) { c.board.SetVolumeLevel(level); },
                                 c.msgNaviBroadcast, c.msgGuiToController});
        storage_watch::InstallStorageWatch(
            c.hooks, {c.settings, c.configStore, *c.global, c.storage, c.msgDeviceBroadcast});
    }
}
