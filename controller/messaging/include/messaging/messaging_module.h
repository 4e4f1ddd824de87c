// Joins the controller's window cache to its start-up: g_MessageGlobal
// comes up (the cache filled and logged), the frame caches itself once
// titled (hooks.cacheController), and the settings record goes to every
// cached window (hooks.sendRecordToAll).
#pragma once

#include "controller_hooks.h"

#include "common/settings_record.h"

namespace controller {

// Before the frame exists, on the UI thread.
void InstallMessaging(ControllerHooks& hooks, const ipc::SettingsRecord& record);

} // namespace controller
