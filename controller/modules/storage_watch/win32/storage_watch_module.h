// The storage watch in the controller: the watch thread on the root,
// started with the frame and stopped when it goes, which broadcasts
// "DEVICE_BROADCAST" after each change, and the frame's handler of that
// broadcast.
#pragma once

#include "storage_watch/storage_change.h"
#include "storage_watch/storage_watch.h"

#include "board/storage_probe.h"

namespace storage_watch {

class StorageWatchModule {
  public:
    StorageWatchModule(ipc::SettingsRecord& record, launcher::Global& global,
                       const StorageChangeServices& services)
        : m_change(record, global, services) {}

    // The id of "DEVICE_BROADCAST", registered before the frame exists.
    void SetBroadcastMessage(UINT id) { m_message = id; }

    // With the frame; the thread is asked to stop and waited for, never
    // terminated.
    void Start();
    void Stop();

    // The frame's "DEVICE_BROADCAST" handler.
    void OnDeviceBroadcast(WPARAM wParam, LPARAM lParam) {
        m_change.OnDeviceBroadcast(wParam, lParam);
    }

  private:
    void Broadcast() const;

    StorageChange m_change;
    // The watch thread only looks whether the roots exist, with a probe of
    // its own.
    controller::StorageProbe m_threadProbe;
    StorageWatch m_watch;
    UINT m_message = 0;
};

} // namespace storage_watch
