// The messages the tuner control posts to its owner window (the DMB
// frame), and the registered ones it sends.
#pragma once

#include <windows.h>

namespace dmb {

// Posted: wParam the percent scanned (at most 100), lParam the audio
// services found in the low 16 bits and the video services in the high.
constexpr UINT kMsgScanProgress = 3071;
// Posted: wParam kPlayModeVideo or kPlayModeDab, lParam 0.
constexpr UINT UM_DMB_PLAYING = 6029;
// Posted with wParam 0 when a scan has ended, lParam the playable channels.
// (The frame sends itself wParam 1 to start a scan.)
constexpr UINT UM_DMB_SCAN = 6124;
constexpr WPARAM kScanEnded = 0;
constexpr WPARAM kScanStart = 1;

// Play modes: which player is in use.
constexpr int32_t kPlayModeNone = 0;
constexpr int32_t kPlayModeVideo = 3;
constexpr int32_t kPlayModeDab = 4;

} // namespace dmb
