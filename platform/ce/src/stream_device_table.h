// The stream devices of this process: registrations, loaded drivers and
// open handles.
#pragma once

#include "device_name.h"
#include "open_stream_device.h"

#include <windows.h>

#include <map>
#include <memory>
#include <mutex>

namespace ce::detail {

class StreamDeviceTable {
  public:
    static StreamDeviceTable& Instance();

    void Register(const DeviceName& name, const std::wstring& dllPath);
    void Unregister(const DeviceName& name);

    // A new device handle, or INVALID_HANDLE_VALUE with the last error set.
    HANDLE Open(const DeviceName& name, DWORD access, DWORD shareMode);
    // The open device behind a handle of ours; null for any other handle.
    std::shared_ptr<OpenStreamDevice> Find(HANDLE handle);
    // Forgets a handle of ours; false (nothing done) for any other handle.
    bool Close(HANDLE handle);

  private:
    struct DriverSource {
        std::wstring dllPath;
        std::wstring context; // XXX_Init's argument
    };

    StreamDeviceTable() = default;
    bool FindSource(const DeviceName& name, DriverSource* source);
    std::shared_ptr<StreamDriver> DriverFor(const DeviceName& name);

    // Guards the maps; held only for look-ups, never across a driver call.
    std::mutex m_lock;
    std::map<DeviceName, std::wstring> m_registered;
    std::map<DeviceName, std::weak_ptr<StreamDriver>> m_loaded;
    std::map<HANDLE, std::shared_ptr<OpenStreamDevice>> m_handles;
    // Serialises opens and unloads, so a driver is loaded and initialised
    // once even when two threads open its device together, and never
    // initialised again while its XXX_Deinit still runs. Recursive: a
    // failed open may release the last reference, whose unload takes it
    // again. Never taken while m_lock is held.
    std::recursive_mutex m_openLock;
};

} // namespace ce::detail
