// The list loader: the storage roots listed on a thread of its own (at
// normal priority, after a second) into a listing of its own, which it
// hands to the window by posting it. The UI thread never waits for it,
// and nothing the UI thread draws is filled by it.
#pragma once

#include "player/media_listing.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace player {

// Posted to the window: wParam the loader's number, lParam the listing
// (a CUL2DItemList the receiver takes over).
constexpr UINT kLoaderDoneMessage = WM_APP + 0x144;

class ListLoader {
  public:
    // Starts a loader; one still running is abandoned (its listing is
    // dropped when it comes). False when no thread could be started.
    bool Start(HWND window, MediaType type, const ListRowImages& images);

    // The listing of a kLoaderDoneMessage, when it comes from the loader
    // started last; null for an abandoned one (whose listing is freed).
    std::unique_ptr<CUL2DItemList> Take(WPARAM wParam, LPARAM lParam) const;

  private:
    std::atomic<uint32_t> m_started{0};
};

} // namespace player
