// What the controller does on its UI thread when the watch reports storage
// news: it probes both roots again, keeps the result in the settings
// record, tells every top-level window (82 SD card in with its used
// percentage, 83 SD card out, 84 USB disk in or out, only when that
// changed), and brings up popup kind 15 over the navigation when the SD
// card it runs from goes.
#pragma once

#include "launcher/global.h"
#include "services/frame.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/windows.h"
#include "board/storage_probe.h"

#include "common/settings_record.h"

#include <windows.h>

#include <cstdint>

namespace storage_watch {

// What the handler reads and tells beside the launcher.
struct StorageChangeServices {
    controller::StoragePresence& storage;
    controller::Windows& windows;
    controller::Messages& messages;
    controller::Frame& frame;
    controller::RecordStore& store;
};

class StorageChange {
  public:
    StorageChange(ipc::SettingsRecord& record, launcher::Global& global,
                  const StorageChangeServices& services)
        : m_record(record), m_global(global), m_services(services) {}

    // The handler of "DEVICE_BROADCAST".
    void OnDeviceBroadcast(WPARAM wParam, LPARAM lParam);

  private:
    void SdInserted();
    void SdRemoved();
    void UsbProbed(bool present);

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    StorageChangeServices m_services;
};

} // namespace storage_watch
