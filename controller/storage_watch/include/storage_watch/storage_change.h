// What the controller does on its UI thread when the watch reports storage
// news: it probes both roots again, keeps the result in the settings
// record, tells every top-level window (82 SD card in with its used
// percentage, 83 SD card out, 84 USB disk in or out, only when that
// changed), and brings up popup kind 15 over the navigation when the SD
// card it runs from goes.
#pragma once

#include "launcher/global.h"

#include "common/settings_record.h"

#include <windows.h>

#include <cstdint>

namespace storage_watch {

// What the handler reads and tells beside the launcher.
class StorageChangePorts {
  public:
    virtual ~StorageChangePorts() = default;
    virtual bool IsSdPresent() = 0;
    virtual bool IsUsbPresent() = 0;
    // The SD card's used percentage, measured now.
    virtual int32_t SdUsedPercent() = 0;
    // "CONTROLLER_TO_GUI_MSG" posted to every top-level window.
    virtual void PostToAll(uint32_t code, int32_t argument) = 0;
    virtual void WriteSettings() = 0;
};

class StorageChange {
  public:
    // The popup that tells the navigation lost its SD card.
    static constexpr int32_t kNaviCardRemovedPopup = 15;

    StorageChange(ipc::SettingsRecord& record, launcher::Global& global, StorageChangePorts& ports)
        : m_record(record), m_global(global), m_ports(ports) {}

    // The handler of "DEVICE_BROADCAST".
    void OnDeviceBroadcast(WPARAM wParam, LPARAM lParam);

  private:
    void SdInserted();
    void SdRemoved();
    void UsbProbed(bool present);

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    StorageChangePorts& m_ports;
};

} // namespace storage_watch
