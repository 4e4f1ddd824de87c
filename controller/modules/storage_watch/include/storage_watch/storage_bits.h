// The storage news the watch thread broadcasts as "DEVICE_BROADCAST":
// wParam 9033, lParam the storage bits (bit 0 SD card, bit 1 USB disk).
#pragma once

#include <windows.h>

#include <cstdint>

namespace storage_watch {

int32_t StorageBits(bool sdPresent, bool usbPresent);

// A "DEVICE_BROADCAST" is storage news only with wParam 9033; its bits are
// not trusted, the receiver probes the roots again.
bool IsStorageChange(WPARAM wParam);

} // namespace storage_watch
