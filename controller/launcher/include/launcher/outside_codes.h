// Messages to the programs from elsewhere that the launcher sends: the
// navigation commands and the trip program's window control.
#pragma once

#include <cstdint>

namespace launcher {

// dwData of the WM_COPYDATA commands to the navigation window (wParam 0).
namespace navi_command {
constexpr uint32_t NAV_CLOSE = 1035;
constexpr uint32_t NAV_DMB_OVER = 1036;
constexpr uint32_t NAV_DMB_AWAY = 1037;
constexpr uint32_t NAV_SHOW_HIDE = 1038;
constexpr uint32_t NAV_VOLUME_LEVEL = 1069; // int32 level 0-5
constexpr uint32_t NAV_REDRAW = 1325;
} // namespace navi_command

// The trip program's window control, a fixed message number; wParam 10
// DMB beside the navigation, 11 trip menu, 12 rear camera; lParam 1 on.
constexpr uint32_t TRIP_WINDOW_CONTROL = 1527;
constexpr uint32_t kTripDmbBeside = 10;
constexpr uint32_t kTripMenu = 11;

// The trip program's window titles: presence and end, menu control, and
// the control from the DMB and switch paths.
constexpr const wchar_t* kTripPresenceTitle = L"TRIP";
constexpr const wchar_t* kTripMenuTitle = L"Trip";
constexpr const wchar_t* kTripControlTitle = L"544F4C56414E4445525F54524950";

} // namespace launcher
