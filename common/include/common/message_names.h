// Names of the registered window messages. Every process registers the
// names it uses with RegisterWindowMessageW and keeps the ids it got; the
// ids differ between runs, the names never do.
#pragma once

namespace ipc::message_name {

// The two channel messages between the GUI programs and the controller.
constexpr const wchar_t* GUI_TO_CONTROLLER_MSG = L"GUI_TO_CONTROLLER_MSG";
constexpr const wchar_t* CONTROLLER_TO_GUI_MSG = L"CONTROLLER_TO_GUI_MSG";

// The navigation program's own message, and the one it broadcasts.
constexpr const wchar_t* QARVI = L"QARVI";
constexpr const wchar_t* KVL_MSG_BROADCAST = L"KVL_MSG_BROADCAST";

// Storage news from the controller's watch thread to its own frame.
constexpr const wchar_t* DEVICE_BROADCAST = L"DEVICE_BROADCAST";

// The controller asks the DMB program to close with this one.
constexpr const wchar_t* CLOSE_DMB_APPLICATION = L"CLOSE_DMB_APPLICATION";

// The DMB program's broadcast texts and reports.
constexpr const wchar_t* TMI_DLSDISPLAY = L"TMI_DLSDISPLAY";
constexpr const wchar_t* TMI_SLSDISPLAY = L"TMI_SLSDISPLAY";
constexpr const wchar_t* TMI_REPORT = L"TMI_REPORT";

// The traffic shell's antenna level and its switching notice.
constexpr const wchar_t* ANTENNA_LEVEL = L"ANTENNA_LEVEL";
constexpr const wchar_t* SWITCHING_TPEGSHELL = L"SWITCHING_TPEGSHELL";

// The media library's database notice.
constexpr const wchar_t* CI_WM_EVENT_DB_CHANGED = L"CI_WM_EVENT_DB_CHANGED";

// The quick bar's own message.
constexpr const wchar_t* KVL_MSG_SWIFTBAR = L"KVL_MSG_SWIFTBAR";

} // namespace ipc::message_name
