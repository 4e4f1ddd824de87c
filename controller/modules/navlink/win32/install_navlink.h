// Joins the navigation link and the DMB and AV-input modules to the
// controller: the modules in their slots of the chain, the voice request
// of timer 14 (hooks.sendVoiceRequest), the media volume policy the media
// relay and the settings module apply (hooks.applyMediaVolume) and the
// DMB layout of the remote's layout keys (hooks.setDmbLayout).
#pragma once

#include "config_store.h"
#include "controller_hooks.h"
#include "launcher/global.h"
#include "module_chain.h"

#include "common/settings_record.h"

#include <functional>

namespace navlink {

struct NavLinkWiring {
    ipc::SettingsRecord& record;
    controller::ConfigStore& store;
    launcher::Global& global;
    // The wave-out volume of a system volume level.
    std::function<void(int32_t level)> setVolumeLevel;
    UINT msgNaviBroadcast;   // "KVL_MSG_BROADCAST"
    UINT msgGuiToController; // "GUI_TO_CONTROLLER_MSG"
};

// Once, on the UI thread, before the frame exists. The modules live for
// the life of the process.
void InstallNavLink(controller::ControllerHooks& hooks, controller::ModuleChain& chain,
                    NavLinkWiring wiring);

} // namespace navlink
