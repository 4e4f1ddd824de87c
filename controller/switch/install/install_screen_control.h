// Joins the launcher and the screen-switch table to the controller's
// start-up: `Global` over the real primitives (the window cache, Win32,
// the CE process start, the board), with its flags cleared, and the table
// over it as the frame's switch step.
#pragma once

#include "controller_hooks.h"

#include "common/settings_record.h"
#include "launcher/global.h"

namespace screen_switch {

// Once, before the frame exists, on the UI thread. The objects live for
// the life of the process.
launcher::Global& InstallScreenControl(controller::ControllerHooks& hooks,
                                       ipc::SettingsRecord& record);

} // namespace screen_switch
