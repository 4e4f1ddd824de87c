// The timers of the controller's frame window and their periods.
#pragma once

#include <windows.h>

namespace controller {

constexpr UINT_PTR TID_BRIGHTNESS = 1;       // repeating: apply the brightness rule
constexpr UINT_PTR TID_SCREENSAVER = 2;      // once per arming: start the screen saver
constexpr UINT_PTR TID_REVGUIDE_CLOSE = 3;   // close the parking guide lines
constexpr UINT_PTR TID_REMOTE_KEY_FIRST = 5; // 5-13 and 15: delayed remote-key actions
constexpr UINT_PTR TID_REMOTE_KEY_LAST = 13;
constexpr UINT_PTR TID_REMOTE_KEY_F7 = 8;     // armed by GUI_KEY_F7
constexpr UINT_PTR TID_REMOTE_KEY_F8 = 10;    // armed by GUI_KEY_F8
constexpr UINT_PTR TID_REMOTE_SEARCHING = 14; // the navigation's pending voice request
constexpr UINT_PTR TID_REMOTE_KEY_EXTRA = 15;
constexpr UINT_PTR TID_POPUP_ANSWER = 16;      // answer the popup with its default button
constexpr UINT_PTR TID_TRAVIQ_RESTART = 18;    // start the traffic shell again
constexpr UINT_PTR TID_DMB_FRONT = 117;        // bring the DMB window to the front
constexpr UINT_PTR TID_NAVI_START_GUARD = 119; // the navigation has had time to start

constexpr UINT kBrightnessPeriodMs = 1000;
constexpr UINT kScreenSaverPeriodMs = 300000;
constexpr UINT kRemoteKeyDelayMs = 600;

inline bool IsRemoteKeyTimer(UINT_PTR id) {
    return (id >= TID_REMOTE_KEY_FIRST && id <= TID_REMOTE_KEY_LAST) || id == TID_REMOTE_KEY_EXTRA;
}

} // namespace controller
