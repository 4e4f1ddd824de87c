// The messages beside the two channel messages: the commands to the
// navigation program and its broadcast codes, the trip program's messages,
// the fixed-number window messages (second start, remote key, rear camera,
// media events), the remaining registered-message values and the TPEG
// stream to the outside decoder. Standard Win32 messages the unit uses as
// they are (WM_CLOSE, MM_WOM_OPEN/CLOSE/DONE) keep their Windows names.
#pragma once

#include <cstdint>

namespace ipc {

// Windows from elsewhere found by title (beside those in window_titles.h).
namespace title {
// The navigation as the voice-guidance request, the DMB program and the
// parking guide lines look it up.
constexpr const wchar_t* NAVIGATION_VOICE = L"Qarvi";
// The trip program: window control, presence check and termination, and
// the title text the DMB and switch paths use for window control.
constexpr const wchar_t* TRIP_MENU = L"Trip";
constexpr const wchar_t* TRIP_PRESENCE = L"TRIP";
constexpr const wchar_t* TRIP_CONTROL = L"544F4C56414E4445525F54524950";
} // namespace title

// Commands to the navigation window: WM_COPYDATA sent with SendMessageW,
// wParam kWParam, dwData the command, no payload unless given here.
// Nothing is sent when no navigation window is found.
namespace navigation_command {
constexpr uint32_t kWParam = 0;

constexpr uint32_t NAV_CLOSE = 1035;          // close the navigation program
constexpr uint32_t NAV_DMB_OVER = 1036;       // the DMB picture is over or beside the map
constexpr uint32_t NAV_DMB_AWAY = 1037;       // the DMB picture is gone
constexpr uint32_t NAV_SHOW_HIDE = 1038;      // show the map again, before it comes to front
constexpr uint32_t WP_TLV_CURRENT = 1044;     // current position (trip key 513)
constexpr uint32_t NAV_VOICE_REQUEST = 1059;  // int32 1 or 0: voice guidance on request
constexpr uint32_t WP_TLV_CANCELROUTE = 1060; // cancel the route (trip key 515)
constexpr uint32_t WP_TLV_RECENT = 1062;      // recent destinations (trip key 514)
constexpr uint32_t NAV_VOLUME_LEVEL = 1069;   // int32 level 0-5, see NavVolumeLevel
constexpr uint32_t NAV_REDRAW = 1325;         // redraw after an overlay

// The navigation's voice volume 0-5 for a system volume 0-10:
// 0 -> 0, 1-2 -> 1, 3-4 -> 2, 5-7 -> 3, 8-9 -> 4, 10 -> 5.
constexpr int32_t NavVolumeLevel(int32_t systemVolume) {
    if (systemVolume <= 0)
        return 0;
    if (systemVolume <= 2)
        return 1;
    if (systemVolume <= 4)
        return 2;
    if (systemVolume <= 7)
        return 3;
    if (systemVolume <= 9)
        return 4;
    return 5;
}
} // namespace navigation_command

// wParam of the navigation's broadcast "KVL_MSG_BROADCAST" (to all
// top-level windows; lParam the argument).
namespace nav_broadcast {
constexpr uint32_t BM_START_VOICE_GUIDE = 1001; // voice guidance starts
constexpr uint32_t BM_END_VOICE_GUIDE = 1002;   // voice guidance ends
constexpr uint32_t BM_NOTIFY_ACTIVE = 1005;     // the navigation is active
constexpr uint32_t BM_DMB_CHECK = 1007;         // is the DMB in front
constexpr uint32_t BM_MAIN_MENU_CALL = 1008;    // open or close the quick bar
constexpr uint32_t BM_SET_VOLUME = 1009;        // lParam 1-5
constexpr uint32_t BM_RESIZE = 1010;            // lParam 0, 1, 2
constexpr uint32_t BM_NOTIFY_START = 1013;      // not handled by the controller
constexpr uint32_t BM_NAV_SHOWN = 1014;         // the navigation is in front
constexpr uint32_t BM_NAV_FRONT = 1015;         // the navigation or the split DMB in front
constexpr uint32_t BM_NOTIFY_DESTROY = 1027;    // the navigation is gone
} // namespace nav_broadcast

// The trip program's messages: fixed numbers, not registered ids. The
// controller handles 1524-1529 only while the record's trip setting is on.
namespace trip {
constexpr uint32_t WM_START_TRIP_WINDOW = 1524; // trip program to the controller
constexpr uint32_t WM_HIDE_TRIP_WINDOW = 1525;  // trip program to the controller
constexpr uint32_t WM_END_TRIP_WINDOW = 1526;   // trip program to the controller
constexpr uint32_t TRIP_WINDOW_CONTROL = 1527;  // to the trip window, SendMessageW
constexpr uint32_t WM_RVK_KEY_PRESSED = 1528;   // trip program to the controller, wParam a key
constexpr uint32_t WM_TAILLIGHT_STATUS = 1529;  // trip program to the controller

// wParam of TRIP_WINDOW_CONTROL; lParam kOn or kOff.
constexpr uint32_t kControlDmbBesideNavigation = 10;
constexpr uint32_t kControlTripMenu = 11;
constexpr uint32_t kControlRearCamera = 12;
constexpr int32_t kOn = 1;
constexpr int32_t kOff = 0;

// wParam of WM_RVK_KEY_PRESSED besides the keys 112-127, 141 and 142.
constexpr uint32_t WP_TLV_HOME = 512;
constexpr uint32_t WP_TLV_CURRENT = 513;
constexpr uint32_t WP_TLV_RECENT = 514;
constexpr uint32_t WP_TLV_CANCELROUTE = 515;

// Registered by the controller at start-up; their ids are kept and never
// compared or sent. The blank in the last name is the trip program's own.
constexpr const wchar_t* kStartTripWindowName =
    L"WM_START_TRIP_WINDOW/6E1A2913-69CF-455F-B3CE-E03C14DDE39B";
constexpr const wchar_t* kHideTripWindowName =
    L"WM_HIDE_TRIP_WINDOW/6E1A2913-69CF-455F-B3CE-E03C14DDE39B";
constexpr const wchar_t* kEndTripWindowName =
    L"WM_END_TRIP_WINDOW/6E1A2913-69CF-455F-B3CE-E03C14DDE39B";
constexpr const wchar_t* kRvkKeyPressedName =
    L"WM_RVK_KEY_PRESSED/6E1A2913-69CF-455F-B3CE-E03C14DDE39B";
constexpr const wchar_t* kTaillightStatusName =
    L"WM_ TAILLIGHT_STATUS/6E1A2913-69CF-455F-B3CE-E03C14DDE39B";
} // namespace trip

// Window messages with fixed numbers.
namespace fixed_message {
// A second instance of a GUI program sends this (WM_SIZE) to the first
// instance's window with wParam 1 and lParam 0, then ends.
constexpr uint32_t kSecondInstance = 5;
constexpr uint32_t kSecondInstanceWParam = 1;

// The remote-control driver to the controller (and the DMB program for
// keys 38 and 40); wParam the virtual-key code.
constexpr uint32_t REMOTE_MESSAGE = 1146;

// The rear-camera driver to the controller, the parking guide lines and
// the quick bar.
constexpr uint32_t WM_REAR_CAM = 1184;
constexpr uint32_t kRearCamOff = 0;     // wParam
constexpr uint32_t kRearCamOn = 1;      // wParam
constexpr int32_t kRearCamInserted = 1; // lParam
constexpr int32_t kRearCamReverse = 2;  // lParam: reverse gear

// The media library to the controller's frame. Only the position notice
// is sent; the others are posted.
constexpr uint32_t CIPL_MPL_PlayStartedNotify = 84039;
constexpr uint32_t CIPL_MPL_VideoSrcChangedNotify = 84040;
constexpr uint32_t CIPL_MPL_CurrFileEOFNotify = 84041;
constexpr uint32_t CIPL_MPL_PositionNotify = 84042;     // wParam position, lParam duration (s)
constexpr uint32_t CIPL_MPL_SubtitleTextNotify = 84043; // wParam the subtitle text
} // namespace fixed_message

// Values carried by the other registered messages.
namespace device_broadcast {
// "DEVICE_BROADCAST": wParam kStorageChanged, lParam the storage bits.
constexpr uint32_t kStorageChanged = 9033;
constexpr int32_t kSdPresentBit = 1 << 0;
constexpr int32_t kUsbPresentBit = 1 << 1;
} // namespace device_broadcast

namespace antenna_level {
// "ANTENNA_LEVEL": wParam kWeakest to kStrongest, or kNoSignal; lParam 0.
constexpr uint32_t kWeakest = 0;
constexpr uint32_t kStrongest = 5;
constexpr uint32_t kNoSignal = 99;
} // namespace antenna_level

// wParam of "TMI_SLSDISPLAY" when the DMB program sends it to all windows.
namespace dmb_broadcast {
constexpr uint32_t kSlsDisplayToAll = 3;
} // namespace dmb_broadcast

// The TPEG stream to the outside decoder window "tpegparser": WM_COPYDATA
// whose sender does not wait, dwData kCode, the packets gathered oldest
// first (always fewer than kBufferBytes), wParam naming the sender.
namespace tpeg {
constexpr uint32_t kCode = 0;
constexpr uint32_t kPacketBytes = 2048;
constexpr uint32_t kBufferBytes = 16384;
constexpr uint32_t kFromTrafficShell = 0; // wParam
constexpr uint32_t kFromDmb = 1;          // wParam
} // namespace tpeg

} // namespace ipc
