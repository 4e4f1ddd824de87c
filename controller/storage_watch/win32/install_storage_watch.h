// Joins the storage watch to the controller: the watch thread on the root,
// started with the frame (hooks.startStorageWatch) and stopped when it goes
// (hooks.stopStorageWatch), and the frame's "DEVICE_BROADCAST" handler
// (hooks.storageChanged).
#pragma once

#include "config_store.h"
#include "controller_hooks.h"
#include "launcher/global.h"
#include "storage_probe.h"

#include "common/settings_record.h"

namespace storage_watch {

struct StorageWatchWiring {
    ipc::SettingsRecord& record;
    controller::ConfigStore& store;
    launcher::Global& global;
    // The probe of the UI thread, which keeps the SD card's measurement.
    controller::StorageProbe& probe;
    UINT msgDeviceBroadcast; // "DEVICE_BROADCAST"
};

// Once, on the UI thread, before the frame exists.
void InstallStorageWatch(controller::ControllerHooks& hooks, StorageWatchWiring wiring);

} // namespace storage_watch
