// The fixed window titles by which the processes find each other with
// FindWindowW (title only, no class). For the GUI programs the title also
// names the single-instance mutex.
#pragma once

namespace ipc::title {

// Programs of the system.
constexpr const wchar_t* CONTROLLER = L"CONTROLLER";
constexpr const wchar_t* MAINSCREEN = L"MAINSCREEN_WINDOW";
constexpr const wchar_t* MUSIC = L"MUSIC_WINDOW";
constexpr const wchar_t* MOVIE = L"MOVIE_WINDOW";
constexpr const wchar_t* PHOTO = L"PHOTO_WINDOW";
constexpr const wchar_t* DMB = L"DMB_WINDOW";
constexpr const wchar_t* TELMO = L"TELMO_WINDOW";
constexpr const wchar_t* SWIFTBAR = L"SWIFTBAR_WINDOW";
constexpr const wchar_t* POPUP = L"POPUP";
constexpr const wchar_t* TPEGSHELL = L"TPEGSHELL";
constexpr const wchar_t* REVGUIDE = L"PAVO_PARK_LINE"; // the parking guide lines

// Programs from elsewhere that the controller starts or talks to.
constexpr const wchar_t* SETTING = L"SETTING_WINDOW";
constexpr const wchar_t* SCREENSAVER = L"SCREENSAVER";
constexpr const wchar_t* UPGRADE = L"UPGRADE_WINDOW";
constexpr const wchar_t* TPEG_DECODER = L"tpegparser";
constexpr const wchar_t* NAVIGATION = L"QARVI";

} // namespace ipc::title
