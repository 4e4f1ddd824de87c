#include "storage_watch/win32/storage_watch_module.h"

#include "storage_watch/storage_bits.h"

#include "services/debug_log.h"

#include "common/fixed_messages.h"

namespace storage_watch {

namespace {

// The root, where the SD card and the USB disk appear as folders.
constexpr wchar_t kWatchedFolder[] = L"\\";

} // namespace

void StorageWatchModule::Start() {
    m_watch.Start(kWatchedFolder, [this] { Broadcast(); });
}

void StorageWatchModule::Stop() {
    m_watch.Stop();
}

void StorageWatchModule::Broadcast() const {
    const int32_t bits = StorageBits(m_threadProbe.IsSdPresent(), m_threadProbe.IsUsbPresent());
    if (!SendNotifyMessageW(HWND_BROADCAST, m_message, ipc::device_broadcast::kStorageChanged,
                            bits))
        controller::DebugLog("\n\nCONTROLLER___DEVICE_BROADCAST not sent: %lu\n", GetLastError());
}

} // namespace storage_watch
