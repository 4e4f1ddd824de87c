// The messages the media control object's dialog handles besides the
// system's own.
#pragma once

#include <windows.h>

namespace avplay {

constexpr UINT kEngineEventMessage = WM_USER + 110;          // 1134, wParam EngineEvent*
constexpr UINT kReleaseSubtitleMessage = WM_USER + 111;      // 1135, the oldest subtitle text
constexpr UINT kSelectSessionServiceMessage = WM_USER + 120; // 1144, wParam session index
constexpr UINT kRestoreServiceMessage = WM_USER + 121;       // 1145
constexpr UINT kStartRecordingMessage = WM_USER + 123;       // 1147
constexpr UINT kOpenSourceMessage = WM_USER + 126;           // 1150, wParam task-allocator path
constexpr UINT kArmTimerMessage = WM_USER + 131;             // 1155
constexpr UINT kVideoAllowedMessage = WM_USER + 200;         // 1224
constexpr UINT kVideoTapMessage = WM_APP + 1;                // 32769, full-screen toggle

constexpr UINT_PTR kPositionTimerId = 1;
constexpr UINT kPositionTimerMs = 1000;

constexpr UINT kIconResourceId = 128;
constexpr UINT kNoSignalPictureId = 146;
constexpr UINT kNoAuthorisationPictureId = 147;

} // namespace avplay
