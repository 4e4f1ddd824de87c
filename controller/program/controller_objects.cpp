#include "controller_objects.h"

#include "debug_log.h"
#include "startup_settings.h"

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

    // The navigation link's broadcast message.
    c.msgNaviBroadcast = Register(names::KVL_MSG_BROADCAST);
    c.modules.SetNaviMessage(c.msgNaviBroadcast);

    c.msgDeviceBroadcast = Register(names::DEVICE_BROADCAST);
    c.msgQarvi = Register(names::QARVI);
    c.msgCloseDmb = Register(names::CLOSE_DMB_APPLICATION);

    // The channel messages; the window cache fills when the messaging
    // module joins (hooks.cacheController and hooks.sendRecordToAll).
    c.msgGuiToController = Register(names::GUI_TO_CONTROLLER_MSG);
    c.msgControllerToGui = Register(names::CONTROLLER_TO_GUI_MSG);

    // The settings module applies the FM transmitter once more as it comes up.
    controller::ApplyFmTransmitter(c.settings, c.board);

    // Modules in their slots; the other slots fill as their modules join.
    c.mainGui.SetGuiToControllerMessage(c.msgGuiToController);
    c.mainGui.SetGlobal(c.global);
    c.modules.Install(controller::ModuleSlot::kMainGui, &c.mainGui);
}
