// The folder scan: the folder map of the storages built on a thread of its
// own (at normal priority) into a list of its own, which it hands to the
// window by posting it. The UI thread never waits for it, and nothing the
// UI thread draws is filled by it. A new scan ends the one still running.
#pragma once

#include "ui/item_list.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace photo {

// Posted to the window: wParam the scan's number, lParam the folder map
// (a CUL2DItemList the receiver takes over).
constexpr UINT kScanDoneMessage = WM_APP + 0x136;

class PhotoScanner {
  public:
    ~PhotoScanner();

    // Starts a scan of the storages asked for; one still running is told to
    // stop, and its map is dropped when it comes. False when no thread
    // could be started.
    bool Start(HWND window, bool sd, bool usb);

    // The map of a kScanDoneMessage when it comes from the scan started
    // last; null for an ended one (whose map is freed).
    std::unique_ptr<CUL2DItemList> Take(WPARAM wParam, LPARAM lParam) const;

  private:
    void StopRunning();

    std::atomic<uint32_t> m_started{0};
    std::shared_ptr<std::atomic<bool>> m_cancel;
};

} // namespace photo
