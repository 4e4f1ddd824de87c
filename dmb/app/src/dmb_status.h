// What the DMB screen says over its video area: the status states and
// their texts, the long forms the status text carries in the normal and
// split layouts and the short forms the painter of the frozen layouts
// draws.
#pragma once

#include <cstdint>

namespace dmb {

enum DmbStatus : int32_t {
    kStatusChanging = 0,   // a channel is being started
    kStatusNoChannel = 1,  // the list is empty
    kStatusScanning = 2,
    kStatusProgress = 3,   // scan progress with the counts so far
    kStatusScanDone = 4,
    kStatusWeakSignal = 5,
    kStatusShowing = 6,    // playing: a label or slide shown
};

namespace status_text {
constexpr const wchar_t* kChanging = L"채널 변경 중입니다.";
constexpr const wchar_t* kNoChannel = L"방송 채널이 없습니다.";
constexpr const wchar_t* kScanningAtBuild = L"채널 탐색중 입니다.";
constexpr const wchar_t* kScanning = L"채널 탐색중 입니다";
constexpr const wchar_t* kProgressFormat = L"채널 탐색중... DMB (%d) DAB (%d)";
constexpr const wchar_t* kScanDone = L"채널 탐색이 완료 되었습니다.";
constexpr const wchar_t* kWeakSignal = L"신호가 약합니다.";

// The frozen layouts' forms.
constexpr const wchar_t* kFrozenNoChannel = L"방송 채널이 없습니다";
constexpr const wchar_t* kFrozenScanning = L"채널 탐색중 입니다";
constexpr const wchar_t* kFrozenScanDone = L"채널 탐색이 완료 되었습니다";
constexpr const wchar_t* kFrozenWeakSignal = L"신호가 약합니다";
} // namespace status_text

// The text shown again when a weak-signal message is lifted back to this
// state: the changing and completion texts, else empty.
const wchar_t* RestoredStatusText(int32_t state);

} // namespace dmb
