// The timers of the controller's frame window: their ids and the periods
// they are armed with, for the frame that handles them and the modules
// that arm them.
#pragma once

#include <cstdint>

namespace controller {

constexpr uint32_t TID_BRIGHTNESS = 1;       // repeating: apply the brightness rule
constexpr uint32_t TID_SCREENSAVER = 2;      // once per arming: start the screen saver
constexpr uint32_t TID_REVGUIDE_CLOSE = 3;   // close the parking guide lines
constexpr uint32_t TID_REMOTE_KEY_FIRST = 5; // 5-13 and 15: delayed remote-key actions
constexpr uint32_t TID_REMOTE_KEY_LAST = 13;
constexpr uint32_t TID_REMOTE_KEY_F7 = 8;     // armed by GUI_KEY_F7
constexpr uint32_t TID_REMOTE_KEY_F8 = 10;    // armed by GUI_KEY_F8
constexpr uint32_t TID_REMOTE_SEARCHING = 14; // the navigation's pending voice request
constexpr uint32_t TID_REMOTE_KEY_EXTRA = 15;
constexpr uint32_t TID_POPUP_ANSWER = 16;      // answer the popup with its default button
constexpr uint32_t TID_TRAVIQ_RESTART = 18;    // start the traffic shell again
constexpr uint32_t TID_DMB_FRONT = 117;        // bring the DMB window to the front
constexpr uint32_t TID_NAVI_START_GUARD = 119; // the navigation has had time to start

constexpr uint32_t kBrightnessPeriodMs = 1000;
constexpr uint32_t kScreenSaverPeriodMs = 300000;
constexpr uint32_t kRemoteKeyDelayMs = 600;
// After the navigation came to the front, the pending voice request.
constexpr uint32_t kRemoteSearchingDelayMs = 1000;
// After the DMB program's frame came up.
constexpr uint32_t kDmbFrontDelayMs = 1000;
// After the DMB program closed.
constexpr uint32_t kTraviqRestartDelayMs = 3000;
// After the navigation program was started.
constexpr uint32_t kNaviStartGuardMs = 4000;

inline bool IsRemoteKeyTimer(uint32_t id) {
    return (id >= TID_REMOTE_KEY_FIRST && id <= TID_REMOTE_KEY_LAST) || id == TID_REMOTE_KEY_EXTRA;
}

} // namespace controller
