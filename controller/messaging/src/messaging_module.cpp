#include "messaging/messaging_module.h"

#include "messaging/controller_message_global.h"

namespace controller {

void InstallMessaging(ControllerHooks& hooks, const ipc::SettingsRecord& record) {
    g_MessageGlobal.init();
    hooks.cacheController = [](HWND) { g_MessageGlobal.findWindow(PeerWindow::kController); };
    hooks.sendRecordToAll = [&record](uint32_t code) {
        g_MessageGlobal.copyToAll(code, &record, sizeof(record));
    };
}

} // namespace controller
