#include "install_storage_watch.h"

#include "storage_watch/storage_bits.h"
#include "storage_watch/storage_change.h"
#include "storage_watch/storage_watch.h"

#include "debug_log.h"
#include "messaging/controller_message_global.h"

#include "common/fixed_messages.h"

namespace storage_watch {

namespace {

// The root, where the SD card and the USB disk appear as folders.
constexpr wchar_t kWatchedFolder[] = L"\\";

class ControllerStoragePorts : public StorageChangePorts {
  public:
    ControllerStoragePorts(controller::StorageProbe& probe, controller::ConfigStore& store)
        : m_probe(probe), m_store(store) {}

    bool IsSdPresent() override { return m_probe.IsSdPresent(); }
    bool IsUsbPresent() override { return m_probe.IsUsbPresent(); }
    int32_t SdUsedPercent() override { return m_probe.SdUsedPercent(); }
    void PostToAll(uint32_t code, int32_t argument) override {
        controller::g_MessageGlobal.postToAll(code, argument);
    }
    void WriteSettings() override {
        if (!m_store.Write())
            controller::DebugLog("\n\nCONTROLLER___settings not written\n");
    }

  private:
    controller::StorageProbe& m_probe;
    controller::ConfigStore& m_store;
};

struct StorageWatchObjects {
    explicit StorageWatchObjects(StorageWatchWiring& wiring)
        : ports(wiring.probe, wiring.store), change(wiring.record, wiring.global, ports),
          message(wiring.msgDeviceBroadcast) {}

    // The watch thread only looks whether the roots exist, with a probe
    // of its own.
    void Broadcast() const {
        const int32_t bits = StorageBits(threadProbe.IsSdPresent(), threadProbe.IsUsbPresent());
        if (!SendNotifyMessageW(HWND_BROADCAST, message, ipc::device_broadcast::kStorageChanged,
                                bits))
            controller::DebugLog("\n\nCONTROLLER___DEVICE_BROADCAST not sent: %lu\n",
                                 GetLastError());
    }

    ControllerStoragePorts ports;
    StorageChange change;
    controller::StorageProbe threadProbe;
    StorageWatch watch;
    UINT message;
};

} // namespace

void InstallStorageWatch(controller::ControllerHooks& hooks, StorageWatchWiring wiring) {
    // Never destroyed: the frame stops the thread before the process ends.
    auto* objects = new StorageWatchObjects(wiring);
    hooks.startStorageWatch = [objects] {
        objects->watch.Start(kWatchedFolder, [objects] { objects->Broadcast(); });
    };
    hooks.stopStorageWatch = [objects] { objects->watch.Stop(); };
    hooks.storageChanged = [objects](WPARAM wParam, LPARAM lParam) {
        objects->change.OnDeviceBroadcast(wParam, lParam);
    };
}

} // namespace storage_watch
