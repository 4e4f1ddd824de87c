#include "storage_watch/storage_bits.h"

#include "common/fixed_messages.h"

namespace storage_watch {

namespace device = ipc::device_broadcast;

int32_t StorageBits(bool sdPresent, bool usbPresent) {
    return (sdPresent ? device::kSdPresentBit : 0) | (usbPresent ? device::kUsbPresentBit : 0);
}

bool IsStorageChange(WPARAM wParam) {
    return wParam == device::kStorageChanged;
}

} // namespace storage_watch
